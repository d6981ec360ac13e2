// The window style viewer of the real program: its copy of a known window's
// styles, made from its own menu, is exactly the expected text; closed, it
// switches its command off, and its block of the settings file holds where
// it was.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "driver.h"
#include "settings/settings_file.h"

namespace e2e {
namespace {

// Formats the handle's low 32 bits twice, as eight hex digits and as a signed decimal; for
// example, a handle 0x000A0B12 gives "0x000A0B12 658194", which is the form of the handle in the
// expected copy.
std::wstring HandleText(HWND h) {
  const uint32_t v = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(h));
  wchar_t buf[40];
  swprintf(buf, 40, L"0x%08X %d", v, static_cast<int>(v));
  return buf;
}

// Reads at most 64 KiB and shrinks the vector to the count actually read. A file that cannot be
// opened, or a failed read that leaves n at 0, gives an empty vector.
std::vector<uint8_t> FileBytes(const std::wstring& path) {
  std::vector<uint8_t> bytes;
  HANDLE f = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (f == INVALID_HANDLE_VALUE) return bytes;
  bytes.resize(1 << 16);
  DWORD n = 0;
  ReadFile(f, bytes.data(), static_cast<DWORD>(bytes.size()), &n, nullptr);
  CloseHandle(f);
  bytes.resize(n);
  return bytes;
}

TEST(StyleViewerE2E, ItsCopyOfAKnownWindowIsExactlyTheExpectedText) {
  // These flags make the numbers in the expected text: WS_POPUP|WS_VISIBLE|WS_CLIPSIBLINGS is
  // 0x94000000 (2483027968), and WS_EX_TOOLWINDOW|WS_EX_TOPMOST is 0x88 (136).
  HWND known = CreateWindowExW(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, L"STATIC", L"見本",
                               WS_POPUP | WS_VISIBLE | WS_CLIPSIBLINGS, 700, 100, 300, 150, nullptr, nullptr,
                               GetModuleHandleW(nullptr), nullptr);
  ASSERT_NE(known, nullptr);
  // (850, 175) is the centre of the known window (700 + 300/2, 100 + 150/2), so the capture point
  // lies inside it.
  SetCursorPos(850, 175);
  Zorvik app;
  ASSERT_TRUE(app.hwnd()) << "zorvik.exe did not open its window";
  ASSERT_TRUE(app.WaitCaptureAt(POINT{850, 175}));  // the known window inspected
  ASSERT_TRUE(app.Command("Action_WinInfo_StyleVerbose"));
  HWND viewer = WaitForTopWindow(app.pid(), L"TApp_ZorvikWindowStyle");
  ASSERT_NE(viewer, nullptr);
  ASSERT_TRUE(IsWindowVisible(viewer));

  ClearClipboard();
  ASSERT_TRUE(BringToFront(viewer));
  Tap(VK_F10);
  ASSERT_TRUE(WaitUntil([] { return VisiblePopupMenu() != nullptr; }, kHangLimitMs, "the viewer's menu"));
  ASSERT_TRUE(app.WaitMenuIdle());
  ASSERT_TRUE(MenuKey(VK_DOWN));  // "コピー(&C)"
  // Taken before Enter so that only a clipboard change after the copy command counts, not the one
  // made by ClearClipboard.
  const DWORD before = GetClipboardSequenceNumber();
  Tap(VK_RETURN);
  const std::wstring expected =
      L"ウィンドウスタイル詳細\r\n" + HandleText(known) +
      L" Static \"見本\"\r\n"
      L"\t0x94000000 2483027968 ウィンドウスタイル\r\n"
      L" 0x4000000 WS_CLIPSIBLINGS        兄弟ウィンドウと重なる部分を描画領域から除きます。\r\n"
      L"       0x0 WS_OVERLAPPED          オーバーラップウィンドウを作成します。タイトルバーと境界線を持ちます。\r\n"
      L"0x80000000 WS_POPUP               ポップアップウィンドウを作成します。WS_CHILD とは併用できません。\r\n"
      L"0x10000000 WS_VISIBLE             表示されているウィンドウです。\r\n"
      L"\t0x00000088 136 拡張ウィンドウスタイル\r\n"
      L"       0x0 WS_EX_LEFT             左揃えの一般的な属性を持ちます。既定の値です。\r\n"
      L"       0x0 WS_EX_LTRREADING       テキストを左から右への読み順で表示します。既定の値です。\r\n"
      L"       0x0 WS_EX_RIGHTSCROLLBAR   垂直スクロールバーをクライアント領域の右側に置きます。既定の値です。\r\n"
      L"      0x80 WS_EX_TOOLWINDOW       ツールウィンドウです。タイトルバーが低く、タスクバーや Alt+Tab の一覧に出ません。\r\n"
      L"       0x8 WS_EX_TOPMOST          最前面ウィンドウです。アクティブでなくても、最前面でないウィンドウより上に表示されます。";
  EXPECT_EQ(WaitForClipboardAfter(before), expected);

  RECT placed{};
  // Taken before the close, because the settings block must hold this rectangle.
  GetWindowRect(viewer, &placed);
  PostMessageW(viewer, WM_CLOSE, 0, 0);
  app.WaitIdle();  // the close handled
  EXPECT_FALSE(IsWindowVisible(viewer));
  EXPECT_EQ(app.Close(), 0);
  DestroyWindow(known);

  // The settings file is read only after the program has exited with code 0.
  const std::vector<uint8_t> bytes = FileBytes(app.SettingsFile());
  const zorvik::SettingsReadResult r = zorvik::ReadSettings(bytes.data(), bytes.size());
  ASSERT_TRUE(r.accepted);
  ASSERT_TRUE(r.Has(zorvik::kSectionStyleViewer));
  EXPECT_EQ(r.data.winInfoLines & zorvik::kWinInfoStyleVerbose, 0u);  // closing switched it off
  EXPECT_EQ(r.data.styleViewer.bounds.left, placed.left);
  EXPECT_EQ(r.data.styleViewer.bounds.top, placed.top);
  EXPECT_EQ(r.data.styleViewer.bounds.right, placed.right);
  EXPECT_EQ(r.data.styleViewer.bounds.bottom, placed.bottom);
  EXPECT_EQ(r.data.styleViewer.hintHeight, 64);
}

}  // namespace
}  // namespace e2e
