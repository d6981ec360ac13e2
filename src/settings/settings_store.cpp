#include "settings/settings_store.h"

#include <algorithm>

#include "platform/language.h"
#include "platform/win_text.h"

namespace zorvik {

namespace {

constexpr LONGLONG kMaxSettingsFileSize = 64 << 20;  // far beyond anything this program writes
constexpr size_t kMaxNoticeBytes = 4 * 32768;        // two paths of the longest kind
constexpr DWORD kRetryStepMs = 50;

std::wstring FolderOf(const std::wstring& path) {
  const size_t slash = path.find_last_of(L"\\/");
  return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash);
}

std::wstring FileNameOf(const std::wstring& path) {
  const size_t slash = path.find_last_of(L"\\/:");
  return slash == std::wstring::npos ? path : path.substr(slash + 1);
}

// Errors that a holder of the file causes for a moment, or a folder or
// file that refuses for good; the first are worth another try.
bool Blocked(DWORD error) { return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION; }
bool Denied(DWORD error) { return error == ERROR_ACCESS_DENIED; }

// The last write time, or nothing when the file is not there.
std::optional<ULONGLONG> WriteTime(const std::wstring& path) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (path.empty() || !GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data) ||
      (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
    return std::nullopt;
  return (static_cast<ULONGLONG>(data.ftLastWriteTime.dwHighDateTime) << 32) | data.ftLastWriteTime.dwLowDateTime;
}

// The folders of `path` made where missing.
void MakeFolders(const std::wstring& folder) {
  if (folder.empty() || GetFileAttributesW(folder.c_str()) != INVALID_FILE_ATTRIBUTES) return;
  MakeFolders(FolderOf(folder));
  CreateDirectoryW(folder.c_str(), nullptr);
}

const UiText16 kNoticeInUse{u"ほかのプログラムがファイルを使っていたため",
                               u"because another program was using the file"};
const UiText16 kNoticeDenied{u"そのフォルダーまたはファイルへの書き込みが許可されていないため",
                                u"because writing to that folder or file is not allowed"};
const UiText16 kNoticeHead{u"設定を次のファイルに保存できませんでした", u"The settings could not be saved to"};
const UiText16 kNoticeWent{u"設定は次のファイルに保存されています", u"They were saved to"};
const UiText16 kNoticeAfter{u"以後はこのファイルから読み込みます。",
                               u"Zorvik reads them from there from now on."};

}  // namespace

std::wstring PerUserSettingsFile(const std::wstring& besideFile) {
  const DWORD n = GetEnvironmentVariableW(L"LOCALAPPDATA", nullptr, 0);
  if (n == 0 || n > 32768) return L"";
  std::wstring folder(n, L'\0');
  const DWORD got = GetEnvironmentVariableW(L"LOCALAPPDATA", folder.data(), n);
  if (got == 0 || got >= n) return L"";
  folder.resize(got);
  while (!folder.empty() && (folder.back() == L'\\' || folder.back() == L'/')) folder.pop_back();
  const std::wstring name = FileNameOf(besideFile);
  if (folder.empty() || name.empty()) return L"";
  return folder + L"\\Zorvik\\" + name;
}

FileRead SettingsStore::ReadBytes(const std::wstring& path, std::vector<uint8_t>& out) {
  out.clear();
  const DWORD attributes = GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    const DWORD error = GetLastError();
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? FileRead::kNone : FileRead::kUnreadable;
  }
  if (attributes & FILE_ATTRIBUTE_DIRECTORY) return FileRead::kNone;
  HANDLE f = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
  if (f == INVALID_HANDLE_VALUE) return GetLastError() == ERROR_FILE_NOT_FOUND ? FileRead::kNone : FileRead::kUnreadable;
  LARGE_INTEGER size{};
  bool ok = GetFileSizeEx(f, &size) && size.QuadPart >= 0 && size.QuadPart <= kMaxSettingsFileSize;
  if (ok) {
    // Another program may be writing the file: take what is there.
    out.resize(static_cast<size_t>(size.QuadPart));
    size_t got = 0;
    while (ok && got < out.size()) {
      DWORD n = 0;
      ok = ReadFile(f, out.data() + got, static_cast<DWORD>(out.size() - got), &n, nullptr) != 0;
      if (n == 0) break;
      got += n;
    }
    out.resize(got);
  }
  CloseHandle(f);
  if (!ok) {
    out.clear();
    return FileRead::kUnreadable;
  }
  return out.empty() ? FileRead::kNone : FileRead::kRead;
}

