// The customisation window and its six pages, and the message dialog, in
// English: made while English is on, every text of ours is English and every
// caption fits its control at 96 and 144 dpi (pictures kept when
// ZORVIK_SCREENSHOT_DIR is set); made in Japanese, the texts are exactly
// those of before (a checksum taken before the pages had an English column);
// switched while open, each page shows English at once and keeps what the
// user chose, and switched back shows the Japanese texts of before to the
// character. The texts the pages take from the command, menu and key tables
// are held to English too; what the user typed stays as typed.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <cwctype>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "apitest/api_test_window.h"
#include "commands/action_setup.h"
#include "commands/command_table.h"
#include "commands/command_text.h"
#include "commands/gestures.h"
#include "commands/keys.h"
#include "commands/menu_table.h"
#include "custom/copy_page.h"
#include "custom/custom_tabs.h"
#include "custom/custom_window.h"
#include "custom/menu_page.h"
#include "custom/settings_page.h"
#include "custom/shortcut_page.h"
#include "custom/toolbar_page.h"
#include "custom/version_page.h"
#include "fake_main_window.h"
#include "kit/grid.h"
#include "kit/owner_list.h"
#include "kit/window.h"
#include "kit_support.h"
#include "accelerator_markers.h"
#include "platform/language.h"
#include "platform/message_dialog.h"
#include "platform/optional_functions.h"
#include "platform/text.h"
#include "platform/win_text.h"
#include "settings/design_state.h"
#include "win_support.h"

