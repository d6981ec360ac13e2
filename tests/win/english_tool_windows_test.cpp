// The API test window and the style viewer in English: a change of language
// shows every text of theirs in English at once (title, target choice, grid
// headers, every entry's labels, values and descriptions, the style lines,
// section lines, menu), keeping what the user chose and where the lists
// stood; the way back gives exactly the Japanese texts of before. What other
// programs' windows say is theirs and stays as it is. Built in English at 96
// and 144 dpi their texts fit their controls (screenshots kept when
// ZORVIK_SCREENSHOT_DIR is set).
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cwctype>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "apitest/api_test_window.h"
#include "fake_main_window.h"
#include "inspection/style_tables.h"
#include "inspection/window_style_viewer.h"
#include "kit/fonts.h"
#include "kit/grid.h"
#include "kit/window.h"
#include "kit_support.h"
#include "accelerator_markers.h"
#include "platform/language.h"
#include "platform/text.h"
#include "platform/optional_functions.h"
#include "platform/win_text.h"
#include "win_support.h"

namespace zorvik {
namespace {

// Japanese for the length of a test, whatever happens.
struct BackToJapanese {
  ~BackToJapanese() { SetCurrentLanguage(Language::Japanese); }
};

// Another program's window, whose text is its own (Japanese here).
const wchar_t kForeignText[] = L"他の窓 foreign";

// Whether a shown text is a line of a hex dump: 16 bytes in hexadecimal,
// then the bytes as characters.
bool IsDumpLine(const std::wstring& text) {
  if (text.size() < 50) return false;
  for (size_t i = 0; i < 48; i += 3)
    if (!std::iswxdigit(text[i]) || !std::iswxdigit(text[i + 1]) || (text[i + 2] != L' ' && text[i + 2] != L'-'))
      return text.compare(i, 50 - i, std::wstring(50 - i, L' ')) == 0 && i > 0;
  return true;
}

// The part of a shown text that is ours: a window description
// ("0x0001002A 65578 Static \"text\"") without the window's class and text,
// a hex dump line without the bytes read as characters.
std::wstring OursOnly(const std::wstring& text) {
  if (text.size() > 11 && text.compare(0, 2, L"0x") == 0 && text[10] == L' ') {
    const size_t quote = text.find(L'"');
    if (quote != std::wstring::npos) return text.substr(0, quote);
  }
  if (IsDumpLine(text)) return text.substr(0, 50);
  return text;
}

bool Japanese(const std::wstring& text) { return ContainsJapanese(U16(text)); }

using wintest::Markers;
using wintest::Unique;

std::wstring ComboItem(HWND combo, int i) {
  const LRESULT n = SendMessageW(combo, CB_GETLBTEXTLEN, static_cast<WPARAM>(i), 0);
  if (n < 0) return L"<none>";
  std::wstring text(static_cast<size_t>(n) + 1, L'\0');
  SendMessageW(combo, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<size_t>(n));
  return text;
}

std::vector<std::wstring> ComboItems(HWND combo) {
  std::vector<std::wstring> out;
  const LRESULT n = SendMessageW(combo, CB_GETCOUNT, 0, 0);
  for (int i = 0; i < n; ++i) out.push_back(ComboItem(combo, i));
  return out;
}

// The captions of a menu as it would show now, one level.
std::vector<std::wstring> MenuCaptions(kit::PopupMenu& menu) {
  UINT next = 100;
  HMENU m = menu.Build([&next](const kit::Action&) { return next++; });
  std::vector<std::wstring> out;
  for (int i = 0; i < GetMenuItemCount(m); ++i) {
    wchar_t buf[128] = L"";
    GetMenuStringW(m, static_cast<UINT>(i), buf, 128, MF_BYPOSITION);
    if (*buf) out.push_back(buf);
  }
  DestroyMenu(m);
  return out;
}

int TextWidth(HWND control, const std::wstring& text) {
  HDC dc = GetDC(control);
  HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
  SIZE size{};
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
  SelectObject(dc, old);
  ReleaseDC(control, dc);
  return size.cx;
}

void ShowAt(HWND h, int x, int y) {
  RECT r{};
  GetWindowRect(h, &r);
  SetWindowPos(h, HWND_TOPMOST, x, y, r.right - r.left, r.bottom - r.top, SWP_SHOWWINDOW | SWP_NOACTIVATE);
  wintest::PumpPending();
}

class EnglishToolWindows : public ::testing::Test {
protected:
  void SetUp() override {
    LoadOptionalFunctions();
    ASSERT_EQ(CurrentLanguage(), Language::Japanese);
    foreign_ = CreateWindowExW(WS_EX_TOOLWINDOW, L"STATIC", kForeignText, WS_POPUP | WS_VISIBLE, 40, 600, 240, 90,
                               nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(foreign_, nullptr);
    main_.info.Handle = reinterpret_cast<uintptr_t>(foreign_);
    main_.info.InspectedX = 60;
    main_.info.InspectedY = 620;
    wintest::PumpPending();
  }
  void TearDown() override { DestroyWindow(foreign_); }

  // Every text the API test window shows, with what is not ours cut away.
  std::vector<std::wstring> ApiTexts(const ApiTestWindow& w) const {
    std::vector<std::wstring> out{kit::WindowText(w.Handle()), w.DeclarationText(), w.HintText()};
    for (const std::wstring& item : ComboItems(w.Control("ComboBox_TargetWindow"))) out.push_back(item);
    const kit::Grid* g = w.ResultGrid();
    for (int r = 0; r < g->RowCount(); ++r)
      for (int c = 0; c < g->ColCount(); ++c) out.push_back(OursOnly(g->Cell(c, r)));
    return out;
  }

  BackToJapanese backToJapanese_;
  fakes::FakeMainWindow main_;
  HWND foreign_ = nullptr;
};

TEST_F(EnglishToolWindows, TheApiTestWindowTurnsEnglishAtOnceKeepsItsStateAndTurnsBackExactly) {
  ApiTestWindow w(main_, main_);
  ASSERT_TRUE(w.Make(main_.Handle(), 96, true));
  ShowAt(w.Handle(), 300, 40);
  const std::vector<std::string> names = w.OfferedNames();
  const auto at = std::find(names.begin(), names.end(), "GetScrollBarInfo");
  ASSERT_NE(at, names.end());
  w.ChooseEntry(static_cast<int>(at - names.begin()));
  w.SetTarget(ApiTestWindow::kParentWindow);
  w.RunOnTarget(foreign_, POINT{60, 620});
  kit::Grid* g = w.ResultGrid();
  ASSERT_GT(g->RowCount(), 30);
  g->SelectRow(20);
  g->SetTopRow(12);
  const int top = g->TopRow();
  const RECT bounds = w.Bounds();
  const std::vector<std::wstring> japanese = ApiTexts(w);
  const std::wstring japaneseGrid = w.ResultText();
  EXPECT_EQ(japanese[0], L"APIテスト");
  EXPECT_EQ(g->Cell(0, 0), L"引数");

  SetCurrentLanguage(Language::English);
  EXPECT_EQ(kit::WindowText(w.Handle()), L"API Test");
  EXPECT_EQ(w.SelectedName(), "GetScrollBarInfo");
  EXPECT_EQ(w.TargetIndex(), ApiTestWindow::kParentWindow);
  EXPECT_EQ(kit::WindowText(w.Control("ComboBox_TargetWindow")), L"Parent window");
  EXPECT_EQ(g->Row(), 20);
  EXPECT_EQ(g->TopRow(), top);
  EXPECT_EQ(std::vector<std::wstring>({g->Cell(0, 0), g->Cell(1, 0), g->Cell(2, 0)}),
            (std::vector<std::wstring>{L"Argument", L"Value", L"Description"}));
  EXPECT_EQ(g->Cell(0, 1), L"hwnd");
  EXPECT_EQ(g->Cell(0, g->RowCount() - 1), L"Return value");
  const RECT now = w.Bounds();
  EXPECT_TRUE(EqualRect(&now, &bounds));
  for (const std::wstring& text : ApiTexts(w)) EXPECT_FALSE(Japanese(text)) << U8(text);

  // Every entry, run on another program's window, speaks English.
  for (size_t i = 0; i < names.size(); ++i) {
    SCOPED_TRACE(names[i]);
    w.ChooseEntry(static_cast<int>(i));
    w.RunOnTarget(foreign_, POINT{60, 620});
    for (const std::wstring& text : ApiTexts(w)) EXPECT_FALSE(Japanese(text)) << U8(text);
  }

  // Back to Japanese: the texts of before, to the character.
  w.ChooseEntry(static_cast<int>(at - names.begin()));
  w.RunOnTarget(foreign_, POINT{60, 620});
  SetCurrentLanguage(Language::Japanese);
  EXPECT_EQ(ApiTexts(w), japanese);
  EXPECT_EQ(w.ResultText(), japaneseGrid);
}

TEST_F(EnglishToolWindows, TheStyleViewerTurnsEnglishAtOnceKeepsItsLineAndTurnsBackExactly) {
  WindowStyleViewer v(main_, main_, nullptr, nullptr);
  ASSERT_TRUE(v.Ensure(main_.Handle(), 96));
  ShowAt(v.Handle(), 300, 40);
  v.SetClassMask(kSwitchButton | kSwitchEdit | kSwitchStatic | kSwitchComboBox | kSwitchListBox);
  // A window whose bits fill every table with lines.
  v.ListStyles(reinterpret_cast<uintptr_t>(foreign_), 0x0007FFFF, static_cast<int32_t>(0xFFFFFFFFu), U16(kForeignText),
               u"Static");
  const std::vector<std::wstring> japanese = v.Lines();
  ASSERT_GT(japanese.size(), 60u);
  const int line = 5;
  SendMessageW(v.List(), LB_SETCURSEL, line, 0);
  SendMessageW(GetParent(v.List()), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(v.List()), LBN_SELCHANGE),
               reinterpret_cast<LPARAM>(v.List()));
  SendMessageW(v.List(), LB_SETTOPINDEX, 20, 0);
  const LRESULT top = SendMessageW(v.List(), LB_GETTOPINDEX, 0, 0);
  ASSERT_GT(top, 0);
  const std::wstring japaneseHint = v.HintText();
  ASSERT_NE(japaneseHint.find(L"。"), std::wstring::npos);
  const std::vector<std::wstring> japaneseMenu = MenuCaptions(v.Menu());
  EXPECT_EQ(japaneseMenu, (std::vector<std::wstring>{L"コピー(&C)", L"閉じる(&C)\tAlt+F4"}));