DWORD SettingsStore::WriteAtomically(const std::wstring& path, const std::vector<uint8_t>& bytes, bool* replacing) {
  if (replacing) *replacing = false;
  const std::wstring temp = path + L".tmp";
  HANDLE f = CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (f == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    return error ? error : ERROR_WRITE_FAULT;
  }
  DWORD written = 0, error = 0;
  if (!WriteFile(f, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) || written != bytes.size())
    error = GetLastError() ? GetLastError() : ERROR_WRITE_FAULT;
  if (!FlushFileBuffers(f) && !error) error = GetLastError() ? GetLastError() : ERROR_WRITE_FAULT;
  CloseHandle(f);
  if (replacing) *replacing = !error;
  if (!error && !MoveFileExW(temp.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    error = GetLastError() ? GetLastError() : ERROR_WRITE_FAULT;
  if (error) DeleteFileW(temp.c_str());
  return error;
}

SettingsStore::SettingsStore(std::wstring beside, std::wstring perUser)
    : beside_(std::move(beside)), perUser_(std::move(perUser)) {}

bool SettingsStore::PerUserFileWins(FileRead beside) const {
  const std::optional<ULONGLONG> own = WriteTime(perUser_);
  if (!own) return false;
  if (beside != FileRead::kRead) return true;
  const std::optional<ULONGLONG> besideTime = WriteTime(beside_);
  return !besideTime || *own > *besideTime;
}

void SettingsStore::KeepBesideFileAsItIs() {
  besideWritable_ = false;
  perUserInUse_ = true;
}

const std::wstring& SettingsStore::FileInUse() const {
  static const std::wstring kNone;
  if (beside_.empty()) return kNone;
  return perUserInUse_ ? perUser_ : beside_;
}

void SettingsStore::SetReadFromPerUser(bool fromPerUser) {
  readFromPerUser_ = fromPerUser;
  perUserInUse_ = fromPerUser;
}

bool SettingsStore::Save(const std::vector<uint8_t>& bytes, const std::function<void(DWORD)>& waitBetween) {
  auto wait = [&](DWORD ms) {
    if (waitBetween) waitBetween(ms);
    else Sleep(ms);
  };
  // Tries until the file is written or refused for good, or the patience
  // has run out while it stays blocked. A folder that refuses a new file
  // refuses it for good; a file that is there and refuses to be replaced
  // may be held by a scanner for a moment.
  bool replacing = false;
  auto write = [&](const std::wstring& path) {
    const DWORD start = GetTickCount();
    for (;;) {
      const DWORD error = WriteAtomically(path, bytes, &replacing);
      if (error == 0) return error;
      const bool again = Blocked(error) || (replacing && Denied(error));
      if (!again || GetTickCount() - start >= patienceMs_) return error;
      wait(kRetryStepMs);
    }
  };
  SaveRefusal refusal = SaveRefusal::kNone;
  if (besideWritable_ && !beside_.empty()) {
    const DWORD error = write(beside_);
    if (error == 0) {
      // An older copy in the user's own place never wins over this one.
      if (!perUser_.empty()) {
        DeleteFileW(perUser_.c_str());
        DeleteFileW(NoticeFile().c_str());
      }
      perUserInUse_ = false;
      return true;
    }
    // A file that is there and is not read-only refused to be replaced
    // because another program holds it open.
    const DWORD attributes = GetFileAttributesW(beside_.c_str());
    const bool readOnly = attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY);
    refusal = Blocked(error) || (replacing && !readOnly) ? SaveRefusal::kInUse : SaveRefusal::kDenied;
  }
  if (perUser_.empty()) return false;
  MakeFolders(FolderOf(perUser_));
  if (write(perUser_) != 0) return false;
  perUserInUse_ = true;
  // Told once: a run that read them from there has told already.
  if (refusal != SaveRefusal::kNone && !readFromPerUser_) WriteNotice(refusal);
  return true;
}

std::wstring SettingsStore::NoticeFile() const { return perUser_.empty() ? L"" : perUser_ + L".notice"; }

// The note: one line with the reason's number, one with the file that was
// refused; UTF-8.
bool SettingsStore::WriteNotice(SaveRefusal why) const {
  const std::string text = std::to_string(static_cast<int>(why)) + "\n" + U8(beside_) + "\n";
  return WriteAtomically(NoticeFile(), std::vector<uint8_t>(text.begin(), text.end())) == 0;
}

std::optional<SettingsStore::Notice> SettingsStore::TakeNotice() {
  if (perUser_.empty()) return std::nullopt;
  const std::wstring file = NoticeFile();
  std::vector<uint8_t> bytes;
  if (ReadBytes(file, bytes) != FileRead::kRead) return std::nullopt;
  DeleteFileW(file.c_str());
  if (bytes.size() > kMaxNoticeBytes) return std::nullopt;
  const std::string text(bytes.begin(), bytes.end());
  const size_t first = text.find('\n');
  if (first == std::string::npos) return std::nullopt;
  const size_t second = text.find('\n', first + 1);
  Notice n;
  n.why = text.compare(0, first, "1") == 0 ? SaveRefusal::kInUse : SaveRefusal::kDenied;
  n.besideFile = W(text.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1));
  n.perUserFile = perUser_;
  if (n.besideFile.empty()) n.besideFile = beside_;
  return n;
}

std::wstring SettingsStore::NoticeText(const Notice& n) {
  const UiText16& why = n.why == SaveRefusal::kInUse ? kNoticeInUse : kNoticeDenied;
  return Wide(kNoticeHead.Text()) + L"\r" + n.besideFile + L"\r" + Wide(why.Text()) +
         UiTextW{L"。", L"."}.Text() + L"\r\r" + Wide(kNoticeWent.Text()) + L"\r" + n.perUserFile + L"\r" +
         Wide(kNoticeAfter.Text());
}

}  // namespace zorvik
