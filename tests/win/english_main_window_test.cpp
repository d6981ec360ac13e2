// The main window in English: choosing English from its menu shows every
// menu (each submenu opened, the toolbar's section menus and its own menu),
// the system menu's items of ours and the toolbar's hints in English at once,
// with the markers unique within each menu; the information area changes its
// texts; choosing Japanese again gives exactly the pixels of before; the
// choice is kept in the settings file over a restart, and a Japanese file
// holds nothing of it. Pictures of the window and of its menu in English are
// kept when ZORVIK_SCREENSHOT_DIR is set.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <cstdlib>
#include <cwctype>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "commands/main_menus.h"
#include "commands/menu_table.h"
#include "kit_support.h"
#include "main_window_fixture.h"
#include "platform/language.h"
#include "platform/private_messages.h"
#include "platform/text.h"
#include "platform/win_text.h"

namespace zorvik {
namespace {

// Japanese for the length of a test, whatever happens.
struct BackToJapanese {
  ~BackToJapanese() { SetCurrentLanguage(Language::Japanese); }
};

// The captions of the language choice, the same in both languages.
bool LanguageChoiceCaption(const std::wstring& caption) {
  return caption == L"言語 / Language(&G)" || caption == L"日本語(&J)";
}

bool Japanese(const std::wstring& text) { return ContainsJapanese(U16(text)); }

// Every caption of a Win32 menu and of its submenus, each menu's captions
// apart (depth first).
void CollectMenus(HMENU menu, std::vector<std::vector<std::wstring>>& out) {
  std::vector<std::wstring> captions;
  std::vector<HMENU> subs;
  for (int i = 0; i < GetMenuItemCount(menu); ++i) {
    wchar_t buf[256] = L"";
    GetMenuStringW(menu, static_cast<UINT>(i), buf, 256, MF_BYPOSITION);
    if (*buf) captions.push_back(buf);
    if (HMENU sub = GetSubMenu(menu, i)) subs.push_back(sub);
  }
  out.push_back(captions);
  for (HMENU sub : subs) CollectMenus(sub, out);
}

// The menus of the main window as they would open now: the main menu, the
// toolbar's section copies and the toolbar's own menu.
std::vector<std::vector<std::wstring>> AllMenus(MagnifierWindow& app) {
  std::vector<std::string> names = {"PopupMenu_Main", "PopupMenu_ToolBar"};
  for (size_t i = 0; i < MenuSectionCopyCount(); ++i) names.push_back(MenuSectionCopies()[i].popup);
  std::vector<std::vector<std::wstring>> out;
  for (const std::string& name : names) {
    kit::PopupMenu* menu = app.Menus().ByName(name);
    if (!menu) {
      ADD_FAILURE() << "no menu " << name;
      continue;
    }
    HMENU m = menu->Build([&app](const kit::Action& a) { return app.MenuCommandOf(a); });
    CollectMenus(m, out);
    DestroyMenu(m);
  }
  return out;
}

wchar_t Marker(const std::wstring& caption) {
  for (size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != L'&') continue;
    if (caption[i + 1] != L'&') return static_cast<wchar_t>(std::towupper(caption[i + 1]));
    ++i;
  }
  return 0;
}

std::wstring SystemMenuItem(HWND window, UINT id) {
  wchar_t buf[128] = L"";
  GetMenuStringW(GetSystemMenu(window, FALSE), id, buf, 128, MF_BYCOMMAND);
  return buf;
}

HWND FindToolbar(HWND parent) {
  HWND found = nullptr;
  EnumChildWindows(
      parent,
      [](HWND h, LPARAM lp) -> BOOL {
        wchar_t cls[64] = L"";
        GetClassNameW(h, cls, 64);
        if (std::wstring(cls) != TOOLBARCLASSNAMEW) return TRUE;
        *reinterpret_cast<HWND*>(lp) = h;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&found));
  return found;
}

// The hints the toolbar's buttons show, asked as the toolbar asks.
std::vector<std::wstring> ToolbarHints(HWND toolbar) {
  std::vector<std::wstring> out;
  const LRESULT n = SendMessageW(toolbar, TB_BUTTONCOUNT, 0, 0);
  for (int i = 0; i < n; ++i) {
    TBBUTTON b{};
    SendMessageW(toolbar, TB_GETBUTTON, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&b));
    if (b.fsStyle & BTNS_SEP) continue;
    wchar_t text[256] = L"";
    NMTBGETINFOTIPW tip{};
    tip.hdr.hwndFrom = toolbar;
    tip.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID(toolbar));
    tip.hdr.code = TBN_GETINFOTIPW;
    tip.pszText = text;
    tip.cchTextMax = 256;
    tip.iItem = b.idCommand;
    SendMessageW(GetParent(toolbar), WM_NOTIFY, tip.hdr.idFrom, reinterpret_cast<LPARAM>(&tip));
    out.push_back(text);
  }
  return out;
}