namespace zorvik {
namespace {

struct BackToJapanese {
  ~BackToJapanese() { SetCurrentLanguage(Language::Japanese); }
};

const char* const kTabs[] = {"TabSheet_Option", "tabMenu", "tabToolBar", "tabShortCut", "tabCopy", "tabHelp"};
// The page menus, by the tab of their page.
const struct {
  const char* tab;
  std::vector<const char*> menus;
} kPageMenus[] = {
    {"tabMenu", {"mnuMenu"}},
    {"tabToolBar", {"mnuCommandList", "mnuNowSetting", "mnuCommandCategory"}},
    {"tabShortCut", {"mnuShortCutKey", "mnuGesture", "mnuCommand", "mnuCommand_Category", "mnuCustomShortCut"}},
    {"tabHelp", {"mnuHelp"}},
};

// FNV-1a over the texts, each closed by one more step, in a fixed order.
std::string ChecksumOf(const std::vector<std::wstring>& texts) {
  uint64_t h = 1469598103934665603ull;
  for (const std::wstring& t : texts) {
    for (const unsigned char c : ToUtf8(U16(t))) {
      h ^= c;
      h *= 1099511628211ull;
    }
    h *= 1099511628211ull;
  }
  char buf[24];
  std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
  return buf;
}

std::wstring ItemText(HWND combo, int i) {
  const LRESULT n = SendMessageW(combo, CB_GETLBTEXTLEN, static_cast<WPARAM>(i), 0);
  if (n < 0) return L"";
  std::wstring text(static_cast<size_t>(n) + 1, L'\0');
  SendMessageW(combo, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<size_t>(n));
  return text;
}

std::wstring TabText(HWND tabs, int i) {
  wchar_t text[128] = L"";
  TCITEMW item{};
  item.mask = TCIF_TEXT;
  item.pszText = text;
  item.cchTextMax = 128;
  SendMessageW(tabs, TCM_GETITEMW, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
  return text;
}

void TreeTexts(HWND tree, HTREEITEM item, std::vector<std::wstring>& out) {
  for (; item; item = TreeView_GetNextSibling(tree, item)) {
    wchar_t text[256] = L"";
    TVITEMW it{};
    it.mask = TVIF_TEXT;
    it.hItem = item;
    it.pszText = text;
    it.cchTextMax = 256;
    TreeView_GetItem(tree, &it);
    out.push_back(text);
    TreeTexts(tree, TreeView_GetChild(tree, item), out);
  }
}

void MenuTexts(HMENU m, std::vector<std::wstring>& out) {
  for (int i = 0; i < GetMenuItemCount(m); ++i) {
    wchar_t text[256] = L"";
    GetMenuStringW(m, static_cast<UINT>(i), text, 256, MF_BYPOSITION);
    if (*text) out.push_back(text);
    if (HMENU sub = GetSubMenu(m, i)) MenuTexts(sub, out);
  }
}

// The captions of each level of a menu, each level a list.
void MenuLevels(HMENU m, std::vector<std::vector<std::wstring>>& out) {
  out.emplace_back();
  const size_t level = out.size() - 1;
  for (int i = 0; i < GetMenuItemCount(m); ++i) {
    wchar_t text[256] = L"";
    GetMenuStringW(m, static_cast<UINT>(i), text, 256, MF_BYPOSITION);
    if (*text) out[level].push_back(text);
    if (HMENU sub = GetSubMenu(m, i)) MenuLevels(sub, out);
  }
}

HMENU BuildMenu(kit::PopupMenu& menu) {
  UINT next = 100;
  return menu.Build([&next](const kit::Action&) { return next++; });
}

// The text of every control of a page's table (what the user typed into an
// edit is the user's and is left out), its hints, its lists, trees, grids
// and drop-down lists, the tab controls it made, its commands and its menus,
// in a fixed order. The language choice, which is new, is left out.
std::vector<std::wstring> PageTexts(kit::Page& page, const char* tab) {
  std::vector<std::wstring> out;
  const kit::ControlTable& t = page.Controls();
  for (size_t i = 0; i < t.Count(); ++i) {
    const kit::ControlDesc& d = t.DescAt(i);
    HWND h = t.At(i);
    if (!h || d.name == "GroupBox_Language" || d.name.rfind("RadioButton_Language_", 0) == 0) continue;
    if (d.kind != kit::ControlKind::Edit && d.kind != kit::ControlKind::SpinEdit) {
      const std::wstring text = kit::WindowText(h);
      if (!text.empty()) out.push_back(text);
    }
    const std::wstring hint = t.HintOf(h);
    if (!hint.empty()) out.push_back(hint);
    if (const kit::OwnerList* list = t.List(d.name))
      for (int r = 0; r < list->Count(); ++r) out.push_back(list->Item(r).text);
    if (const kit::Grid* g = t.GridOf(d.name))
      for (int r = 0; r < g->RowCount(); ++r)
        for (int c = 0; c < g->ColCount(); ++c) out.push_back(g->Cell(c, r));
    if (d.kind == kit::ControlKind::ComboBox)
      for (int r = 0; r < SendMessageW(h, CB_GETCOUNT, 0, 0); ++r) out.push_back(ItemText(h, r));
    if (d.kind == kit::ControlKind::TreeView) TreeTexts(h, TreeView_GetRoot(h), out);
  }
  for (HWND c = GetWindow(page.Handle(), GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
    wchar_t cls[64] = L"";
    GetClassNameW(c, cls, 64);
    if (lstrcmpiW(cls, WC_TABCONTROLW) == 0)
      for (int i = 0; i < static_cast<int>(SendMessageW(c, TCM_GETITEMCOUNT, 0, 0)); ++i) out.push_back(TabText(c, i));
  }
  const kit::ActionList& own = page.PageActions();
  for (size_t i = 0; i < own.Count(); ++i) {
    out.push_back(W(own.At(i).caption));
    out.push_back(W(own.At(i).hint));
  }
  for (const auto& m : kPageMenus) {
    if (std::string(m.tab) != tab) continue;
    for (const char* name : m.menus) {
      HMENU h = BuildMenu(*page.Menu(name));
      MenuTexts(h, out);
      DestroyMenu(h);
    }
  }
  return out;
}

std::vector<std::wstring> WindowTexts(CustomisationWindow& custom) {
  std::vector<std::wstring> out{kit::WindowText(custom.Handle())};
  for (int i = 0; i < static_cast<int>(custom.TabCount()); ++i) out.push_back(TabText(custom.TabControl(), i));
  for (const char* tab : kTabs)
    if (kit::Page* page = custom.PageOf(tab)) {
      const std::vector<std::wstring> texts = PageTexts(*page, tab);
      out.insert(out.end(), texts.begin(), texts.end());
    }
  return out;
}

// What is ours in a text: the given words (what the user typed) cut out; the
// language choice's own words are allowed, and so is the name "日本語" where
// it stands in a text (the language command, "Options/日本語").
bool OursHasJapanese(std::wstring text, std::vector<std::wstring> words) {
  if (text == L"日本語" || text == L"言語 / Language") return false;
  words.push_back(L"日本語");
  for (const std::wstring& w : words)
    for (size_t at = text.find(w); at != std::wstring::npos; at = text.find(w)) text.erase(at, w.size());
  return ContainsJapanese(U16(text));
}

using wintest::Markers;
using wintest::Unique;

int TextWidth(HWND control, std::wstring text) {
  text.erase(std::remove(text.begin(), text.end(), L'&'), text.end());
  HDC dc = GetDC(control);
  HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
  SIZE size{};
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
  SelectObject(dc, old);
  ReleaseDC(control, dc);
  return size.cx;
}

// The room a control leaves its caption: a button its face less the edges,
// a check or radio box what is right of the box, a group box its top edge
// less the corners, a label its width.
int CaptionRoom(HWND h, kit::ControlKind kind, const kit::Page& page) {
  RECT r{};
  GetClientRect(h, &r);
  switch (kind) {
    case kit::ControlKind::Button:
      return r.right - page.Scale(6);
    case kit::ControlKind::CheckBox:
    case kit::ControlKind::RadioButton:
      return r.right - GetSystemMetrics(SM_CXMENUCHECK) - page.Scale(4);
    case kit::ControlKind::GroupBox:
      return r.right - page.Scale(16);
    default:
      return r.right;
  }
}

struct Parts {
  Parts() { design.Record(main.actions, main.zoomIndex); }
  fakes::FakeMainWindow main;
  ApiTestWindow api{main, main};
  SettingsDesignState design;
};

class EnglishPages : public ::testing::Test {
protected:
  void SetUp() override {
    LoadOptionalFunctions();
    SetCursorPos(5, 5);
    ASSERT_EQ(CurrentLanguage(), Language::Japanese);
    // As the main window does when the language changes (before any page
    // hears of it): its commands and its menus' own items take the new
    // language's captions.
    listener_ = AddLanguageListener([this] {
      ShowCommandLanguage(with_.main.actions);
      with_.main.menus.ShowLanguage();
    });
  }
  void TearDown() override {
    SetCurrentLanguage(Language::Japanese);
    RemoveLanguageListener(listener_);
  }

  std::unique_ptr<CustomisationWindow> Make(int dpi) {
    with_.main.dpi = dpi;
    auto custom = std::make_unique<CustomisationWindow>(
        with_.main,
        CustomisationTabs(CustomisationParts{with_.main, with_.main, with_.main, with_.main, with_.api, with_.design, with_.main},
                          made_));
    for (const char* tab : kTabs) custom->ShowCustomisation(tab);
    SetWindowPos(custom->Handle(), HWND_TOPMOST, 20, 20, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
    wintest::PumpPending();
    return custom;
  }

  // `typed`: what the user typed, which is data.
  void ExpectNoJapanese(CustomisationWindow& custom, const std::wstring& typed = L"") {
    // The command, menu and key tables are English too now: only what the
    // user typed is left out.
    std::vector<std::wstring> words;
    if (!typed.empty()) words.push_back(typed);
    for (const std::wstring& text : WindowTexts(custom)) EXPECT_FALSE(OursHasJapanese(text, words)) << U8(text);
  }

  BackToJapanese back_;
  Parts with_;
  CustomisationPages made_;
  int listener_ = 0;
};

// Made in Japanese, the window shows what it always showed.
TEST_F(EnglishPages, MadeInJapaneseTheTextsAreTodaysToTheCharacter) {
  auto custom = Make(96);
  const std::vector<std::wstring> texts = WindowTexts(*custom);
  EXPECT_GT(texts.size(), 2000u);
  // The texts of before the pages had an English column give the checksum
  // taken then, once what came later is taken out: the two language
  // commands, "日本語" and "English", of the Options category (their rows
  // in the menu page's list, in the toolbar page's command list with its
  // empty cell, in the shortcut page's command grid with their category and
  // key cells, and in its key and gesture menus: sixteen texts), and the
  // version page's line that says where the settings are kept (its text
  // and its hint).
  std::vector<bool> language(texts.size(), false);
  int settings = 0;
  for (size_t i = 0; i < texts.size(); ++i) {
    const std::wstring& t = texts[i];
    if (t == L"日本語" || t == L"English" || t == L"オプション/日本語" || t == L"オプション/English") {
      language[i] = true;
      if (i + 1 < texts.size() && texts[i + 1].empty()) language[i + 1] = true;  // the row's empty cell
      if (i > 0 && texts[i - 1] == L"オプション") language[i - 1] = true;         // the grid row's category
    }
  }
  std::vector<std::wstring> before;
  for (size_t i = 0; i < texts.size(); ++i) {
    if (texts[i].rfind(L"設定ファイル: ", 0) == 0 || texts[i] == L"設定を保存するファイル") ++settings;
    else if (!language[i]) before.push_back(texts[i]);
  }
  EXPECT_EQ(settings, 2);
  EXPECT_EQ(std::count(language.begin(), language.end(), true), 16);
  EXPECT_EQ(ChecksumOf(before), "72064dd8899a3c64") << "taken before the pages had an English column";
  custom->Hide();
}

// Switched while open: every page in English at once, with what the user
// chose kept; switched back, the Japanese texts of before.
TEST_F(EnglishPages, OpenPagesFollowTheLanguageKeepTheirStateAndTurnBackExactly) {
  auto custom = Make(96);
  auto* setting = dynamic_cast<SettingsPage*>(custom->PageOf("TabSheet_Option"));
  auto* menu = dynamic_cast<MenuPage*>(custom->PageOf("tabMenu"));
  auto* toolbar = dynamic_cast<ToolBarPage*>(custom->PageOf("tabToolBar"));
  auto* shortcut = dynamic_cast<ShortcutPage*>(custom->PageOf("tabShortCut"));
  auto* copy = dynamic_cast<CopyFormatPage*>(custom->PageOf("tabCopy"));
  auto* version = dynamic_cast<VersionPage*>(custom->PageOf("tabHelp"));
  ASSERT_TRUE(setting && menu && toolbar && shortcut && copy && version);

  // What a user did on each page.
  ASSERT_TRUE(setting->SelectNode("カラー情報"));
  menu->SelectNode(2);
  menu->ItemList()->Select(3);
  toolbar->CommandList()->Select(12);
  SendMessageW(toolbar->CommandList()->Handle(), LB_SETTOPINDEX, 6, 0);
  shortcut->ShowTab(ShortcutPage::kGestureTab);
  shortcut->CommandGrid()->SelectRow(40);
  shortcut->CommandGrid()->SetTopRow(30);
  copy->ScrollTo(200);
  HWND box = copy->Control("edtCopy_ColorRGB1");
  ASSERT_NE(box, nullptr);
  SetWindowTextW(box, L"赤=");  // typed by the user: kept as typed
  version->ScrollLines(5);
  custom->SelectTab(3);
  wintest::PumpPending();
  const int versionTop = version->TopLine(), copyScroll = copy->ScrollPos();
  const int toolbarTop = static_cast<int>(SendMessageW(toolbar->CommandList()->Handle(), LB_GETTOPINDEX, 0, 0));
  const std::wstring copyPreview = copy->PreviewText(*CopyPanelByName("ColorRGB"));
  const std::vector<std::wstring> japanese = WindowTexts(*custom);
  auto expectState = [&] {
    EXPECT_EQ(custom->ActiveTab(), 3);
    EXPECT_EQ(setting->SelectedNode(), "カラー情報");
    EXPECT_EQ(setting->VisiblePanel(), "Panel_Setting_Info");
    EXPECT_EQ(menu->SelectedNode(), 2);
    EXPECT_EQ(menu->ItemList()->Selected(), 3);
    EXPECT_EQ(toolbar->CommandList()->Selected(), 12);
    EXPECT_EQ(SendMessageW(toolbar->CommandList()->Handle(), LB_GETTOPINDEX, 0, 0), toolbarTop);
    EXPECT_EQ(shortcut->CurrentTab(), ShortcutPage::kGestureTab);
    EXPECT_EQ(shortcut->CommandGrid()->Row(), 40);
    EXPECT_EQ(shortcut->CommandGrid()->TopRow(), 30);
    EXPECT_EQ(copy->ScrollPos(), copyScroll);
    EXPECT_EQ(kit::WindowText(box), L"赤=");
    EXPECT_EQ(copy->PreviewText(*CopyPanelByName("ColorRGB")), copyPreview) << "the user's format is data";
    EXPECT_EQ(version->TopLine(), versionTop);
  };

  SetCurrentLanguage(Language::English);
  EXPECT_EQ(kit::WindowText(custom->Handle()), L"Customize");
  EXPECT_EQ(kit::WindowText(setting->Control("GroupBox_Info")), L"Information lines");
  EXPECT_EQ(kit::WindowText(setting->Control("CheckBox_Grid_Disp")), L"Show Grid") << "the command's new caption";
  EXPECT_EQ(shortcut->CommandGrid()->Cell(0, 0), L"Category");
  EXPECT_EQ(kit::WindowText(toolbar->Control("Button_ToolBar_Add")), L"&Add ->");
  EXPECT_NE(version->HelpFile().find(L"zorvik-help-en.html"), std::wstring::npos);
  EXPECT_EQ(SendMessageW(setting->Control("RadioButton_Language_English"), BM_GETCHECK, 0, 0), BST_CHECKED);
  expectState();
  ExpectNoJapanese(*custom, L"赤=");

  SetCurrentLanguage(Language::Japanese);
  const std::vector<std::wstring> again = WindowTexts(*custom);
  ASSERT_EQ(again.size(), japanese.size());
  for (size_t i = 0; i < again.size(); ++i) EXPECT_EQ(again[i], japanese[i]) << i;
  EXPECT_NE(version->HelpFile().find(L"zorvik-help.html"), std::wstring::npos);
  EXPECT_EQ(SendMessageW(setting->Control("RadioButton_Language_Japanese"), BM_GETCHECK, 0, 0), BST_CHECKED);
  expectState();
  custom->Hide();
}

// The settings page's choice sets the language at once, and shows a change
// made elsewhere.
TEST_F(EnglishPages, TheSettingsPageChoosesTheLanguageAndShowsAChangeMadeElsewhere) {
  auto custom = Make(96);
  auto* setting = dynamic_cast<SettingsPage*>(custom->PageOf("TabSheet_Option"));
  ASSERT_NE(setting, nullptr);
  ASSERT_TRUE(setting->SelectNode("オプション"));
  HWND japanese = setting->Control("RadioButton_Language_Japanese");
  HWND english = setting->Control("RadioButton_Language_English");
  EXPECT_EQ(kit::WindowText(setting->Control("GroupBox_Language")), L"言語 / Language");
  EXPECT_EQ(SendMessageW(japanese, BM_GETCHECK, 0, 0), BST_CHECKED);
  SendMessageW(english, BM_CLICK, 0, 0);
  wintest::PumpPending();
  EXPECT_EQ(CurrentLanguage(), Language::English);
  EXPECT_EQ(kit::WindowText(setting->Control("GroupBox_Opt")), L"Options");
  EXPECT_EQ(setting->SelectedNode(), "オプション");
  EXPECT_EQ(kit::WindowText(setting->Control("GroupBox_Language")), L"言語 / Language");
  SetCurrentLanguage(Language::Japanese);  // from the main menu, say
  EXPECT_EQ(SendMessageW(japanese, BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_EQ(SendMessageW(english, BM_GETCHECK, 0, 0), BST_UNCHECKED);
  EXPECT_EQ(kit::WindowText(setting->Control("GroupBox_Opt")), L"オプション設定");
  custom->Hide();
}

// The message dialog's buttons, and a page's question through it.
TEST_F(EnglishPages, TheMessageDialogAsksInEnglish) {
  SetCurrentLanguage(Language::English);
  const std::vector<std::wstring> english = {L"&Yes", L"&No",    L"OK",          L"Cancel",     L"&Abort", L"&Retry",
                                             L"&Ignore", L"A&ll", L"N&o to All", L"Ye&s to All", L"&Help"};
  std::vector<std::wstring> captions;
  for (int k = 0; k < kButtonKindCount; ++k) captions.push_back(ButtonCaption(k));
  EXPECT_EQ(captions, english);
  EXPECT_TRUE(Unique(Markers(captions)));
  auto custom = Make(96);
  auto* setting = dynamic_cast<SettingsPage*>(custom->PageOf("TabSheet_Option"));
  ASSERT_NE(setting, nullptr);
  {
    const std::wstring title = L"Zorvik";
    wintest::DialogProbe probe(title, wintest::DialogProbe::Action::Press, L"&No");
    setting->Reset();
    probe.Join();
    ASSERT_TRUE(probe.Seen());
    EXPECT_FALSE(ContainsJapanese(U16(probe.Text()))) << U8(probe.Text());
    std::vector<std::wstring> shown;
    for (const auto& b : probe.Buttons()) shown.push_back(b.caption);
    EXPECT_EQ(shown, (std::vector<std::wstring>{L"&Yes", L"&No"}));
  }
  SetCurrentLanguage(Language::Japanese);
  EXPECT_EQ(std::wstring(ButtonCaption(kButtonYes)), L"はい(&Y)");
  custom->Hide();
}

// Made while English is on, at each DPI: every text of ours is English, the
// markers of a page and of each level of its menus are unique, and each
// caption of a table row fits its control.
class EnglishPagesDpi : public EnglishPages, public ::testing::WithParamInterface<int> {};

TEST_P(EnglishPagesDpi, MadeInEnglishEveryCaptionIsEnglishAndFits) {
  const int dpi = GetParam();
  SetCurrentLanguage(Language::English);
  auto custom = Make(dpi);
  EXPECT_EQ(kit::WindowText(custom->Handle()), L"Customize");
  ExpectNoJapanese(*custom);
  for (const char* tab : kTabs) {
    SCOPED_TRACE(tab);
    kit::Page* page = custom->PageOf(tab);
    ASSERT_NE(page, nullptr);
    custom->ShowCustomisation(tab);
    std::vector<std::wstring> captions;
    const kit::ControlTable& t = page->Controls();
    for (size_t i = 0; i < t.Count(); ++i) {
      const kit::ControlDesc& d = t.DescAt(i);
      HWND h = t.At(i);
      const std::wstring text = kit::WindowText(h);
      if (kit::IsBindable(d.kind)) captions.push_back(text);
      // The row's own caption: it fits (a command's caption is its table's).
      if (d.caption.empty() || text != W(d.caption.Text()) || d.kind == kit::ControlKind::Edit) continue;
      if (d.kind == kit::ControlKind::Label && d.colors == kit::LabelColors::kField) continue;  // a sample: data
      EXPECT_LE(TextWidth(h, text), CaptionRoom(h, d.kind, *page)) << d.name << " " << U8(text);
    }
    EXPECT_TRUE(Unique(Markers(captions)));
    for (const auto& m : kPageMenus) {
      if (std::string(m.tab) != tab) continue;
      for (const char* name : m.menus) {
        HMENU h = BuildMenu(*page->Menu(name));
        std::vector<std::vector<std::wstring>> levels;
        MenuLevels(h, levels);
        DestroyMenu(h);
        for (const auto& level : levels) EXPECT_TRUE(Unique(Markers(level))) << name;
      }
    }
    wintest::PaintNow(custom->Handle());
    RECT r{};
    GetWindowRect(custom->Handle(), &r);
    kittest::Keep(kittest::Capture(r), std::string("customisation-") + tab + "-en-" + std::to_string(dpi) + "dpi");
  }
  // The tabs fit the window's row of tab buttons.
  for (int i = 0; i < static_cast<int>(custom->TabCount()); ++i) {
    RECT item{};
    TabCtrl_GetItemRect(custom->TabControl(), i, &item);
    EXPECT_LE(TextWidth(custom->TabControl(), TabText(custom->TabControl(), i)), item.right - item.left);
  }
  custom->Hide();
}

INSTANTIATE_TEST_SUITE_P(Dpi, EnglishPagesDpi, ::testing::Values(96, 144),
                         [](const ::testing::TestParamInfo<int>& i) { return std::to_string(i.param) + "dpi"; });

}  // namespace
}  // namespace zorvik
