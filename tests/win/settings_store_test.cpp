// The settings file's store: a file another program holds for a moment is
// written once it is free; one that stays held, or a folder that refuses,
// sends the settings to the user's own place with a note told once; which
// file a start reads; a save beside the program removes the user's copy.
// Another program is stood in for by a handle held without sharing, which
// Wine honours as Windows does (file permissions do not stop root).
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "platform/language.h"
#include "settings/settings_store.h"

namespace zorvik {
namespace {

// The tests of this program keep the user's own place (where settings that
// cannot be written beside a test's file go) in a scratch folder of their own.
const bool kScratchUserPlace = [] {
  wchar_t temp[MAX_PATH];
  GetTempPathW(MAX_PATH, temp);
  const std::wstring folder = std::wstring(temp) + L"zorvik-win-tests-local";
  CreateDirectoryW(folder.c_str(), nullptr);
  return SetEnvironmentVariableW(L"LOCALAPPDATA", folder.c_str()) != FALSE;
}();

std::vector<uint8_t> Bytes(const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); }

std::vector<uint8_t> Read(const std::wstring& file) {
  std::vector<uint8_t> bytes;
  SettingsStore::ReadBytes(file, bytes);
  return bytes;
}

bool Exists(const std::wstring& file) { return GetFileAttributesW(file.c_str()) != INVALID_FILE_ATTRIBUTES; }

// A handle on the file that shares nothing, as a scanner or sync client may hold it.
class HeldFile {
public:
  explicit HeldFile(const std::wstring& file)
      : h_(CreateFileW(file.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr)) {}
  ~HeldFile() { Release(); }
  bool Held() const { return h_ != INVALID_HANDLE_VALUE; }
  void Release() {
    if (h_ != INVALID_HANDLE_VALUE) CloseHandle(h_);
    h_ = INVALID_HANDLE_VALUE;
  }

private:
  HANDLE h_;
};

class SettingsStoreTest : public ::testing::Test {
protected:
  void SetUp() override {
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    root_ = std::wstring(temp) + L"zorvik-store-test-" + std::to_wstring(GetCurrentProcessId()) + L"\\";
    Clean();
    CreateDirectoryW(root_.c_str(), nullptr);
    CreateDirectoryW((root_ + L"program").c_str(), nullptr);
    beside_ = root_ + L"program\\zorvik.bin";
    perUser_ = root_ + L"local\\Zorvik\\zorvik.bin";
  }
  void TearDown() override { Clean(); }
  void Clean() {
    for (const wchar_t* f : {L"program\\zorvik.bin", L"program\\zorvik.bin.tmp", L"local\\Zorvik\\zorvik.bin",
                             L"local\\Zorvik\\zorvik.bin.tmp", L"local\\Zorvik\\zorvik.bin.notice",
                             L"local\\Zorvik\\zorvik.bin.notice.tmp"})
      DeleteFileW((root_ + f).c_str());
    for (const wchar_t* d : {L"program", L"local\\Zorvik", L"local", L""}) RemoveDirectoryW((root_ + d).c_str());
  }
  void Put(const std::wstring& file, const std::string& text) {
    ASSERT_EQ(SettingsStore::WriteAtomically(file, Bytes(text)), 0u);
  }
  static void SetWriteTime(const std::wstring& file, ULONGLONG time) {
    HANDLE h = CreateFileW(file.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                           OPEN_EXISTING, 0, nullptr);
    FILETIME t{static_cast<DWORD>(time), static_cast<DWORD>(time >> 32)};
    SetFileTime(h, nullptr, nullptr, &t);
    CloseHandle(h);
  }
  std::wstring root_, beside_, perUser_;
};

TEST_F(SettingsStoreTest, TheUsersOwnPlaceFollowsTheEnvironment) {
  EXPECT_TRUE(kScratchUserPlace);
  wchar_t saved[MAX_PATH] = L"";
  const DWORD had = GetEnvironmentVariableW(L"LOCALAPPDATA", saved, MAX_PATH);
  SetEnvironmentVariableW(L"LOCALAPPDATA", L"C:\\Users\\someone\\AppData\\Local\\");
  EXPECT_EQ(PerUserSettingsFile(L"C:\\Program Files\\Zorvik\\zorvik.bin"),
            L"C:\\Users\\someone\\AppData\\Local\\Zorvik\\zorvik.bin");
  EXPECT_EQ(PerUserSettingsFile(L"D:\\tools\\magnifier.bin"), L"C:\\Users\\someone\\AppData\\Local\\Zorvik\\magnifier.bin");
  SetEnvironmentVariableW(L"LOCALAPPDATA", nullptr);
  EXPECT_EQ(PerUserSettingsFile(L"C:\\Program Files\\Zorvik\\zorvik.bin"), L"");  // no such folder: none
  SetEnvironmentVariableW(L"LOCALAPPDATA", had ? saved : nullptr);
}

// Held for a moment (an antivirus scan): the first try fails, the file is
// written beside the program once it is free, and nothing goes elsewhere.
TEST_F(SettingsStoreTest, AFileHeldForAMomentIsWrittenOnceFree) {
  Put(beside_, "old");
  HeldFile held(beside_);
  ASSERT_TRUE(held.Held());
  SettingsStore store(beside_, perUser_);
  int waits = 0;
  EXPECT_TRUE(store.Save(Bytes("new settings"), [&](DWORD) {
    ++waits;
    held.Release();  // the holder lets go after the first refusal
  }));
  EXPECT_EQ(waits, 1);
  EXPECT_EQ(Read(beside_), Bytes("new settings"));
  EXPECT_FALSE(Exists(perUser_));
  EXPECT_FALSE(store.InPerUserPlace());
  EXPECT_FALSE(store.TakeNotice());
}

// Held for good: after the retries the settings go to the user's own place,
// the file beside the program keeps its bytes, and the next start is told
// once where they went and why.
TEST_F(SettingsStoreTest, AFileHeldForGoodSendsTheSettingsToTheUsersPlaceAndTellsOnce) {
  Put(beside_, "old");
  HeldFile held(beside_);
  ASSERT_TRUE(held.Held());
  SettingsStore store(beside_, perUser_);
  int waits = 0;
  const DWORD start = GetTickCount();
  EXPECT_TRUE(store.Save(Bytes("new settings"), [&](DWORD ms) {
    ++waits;
    Sleep(ms);
  }));
  EXPECT_GE(GetTickCount() - start, SettingsStore::kPatienceMs);  // it kept trying that long
  EXPECT_GT(waits, 1);
  held.Release();
  EXPECT_EQ(Read(beside_), Bytes("old"));
  EXPECT_EQ(Read(perUser_), Bytes("new settings"));
  EXPECT_TRUE(store.InPerUserPlace());
  EXPECT_EQ(store.FileInUse(), perUser_);

  // The next start reads the user's copy and tells once.
  SettingsStore next(beside_, perUser_);
  EXPECT_TRUE(next.PerUserFileWins(FileRead::kRead));
  const auto notice = next.TakeNotice();
  ASSERT_TRUE(notice);
  EXPECT_EQ(notice->why, SaveRefusal::kInUse);
  EXPECT_EQ(notice->besideFile, beside_);
  EXPECT_EQ(notice->perUserFile, perUser_);
  const std::wstring text = SettingsStore::NoticeText(*notice);
  EXPECT_NE(text.find(beside_), std::wstring::npos);
  EXPECT_NE(text.find(perUser_), std::wstring::npos);
  EXPECT_FALSE(next.TakeNotice());  // once

  // A run that read the user's copy and falls back again tells nothing new.
  next.SetReadFromPerUser(true);
  next.SetPatience(0);
  HeldFile again(beside_);
  EXPECT_TRUE(next.Save(Bytes("newer"), [](DWORD ms) { Sleep(ms); }));
  EXPECT_EQ(Read(perUser_), Bytes("newer"));
  EXPECT_FALSE(SettingsStore(beside_, perUser_).TakeNotice());
}

// A folder that refuses a new file refuses it for good: no waiting, the
// user's own place at once, and the reason given is that writing there is
// not allowed. (A folder that is not there stands in for one that refuses.)
TEST_F(SettingsStoreTest, AFolderThatRefusesIsNotWaitedFor) {
  const std::wstring nowhere = root_ + L"no such folder\\zorvik.bin";
  SettingsStore store(nowhere, perUser_);
  int waits = 0;
  EXPECT_TRUE(store.Save(Bytes("settings"), [&](DWORD) { ++waits; }));
  EXPECT_EQ(waits, 0);
  EXPECT_EQ(Read(perUser_), Bytes("settings"));
  const auto notice = SettingsStore(nowhere, perUser_).TakeNotice();
  ASSERT_TRUE(notice);
  EXPECT_EQ(notice->why, SaveRefusal::kDenied);
  // Without a place of the user's the settings are written nowhere: said so.
  EXPECT_FALSE(SettingsStore(nowhere, L"").Save(Bytes("settings")));
}

// A save beside the program removes the user's copy and its note, so that
// an old copy never wins over newer settings.
TEST_F(SettingsStoreTest, ASaveBesideTheProgramRemovesTheUsersCopy) {
  {
    Put(beside_, "old");
    HeldFile held(beside_);
    SettingsStore fallingBack(beside_, perUser_);
    fallingBack.SetPatience(0);
    fallingBack.Save(Bytes("fell back"));
  }
  ASSERT_TRUE(Exists(perUser_));
  SettingsStore store(beside_, perUser_);
  store.SetReadFromPerUser(true);
  EXPECT_TRUE(store.Save(Bytes("back beside")));
  EXPECT_EQ(Read(beside_), Bytes("back beside"));
  EXPECT_FALSE(Exists(perUser_));
  EXPECT_FALSE(store.InPerUserPlace());
  EXPECT_FALSE(SettingsStore(beside_, perUser_).TakeNotice());
}

// Which file a start reads: the user's copy when it is newer than the file
// beside the program, or when that one is not there or cannot be read.
TEST_F(SettingsStoreTest, TheUsersCopyIsReadWhenNewerOrTheOtherCannotBeRead) {
  SettingsStore store(beside_, perUser_);
  EXPECT_FALSE(store.PerUserFileWins(FileRead::kNone));  // no copy of the user's
  Put(beside_, "beside");
  CreateDirectoryW((root_ + L"local").c_str(), nullptr);
  CreateDirectoryW((root_ + L"local\\Zorvik").c_str(), nullptr);
  Put(perUser_, "user");
  const ULONGLONG day = 864000000000ULL;
  const ULONGLONG base = 133000000000000000ULL;
  SetWriteTime(beside_, base + day);
  SetWriteTime(perUser_, base);
  EXPECT_FALSE(store.PerUserFileWins(FileRead::kRead));  // older
  SetWriteTime(perUser_, base + 2 * day);
  EXPECT_TRUE(store.PerUserFileWins(FileRead::kRead));  // newer
  SetWriteTime(perUser_, base);
  EXPECT_TRUE(store.PerUserFileWins(FileRead::kNone));        // none beside the program
  EXPECT_TRUE(store.PerUserFileWins(FileRead::kUnreadable));  // one that cannot be read
}

// The note is read with care: another program may have left anything there.
TEST_F(SettingsStoreTest, AForeignNoteTellsNothingWrong) {
  CreateDirectoryW((root_ + L"local").c_str(), nullptr);
  CreateDirectoryW((root_ + L"local\\Zorvik").c_str(), nullptr);
  const std::wstring note = perUser_ + L".notice";
  for (const std::string& text : {std::string("no line break"), std::string(300000, 'x')}) {
    Put(note, text);
    EXPECT_FALSE(SettingsStore(beside_, perUser_).TakeNotice());
    EXPECT_FALSE(Exists(note));  // taken away all the same
  }
}

}  // namespace
}  // namespace zorvik
