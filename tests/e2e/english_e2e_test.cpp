// End-to-end: the English user interface in the real program. Chosen from
// the language submenu, it shows at once in the customisation window with
// every page and in the information area; a restart keeps it; choosing
// Japanese again gives the window's pixels as they were, and the settings
// file the bytes it had.
#include <windows.h>

#include <string>
#include <vector>

#include "magnifier_fixture.h"
#include "platform/language.h"
#include "settings/settings_file.h"

using namespace e2e;

namespace {

// A text of ours in English: no Japanese character, apart from the language
// choice's own words (captioned the same in both languages).
bool EnglishText(std::wstring text) {
  for (const wchar_t* allowed : {L"言語 / Language", L"日本語"})
    for (size_t at = text.find(allowed); at != std::wstring::npos; at = text.find(allowed))
      text.erase(at, wcslen(allowed));
  return !zorvik::ContainsJapanese(std::u16string(text.begin(), text.end()));
}

std::string U8(const std::wstring& w) {
  std::string out;
  for (wchar_t c : w) out += c < 0x80 ? static_cast<char>(c) : '?';
  return out;
}

// Every text the window and its descendants show: window texts (asked with
// the guarded send), list rows and combo items.
std::vector<std::wstring> TextsOf(HWND top) {
  std::vector<std::wstring> out;
  auto add = [&](HWND w) {
    wchar_t buf[1024] = L"";
    DWORD_PTR got = 0;
    if (AskOrSay(w, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(buf), got))
      out.push_back(buf);
    wchar_t cls[64] = L"";
    GetClassNameW(w, cls, 64);
    if (!lstrcmpiW(cls, L"ListBox"))
      for (const std::wstring& r : ListRows(w)) out.push_back(r);
    if (!lstrcmpiW(cls, L"ComboBox"))
      for (const std::wstring& r : ComboItems(w)) out.push_back(r);
  };
  add(top);
  for (HWND w : Children(top, nullptr, nullptr, true)) add(w);
  return out;
}

class EnglishTest : public MagnifierTest {
protected:
  void SetUp() override {
    dir_ = Zorvik::NewDir();
    MagnifierTest::SetUp();
    if (HasFatalFailure()) return;
    RestartIn(dir_);
  }
  void TearDown() override {
    MagnifierTest::TearDown();
    Zorvik::RemoveDir(dir_);
  }
  Shot Client() const { return ReadScreen(app_->ClientOnScreen()); }
  std::wstring dir_;
};

TEST_F(EnglishTest, EveryPageTurnsEnglishARestartKeepsItAndJapaneseComesBackExactly) {
  app_.reset();
  const std::vector<uint8_t> japaneseFile = ReadAll(dir_ + L"zorvik.bin");
  RestartIn(dir_);
  ASSERT_TRUE(app_->Settle());
  const Shot before = Client();

  ASSERT_TRUE(app_->Command("Action_Opt_LanguageEnglish"));
  // The customisation window with each of its six pages made.
  for (const char* page : {"Action_Custom_Setting", "Action_Custom_Menu", "Action_Custom_ToolBar",
                           "Action_Custom_ShortCut", "Action_Custom_Copy", "Action_Help"}) {
    ASSERT_TRUE(app_->Command(page)) << page;
    HWND custom = WaitForCustomWindow(app_->pid());
    ASSERT_NE(custom, nullptr) << page;
    app_->WaitIdle();
    wchar_t title[64] = L"";
    GetWindowTextW(custom, title, 64);
    EXPECT_STREQ(title, L"Customize");
    for (const std::wstring& text : TextsOf(custom)) EXPECT_TRUE(EnglishText(text)) << page << ": " << U8(text);
  }
  PostMessageW(CustomWindow(app_->pid()), WM_CLOSE, 0, 0);
  ASSERT_TRUE(WaitUntil([&] { return CustomWindow(app_->pid()) == nullptr; }, kHangLimitMs, "the window to close"));
  ASSERT_TRUE(app_->Settle());
  SaveBmp(Client(), ExeDir() + L"shot-english-main.bmp");

  // A restart keeps English, through one byte of the settings extension.
  app_.reset();
  const std::vector<uint8_t> englishFile = ReadAll(dir_ + L"zorvik.bin");
  const zorvik::SettingsReadResult r = zorvik::ReadSettings(englishFile.data(), englishFile.size());
  ASSERT_TRUE(r.accepted);
  EXPECT_EQ(r.data.language, 1);
  RestartIn(dir_);
  ASSERT_TRUE(app_->Command("Action_Custom_Setting"));
  HWND custom = WaitForCustomWindow(app_->pid());
  ASSERT_NE(custom, nullptr);
  wchar_t title[64] = L"";
  GetWindowTextW(custom, title, 64);
  EXPECT_STREQ(title, L"Customize");
  PostMessageW(custom, WM_CLOSE, 0, 0);
  ASSERT_TRUE(WaitUntil([&] { return CustomWindow(app_->pid()) == nullptr; }, kHangLimitMs, "the window to close"));

  // Japanese again: the window as it was, pixel for pixel, and the file's bytes.
  ASSERT_TRUE(app_->Command("Action_Opt_LanguageJapanese"));
  ASSERT_TRUE(app_->Settle());
  const RECT area = app_->ClientOnScreen();
  const Shot after = WaitForShot(area, [&](const Shot& s) { return s.px == before.px; });
  EXPECT_TRUE(after.px == before.px) << "the Japanese window differs after English";
  if (after.px != before.px) SaveBmp(after, ExeDir() + L"shot-japanese-again.bmp");
  app_.reset();
  EXPECT_EQ(ReadAll(dir_ + L"zorvik.bin"), japaneseFile);
}

}  // namespace
