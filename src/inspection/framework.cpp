/*
 * Decides which UI framework made a window by running handed-in facts through one ordered table of
 * rules, where the first matching row names the framework. A row matches on the executable name, a
 * loaded module, or class patterns of the window or its top-level window. One row needs a class
 * and a module together, one row tests for the VCL signs, and the last row has nothing to test, so
 * it matches anything. Names compare without regard to ASCII case, and a pattern may end in '*' to
 * match a prefix.
 */
#include "inspection/framework.h"

#include <cctype>
#include <string_view>

#include "platform/language.h"

namespace zorvik {

namespace {

// Shared by the Electron and Chromium rows. Electron comes first and also needs ffmpeg.dll, so a
// Chromium-class window whose processes loaded that module is named Electron, and one without it
// falls through to Chromium.
const char kChromiumClasses[] = "Chrome_WidgetWin_*|Chrome_RenderWidgetHostHWND";

// The last row ("Win32") matches anything.
const std::vector<FrameworkRule> kRules = {
    {"WebView2", "msedgewebview2.exe", "EmbeddedBrowserWebView.dll", "", false, false},
    {"CEF", "", "libcef.dll", "", false, false},
    {"Electron", "", "ffmpeg.dll", kChromiumClasses, true, false},
    {"Chromium", "", "", kChromiumClasses, false, false},
    {"Gecko", "", "", "MozillaWindowClass|MozillaDialogClass", false, false},
    {"WinUI 3", "", "", "WinUIDesktopWin32WindowClass|Microsoft.UI.Content.*", false, false},
    {"UWP", "", "", "Windows.UI.Core.CoreWindow|ApplicationFrameWindow", false, false},
    {"WPF", "", "", "HwndWrapper[*", false, false},
    {"Windows Forms", "", "", "WindowsForms10.*", false, false},
    {"Qt", "", "", "Qt5*|Qt6*|QWidget|QWindow*", false, false},
    {"Java (AWT/Swing)", "", "", "SunAwt*", false, false},
    {"JavaFX", "", "", "GlassWndClass-*", false, false},
    {"Flutter", "", "", "FLUTTER_RUNNER_WIN32_WINDOW|FlutterDesktopView*", false, false},
    {"GTK", "", "", "gdkWindow*", false, false},
    {"wxWidgets", "", "", "wxWindow*", false, false},
    {"Tk", "", "", "TkTopLevel|TkChild", false, false},
    {"SDL", "", "", "SDL_app", false, false},
    {"GLFW", "", "", "GLFW30", false, false},
    {"Windows Terminal", "", "", "CASCADIA_HOSTING_WINDOW_CLASS", false, false},
    {{"コンソール", "Console"}, "", "", "ConsoleWindowClass", false, false},
    {"MFC", "", "", "Afx:*", false, false},
    {"ATL/WTL", "", "", "ATL:*", false, false},
    {"VCL", "", "", "", false, true},
    {"Win32", "", "", "", false, false},
};

// Class, executable and module names compare without regard to ASCII case,
// as the system compares them.
bool SameText(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  // Sizes are checked first, so the loop compares only equal-length names, one byte at a time
  // through tolower.
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

bool PatternMatches(std::string_view pattern, std::string_view name) {
  // A trailing '*' turns the rest into a case-blind prefix. "HwndWrapper[*" matches
  // "hwndwrapper[App;;1]" on its first 12 characters; without '*' the whole name must match.
  if (!pattern.empty() && pattern.back() == '*') {
    pattern.remove_suffix(1);
    return name.size() >= pattern.size() && SameText(name.substr(0, pattern.size()), pattern);
  }
  return SameText(pattern, name);
}

bool ClassMatches(const char* patterns, const FrameworkFacts& f) {
  std::string_view rest(patterns);
  while (!rest.empty()) {
    const size_t bar = rest.find('|');
    const std::string_view p = rest.substr(0, bar);
    // Empty pieces, as in "a||b", are skipped. Either the window's own class or its top-level
    // window's class is enough.
    if (!p.empty() && (PatternMatches(p, f.windowClass) || PatternMatches(p, f.topClass))) return true;
    if (bar == std::string_view::npos) break;
    rest.remove_prefix(bar + 1);
  }
  return false;
}

bool ModuleLoaded(const char* module, const FrameworkFacts& f) {
  // An empty module name never matches, so a row with no module cannot match through this test.
  if (!*module) return false;
  for (const std::string& m : f.modules)
    if (SameText(m, module)) return true;
  return false;
}

bool RuleMatches(const FrameworkRule& r, const FrameworkFacts& f) {
  // The test is case-sensitive: the top-level class must begin with an uppercase 'T', and the
  // process must also own a TApplication window.
  if (r.vcl) return !f.topClass.empty() && f.topClass[0] == 'T' && f.hasTApplication;
  if (r.classAndModule) return ClassMatches(r.classes, f) && ModuleLoaded(r.module, f);
  // With every field empty this is the catch-all row. The loop in FrameworkOf always reaches it
  // last.
  if (!*r.exe && !*r.module && !*r.classes) return true;  // the last row
  // Any one filled test is enough here. For example, the WebView2 row matches either by the
  // executable name or by its module being loaded in either process.
  return (*r.exe && SameText(f.exeName, r.exe)) || ModuleLoaded(r.module, f) ||
         (*r.classes && ClassMatches(r.classes, f));
}

}  // namespace

const std::vector<FrameworkRule>& FrameworkTable() { return kRules; }


const char* FrameworkOf(const FrameworkFacts& facts) {
  // Row order matters because the first match wins, so narrower rows sit above broader ones that
  // share their classes. The returned name is the row's text in the current language.
  for (const FrameworkRule& r : kRules)
    if (RuleMatches(r, facts)) return r.Name();
  return "Win32";
}

}  // namespace zorvik
