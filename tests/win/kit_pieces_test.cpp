// The pieces the kit gives every page: the program's fonts, the tab control
// with its panels, the drag of a row from one list onto another, the scroll
// box, label colours and the wheel rule.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "kit/control_table.h"
#include "kit/fonts.h"
#include "kit/list_drag.h"
#include "kit/page.h"
#include "kit/scroll_box.h"
#include "kit/tab_strip.h"
#include "kit/tool_window.h"
#include "win_support.h"

namespace zorvik::kit {
namespace {

// --- fonts -------------------------------------------------------------------

TEST(ProgramFonts, EachFaceAtItsHeightForShiftJis) {
  // Each case names a face, a height and an underline flag, with the face name and the
  // pitch-and-family byte the font must carry; the two page rows show that height and underline
  // pass through while the face stays.
  const struct {
    FontFace face;
    int height;
    bool underline;
    const wchar_t* name;
    BYTE pitch;
  } cases[] = {
      {FontFace::kPage, -12, false, L"ＭＳ Ｐゴシック", VARIABLE_PITCH | FF_SWISS},
      {FontFace::kPage, -18, true, L"ＭＳ Ｐゴシック", VARIABLE_PITCH | FF_SWISS},
      {FontFace::kFixed, -12, false, L"ＭＳ ゴシック", FIXED_PITCH | FF_MODERN},
      {FontFace::kUi, -15, false, L"MS UI Gothic", VARIABLE_PITCH | FF_SWISS},
  };
  for (const auto& c : cases) {
    HFONT font = CreateProgramFont(c.face, c.height, c.underline);
    ASSERT_NE(font, nullptr);
    LOGFONTW lf{};
    // GetObjectW returns the number of bytes it filled, so matching sizeof lf proves a whole
    // LOGFONTW came back before its fields are read.
    ASSERT_EQ(GetObjectW(font, sizeof lf, &lf), static_cast<int>(sizeof lf));
    EXPECT_STREQ(lf.lfFaceName, c.name);
    // The face is streamed as an int because the enum has no printer of its own, so a failure
    // still says which case it was.
    EXPECT_EQ(lf.lfHeight, c.height) << static_cast<int>(c.face);
    EXPECT_EQ(lf.lfWeight, FW_NORMAL);
    EXPECT_EQ(lf.lfCharSet, SHIFTJIS_CHARSET);
    EXPECT_EQ(lf.lfUnderline != 0, c.underline);
    EXPECT_EQ(lf.lfPitchAndFamily, c.pitch);
    DeleteObject(font);
  }
}

// --- the tab control ---------------------------------------------------------

// A top-level window holding a tab control, its two panels (each with a
// button) and a button after them.
struct TabHost {
  TabHost() {
    // WS_EX_CONTROLPARENT lets dialog-style Tab navigation reach into the child panels; the STATIC
    // class serves only as a plain host window.
    window = CreateWindowExW(WS_EX_TOPMOST | WS_EX_CONTROLPARENT, L"STATIC", L"tabs", WS_POPUP | WS_VISIBLE, 60, 60,
                             400, 300, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    for (HWND& panel : panels) {
      // Each panel holds one tab-stop button, so each has something that can take the focus.
      panel = CreateWindowExW(WS_EX_CONTROLPARENT, L"STATIC", L"", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, window,
                              nullptr, nullptr, nullptr);
      CreateWindowExW(0, L"BUTTON", L"in", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 4, 4, 40, 20, panel, nullptr, nullptr,
                      nullptr);
    }
    font = CreateProgramFont(FontFace::kPage, -12);
    // The panels already exist when the control is created; the test below expects the tab control
    // to lie directly under the second panel in the z-order.
    EXPECT_TRUE(tabs.Create(window, {L"キーリスト", L"マウスジェスチャ"}, font));
    after = CreateWindowExW(0, L"BUTTON", L"after", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 300, 260, 60, 24, window,
                            nullptr, nullptr, nullptr);
    tabs.SetPanels({panels[0], panels[1]});
    // Three is only the count hint for the deferred batch; Place hands back the handle to pass on,
    // because DeferWindowPos may replace it.
    HDWP dwp = BeginDeferWindowPos(3);
    dwp = tabs.Place(dwp, RECT{8, 8, 288, 248});
    EndDeferWindowPos(dwp);
  }
  ~TabHost() {
    // The window and its children go before the font they were given is deleted.
    DestroyWindow(window);
    DeleteObject(font);
  }
  // IsWindowVisible also reports false when a parent is hidden; the comparison turns the BOOL into
  // a bool.
  bool Shown(int i) const { return IsWindowVisible(panels[i]) != FALSE; }
  // The control's own change of tab, as a click makes it.
  bool Click(int i) {
    // TCM_SETCURSEL moves the selection without sending TCN_SELCHANGE, so the notice a click would
    // bring is built here and handed to Notify as a parent would on WM_NOTIFY.
    SendMessageW(tabs.Handle(), TCM_SETCURSEL, static_cast<WPARAM>(i), 0);
    // hwndFrom is the tab control itself; the last check of the first test shows Notify ignores a
    // notice from any other window.
    NMHDR n{tabs.Handle(), 0, static_cast<UINT>(TCN_SELCHANGE)};
    return tabs.Notify(&n);
  }

  HWND window = nullptr, after = nullptr;
  HWND panels[2] = {};
  HFONT font = nullptr;
  TabStrip tabs;
};

TEST(TabStrip, ShowsThePanelOfTheTabInFrontOverItsArea) {
  TabHost host;
  TabStrip& tabs = host.tabs;
  ASSERT_NE(tabs.Handle(), nullptr);
  EXPECT_EQ(tabs.Count(), 2);
  EXPECT_EQ(tabs.Selected(), 0);
  EXPECT_TRUE(host.Shown(0));
  EXPECT_FALSE(host.Shown(1));
  // Under its panels, which are drawn over its area.
  EXPECT_EQ(GetWindow(host.panels[1], GW_HWNDNEXT), tabs.Handle());
  const RECT area = tabs.Area();
  EXPECT_GT(area.top, 8);  // below the tabs
  for (HWND panel : host.panels) {
    RECT r{};
    GetWindowRect(panel, &r);
    // The screen rectangle is mapped as two points into the host's client coordinates, the same
    // space Area reports in.
    MapWindowPoints(nullptr, host.window, reinterpret_cast<POINT*>(&r), 2);
    EXPECT_TRUE(EqualRect(&r, &area));
  }
  // By the program: no notice.
  int chosen = -1;
  // Select is the program's own change, so the handler must not be called and chosen stays at -1.
  tabs.onSelect = [&](int i) { chosen = i; };
  tabs.Select(1);
  EXPECT_EQ(tabs.Selected(), 1);
  EXPECT_TRUE(host.Shown(1));
  EXPECT_FALSE(host.Shown(0));
  EXPECT_EQ(chosen, -1);
  // By a click: the handler is told (and shows the tab itself).
  EXPECT_TRUE(host.Click(0));
  EXPECT_EQ(chosen, 0);
  // Without a handler the panel follows at once.
  tabs.onSelect = nullptr;
  EXPECT_TRUE(host.Click(0));
  EXPECT_TRUE(host.Shown(0));
  EXPECT_FALSE(host.Shown(1));
  // Another control's notice is not this one's.
  NMHDR other{host.after, 0, static_cast<UINT>(TCN_SELCHANGE)};
  EXPECT_FALSE(tabs.Notify(&other));
}

TEST(TabStrip, SizeAroundGivesTheAreaAsked) {
  TabHost host;
  // SizeAround answers the outer size whose display area is 300 by 200; resizing the control to it
  // and reading Area back checks the round trip.
  const SIZE size = host.tabs.SizeAround(300, 200);
  SetWindowPos(host.tabs.Handle(), nullptr, 0, 0, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
  const RECT area = host.tabs.Area();
  EXPECT_EQ(area.right - area.left, 300);
  EXPECT_EQ(area.bottom - area.top, 200);
}

TEST(TabStrip, KeysGoToTheOwnerAndTabMovesOnWithinTheWindow) {
  TabHost host;
  std::vector<WPARAM> keys;
  host.tabs.onKey = [&](UINT msg, WPARAM vk, LPARAM) {
    keys.push_back(vk);
    // Only the F5 key-up counts as handled; the send then returns 0.
    return msg == WM_KEYUP && vk == VK_F5;
  };
  HWND tab = host.tabs.Handle();
  // This lParam is a key-up's, with a repeat count of 1 and the previous-state and transition bits
  // set.
  EXPECT_EQ(SendMessageW(tab, WM_KEYUP, VK_F5, 0xC0000001), 0);
  EXPECT_EQ(keys, std::vector<WPARAM>{VK_F5});
  // Without TabOrderWithin, Tab is the control's own business.
  keys.clear();
  SendMessageW(tab, WM_KEYDOWN, VK_TAB, 1);
  EXPECT_EQ(keys, std::vector<WPARAM>{VK_TAB});
  host.tabs.TabOrderWithin(host.window);
  // After TabOrderWithin the control claims only the arrows, so Tab goes to dialog navigation: the
  // next tab stop in the window after the tab control is the button created after it, and onKey is
  // not called.
  EXPECT_EQ(SendMessageW(tab, WM_GETDLGCODE, 0, 0), DLGC_WANTARROWS);
  keys.clear();
  SetFocus(tab);
  SendMessageW(tab, WM_KEYDOWN, VK_TAB, 1);
  EXPECT_EQ(GetFocus(), host.after);
  EXPECT_TRUE(keys.empty());
}

// --- dragging a row ----------------------------------------------------------

// Two lists side by side in a window on top; the left button's state as
// GetKeyState reads it.
struct DragHost {
  DragHost() {
    // A topmost pop-up holds list a on the left (x 10 to 190) and list b on the right (x 220 to
    // 400).
    window = CreateWindowExW(WS_EX_TOPMOST, L"STATIC", L"drag", WS_POPUP | WS_VISIBLE, 80, 80, 420, 220, nullptr,
                             nullptr, GetModuleHandleW(nullptr), nullptr);
    a = CreateWindowExW(0, L"LISTBOX", L"", WS_CHILD | WS_VISIBLE, 10, 10, 180, 200, window, nullptr, nullptr, nullptr);
    b = CreateWindowExW(0, L"LISTBOX", L"", WS_CHILD | WS_VISIBLE, 220, 10, 180, 200, window, nullptr, nullptr,
                        nullptr);
    // A target must be the other list, so letting go over the list the row came from records
    // nothing.
    drag.accepts = [this](HWND from, HWND target) { return from != target && (target == a || target == b); };
    // Each call is recorded with the target's point so the tests can check where the drop landed.
    drag.drop = [this](HWND from, int row, HWND target, POINT at) { drops.push_back({from, row, target, at}); };
    wintest::BringToFront(window);
    wintest::PumpPending();
  }
  ~DragHost() {
    Button(false);
    if (GetCapture()) ReleaseCapture();
    DestroyWindow(window);
  }
  static void Button(bool down) {
    BYTE state[256];
    GetKeyboardState(state);
    // The high bit is what GetKeyState reports as a pressed key; only the calling thread's state
    // changes.
    state[VK_LBUTTON] = down ? 0x80 : 0;
    SetKeyboardState(state);
  }
  // A point of `to` in `from`'s client coordinates.
  static POINT In(HWND from, HWND to, POINT p) {
    // One point goes from to's client coordinates into from's.
    MapWindowPoints(to, from, &p, 1);
    return p;
  }
  struct Drop {
    HWND from;
    int row;
    HWND target;
    POINT at;
  };
  HWND window = nullptr, a = nullptr, b = nullptr;
  ListDrag drag;
  std::vector<Drop> drops;
};

TEST(ListDrag, APressedRowDraggedFarEnoughDropsWhereItIsTaken) {
  DragHost h;
  // The drag threshold is SM_CXDOUBLECLK: from a press at (20,20), x 20+slop-1 is still a press,
  // while y 20+slop starts the drag.
  const int slop = GetSystemMetrics(SM_CXDOUBLECLK);
  DragHost::Button(true);
  h.drag.Press(h.a, 2, POINT{20, 20});
  EXPECT_TRUE(h.drag.Pressed(h.a));
  EXPECT_FALSE(h.drag.Move(h.a, POINT{20 + slop - 1, 20})) << "not yet a drag";
  // The press belongs to list a, so a move reported for list b is ignored.
  EXPECT_FALSE(h.drag.Move(h.b, POINT{100, 100})) << "another list's move";
  EXPECT_TRUE(h.drag.Move(h.a, POINT{20, 20 + slop}));
  EXPECT_TRUE(h.drag.Dragging());
  EXPECT_EQ(GetCapture(), h.a);
  // Point (30,40) of list b, given in a's client coordinates as a captured list would see it; the
  // drop reports it back in b's own coordinates.
  const POINT over = DragHost::In(h.a, h.b, POINT{30, 40});
  EXPECT_TRUE(h.drag.Move(h.a, over));
  // The button goes up before Release, as it would with a real let-go.
  DragHost::Button(false);
  EXPECT_TRUE(h.drag.Release(h.a, over));
  EXPECT_FALSE(h.drag.Dragging());
  EXPECT_NE(GetCapture(), h.a);
  ASSERT_EQ(h.drops.size(), 1u);
  EXPECT_EQ(h.drops[0].from, h.a);
  EXPECT_EQ(h.drops[0].row, 2);
  EXPECT_EQ(h.drops[0].target, h.b);
  EXPECT_EQ(h.drops[0].at.x, 30);
  EXPECT_EQ(h.drops[0].at.y, 40);
}

TEST(ListDrag, NoDropWhereTheRowIsNotTakenNorAfterEscOrALostMouse) {
  DragHost h;
  const int away = GetSystemMetrics(SM_CXDOUBLECLK) + 5;
  const struct {
    const char* what;
    std::function<bool()> end;  // true when the drag is over without a drop
  } cases[] = {
      {"let go over its own list", [&] { return h.drag.Release(h.a, POINT{40, 40}); }},
      {"let go outside the lists", [&] { return h.drag.Release(h.a, DragHost::In(h.a, h.window, POINT{200, 5})); }},
      {"Esc", [&] { return h.drag.Cancel() && GetCapture() != h.a; }},
      {"another window takes the mouse", [&] {
         // A capture taken by another window ends the drag; a later release over list b then
         // returns false and drops nothing.
         h.drag.CaptureChanged(h.a, h.window);
         return !h.drag.Dragging() && !h.drag.Release(h.a, DragHost::In(h.a, h.b, POINT{30, 40}));
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    DragHost::Button(true);
    h.drag.Press(h.a, 1, POINT{20, 20});
    // A move of slop plus 5 pixels starts the drag in every case.
    ASSERT_TRUE(h.drag.Move(h.a, POINT{20 + away, 20}));
    DragHost::Button(false);
    EXPECT_TRUE(c.end());
    EXPECT_FALSE(h.drag.Dragging());
    // Once the drag is over, Cancel finds nothing to cancel.
    EXPECT_FALSE(h.drag.Cancel());
    // Leftover capture is dropped so the next case starts clean.
    if (GetCapture()) ReleaseCapture();
  }
  EXPECT_TRUE(h.drops.empty());
  // Nothing starts without a row pressed, nor with the button up.
  DragHost::Button(true);
  // Row -1 means no row was under the press, so moving far enough starts nothing.
  h.drag.Press(h.a, -1, POINT{20, 20});
  EXPECT_FALSE(h.drag.Move(h.a, POINT{20 + away, 20}));
  DragHost::Button(false);
  h.drag.Press(h.a, 1, POINT{20, 20});
  // The press is recorded, but with the button up the move does not start a drag.
  EXPECT_FALSE(h.drag.Move(h.a, POINT{20 + away, 20}));
  EXPECT_FALSE(h.drag.Release(h.a, POINT{20 + away, 20}));
  EXPECT_FALSE(h.drag.Pressed(h.a)) << "a release forgets the press";
}

// --- a page with a scroll box, coloured labels and a list ---------------------

constexpr int kBoxHeight = 100, kBodyHeight = 400;

ControlTableDesc PiecesTable() {
  const unsigned noTab = kNoTabStop;
  ControlTableDesc t = {
      {ControlKind::ScrollBox, "ScrollBox_Box", "", {8, 8, 200, kBoxHeight}, "", kBorder},
      {ControlKind::Panel, "Panel_Body", "", {0, 0, 180, kBodyHeight}, "ScrollBox_Box"},
      {ControlKind::Edit, "Edit_Top", "", {4, 10, 100, 20}, "Panel_Body"},
      {ControlKind::Button, "Button_Middle", "中", {4, 150, 100, 24}, "Panel_Body"},
      {ControlKind::Edit, "Edit_Bottom", "", {4, 300, 100, 20}, "Panel_Body"},
      {ControlKind::Label, "Label_Preview", "見本", {4, 360, 100, 16}, "Panel_Body", noTab, "", "", 0, 100, 0,
       LabelColors::kPreview},
      {ControlKind::ListBox, "ListBox_Many", "", {220, 8, 150, 100}},
      {ControlKind::Label, "Label_Plain", "普通", {220, 120, 100, 16}},
      {ControlKind::Label, "Label_Band", "見出し", {220, 140, 100, 16}, "", 0, "", "", 0, 100, 0, LabelColors::kBand},
      {ControlKind::Label, "Label_Field", "値", {220, 160, 100, 16}, "", 0, "", "", 0, 100, 0, LabelColors::kField},
      {ControlKind::Button, "Button_Close", "閉じる", {300, 200, 76, 24}},
  };
  return t;
}

struct PiecesHost {
  explicit PiecesHost(int dpi = 96)
      : window(L"ZorvikKitPiecesHost", "部品", 400, 240), page("Pieces", "部品", PiecesTable(), 400, 240) {
    EXPECT_TRUE(window.Ensure(nullptr, dpi));
    window.SetPage(&page);
    SetWindowPos(window.Handle(), HWND_TOPMOST, 40, 40, 0, 0, SWP_NOSIZE);
    window.Show();
    HWND list = page.Control("ListBox_Many");
    // Sixty rows give the list box enough to scroll by the wheel.
    for (int i = 0; i < 60; ++i) SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"行"));
    wintest::BringToFront(window.Handle());
    wintest::PumpPending();
  }
  HWND operator[](const char* name) const { return page.Control(name); }
  // The box is found by its table name.
  ScrollBox& Box() { return *page.Controls().ScrollBoxOf("ScrollBox_Box"); }
  // Whether a control lies wholly in the scroll box's visible area.
  bool InView(const char* name) {
    RECT r{}, view{};
    GetWindowRect(page.Control(name), &r);
    // The frame's client area is mapped to the screen to match the control's window rectangle;
    // only the vertical extent is compared.
    GetClientRect(Box().Frame(), &view);
    MapWindowPoints(Box().Frame(), nullptr, reinterpret_cast<POINT*>(&view), 2);
    return r.top >= view.top && r.bottom <= view.bottom;
  }
  ToolWindow window;
  Page page;
};

TEST(ScrollBox, ScrollsItsFirstPanelByBarKeysAndWheelWithinItsRange) {
  PiecesHost host;
  ScrollBox& box = host.Box();
  ASSERT_EQ(box.Content(), host["Panel_Body"]);
  RECT client{};
  GetClientRect(box.Frame(), &client);
  // The range is the content's height less the frame's client height, which the border keeps below
  // 100.
  EXPECT_EQ(box.Max(), kBodyHeight - client.bottom);
  EXPECT_EQ(box.Pos(), 0);
  auto barPos = [&] {
    SCROLLINFO si{};
    si.cbSize = sizeof si;
    si.fMask = SIF_POS;
    GetScrollInfo(box.Frame(), SB_VERT, &si);
    return si.nPos;
  };
  auto contentTop = [&] {
    RECT r{};
    GetWindowRect(box.Content(), &r);
    MapWindowPoints(nullptr, box.Frame(), reinterpret_cast<POINT*>(&r), 2);
    return static_cast<int>(r.top);
  };
  // Each step checks that the position, the bar and the content's top stay in step; -1 stands for
  // Max, read after the step.
  const struct {
    const char* what;
    std::function<void()> act;
    int want;  // -1: the end
  } steps[] = {
      {"past the end", [&] { box.ScrollTo(100000); }, -1},
      {"before the start", [&] { box.ScrollTo(-5); }, 0},
      {"bar: a line down", [&] { SendMessageW(box.Frame(), WM_VSCROLL, SB_LINEDOWN, 0); }, 10},
      {"bar: to the bottom", [&] { SendMessageW(box.Frame(), WM_VSCROLL, SB_BOTTOM, 0); }, -1},
      {"Home on the frame", [&] { SendMessageW(box.Frame(), WM_KEYDOWN, VK_HOME, 1); }, 0},
      {"Down on the frame", [&] { SendMessageW(box.Frame(), WM_KEYDOWN, VK_DOWN, 1); }, 10},
      {"a wheel notch towards the user", [&] { box.Wheel(-WHEEL_DELTA, 0); }, 20},
      {"with Shift", [&] { box.Wheel(-WHEEL_DELTA, MK_SHIFT); }, 120},
  };
  for (const auto& s : steps) {
    s.act();
    const int want = s.want < 0 ? box.Max() : s.want;
    EXPECT_EQ(box.Pos(), want) << s.what;
    EXPECT_EQ(barPos(), want) << s.what;
    EXPECT_EQ(contentTop(), -want) << s.what;
  }
  // A smaller frame holds the position within the new range.
  box.ScrollTo(box.Max());
  RECT frame{};
  GetWindowRect(box.Frame(), &frame);
  // Doubling the frame's height shrinks Max, and the position held at the old end is clamped to
  // the new one.
  SetWindowPos(box.Frame(), nullptr, 0, 0, frame.right - frame.left, (frame.bottom - frame.top) * 2,
               SWP_NOMOVE | SWP_NOZORDER);
  EXPECT_EQ(box.Pos(), box.Max());
  EXPECT_EQ(contentTop(), -box.Max());
}

TEST(ScrollBox, AControlReachedByTabOrAnEditTakingTheFocusComesIntoView) {
  PiecesHost host;
  ScrollBox& box = host.Box();
  SetFocus(host["Edit_Top"]);
  ASSERT_TRUE(host.InView("Edit_Top"));
  ASSERT_FALSE(host.InView("Button_Middle"));
  // The edit's Tab moves the focus to the middle button, and the box scrolls it into view.
  SendMessageW(host["Edit_Top"], WM_KEYDOWN, VK_TAB, 1);
  EXPECT_EQ(GetFocus(), host["Button_Middle"]);
  EXPECT_TRUE(host.InView("Button_Middle"));
  SetFocus(host["Edit_Bottom"]);
  EXPECT_TRUE(host.InView("Edit_Bottom"));
  BYTE keys[256];
  GetKeyboardState(keys);
  // Shift is set in the thread's keyboard state so the Tab handling reads Shift+Tab, then cleared
  // so nothing after sees it held.
  keys[VK_SHIFT] = 0x80;
  SetKeyboardState(keys);
  SendMessageW(host["Edit_Bottom"], WM_KEYDOWN, VK_TAB, 1);
  keys[VK_SHIFT] = 0;
  SetKeyboardState(keys);
  EXPECT_EQ(GetFocus(), host["Button_Middle"]);
  EXPECT_TRUE(host.InView("Button_Middle"));
  // A control outside the box moves nothing.
  const int pos = box.Pos();
  SetFocus(host["ListBox_Many"]);
  // Reveal on a control that is not in the box leaves the position alone.
  host.page.Controls().Reveal(host["ListBox_Many"]);
  EXPECT_EQ(box.Pos(), pos);
}

TEST(ScrollBox, KeepsItsPlaceInTheContentAtAnotherDpi) {
  PiecesHost host;
  host.Box().ScrollTo(100);
  ASSERT_EQ(host.Box().Pos(), 100);
  host.window.ChangeDpi(144, nullptr);
  wintest::PumpPending();
  // At 144 dpi everything scales by 3/2: position 100 becomes 150, the 400-pixel content becomes
  // 600, and a 10-pixel line becomes 15, so a line down reaches 165.
  EXPECT_EQ(host.Box().Pos(), 150);
  RECT r{};
  GetWindowRect(host.Box().Content(), &r);
  EXPECT_EQ(r.bottom - r.top, kBodyHeight * 3 / 2);
  SendMessageW(host.Box().Frame(), WM_VSCROLL, SB_LINEDOWN, 0);
  EXPECT_EQ(host.Box().Pos(), 165) << "a line is 10 pixels at 96 dpi";
}

// --- label colours -------------------------------------------------------------

TEST(LabelColors, EachLabelTakesTheColoursOfItsRow) {
  PiecesHost host;
  HDC dc = CreateCompatibleDC(nullptr);
  auto colours = [&](const char* name, HWND to) {
    // Odd colours are seeded first, so any colour the handler leaves untouched shows up in the
    // result.
    SetTextColor(dc, RGB(1, 2, 3));
    SetBkColor(dc, RGB(4, 5, 6));
    // WM_CTLCOLORSTATIC goes to the given parent with the label's handle; the tuple is the text
    // colour, the background colour and the returned brush.
    const auto brush = SendMessageW(to, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                                    reinterpret_cast<LPARAM>(host[name]));
    return std::tuple<COLORREF, COLORREF, LRESULT>{GetTextColor(dc), GetBkColor(dc), brush};
  };
  auto sys = [](int index) {
    // Only the background and brush slots of this tuple are compared; its text slot is left at 0.
    return std::tuple<COLORREF, COLORREF, LRESULT>{0, GetSysColor(index),
                                                   reinterpret_cast<LRESULT>(GetSysColorBrush(index))};
  };
  HWND page = host.page.Handle();
  auto [bandText, bandBack, bandBrush] = colours("Label_Band", page);
  EXPECT_EQ(bandText, GetSysColor(COLOR_HIGHLIGHTTEXT));
  EXPECT_EQ(bandBack, std::get<1>(sys(COLOR_BTNSHADOW)));
  EXPECT_EQ(bandBrush, std::get<2>(sys(COLOR_BTNSHADOW)));
  auto [fieldText, fieldBack, fieldBrush] = colours("Label_Field", page);
  EXPECT_EQ(fieldText, GetSysColor(COLOR_WINDOWTEXT));
  EXPECT_EQ(fieldBrush, std::get<2>(sys(COLOR_WINDOW)));
  // A disabled field label turns to grey text on the button face brush.
  EnableWindow(host["Label_Field"], FALSE);
  auto [greyText, greyBack, greyBrush] = colours("Label_Field", page);
  EXPECT_EQ(greyText, GetSysColor(COLOR_GRAYTEXT));
  EXPECT_EQ(greyBrush, std::get<2>(sys(COLOR_BTNFACE)));
  // The preview sits in the scroll box's content: its panels pass the
  // message on to the page.
  const COLORREF text = GetSysColor(COLOR_BTNTEXT);
  // The button text's colour sum below 384, about half of 3 times 255, counts as dark text: black
  // sums to 0 and expects the dark blue RGB(0,0,160).
  const bool dark = GetRValue(text) + GetGValue(text) + GetBValue(text) < 384;
  // The preview's message goes to Panel_Body, which passes it up to the page.
  auto [previewText, previewBack, previewBrush] = colours("Label_Preview", host["Panel_Body"]);
  EXPECT_EQ(previewText, dark ? RGB(0, 0, 160) : RGB(160, 192, 255));
  EXPECT_EQ(previewBrush, std::get<2>(sys(COLOR_BTNFACE)));
  // The alert switches the preview to its red text; clearing it restores the blue.
  host.page.Controls().SetAlert(host["Label_Preview"], true);
  EXPECT_EQ(std::get<0>(colours("Label_Preview", host["Panel_Body"])), dark ? RGB(192, 0, 0) : RGB(255, 128, 128));
  host.page.Controls().SetAlert(host["Label_Preview"], false);
  EXPECT_EQ(std::get<0>(colours("Label_Preview", host["Panel_Body"])), dark ? RGB(0, 0, 160) : RGB(160, 192, 255));
  // A plain label keeps the page's own colours.
  auto [plainText, plainBack, plainBrush] = colours("Label_Plain", page);
  // A plain label is only checked not to take the band or field colours.
  EXPECT_NE(plainText, GetSysColor(COLOR_HIGHLIGHTTEXT));
  EXPECT_NE(plainBrush, std::get<2>(sys(COLOR_BTNSHADOW)));
  EXPECT_NE(plainBrush, std::get<2>(sys(COLOR_WINDOW)));
  DeleteDC(dc);
}

// --- the wheel ----------------------------------------------------------------

POINT CentreOf(HWND w) {
  RECT r{};
  GetWindowRect(w, &r);
  // The window rectangle's centre in screen coordinates, ready for SetCursorPos.
  return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

TEST(PageWheel, TheScrollingControlUnderThePointerTakesTheTurn) {
  PiecesHost host;
  HWND list = host["ListBox_Many"];
  SetFocus(host["Button_Close"]);
  const POINT overList = CentreOf(list);
  SetCursorPos(overList.x, overList.y);
  ASSERT_EQ(SendMessageW(list, LB_GETTOPINDEX, 0, 0), 0);
  // A turn that reached the page: no control took it.
  SendMessageW(host.page.Handle(), WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-WHEEL_DELTA)),
               MAKELPARAM(overList.x, overList.y));
  // Though the focus is on the close button, the turn reaching the page scrolls the list under the
  // pointer.
  EXPECT_GT(SendMessageW(list, LB_GETTOPINDEX, 0, 0), 0);
  // Over a control inside the scroll box: the box scrolls.
  const POINT overEdit = CentreOf(host["Edit_Top"]);
  SetCursorPos(overEdit.x, overEdit.y);
  // Over the edit inside the box, HostWheel takes the turn and scrolls one 10-pixel line.
  EXPECT_TRUE(host.page.HostWheel(-WHEEL_DELTA, 0));
  EXPECT_EQ(host.Box().Pos(), 10);
  // Over a button or a plain label: nobody's.
  for (const char* name : {"Button_Close", "Label_Plain"}) {
    const POINT p = CentreOf(host[name]);
    SetCursorPos(p.x, p.y);
    // Neither a button nor a plain label scrolls, so HostWheel declines and the box stays at 10.
    EXPECT_FALSE(host.page.HostWheel(-WHEEL_DELTA, 0)) << name;
  }
  EXPECT_EQ(host.Box().Pos(), 10);
}

}  // namespace
}  // namespace zorvik::kit