  SetCurrentLanguage(Language::English);
  EXPECT_EQ(kit::WindowText(v.Handle()), L"Window Styles");
  const std::vector<std::wstring> english = v.Lines();
  ASSERT_EQ(english.size(), japanese.size()) << "the same window, line for line";
  EXPECT_EQ(english[0], japanese[0]) << "the window's own line is its data";
  for (size_t i = 1; i < english.size(); ++i) EXPECT_FALSE(Japanese(english[i])) << U8(english[i]);
  EXPECT_EQ(english[1].substr(english[1].rfind(L' ') - 6), L"Window styles");
  EXPECT_EQ(SendMessageW(v.List(), LB_GETCURSEL, 0, 0), line);
  EXPECT_EQ(SendMessageW(v.List(), LB_GETTOPINDEX, 0, 0), top);
  EXPECT_FALSE(v.HintText().empty());
  EXPECT_FALSE(Japanese(v.HintText())) << U8(v.HintText());
  const std::vector<std::wstring> menu = MenuCaptions(v.Menu());
  EXPECT_EQ(menu, (std::vector<std::wstring>{L"&Copy", L"C&lose\tAlt+F4"}));
  EXPECT_TRUE(Unique(Markers(menu)));
  // The class switches read the same in both languages, each letter once.
  std::vector<std::wstring> switches;
  for (uint32_t bit : {kSwitchButton, kSwitchEdit, kSwitchStatic, kSwitchComboBox, kSwitchListBox, kSwitchDialog,
                       kSwitchScrollBar})
    switches.push_back(kit::WindowText(v.Switch(bit)));
  EXPECT_TRUE(Unique(Markers(switches)));
  for (const std::wstring& s : switches) EXPECT_FALSE(Japanese(s));
  // Its copy speaks English as well.
  EXPECT_EQ(ToUtf8(v.CopyText(main_.info)).substr(0, 20), "Window style details");

