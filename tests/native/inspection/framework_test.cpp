/*
 * Checks that FrameworkOf names a window's UI framework from its facts: the window's class, its
 * top-level class, the executable name, the loaded module names and a final flag. Each case pairs
 * facts with the expected name, and the cases also cover rows that must win over later ones and
 * near misses that must fall through. The test then checks that every row of FrameworkTable is
 * expected by at least one case, and that the last row is the Win32 fallback.
 */
#include "inspection/framework.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace zorvik {
namespace {

// One case (at least) per row of the table, and the cases where an earlier
// row must win or a near miss must not match.
TEST(Framework, EachRowIsToldByItsFacts) {
  // want must match the row's Japanese name exactly, because the coverage check below looks each
  // row up by that name.
  struct Case {
    const char* want;
    FrameworkFacts facts;
  } cases[] = {
      {"WebView2", {"Chrome_RenderWidgetHostHWND", "Chrome_WidgetWin_1", "msedgewebview2.exe", {}, false}},
      {"WebView2", {"Chrome_WidgetWin_0", "MyHostWindow", "host.exe", {"kernel32.dll", "EmbeddedBrowserWebView.dll"}, false}},
      {"CEF", {"CefBrowserWindow", "Chrome_WidgetWin_0", "app.exe", {"LIBCEF.DLL"}, false}},
      {"Electron", {"Chrome_RenderWidgetHostHWND", "Chrome_WidgetWin_1", "Code.exe", {"ffmpeg.dll"}, false}},
      {"Chromium", {"Chrome_RenderWidgetHostHWND", "Chrome_WidgetWin_1", "chrome.exe", {"chrome.dll"}, false}},
      {"Chromium", {"Chrome_WidgetWin_1", "Chrome_WidgetWin_1", "chrome.exe", {}, false}},
      {"Gecko", {"MozillaWindowClass", "MozillaWindowClass", "firefox.exe", {}, false}},
      {"Gecko", {"Edit", "MozillaDialogClass", "firefox.exe", {}, false}},
      {"WinUI 3", {"Microsoft.UI.Content.DesktopChildSiteBridge", "WinUIDesktopWin32WindowClass", "app.exe", {}, false}},
      {"UWP", {"Windows.UI.Core.CoreWindow", "ApplicationFrameWindow", "Calculator.exe", {}, false}},
      {"WPF", {"HwndWrapper[App;;1234]", "HwndWrapper[App;;1234]", "app.exe", {}, false}},
      {"Windows Forms", {"WindowsForms10.BUTTON.app.0.141b42a_r6_ad1", "WindowsForms10.Window.8.app.0.1", "a.exe", {}, false}},
      {"Qt", {"Qt5152QWindowIcon", "Qt5152QWindowIcon", "a.exe", {}, false}},
      {"Qt", {"QWidget", "Qt6QWindowIcon", "a.exe", {}, false}},
      {"Java (AWT/Swing)", {"SunAwtCanvas", "SunAwtFrame", "javaw.exe", {}, false}},
      {"JavaFX", {"GlassWndClass-GlassWindowClass-2", "GlassWndClass-GlassWindowClass-2", "java.exe", {}, false}},
      {"Flutter", {"FlutterDesktopView", "FLUTTER_RUNNER_WIN32_WINDOW", "app.exe", {}, false}},
      {"GTK", {"gdkWindowChild", "gdkWindowToplevel", "gimp.exe", {}, false}},
      {"wxWidgets", {"wxWindowNR", "wxWindowNR", "a.exe", {}, false}},
      {"Tk", {"TkChild", "TkTopLevel", "wish.exe", {}, false}},
      {"SDL", {"SDL_app", "SDL_app", "game.exe", {}, false}},
      {"GLFW", {"GLFW30", "GLFW30", "demo.exe", {}, false}},
      {"Windows Terminal", {"CASCADIA_HOSTING_WINDOW_CLASS", "CASCADIA_HOSTING_WINDOW_CLASS", "WindowsTerminal.exe", {}, false}},
      {"コンソール", {"ConsoleWindowClass", "ConsoleWindowClass", "conhost.exe", {}, false}},
      {"MFC", {"Afx:00400000:8:00010003:00000000:00000000", "Afx:00400000:b", "a.exe", {}, false}},
      {"ATL/WTL", {"ATL:00A1B2C3", "ATL:00A1B2C3", "a.exe", {}, false}},
      {"VCL", {"TButton", "TForm1", "app.exe", {}, true}},
      {"Win32", {"Button", "#32770", "notepad.exe", {}, false}},
      // Near misses.
      {"Win32", {"TButton", "TForm1", "app.exe", {}, false}},           // no TApplication window
      {"Win32", {"Button", "Form1", "app.exe", {}, true}},              // top-level class without the T
      {"Win32", {"HwndWrapper", "Static", "a.exe", {}, false}},         // not "HwndWrapper[..."
      {"Win32", {"Static", "Static", "a.exe", {"ffmpeg.dll"}, false}},  // ffmpeg alone is no Electron
      {"Win32", {"", "", "", {}, false}},
      {"Chromium", {"chrome_widgetwin_1", "", "", {}, false}},          // class names ignore case
  };
  // A set collapses the names that several cases share, so each row's name counts once.
  std::set<std::string> covered;
  for (const Case& c : cases) {
    // The trace tells failing cases apart, since many cases expect the same name.
    SCOPED_TRACE(std::string(c.want) + " / " + c.facts.windowClass + " / " + c.facts.topClass);
    // EXPECT_STREQ compares the characters, not the pointers, so an equal name stored elsewhere
    // still passes.
    EXPECT_STREQ(FrameworkOf(c.facts), c.want);
    covered.insert(c.want);
  }
  // A row added to the table without a matching case fails here; a count of 1 in a set means the
  // name was seen at least once.
  for (const FrameworkRule& r : FrameworkTable())
    EXPECT_EQ(covered.count(r.name.In(Language::Japanese)), 1u) << "no case for " << r.name.In(Language::Japanese);
  // The near misses and the empty facts above all expect this last row.
  EXPECT_STREQ(FrameworkTable().back().name.In(Language::Japanese), "Win32");
}

}  // namespace
}  // namespace zorvik
