// Every window follows a move to a monitor of another DPI (WM_DPICHANGED):
// after 96 -> 144 each control of a tool window, page, hint bar and message
// dialog is where and as large as in the same window built at 144 dpi, with
// fonts of that DPI, and after 144 -> 96 everything is as it was; what the
// user did in the window (selection, scroll position, edited text) stays.
// The windows are built on the stand-in main window. Screenshots after a
// change are kept when ZORVIK_SCREENSHOT_DIR is set.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "apitest/api_test_window.h"
#include "custom/copy_page.h"
#include "custom/custom_tabs.h"
#include "custom/menu_page.h"
#include "custom/settings_page.h"
#include "custom/shortcut_page.h"
#include "custom/toolbar_page.h"
#include "custom/version_page.h"
#include "inspection/window_style_viewer.h"
#include "kit/hint_bar.h"
#include "kit/layout_math.h"
#include "kit/owner_list.h"
#include "kit/tool_window.h"
#include "fake_main_window.h"
#include "kit_support.h"
#include "platform/message_dialog.h"
#include "platform/optional_functions.h"
#include "platform/win_text.h"
#include "win_support.h"

namespace zorvik {
namespace {

int FontHeightOf(HWND h) {
  LOGFONTW lf{};
  HFONT f = reinterpret_cast<HFONT>(SendMessageW(h, WM_GETFONT, 0, 0));
  if (!f || !GetObjectW(f, sizeof lf, &lf)) return 0;
  return lf.lfHeight;
}

// Every window below `top` in Z order: class, rectangle in top's client
// area, shown or not, its font's height and its item height; and top's
// client size first; without `skip` and its children.
std::vector<std::string> Layout(HWND top, HWND skip = nullptr) {
  std::vector<std::string> out;
  RECT client{};
  GetClientRect(top, &client);
  out.push_back("client " + std::to_string(client.right) + "x" + std::to_string(client.bottom));
  struct Walk {
    HWND top, skip;
    std::vector<std::string>* out;
  } walk{top, skip, &out};
  EnumChildWindows(
      top,
      [](HWND h, LPARAM lp) -> BOOL {
        auto* w = reinterpret_cast<Walk*>(lp);
        if (w->skip && (h == w->skip || IsChild(w->skip, h))) return TRUE;
        wchar_t cls[64] = L"", parent[64] = L"";
        // The parts a tab control makes itself (its scroll arrows) are its own business.
        GetClassNameW(GetParent(h), parent, 64);
        if (lstrcmpiW(parent, WC_TABCONTROLW) == 0) return TRUE;
        GetClassNameW(h, cls, 64);
        RECT r{};
        GetWindowRect(h, &r);
        MapWindowPoints(nullptr, w->top, reinterpret_cast<POINT*>(&r), 2);
        LRESULT item = 0;
        if (lstrcmpiW(cls, L"ListBox") == 0) item = SendMessageW(h, LB_GETITEMHEIGHT, 0, 0);
        if (lstrcmpiW(cls, L"ComboBox") == 0) item = SendMessageW(h, CB_GETITEMHEIGHT, 0, 0);
        if (lstrcmpiW(cls, WC_TREEVIEWW) == 0) item = SendMessageW(h, TVM_GETITEMHEIGHT, 0, 0);
        if (lstrcmpiW(cls, WC_TABCONTROLW) == 0) {
          RECT tab{};
          SendMessageW(h, TCM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&tab));
          item = tab.bottom - tab.top;
        }
        std::string row = U8(cls) + " " + std::to_string(r.left) + "," + std::to_string(r.top) + "," +
                          std::to_string(r.right) + "," + std::to_string(r.bottom) +
                          (IsWindowVisible(h) ? " shown" : " hidden") + " font " + std::to_string(FontHeightOf(h)) +
                          " item " + std::to_string(item);
        w->out->push_back(row);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&walk));
  return out;
}

// The rows that differ, each as "row: got / expected".
std::string Differences(const std::vector<std::string>& got, const std::vector<std::string>& expected) {
  std::string out;
  for (size_t i = 0; i < std::max(got.size(), expected.size()); ++i) {
    const std::string a = i < got.size() ? got[i] : "-", b = i < expected.size() ? expected[i] : "-";
    if (a != b) out += std::to_string(i) + ": " + a + " / " + b + "\n";
  }
  return out;
}
#define EXPECT_SAME_LAYOUT(got, expected) EXPECT_EQ(Differences(got, expected), "")

void ChangeDpi(HWND window, int dpi, const RECT& suggested) {
  SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
  wintest::PumpPending();
}

RECT WindowRect(HWND h) {
  RECT r{};
  GetWindowRect(h, &r);
  return r;
}

// What the system suggests for a move from 96 to 144 dpi: the rectangle half
// as large again, from the same corner.
RECT GrownByHalf(const RECT& r) {
  return RECT{r.left, r.top, r.left + MulDiv(r.right - r.left, 3, 2), r.top + MulDiv(r.bottom - r.top, 3, 2)};
}

// What the windows are built on: the stand-in main window, the API test
// window whose entries the settings page lists, and the design state its
// Reset restores (taken from the commands as they start).
struct Parts {
  Parts() { design.Record(main.actions, main.zoomIndex); }
  fakes::FakeMainWindow main;
  ApiTestWindow api{main, main};
  SettingsDesignState design;
};

// Builds a window at a DPI on `with`, shown at a fixed place; Handle() is
// the top-level window the system would send WM_DPICHANGED to.
struct Built {
  virtual ~Built() = default;
  virtual HWND Handle() const = 0;
};
using Builder = std::function<std::unique_ptr<Built>(Parts& with, int dpi)>;

void ShowAt(HWND h) {
  const RECT r = WindowRect(h);
  SetWindowPos(h, HWND_TOPMOST, 300, 40, r.right - r.left, r.bottom - r.top, SWP_SHOWWINDOW | SWP_NOACTIVATE);
  wintest::PumpPending();
}

// A customisation page alone in a tool window with a hint bar.
template <class PageT>
struct PageWindow : Built {
  PageWindow(Parts& with, int dpi, std::function<std::unique_ptr<PageT>()> make)
      : window(L"ZorvikDpiTestHost", "カスタマイズ", 500, 330, true) {
    window.Ensure(with.main.Handle(), dpi);
    page = make();
    window.SetPage(page.get());
    ShowAt(window.Handle());
  }
  ~PageWindow() override { window.SetPage(nullptr); }
  HWND Handle() const override { return window.Handle(); }
  kit::ToolWindow window;
  std::unique_ptr<PageT> page;
};

template <class PageT>
Builder PageOf() {
  return [](Parts& with, int dpi) -> std::unique_ptr<Built> {
    return std::make_unique<PageWindow<PageT>>(with, dpi,
                                               [&with] { return std::make_unique<PageT>(with.main, with.main); });
  };
}

Builder SettingPage() {
  return [](Parts& with, int dpi) -> std::unique_ptr<Built> {
    return std::make_unique<PageWindow<SettingsPage>>(with, dpi, [&with] {
      return std::make_unique<SettingsPage>(with.main, with.main, with.main, with.api, with.design);
    });
  };
}

struct ApiWindow : Built {
  ApiWindow(Parts& with, int dpi) : w(with.main, with.main) {
    w.Make(with.main.Handle(), dpi, true);
    // An entry with a declaration, arguments and values to show.
    const std::vector<std::string> names = w.OfferedNames();
    const auto it = std::find(names.begin(), names.end(), "GetWindowRect");
    if (it != names.end()) w.ChooseEntry(static_cast<int>(it - names.begin()));
    ShowAt(w.Handle());
  }
  HWND Handle() const override { return w.Handle(); }
  ApiTestWindow w;
};

struct StyleViewer : Built {
  StyleViewer(Parts& with, int dpi) : w(with.main, with.main, nullptr, nullptr) {
    w.Ensure(with.main.Handle(), dpi);
    // The styles of the main window's stand-in, to have lines to show.
    HWND main = with.main.Handle();
    w.ListStyles(reinterpret_cast<uintptr_t>(main), static_cast<int32_t>(GetWindowLongW(main, GWL_EXSTYLE)),
                 static_cast<int32_t>(GetWindowLongW(main, GWL_STYLE)), u"Zorvik", u"TApp_Zorvik");
    ShowAt(w.Handle());
  }
  HWND Handle() const override { return w.Handle(); }
  WindowStyleViewer w;
};

struct Case {
  const char* name;
  Builder build;
};

class DpiChange : public ::testing::TestWithParam<Case> {
protected:
  void SetUp() override {
    LoadOptionalFunctions();
    SetCursorPos(5, 5);
  }
  Parts with_;
};

TEST_P(DpiChange, EveryControlIsWhereTheWindowBuiltAtThatDpiHasIt) {
  std::vector<std::string> at144;
  RECT rect144{};
  {
    auto built = GetParam().build(with_, 144);
    ASSERT_TRUE(built->Handle());
    at144 = Layout(built->Handle());
    rect144 = WindowRect(built->Handle());
  }
  auto changed = GetParam().build(with_, 96);
  ASSERT_TRUE(changed->Handle());
  const std::vector<std::string> at96 = Layout(changed->Handle());
  const RECT rect96 = WindowRect(changed->Handle());
  ASSERT_NE(at96, at144);
  const std::string name = GetParam().name;
  kittest::Keep(kittest::Capture(rect96), name + "-96dpi");

  ChangeDpi(changed->Handle(), 144, rect144);
  EXPECT_SAME_LAYOUT(Layout(changed->Handle()), at144);
  kittest::Keep(kittest::Capture(WindowRect(changed->Handle())), name + "-moved-to-144dpi");

  ChangeDpi(changed->Handle(), 96, rect96);
  EXPECT_SAME_LAYOUT(Layout(changed->Handle()), at96);
}

INSTANTIATE_TEST_SUITE_P(Windows, DpiChange,
                         ::testing::Values(Case{"settings", SettingPage()},
                                           Case{"menu", PageOf<MenuPage>()},
                                           Case{"toolbar", PageOf<ToolBarPage>()},
                                           Case{"shortcut", PageOf<ShortcutPage>()},
                                           Case{"copy", PageOf<CopyFormatPage>()},
                                           Case{"version", PageOf<VersionPage>()},
                                           Case{"apitest",
                                                [](Parts& with, int dpi) -> std::unique_ptr<Built> {
                                                  return std::make_unique<ApiWindow>(with, dpi);
                                                }},
                                           Case{"styleviewer",
                                                [](Parts& with, int dpi) -> std::unique_ptr<Built> {
                                                  return std::make_unique<StyleViewer>(with, dpi);
                                                }}),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// What the user did stays: the toolbar page's selection, the copy page's
// scroll position (in proportion) and a box's edited text.
TEST_F(DpiChange, TheSelectionTheScrollPositionAndEditedTextStay) {
  {
    PageWindow<ToolBarPage> w(with_, 96, [this] {
      return std::make_unique<ToolBarPage>(with_.main, with_.main);
    });
    kit::OwnerList* list = w.page->Controls().List("CheckListBox_Command");
    ASSERT_NE(list, nullptr);
    list->Select(5);
    ChangeDpi(w.Handle(), 144, GrownByHalf(WindowRect(w.Handle())));
    EXPECT_EQ(list->Selected(), 5);
  }
  {
    PageWindow<CopyFormatPage> w(with_, 96, [this] {
      return std::make_unique<CopyFormatPage>(with_.main, with_.main);
    });
    w.page->ScrollTo(200);
    ASSERT_EQ(w.page->ScrollPos(), 200);
    HWND box = nullptr;
    for (size_t i = 0; i < w.page->Controls().Count() && !box; ++i) {
      wchar_t cls[16] = L"";
      GetClassNameW(w.page->Controls().At(i), cls, 16);
      if (lstrcmpiW(cls, L"Edit") == 0) box = w.page->Controls().At(i);
    }
    ASSERT_NE(box, nullptr);
    SetWindowTextW(box, L"(%s)");
    ChangeDpi(w.Handle(), 144, GrownByHalf(WindowRect(w.Handle())));
    EXPECT_EQ(w.page->ScrollPos(), 300);
    EXPECT_EQ(kittest::Caption(box), L"(%s)");
    EXPECT_EQ(FontHeightOf(box), kit::ScaledFontHeight(144));
  }
}

// The customisation window: the tab strip and the hint bar take the new
// font, every page made so far follows (the hidden ones too, right when
// shown) and a page made after the change is made at the new DPI.
TEST_F(DpiChange, TheCustomisationWindowTakesEveryPageMadeAlong) {
  // The window with its tabs as the main window makes it.
  CustomisationPages made;
  CustomisationWindow custom(
      with_.main, CustomisationTabs(CustomisationParts{with_.main, with_.main, with_.main, with_.main, with_.api,
                                                       with_.design, with_.main},
                                    made));
  const char* const kMadeBefore[] = {"TabSheet_Option", "tabMenu", "tabShortCut", "tabToolBar", "tabCopy"};
  for (const char* tab : kMadeBefore) {
    custom.ShowCustomisation(tab);
    wintest::PaintNow(custom.Handle());
    kittest::Keep(kittest::Capture(WindowRect(custom.Handle())), std::string("customisation-") + tab + "-96dpi");
  }
  // The window with the copy page in front, and the toolbar page alone.
  const std::vector<std::string> at96 = Layout(custom.Handle());
  const std::vector<std::string> toolbarAt96 = Layout(custom.PageOf("tabToolBar")->Handle());
  const RECT rect96 = WindowRect(custom.Handle());
  // The system suggests the rectangle on the new monitor (here the top-left
  // corner of the screen, where all of it can be seen).
  const RECT r{20, 20, 20 + MulDiv(rect96.right - rect96.left, 3, 2), 20 + MulDiv(rect96.bottom - rect96.top, 3, 2)};
  ChangeDpi(custom.Handle(), 144, r);

  EXPECT_EQ(custom.Dpi(), 144);
  EXPECT_EQ(FontHeightOf(custom.TabControl()), FontHeightOf(custom.Handle()));
  LOGFONTW lf{};
  GetObjectW(custom.Font(), sizeof lf, &lf);
  EXPECT_EQ(lf.lfHeight, kit::ScaledFontHeight(144));
  ASSERT_NE(custom.Hints(), nullptr);
  EXPECT_EQ(FontHeightOf(custom.Hints()->Handle()), lf.lfHeight);
  const RECT area = custom.PageArea();
  for (const char* tab : kMadeBefore) {
    SCOPED_TRACE(tab);
    custom.ShowCustomisation(tab);
    wintest::PaintNow(custom.Handle());
    kittest::Keep(kittest::Capture(WindowRect(custom.Handle())), std::string("customisation-") + tab + "-144dpi");
    kit::Page* page = custom.PageOf(tab);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->Dpi(), 144);
    RECT client{};
    GetClientRect(page->Handle(), &client);
    EXPECT_EQ(client.right, area.right - area.left);
    EXPECT_EQ(client.bottom, area.bottom - area.top);
    EXPECT_EQ(FontHeightOf(page->Control("Button_Close")), kit::ScaledFontHeight(144));
  }
  custom.ShowCustomisation("tabHelp");  // made after the change
  ASSERT_NE(custom.PageOf("tabHelp"), nullptr);
  EXPECT_EQ(custom.PageOf("tabHelp")->Dpi(), 144);
  wintest::PaintNow(custom.Handle());
  kittest::Keep(kittest::Capture(WindowRect(custom.Handle())), "customisation-tabHelp-144dpi");

  custom.ShowCustomisation("tabCopy");
  ChangeDpi(custom.Handle(), 96, rect96);
  // The version page, made at 144, is one more child now: the rows before it
  // are as they were.
  EXPECT_SAME_LAYOUT(Layout(custom.Handle(), custom.PageOf("tabHelp")->Handle()), at96);
  EXPECT_SAME_LAYOUT(Layout(custom.PageOf("tabToolBar")->Handle()), toolbarAt96);
  EXPECT_EQ(custom.PageOf("tabHelp")->Dpi(), 96);
  custom.ShowCustomisation("tabHelp");
  wintest::PaintNow(custom.Handle());
  kittest::Keep(kittest::Capture(WindowRect(custom.Handle())), "customisation-tabHelp-96dpi");
  custom.Hide();
}

// The message dialog, moved while it is open: text and buttons made again in
// the message font of the new DPI, the dialog sized to them, the focus kept.
TEST(MessageDialogDpi, ItsTextAndButtonsGrowAndShrinkWithTheDpi) {
  LoadOptionalFunctions();
  SetCursorPos(400, 300);
  struct Seen {
    int buttonHeight = 0, font = 0, width = 0;
    int focusId = 0;
  };
  Seen at96, at144, back;
  std::atomic<bool> done{false};
  wintest::WatchLoops();
  std::thread helper([&] {
    HWND dlg = nullptr;
    wintest::PollUntil([&] {
      HWND h = FindWindowW(L"#32770", L"DPI");
      if (h && IsWindowVisible(h)) dlg = h;
      return dlg != nullptr;
    });
    if (!dlg) return;
    // Its loop has done the show-time work and waits for input.
    wintest::WaitLoopIdle(dlg, activity::kDialogIdle);
    auto read = [dlg](Seen& s) {
      HWND no = GetDlgItem(dlg, kResultNo);
      const RECT b = WindowRect(no);
      s.buttonHeight = b.bottom - b.top;
      s.font = FontHeightOf(no);
      const RECT d = WindowRect(dlg);
      s.width = d.right - d.left;
      GUITHREADINFO gui{};
      gui.cbSize = sizeof gui;
      DWORD thread = GetWindowThreadProcessId(dlg, nullptr);
      if (GetGUIThreadInfo(thread, &gui) && gui.hwndFocus) s.focusId = GetDlgCtrlID(gui.hwndFocus);
    };
    // The focus on "No" first, so that keeping it shows.
    SendMessageW(dlg, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(dlg, kResultNo)), TRUE);
    read(at96);
    const RECT big = GrownByHalf(WindowRect(dlg));
    SendMessageW(dlg, WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&big));
    read(at144);
    RECT now = WindowRect(dlg);
    SendMessageW(dlg, WM_DPICHANGED, MAKEWPARAM(96, 96), reinterpret_cast<LPARAM>(&now));
    read(back);
    PostMessageW(dlg, WM_COMMAND, kResultNo, 0);
    done = true;
  });
  const int result = AskYesNo(L"DPI が変わっても読めます", L"DPI");
  helper.join();
  ASSERT_TRUE(done);
  EXPECT_EQ(result, kResultNo);
  NONCLIENTMETRICSW m96{}, m144{};
  ASSERT_TRUE(NonClientMetricsForDpi(m96, 96));
  ASSERT_TRUE(NonClientMetricsForDpi(m144, 144));
  EXPECT_EQ(at96.font, m96.lfMessageFont.lfHeight);
  EXPECT_EQ(at144.font, m144.lfMessageFont.lfHeight);
  EXPECT_NE(at144.font, at96.font);
  EXPECT_GT(at144.buttonHeight, at96.buttonHeight);
  EXPECT_GT(at144.width, at96.width);
  EXPECT_EQ(back.font, at96.font);
  EXPECT_EQ(back.buttonHeight, at96.buttonHeight);
  EXPECT_EQ(back.width, at96.width);
  EXPECT_EQ(at144.focusId, kResultNo);
  EXPECT_EQ(back.focusId, kResultNo);
}

}  // namespace
}  // namespace zorvik
