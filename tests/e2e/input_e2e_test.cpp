// End-to-end: keys, gestures and menus on the real window.
#include "magnifier_fixture.h"

using namespace e2e;

namespace {

class InputTest : public FocusedMagnifierTest {
protected:
  // A point inside the view, away from the pattern (the capture moves with it).
  POINT ViewPoint(int dx, int dy) const {
    const RECT c = app_->ClientOnScreen();
    return POINT{c.left + 130 + dx, c.top + 110 + dy};
  }
  // The popup menu the program opened, once it is on screen; null when none came.
  static HWND WaitForPopupMenu() {
    HWND menu = nullptr;
    WaitUntil([&] { return (menu = VisiblePopupMenu()) != nullptr; }, kHangLimitMs, "a popup menu");
    return menu;
  }
  // Escape closes the open menus one by one (a menu is hidden by the time
  // the program has handled the key).
  void CloseMenus() {
    for (int i = 0; i < 4 && VisiblePopupMenu(); ++i) Tap(VK_ESCAPE);
  }
  // The cursor back over the pattern, and the view following it.
  void BackToThePattern() {
    SetCursorPos(cursor_.x, cursor_.y);
    EXPECT_TRUE(app_->WaitCaptureAt(cursor_));
  }
};

TEST_F(InputTest, PageKeysZoomWithShiftAndCtrlIgnoredAndAltDisablingThem) {
  Tap(VK_PRIOR);
  {
    const auto g = Geometry(8);
    ExpectCell(ViewShowing(g, {{g.CenterCol, g.CenterRow, 0, 0}}), g, g.CenterCol, g.CenterRow, 0, 0);
  }
  Tap(VK_PRIOR, {VK_SHIFT});
  Tap(VK_PRIOR, {VK_CONTROL});
  Tap(VK_PRIOR, {VK_SHIFT, VK_CONTROL});
  {
    const auto g = Geometry(16);
    ExpectCell(ViewShowing(g, {{g.CenterCol + 1, g.CenterRow, 1, 0}}), g, g.CenterCol + 1, g.CenterRow, 1, 0);
  }
  Tap(VK_PRIOR, {VK_MENU});  // Alt disables the bindings
  {
    ASSERT_TRUE(app_->Settle());
    const auto g = Geometry(16);
    ExpectCell(View(), g, g.CenterCol, g.CenterRow + 1, 0, 1);
  }
  Tap(VK_NEXT);
  const auto g = Geometry(12);
  ExpectCell(ViewShowing(g, {{g.CenterCol - 1, g.CenterRow, -1, 0}}), g, g.CenterCol - 1, g.CenterRow, -1, 0);
}

TEST_F(InputTest, HoldingOneShowsActualSizeUntilReleased) {
  KeyDown('1');
  {
    const auto g = Geometry(1);
    const COLORREF want = pattern_->ScreenColour(cursor_.x + 9, cursor_.y + 3);
    const Shot v = ViewWhere([&](const Shot& v) { return v.At(g.CursorCellX + 9, g.CursorCellY + 3) == want; });
    EXPECT_EQ(Hex(v.At(g.CursorCellX + 9, g.CursorCellY + 3)), Hex(want));
  }
  Tap(VK_PRIOR);  // zoom keys do nothing meanwhile
  KeyUp('1');
  const auto g = Geometry(6);
  ExpectCell(ViewShowing(g, {{g.CenterCol + 2, g.CenterRow + 2, 2, 2}}), g, g.CenterCol + 2, g.CenterRow + 2, 2, 2);
}

TEST_F(InputTest, RightClickAndAppsKeyOpenThePopupMenu) {
  const POINT p = ViewPoint(0, 0);
  RightDrag(p, p);
  HWND menu = WaitForPopupMenu();
  ASSERT_NE(menu, nullptr);
  RECT r;
  GetWindowRect(menu, &r);
  EXPECT_NEAR(r.left, p.x, 4);  // opens where the pointer is
  CloseMenus();
  ASSERT_EQ(VisiblePopupMenu(), nullptr);
  BringToFront(app_->hwnd());
  Tap(VK_APPS);
  EXPECT_NE(WaitForPopupMenu(), nullptr);
  CloseMenus();
  // A short drag (within three double-click widths) is still a click.
  RightDrag(p, POINT{p.x + 5, p.y + 3});
  EXPECT_NE(WaitForPopupMenu(), nullptr);
  CloseMenus();
}

// Esc closes the popup menu on its press; its release then reaches the main
// window, which must not take it for the pause key.
TEST_F(InputTest, TheEscThatClosesAMenuDoesNotPause) {
  Tap(VK_APPS);
  ASSERT_NE(WaitForPopupMenu(), nullptr);
  Tap(VK_ESCAPE);
  ASSERT_TRUE(WaitUntil([] { return VisiblePopupMenu() == nullptr; }, kHangLimitMs, "the menu to close"));
  const POINT moved{cursor_.x + 7, cursor_.y + 5};
  SetCursorPos(moved.x, moved.y);  // a live view follows the cursor
  EXPECT_TRUE(app_->WaitCaptureAt(moved)) << "the view did not follow the cursor";
  const auto g = Geometry(6);
  ExpectCell(ViewShowing(g, {{g.CenterCol, g.CenterRow, 7, 5}}), g, g.CenterCol, g.CenterRow, 7, 5);
  Tap(VK_ESCAPE);  // a whole press still pauses
  SetCursorPos(cursor_.x, cursor_.y);
  ASSERT_TRUE(app_->Settle());
  ExpectCell(View(), g, g.CenterCol, g.CenterRow, 7, 5);
}

TEST_F(InputTest, GesturesRunTheirCommands) {
  HWND h = app_->hwnd();
  RightDrag(ViewPoint(0, 40), ViewPoint(0, -60));  // up: stay on top
  EXPECT_TRUE(GetWindowLongW(h, GWL_EXSTYLE) & WS_EX_TOPMOST);
  ASSERT_TRUE(app_->Settle());
  EXPECT_EQ(VisiblePopupMenu(), nullptr);
  RightDrag(ViewPoint(0, 40), ViewPoint(0, -60));
  EXPECT_FALSE(GetWindowLongW(h, GWL_EXSTYLE) & WS_EX_TOPMOST);
  RightDrag(ViewPoint(80, 0), ViewPoint(-100, 10));  // left: grid off
  BackToThePattern();
  const auto g = Geometry(6, false);
  ExpectCell(ViewShowing(g, {{g.CenterCol + 1, g.CenterRow, 1, 0}}), g, g.CenterCol + 1, g.CenterRow, 1, 0);
}

TEST_F(InputTest, MenuItemsRunTheirCommands) {
  const POINT p = ViewPoint(0, 0);
  RightDrag(p, p);
  ASSERT_NE(WaitForPopupMenu(), nullptr);
  ASSERT_TRUE(app_->WaitMenuIdle());
  // First section: zoom; its submenu; the last step (20x).
  ASSERT_TRUE(MenuKey(VK_DOWN));
  ASSERT_TRUE(MenuKey(VK_RIGHT));
  ASSERT_TRUE(MenuKey(VK_END));
  Tap(VK_RETURN);
  EXPECT_TRUE(WaitUntil([] { return VisiblePopupMenu() == nullptr; }, kHangLimitMs, "the menu to close"));
  BackToThePattern();
  const auto g = Geometry(20);
  ExpectCell(ViewShowing(g, {{g.CenterCol, g.CenterRow - 1, 0, -1}}), g, g.CenterCol, g.CenterRow - 1, 0, -1);
}

}  // namespace

