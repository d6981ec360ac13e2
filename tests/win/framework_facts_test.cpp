// The framework of a window told from the facts of this process: windows of
// the table's classes made here, modules of the table's names loaded here (a
// copy of a harmless test DLL), and the TApplication window of a VCL program.
#include "inspection/framework_facts.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "win_support.h"

namespace zorvik {
namespace {

// Top-level windows of classes registered under given names, with a child.
class ClassWindows {
public:
  ~ClassWindows() {
    for (HWND w : windows_) DestroyWindow(w);
    for (const std::wstring& c : classes_) UnregisterClassW(c.c_str(), GetModuleHandleW(nullptr));
  }
  HWND Make(const std::wstring& cls, HWND parent = nullptr) {
    WNDCLASSW wc{};
    wc.lpfnWndProc = DefWindowProcW;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = cls.c_str();
    if (RegisterClassW(&wc)) classes_.push_back(cls);
    HWND w = CreateWindowExW(0, cls.c_str(), L"", parent ? WS_CHILD : WS_POPUP, 0, 0, 10, 10, parent, nullptr,
                             GetModuleHandleW(nullptr), nullptr);
    windows_.push_back(w);
    return w;
  }

private:
  std::vector<HWND> windows_;
  std::vector<std::wstring> classes_;
};

std::wstring TestDir() {
  wchar_t path[MAX_PATH];
  const DWORD n = GetModuleFileNameW(nullptr, path, MAX_PATH);
  std::wstring p(path, n);
  return p.substr(0, p.find_last_of(L'\\') + 1);
}

// A copy of the test DLL under a module name of the table, loaded while it lives.
class NamedModule {
public:
  explicit NamedModule(const std::wstring& name) {
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    dir_ = std::wstring(temp) + L"zorvik-framework-" + std::to_wstring(GetCurrentProcessId()) + L"\\";
    CreateDirectoryW(dir_.c_str(), nullptr);
    path_ = dir_ + name;
    CopyFileW((TestDir() + L"zorvik_planted.dll").c_str(), path_.c_str(), FALSE);
    module_ = LoadLibraryW(path_.c_str());
  }
  ~NamedModule() {
    if (module_) FreeLibrary(module_);
    DeleteFileW(path_.c_str());
    RemoveDirectoryW(dir_.c_str());
  }
  bool Loaded() const { return module_ != nullptr; }

private:
  std::wstring dir_, path_;
  HMODULE module_ = nullptr;
};

TEST(FrameworkFacts, WindowsOfTheTablesClassesGiveTheirFramework) {
  const struct {
    const wchar_t* cls;
    const char* want;
  } cases[] = {
      {L"Chrome_WidgetWin_1", "Chromium"},
      {L"MozillaWindowClass", "Gecko"},
      {L"WinUIDesktopWin32WindowClass", "WinUI 3"},
      {L"Windows.UI.Core.CoreWindow", "UWP"},
      {L"HwndWrapper[test;;0f1e]", "WPF"},
      {L"WindowsForms10.Window.8.app.0.1", "Windows Forms"},
      {L"Qt5152QWindowIcon", "Qt"},
      {L"SunAwtFrame", "Java (AWT/Swing)"},
      {L"GlassWndClass-GlassWindowClass-2", "JavaFX"},
      {L"FLUTTER_RUNNER_WIN32_WINDOW", "Flutter"},
      {L"gdkWindowToplevel", "GTK"},
      {L"wxWindowNR", "wxWidgets"},
      {L"TkTopLevel", "Tk"},
      {L"SDL_app", "SDL"},
      {L"GLFW30", "GLFW"},
      {L"CASCADIA_HOSTING_WINDOW_CLASS", "Windows Terminal"},
      {L"Afx:00400000:8", "MFC"},
      {L"ATL:00A1B2C3", "ATL/WTL"},
      {L"ZorvikPlainWindow", "Win32"},
  };
  ClassWindows made;
  FrameworkFinder finder;
  finder.elevated = [](HANDLE) { return false; };
  for (const auto& c : cases) {
    HWND w = made.Make(c.cls);
    ASSERT_NE(w, nullptr);
    EXPECT_STREQ(finder.FrameworkOfWindow(w), c.want);
  }
  // A plain child inside a framework's top-level window: the top-level's class tells.
  HWND top = made.Make(L"MozillaDialogClass");
  HWND child = made.Make(L"ZorvikPlainChild", top);
  EXPECT_STREQ(finder.FrameworkOfWindow(child), "Gecko");
  const FrameworkFacts facts = finder.FactsOf(child);
  EXPECT_EQ(facts.exeName, "win_tests.exe");
  EXPECT_FALSE(facts.modules.empty()) << "this process's modules are readable";
  EXPECT_STREQ(finder.FrameworkOfWindow(nullptr), "");
  // An elevated process's modules are never read.
  FrameworkFinder wary;
  wary.elevated = [](HANDLE) { return true; };
  EXPECT_TRUE(wary.FactsOf(child).modules.empty());
  EXPECT_EQ(wary.FactsOf(child).exeName, "win_tests.exe");
}

TEST(FrameworkFacts, ModulesAndTheVclApplicationWindowTell) {
  ClassWindows made;
  HWND chromium = made.Make(L"Chrome_RenderWidgetHostHWND");
  HWND form = made.Make(L"TForm1");
  {
    FrameworkFinder finder;
    finder.elevated = [](HANDLE) { return false; };
    EXPECT_STREQ(finder.FrameworkOfWindow(form), "Win32") << "no TApplication window yet";
  }
  made.Make(L"TApplication");
  const struct {
    const wchar_t* module;
    HWND window;
    const char* want;
  } cases[] = {
      {L"ffmpeg.dll", chromium, "Electron"},
      {L"libcef.dll", chromium, "CEF"},
      {L"EmbeddedBrowserWebView.dll", chromium, "WebView2"},
      {nullptr, form, "VCL"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.want);
    std::unique_ptr<NamedModule> module;
    if (c.module) {
      module = std::make_unique<NamedModule>(c.module);
      ASSERT_TRUE(module->Loaded());
    }
    FrameworkFinder finder;  // each process is read once per finder
    finder.elevated = [](HANDLE) { return false; };
    EXPECT_STREQ(finder.FrameworkOfWindow(c.window), c.want);
  }
}

// A module the program loads after the first look (WebView2's library comes
// when the control is made) is seen once the facts are read again, a few
// seconds later; before that the facts kept are used.
TEST(FrameworkFacts, AModuleLoadedAfterTheFirstLookIsSeenWhenReadAgain) {
  ClassWindows made;
  HWND chromium = made.Make(L"Chrome_RenderWidgetHostHWND");
  static DWORD fakeNow = 1000;
  FrameworkFinder finder;
  finder.elevated = [](HANDLE) { return false; };
  finder.clock = [] { return fakeNow; };
  EXPECT_STREQ(finder.FrameworkOfWindow(chromium), "Chromium");
  NamedModule webView(L"EmbeddedBrowserWebView.dll");
  ASSERT_TRUE(webView.Loaded());
  fakeNow += FrameworkFinder::kReadAgainMs - 1;
  EXPECT_STREQ(finder.FrameworkOfWindow(chromium), "Chromium") << "read a moment ago: kept";
  fakeNow += 1;
  EXPECT_STREQ(finder.FrameworkOfWindow(chromium), "WebView2") << "read again";
}

}  // namespace
}  // namespace zorvik