  SetCurrentLanguage(Language::Japanese);
  EXPECT_EQ(kit::WindowText(v.Handle()), L"ウィンドウスタイル");
  EXPECT_EQ(v.Lines(), japanese);
  EXPECT_EQ(v.HintText(), japaneseHint);
  EXPECT_EQ(MenuCaptions(v.Menu()), japaneseMenu);
  EXPECT_EQ(SendMessageW(v.List(), LB_GETCURSEL, 0, 0), line);
}

// Made while English is on, at each DPI: the texts are English from the
// start and fit their controls.
class EnglishToolWindowsDpi : public EnglishToolWindows, public ::testing::WithParamInterface<int> {};

TEST_P(EnglishToolWindowsDpi, MadeInEnglishTheirTextsFitTheirControls) {
  const int dpi = GetParam();
  // The information font the main window lends the lists: fixed pitch.
  main_.font = kit::CreateProgramFont(kit::FontFace::kFixed, -12);
  SetWindowTextW(foreign_, L"Sample window");
  SetCurrentLanguage(Language::English);
  {
    ApiTestWindow w(main_, main_);
    ASSERT_TRUE(w.Make(main_.Handle(), dpi, true));
    EXPECT_EQ(kit::WindowText(w.Handle()), L"API Test");
    const std::vector<std::string> names = w.OfferedNames();
    const auto at = std::find(names.begin(), names.end(), "GetWindowRect");
    ASSERT_NE(at, names.end());
    w.ChooseEntry(static_cast<int>(at - names.begin()));
    w.RunOnTarget(foreign_, POINT{60, 620});
    ShowAt(w.Handle(), 300, 40);
    for (const std::wstring& text : ApiTexts(w)) EXPECT_FALSE(Japanese(text)) << U8(text);
    HWND targets = w.Control("ComboBox_TargetWindow");
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    ASSERT_TRUE(GetComboBoxInfo(targets, &info));
    for (const std::wstring& item : ComboItems(targets))
      EXPECT_LE(TextWidth(targets, item) + w.Scale(4), info.rcItem.right - info.rcItem.left) << U8(item);
    const kit::Grid* g = w.ResultGrid();
    for (int c = 0; c < g->ColCount(); ++c)
      EXPECT_LE(TextWidth(g->Handle(), g->Cell(c, 0)) + w.Scale(4), g->ColWidth(c)) << U8(g->Cell(c, 0));
    RedrawWindow(w.Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    wintest::PumpPending();
    kittest::Keep(kittest::Capture(w.Bounds()), "apitest-en-" + std::to_string(dpi) + "dpi");
  }
  {
    WindowStyleViewer v(main_, main_, nullptr, nullptr);
    ASSERT_TRUE(v.Ensure(main_.Handle(), dpi));
    EXPECT_EQ(kit::WindowText(v.Handle()), L"Window Styles");
    v.SetClassMask(kSwitchButton);
    v.ListStyles(reinterpret_cast<uintptr_t>(foreign_), static_cast<int32_t>(GetWindowLongW(foreign_, GWL_EXSTYLE)),
                 static_cast<int32_t>(GetWindowLongW(foreign_, GWL_STYLE)), u"Sample window", u"Static");
    ShowAt(v.Handle(), 300, 40);
    const std::vector<std::wstring> lines = v.Lines();
    ASSERT_GT(lines.size(), 3u);
    for (size_t i = 0; i < lines.size(); ++i) EXPECT_FALSE(Japanese(lines[i])) << U8(lines[i]);
    for (uint32_t bit : {kSwitchButton, kSwitchEdit, kSwitchStatic, kSwitchComboBox, kSwitchListBox}) {
      HWND box = v.Switch(bit);
      RECT r{};
      GetClientRect(box, &r);
      std::wstring caption = kit::WindowText(box);
      caption.erase(std::remove(caption.begin(), caption.end(), L'&'), caption.end());
      EXPECT_LE(TextWidth(box, caption) + GetSystemMetrics(SM_CXMENUCHECK) + v.Scale(4), r.right) << U8(caption);
    }
    RedrawWindow(v.Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    wintest::PumpPending();
    kittest::Keep(kittest::Capture(v.Bounds()), "styleviewer-en-" + std::to_string(dpi) + "dpi");
  }
}

INSTANTIATE_TEST_SUITE_P(Dpi, EnglishToolWindowsDpi, ::testing::Values(96, 144),
                         [](const ::testing::TestParamInfo<int>& i) { return std::to_string(i.param) + "dpi"; });

}  // namespace
}  // namespace zorvik