namespace {

TEST_F(InputTest, ToolBarButtonsOpenTheirMenus) {
  const RECT c = app_->ClientOnScreen();
  // The second default button is the colour-information menu: a drop-down.
  ClickAt(POINT{c.left + 25 + 12, c.top + 12});
  EXPECT_NE(WaitForPopupMenu(), nullptr);
  CloseMenus();
  // A right click on the grid button opens the grid section's menu.
  ClickAt(POINT{c.left + 12, c.top + 12}, MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP);
  EXPECT_NE(WaitForPopupMenu(), nullptr);
  CloseMenus();
  // The grid button toggles the grid.
  ClickAt(POINT{c.left + 12, c.top + 12});
  BackToThePattern();
  const auto g = Geometry(6, false);
  ExpectCell(ViewShowing(g, {{g.CenterCol, g.CenterRow, 0, 0}}), g, g.CenterCol, g.CenterRow, 0, 0);
}

TEST_F(InputTest, LargeIconsGrowTheToolBar) {
  const SIZE before = app_->ClientSize();
  ASSERT_TRUE(app_->Command("Action_Opt_LargeIcon"));
  // Buttons 24 -> 42 high: the strip takes the room from the view, the window keeps its size.
  EXPECT_EQ(app_->ClientSize().cy, before.cy);
  HWND strip = FindWindowExW(app_->hwnd(), nullptr, nullptr, L"Panel_ToolBar");
  ASSERT_NE(strip, nullptr);
  RECT r;
  GetWindowRect(strip, &r);
  EXPECT_EQ(r.bottom - r.top, 43);
  SaveBmp(ReadScreen(RECT{60, 60, 400, 200}), ExeDir() + L"shot-large-icons.bmp");
}

}  // namespace

namespace {

TEST_F(InputTest, DraggingTheToolBarsEmptyAreaMovesTheWindow) {
  RECT before;
  GetWindowRect(app_->hwnd(), &before);
  const RECT c = app_->ClientOnScreen();
  const POINT from{c.left + 240, c.top + 12};  // right of the five buttons
  MoveCursor(from);
  Button(MOUSEEVENTF_LEFTDOWN);
  for (int i = 1; i <= 5; ++i) MoveCursor(POINT{from.x + 10 * i, from.y + 6 * i});
  Button(MOUSEEVENTF_LEFTUP);
  RECT after;
  GetWindowRect(app_->hwnd(), &after);
  EXPECT_GT(after.left, before.left + 20);
  EXPECT_GT(after.top, before.top + 10);
}

}  // namespace