RECT ClientOnScreen(HWND w) {
  RECT r;
  GetClientRect(w, &r);
  MapWindowPoints(w, nullptr, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

// The client area once it is painted as it stands now.
kittest::Picture Painted(MagnifierWindow& app) {
  RedrawWindow(app.MainWindow(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  wintest::PumpPending();
  kittest::Picture last;
  return kittest::CaptureWhen(ClientOnScreen(app.MainWindow()), [&last](const kittest::Picture& p) {
    const bool same = p.pixels == last.pixels;
    last = p;
    return same;
  });
}

void Choose(MagnifierWindow& app, Cmd language) {
  // As a click on the menu item runs it.
  SendMessageW(app.MainWindow(), WM_COMMAND, app.MenuCommandOf(*app.ActionByName(CommandOf(language).name)), 0);
  wintest::PumpPending();
}

class EnglishMainWindow : public wintest::MainWindowTestBase {
protected:
  BackToJapanese back_;
};

TEST_F(EnglishMainWindow, EveryMenuHintAndSystemItemInEnglishAndTheSamePixelsBack) {
  HWND w = app_.MainWindow();
  // Every item shown, so that every menu holds all it can.
  app_.Menus().ApplyHiddenMenuItems({});
  for (size_t i = 0; i < app_.Actions().Count(); ++i) app_.Actions().At(i).SetVisible(true);
  // A still view: the same capture before and after.
  app_.ActionByName("Action_Capture_Pause")->Trigger();
  ASSERT_TRUE(app_.Modes().Paused());
  wintest::PumpPending();
  const kittest::Picture japanese = Painted(app_);
  const std::vector<std::vector<std::wstring>> menusJa = AllMenus(app_);
  EXPECT_TRUE(app_.ActionByName("Action_Opt_LanguageJapanese")->Checked());

  Choose(app_, Cmd::Opt_LanguageEnglish);
  ASSERT_EQ(CurrentLanguage(), Language::English);
  EXPECT_TRUE(app_.ActionByName("Action_Opt_LanguageEnglish")->Checked());
  EXPECT_FALSE(app_.ActionByName("Action_Opt_LanguageJapanese")->Checked());
  const std::vector<std::vector<std::wstring>> menus = AllMenus(app_);
  ASSERT_EQ(menus.size(), menusJa.size()) << "as many menus in both languages";
  size_t captions = 0;
  bool choiceSeen = false;
  for (const std::vector<std::wstring>& menu : menus) {
    std::set<wchar_t> markers;
    for (const std::wstring& c : menu) {
      ++captions;
      if (LanguageChoiceCaption(c)) {
        choiceSeen = true;
      } else {
        EXPECT_FALSE(Japanese(c)) << U8(c);
      }
      if (const wchar_t m = Marker(c)) {
        EXPECT_TRUE(markers.insert(m).second) << "a second " << static_cast<char>(m) << " in the menu: " << U8(c);
      }
    }
  }
  EXPECT_TRUE(choiceSeen);
  EXPECT_GT(captions, 300u);
  for (UINT id : {syscmd::kCustomSetting, syscmd::kMoveMonitor}) {
    const std::wstring item = SystemMenuItem(w, id);
    EXPECT_FALSE(item.empty());
    EXPECT_FALSE(Japanese(item)) << U8(item);
  }
  EXPECT_EQ(SystemMenuItem(w, syscmd::kCustomSetting), L"&Settings...");
  HWND toolbar = FindToolbar(w);
  ASSERT_NE(toolbar, nullptr);
  const std::vector<std::wstring> hints = ToolbarHints(toolbar);
  ASSERT_FALSE(hints.empty());
  for (const std::wstring& h : hints) {
    EXPECT_FALSE(h.empty());
    EXPECT_FALSE(Japanese(h)) << U8(h);
  }
  EXPECT_EQ(hints[0], L"Show the grid and the ruler");
  // The information area: its labels and status row are drawn again.
  const kittest::Picture english = Painted(app_);
  kittest::Keep(english, "main-window-en-" + std::to_string(app_.Dpi()) + "dpi");
  ASSERT_EQ(english.width, japanese.width);
  EXPECT_NE(english.pixels, japanese.pixels);

  Choose(app_, Cmd::Opt_LanguageJapanese);
  ASSERT_EQ(CurrentLanguage(), Language::Japanese);
  EXPECT_TRUE(app_.ActionByName("Action_Opt_LanguageJapanese")->Checked());
  EXPECT_EQ(AllMenus(app_), menusJa);
  EXPECT_EQ(SystemMenuItem(w, syscmd::kCustomSetting), L"一覧設定(&O)");
  const kittest::Picture back = Painted(app_);
  ASSERT_EQ(back.height, japanese.height);
  EXPECT_TRUE(back.pixels == japanese.pixels) << "the Japanese window looks as it did";
}

// Another part (the settings page) sets the language: the window follows.
TEST_F(EnglishMainWindow, FollowsALanguageSetElsewhere) {
  SetCurrentLanguage(Language::English);
  wintest::PumpPending();
  EXPECT_TRUE(app_.ActionByName("Action_Opt_LanguageEnglish")->Checked());
  EXPECT_EQ(app_.ActionByName("Action_Menu_Copy")->caption, "&Copy");
  EXPECT_EQ(SystemMenuItem(app_.MainWindow(), syscmd::kMoveMonitor), L"Next Monitor");
}

// The shown popup menus (class "#32768") and the rectangle around them.
std::vector<HWND> ShownMenus() {
  std::vector<HWND> out;
  for (HWND h = FindWindowExW(nullptr, nullptr, L"#32768", nullptr); h;
       h = FindWindowExW(nullptr, h, L"#32768", nullptr))
    if (IsWindowVisible(h)) out.push_back(h);
  return out;
}

// A key pressed and released for the menu's own loop (which is not this
// thread's, so nothing here can count what it took).
void Tap(WORD vk) {
  INPUT in[2] = {wintest::KeyInput(vk, true), wintest::KeyInput(vk, false)};
  SendInput(2, in, sizeof(INPUT));
}

// A picture of the main menu in English with its options section open, over
// the window (kept only when pictures are asked for).
TEST_F(EnglishMainWindow, PictureOfTheMenu) {
  if (!std::getenv("ZORVIK_SCREENSHOT_DIR")) GTEST_SKIP() << "pictures only";
  Choose(app_, Cmd::Opt_LanguageEnglish);
  RECT window;
  GetWindowRect(app_.MainWindow(), &window);
  std::thread helper([&] {
    // The menu opens; its options section is opened by its marker.
    wintest::WaitUntil([] { return !ShownMenus().empty(); });
    Tap('O');
    wintest::WaitUntil([] { return ShownMenus().size() >= 2; });
    RECT all = window;
    for (HWND m : ShownMenus()) {
      RECT r;
      GetWindowRect(m, &r);
      UnionRect(&all, &all, &r);
    }
    // A menu is drawn a moment after it shows: its last item has text.
    wintest::WaitUntil([] {
      for (HWND m : ShownMenus()) {
        RECT r;
        GetWindowRect(m, &r);
        r.top = r.bottom - (r.bottom - r.top) / 6;
        const kittest::Picture p = kittest::Capture(r);
        bool text = false;
        for (uint32_t px : p.pixels) text = text || ((px >> 16) & 0xFF) + ((px >> 8) & 0xFF) + (px & 0xFF) < 200;
        if (!text) return false;
      }
      return true;
    });
    kittest::Keep(kittest::Capture(all), "main-menu-en-" + std::to_string(app_.Dpi()) + "dpi");
    Tap(VK_ESCAPE);
    wintest::WaitUntil([] { return ShownMenus().size() < 2; });
    Tap(VK_ESCAPE);
  });
  app_.ShowMainMenuAtClientOrigin();  // returns when the menu closes
  helper.join();
  EXPECT_TRUE(ShownMenus().empty());
}

std::string FileBytes(const std::wstring& path) {
  std::string out;
  HANDLE f = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (f == INVALID_HANDLE_VALUE) return out;
  char buf[4096];
  DWORD got = 0;
  while (ReadFile(f, buf, sizeof buf, &got, nullptr) && got > 0) out.append(buf, got);
  CloseHandle(f);
  return out;
}

// The choice outlives a restart through the settings file; Japanese, the
// default, writes nothing of it.
TEST(EnglishMainWindowRestart, TheSettingsFileKeepsTheChoice) {
  BackToJapanese back;
  wchar_t dir[MAX_PATH];
  GetTempPathW(MAX_PATH, dir);
  const std::wstring file = std::wstring(dir) + L"zorvik-language-test.bin";
  DeleteFileW(file.c_str());
  {
    MagnifierWindow app;
    ASSERT_TRUE(wintest::StartMainWindowWith(app, file));
    Choose(app, Cmd::Opt_LanguageEnglish);
  }  // saved as the program ends
  const std::string english = FileBytes(file);
  ASSERT_NE(english.find("ZRVE"), std::string::npos) << "the language lives in the extension";
  SetCurrentLanguage(Language::Japanese);  // as a new process starts
  {
    MagnifierWindow app;
    ASSERT_TRUE(wintest::StartMainWindowWith(app, file));
    EXPECT_EQ(CurrentLanguage(), Language::English);
    EXPECT_TRUE(app.ActionByName("Action_Opt_LanguageEnglish")->Checked());
    EXPECT_EQ(app.ActionByName("Action_Menu_Copy")->caption, "&Copy");
    Choose(app, Cmd::Opt_LanguageJapanese);
  }
  const std::string japanese = FileBytes(file);
  EXPECT_EQ(japanese.find("ZRVE"), std::string::npos) << "nothing of the language in a Japanese file";
  EXPECT_EQ(japanese.size() + 8 + 9, english.size());
  DeleteFileW(file.c_str());
}

}  // namespace
}  // namespace zorvik
