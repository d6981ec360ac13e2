// The message dialog is answered from a helper thread (wintest::DialogProbe)
// so the modal call always returns.
#include "platform/message_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/general.h"
#include "platform/optional_functions.h"
#include "win_support.h"

namespace zorvik {
namespace {

using Action = wintest::DialogProbe::Action;

// Captions shared by the probes and the expectations; the "(&Y)" and "(&N)" parts are the buttons'
// accelerator marks, so a probe that presses by caption must use the full text.
const std::wstring kTitle = L"Zorvik test";
const std::wstring kYes = L"はい(&Y)";
const std::wstring kNo = L"いいえ(&N)";

// Uses the whole monitor rectangle (rcMonitor), not the work area, because that is what
// ExpectCentredOn centres against; a point off every monitor falls back to the primary.
RECT MonitorRectAt(POINT p) {
  MONITORINFO mi{};
  mi.cbSize = sizeof mi;
  GetMonitorInfoW(MonitorFromPoint(p, MONITOR_DEFAULTTOPRIMARY), &mi);
  return mi.rcMonitor;
}

// Whether `dialog` is centred on `monitor`, halves truncated.
void ExpectCentredOn(const RECT& dialog, const RECT& monitor) {
  // Example: on a 0..800 monitor, a dialog 301 wide must start at 0 + (800 - 301) / 2 = 249, with
  // the half pixel dropped.
  const int w = dialog.right - dialog.left, h = dialog.bottom - dialog.top;
  EXPECT_EQ(dialog.left, monitor.left + (monitor.right - monitor.left - w) / 2);
  EXPECT_EQ(dialog.top, monitor.top + (monitor.bottom - monitor.top - h) / 2);
}

// Truncates the same way as ExpectCentredOn; the snap test compares the pointer against this point
// of the button's rectangle exactly.
POINT Centre(const RECT& r) { return POINT{r.left + (r.right - r.left) / 2, r.top + (r.bottom - r.top) / 2}; }

// Sets the "snap to default button" system setting for one scope and puts back the value read at
// construction when the scope ends, so each case in the snap test leaves the desktop as it found
// it.
class SnapSetting {
public:
  explicit SnapSetting(bool on) {
    SystemParametersInfoW(SPI_GETSNAPTODEFBUTTON, 0, &saved_, 0);
    // The last argument 0 asks SystemParametersInfo to change the setting without writing it to
    // the user profile.
    SystemParametersInfoW(SPI_SETSNAPTODEFBUTTON, on ? TRUE : FALSE, nullptr, 0);
  }
  ~SnapSetting() { SystemParametersInfoW(SPI_SETSNAPTODEFBUTTON, saved_, nullptr, 0); }
  static bool Get() {
    BOOL v = FALSE;
    SystemParametersInfoW(SPI_GETSNAPTODEFBUTTON, 0, &v, 0);
    return v != FALSE;
  }

private:
  BOOL saved_ = FALSE;
};

class MessageDialogTest : public ::testing::Test {
protected:
  // The dialog's monitor follows the cursor, so every test starts with the pointer at a known
  // point on the primary monitor.
  void SetUp() override {
    LoadOptionalFunctions();
    SetCursorPos(100, 100);
  }
};

// Moved to a monitor of another DPI, the dialog lays itself out (its
// WM_DPICHANGED): the dialog manager is told to resize nothing and to leave
// the controls' fonts and places alone, for the dialog and every control,
// also those it makes again at the new DPI. (Windows 10 1703 and later have
// the two functions; they are faked here.)
struct FakeDialogDpi {
  // Static so the two fakes, which are plain function pointers called on the dialog's thread, can
  // record into state the test reads afterwards; the test clears them before use.
  static inline std::vector<std::pair<int, int>> dialogCalls;  // mask, values
  static inline std::vector<HWND> controls;
  static inline HWND dialog = nullptr;
  static BOOL WINAPI Dialog(HWND d, int mask, int values) {
    dialog = d;
    dialogCalls.emplace_back(mask, values);
    return TRUE;
  }
  static BOOL WINAPI Control(HWND c, int mask, int values) {
    // Only calls that disable both control flags (font update and relayout, mask and values 3) are
    // counted, so a control told anything else is not counted.
    if (mask == 3 && values == 3) controls.push_back(c);
    return TRUE;
  }
};

TEST_F(MessageDialogTest, TheDialogManagerIsToldToLeaveTheLayoutToTheDialog) {
  OptionalFunctions& f = Optional();
  // The real pointers are kept so they can be put back before any assertion can end the test
  // early.
  const auto savedDialog = f.SetDialogDpiChangeBehavior;
  const auto savedControl = f.SetDialogControlDpiChangeBehavior;
  f.SetDialogDpiChangeBehavior = FakeDialogDpi::Dialog;
  f.SetDialogControlDpiChangeBehavior = FakeDialogDpi::Control;
  FakeDialogDpi::dialogCalls.clear();
  FakeDialogDpi::controls.clear();
  struct Moved {
    size_t before = 0, after = 0;
    HWND dialog = nullptr;
  } moved;
  {
    // Told it moved to 144 dpi while it shows: its controls are made anew.
    std::thread mover([&] {
      // The modal call blocks this test's thread, so this helper thread waits until a standard
      // dialog ("#32770") with the test title exists.
      wintest::PollUntil([&] { return FindWindowW(L"#32770", kTitle.c_str()) != nullptr; });
      moved.dialog = FindWindowW(L"#32770", kTitle.c_str());
      moved.before = FakeDialogDpi::controls.size();
      RECT r{};
      GetWindowRect(moved.dialog, &r);
      // SendMessage from another thread waits until the dialog's thread has handled the message,
      // so the count read just after includes every control made again at 144 dpi.
      SendMessageW(moved.dialog, WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&r));
      moved.after = FakeDialogDpi::controls.size();
      // Posted, not sent, so the helper does not wait on the modal loop it is ending; IDOK closes
      // the dialog and lets ShowMessageDialog return.
      PostMessageW(moved.dialog, WM_COMMAND, IDOK, 0);
    });
    ShowMessageDialog(L"質問です", &kTitle, kButtonsYesNo, kButtonYes);
    mover.join();
  }
  // Restored before the checks, so a failed ASSERT leaves the real functions in place for later
  // tests.
  f.SetDialogDpiChangeBehavior = savedDialog;
  f.SetDialogControlDpiChangeBehavior = savedControl;
  ASSERT_FALSE(FakeDialogDpi::dialogCalls.empty());
  EXPECT_EQ(FakeDialogDpi::dialog, moved.dialog);
  EXPECT_EQ(FakeDialogDpi::dialogCalls.front(), std::make_pair(1, 1));  // DDC_DISABLE_ALL
  EXPECT_GE(moved.before, 3u);  // the text and the two buttons
  // Each control gets the call once when created at the start and once more when made anew, so the
  // count exactly doubles, e.g. 3 before gives 6 after.
  EXPECT_EQ(moved.after, 2 * moved.before);  // and again those made at 144 dpi
}

TEST_F(MessageDialogTest, ButtonKindsAndResultsFollowTheirNumbering) {
  EXPECT_EQ(kButtonsYesNo, 3u);
  EXPECT_EQ(kButtonsOk, 4u);
  EXPECT_EQ(ButtonCaption(kButtonYes), kYes);
  EXPECT_EQ(ButtonCaption(kButtonNo), kNo);
  EXPECT_EQ(std::wstring(ButtonCaption(kButtonOk)), L"OK");
  // The results are the standard Win32 dialog IDs: IDYES 6, IDNO 7, IDOK 1.
  EXPECT_EQ(ButtonResult(kButtonYes), 6);
  EXPECT_EQ(ButtonResult(kButtonNo), 7);
  EXPECT_EQ(ButtonResult(kButtonOk), 1);
  // Out-of-range kinds are tolerated: the count itself gives an empty caption and -1 gives
  // kResultNone.
  EXPECT_EQ(std::wstring(ButtonCaption(kButtonKindCount)), L"");
  EXPECT_EQ(ButtonResult(-1), kResultNone);
}

TEST_F(MessageDialogTest, EachAnswerGivesItsModalResult) {
  struct Case {
    const char* name;
    unsigned buttons;
    Action action;
    std::wstring caption;
    int expected;
  } cases[] = {
      {"Yes pressed", kButtonsYesNo, Action::Press, kYes, 6},
      {"No pressed", kButtonsYesNo, Action::Press, kNo, 7},
      {"Enter on a question", kButtonsYesNo, Action::Enter, L"", 6},
      {"Esc on a question", kButtonsYesNo, Action::Escape, L"", 7},
      {"close box on a question", kButtonsYesNo, Action::CloseBox, L"", 2},
      {"OK pressed", kButtonsOk, Action::Press, L"OK", 1},
      {"Esc on a notice", kButtonsOk, Action::Escape, L"", 1},
      {"close box on a notice", kButtonsOk, Action::CloseBox, L"", 2},
      {"Esc prefers Cancel", kButtonsYesNo | ButtonBit(kButtonCancel), Action::Escape, L"", 2},
      {"OK is the default before Yes", kButtonsYesNo | kButtonsOk, Action::Enter, L"", 1},
      {"Esc on a lone No", ButtonBit(kButtonNo), Action::Escape, L"", 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The probe is made before the modal call so its thread is already watching when the dialog
    // appears; ForcedClose false shows the requested action, not a fallback, ended it.
    wintest::DialogProbe probe(kTitle, c.action, c.caption);
    const int result = ShowMessageDialog(L"質問です", &kTitle, c.buttons, kButtonYes);
    probe.Join();
    EXPECT_TRUE(probe.Answered());
    EXPECT_FALSE(probe.ForcedClose());
    EXPECT_EQ(result, c.expected);
  }
}

TEST_F(MessageDialogTest, ShowsOneButtonPerKindWithTheDefaultOnOkOrYes) {
  struct Case {
    unsigned buttons;
    std::vector<std::wstring> captions;
    int defaultId;
  } cases[] = {
      {kButtonsYesNo, {kYes, kNo}, 6},
      {kButtonsOk, {L"OK"}, 1},
      {kButtonsYesNo | kButtonsOk, {kYes, kNo, L"OK"}, 1},
      {ButtonBit(kButtonNo), {kNo}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.buttons);
    wintest::DialogProbe probe(kTitle, Action::CloseBox);
    // kButtonOk is passed as the designated kind in every case, so the expected defaults come from
    // the buttons shown, not from this argument.
    ShowMessageDialog(L"x", &kTitle, c.buttons, kButtonOk);
    probe.Join();
    std::vector<std::wstring> captions;
    for (const auto& b : probe.Buttons()) captions.push_back(b.caption);
    EXPECT_EQ(captions, c.captions);
    EXPECT_EQ(probe.DefaultId(), c.defaultId);
  }
}

TEST_F(MessageDialogTest, NoticeAndQuestionWrappers) {
  {
    wintest::DialogProbe probe(kTitle, Action::Press, L"OK");
    ShowNotice(L"お知らせ", &kTitle);
    probe.Join();
    ASSERT_TRUE(probe.Seen());
    EXPECT_EQ(probe.Buttons().size(), 1u);
  }
  {
    wintest::DialogProbe probe(L"Zorvik", Action::Press, kNo);
    // AskYesNo takes the title by value and the designated button, and maps the pressed No to
    // kResultNo.
    EXPECT_EQ(AskYesNo(L"よろしいですか", L"Zorvik", kButtonYes), kResultNo);
    probe.Join();
    EXPECT_TRUE(probe.Seen());
  }
}

TEST_F(MessageDialogTest, WithoutATitleTheProductNameIsShown) {
  const std::wstring product = ProductNameOf();
  wintest::DialogProbe probe(product, Action::Press, L"OK");
  // No title is given, so the probe looks for the title from ProductNameOf, which may be empty.
  ShowNotice(L"題名なし");
  probe.Join();
  EXPECT_TRUE(probe.Seen());
  // The program's version block names the product "Zorvik"; a test build
  // without one shows an empty title.
  if (!product.empty()) {
    EXPECT_EQ(product, L"Zorvik");
  }
}

TEST_F(MessageDialogTest, JapaneseTextKeepsItsLineBreaksAndFits) {
  // A lone "\r" in the message must reach the dialog as "\r\n"; the check after AskYesNo covers
  // this.
  const std::wstring message = L"メニュー表示の設定をリセットします\rよろしいですか";
  wintest::DialogProbe probe(L"Zorvik", Action::Press, kYes);
  EXPECT_EQ(AskYesNo(message, L"Zorvik", kButtonYes), kResultYes);
  probe.Join();
  EXPECT_EQ(probe.Text(), L"メニュー表示の設定をリセットします\r\nよろしいですか");
  // The dialog is sized to the text: two lines fit above the buttons.
  HDC dc = GetDC(nullptr);
  NONCLIENTMETRICSW ncm{};
  ncm.cbSize = sizeof ncm;
  SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof ncm, &ncm, 0);
  HFONT f = CreateFontIndirectW(&ncm.lfMessageFont);
  HGDIOBJ old = SelectObject(dc, f);
  SIZE line{};
  // 17 is the character count of the first line.
  GetTextExtentPoint32W(dc, L"メニュー表示の設定をリセットします", 17, &line);
  // The old font is selected back before DeleteObject, since a font still selected into a DC must
  // not be deleted.
  SelectObject(dc, old);
  DeleteObject(f);
  ReleaseDC(nullptr, dc);
  const RECT r = probe.Rect();
  EXPECT_GT(r.right - r.left, line.cx);
  ASSERT_FALSE(probe.Buttons().empty());
  // Measured from the window top, which includes the caption bar, so this only requires the two
  // lines to sit above the buttons.
  EXPECT_GT(probe.Buttons().front().rect.top - r.top, 2 * line.cy);
}

TEST_F(MessageDialogTest, CentredOnTheMonitorUnderTheCursor) {
  for (POINT at : {POINT{5, 5}, POINT{600, 400}}) {
    SetCursorPos(at.x, at.y);
    wintest::DialogProbe probe(kTitle, Action::Press, L"OK");
    ShowNotice(L"中央に出ます", &kTitle);
    probe.Join();
    ASSERT_TRUE(probe.Seen());
    ExpectCentredOn(probe.Rect(), MonitorRectAt(at));
  }
}

TEST_F(MessageDialogTest, SnappingPutsThePointerOnTheDesignatedButton) {
  struct Case {
    const char* name;
    bool snap;
    int designated;
    const std::wstring* target;  // null: the cursor stays
  } cases[] = {
      {"snap on, Yes designated", true, kButtonYes, &kYes},
      {"snap on, No designated", true, kButtonNo, &kNo},
      {"snap on, designated kind absent", true, kButtonOk, nullptr},
      {"snap off", false, kButtonYes, nullptr},
  };
  const bool before = SnapSetting::Get();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SnapSetting snap(c.snap);
    ASSERT_EQ(SnapSetting::Get(), c.snap);
    // A corner point far from any button, so "the cursor stays" is distinguishable from a snap.
    SetCursorPos(7, 9);
    wintest::DialogProbe probe(L"Zorvik", Action::Press, kNo);
    AskYesNo(L"リセットしますか", L"Zorvik", c.designated);
    probe.Join();
    ASSERT_TRUE(probe.Seen());
    POINT expected{7, 9};
    // With the designated kind absent (OK on a Yes/No question) or snapping off, the pointer must
    // stay at (7, 9).
    if (c.target) {
      const auto* b = probe.Find(*c.target);
      ASSERT_NE(b, nullptr);
      expected = Centre(b->rect);
    }
    EXPECT_EQ(probe.Cursor().x, expected.x);
    EXPECT_EQ(probe.Cursor().y, expected.y);
  }
  // Each SnapSetting has been destroyed by now, so the setting read before the loop is back.
  EXPECT_EQ(SnapSetting::Get(), before);  // restored
}

TEST_F(MessageDialogTest, OwnedByTheActiveWindow) {
  HWND owner = CreateWindowExW(0, L"STATIC", L"owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50, 50, 200, 100, nullptr,
                               nullptr, GetModuleHandleW(nullptr), nullptr);
  wintest::BringToFront(owner);
  SetActiveWindow(owner);
  // Activation can lag, so the test waits until the owner is really the active window.
  wintest::WaitUntil([&] { return GetActiveWindow() == owner; });
  ASSERT_EQ(GetActiveWindow(), owner);
  wintest::DialogProbe probe(kTitle, Action::Press, L"OK");
  ShowNotice(L"持ち主", &kTitle);
  probe.Join();
  EXPECT_EQ(probe.Owner(), owner);
  // A modal dialog disables its owner; the owner must be enabled again once the dialog has closed.
  EXPECT_TRUE(IsWindowEnabled(owner));  // enabled again after the dialog
  DestroyWindow(owner);
}

TEST_F(MessageDialogTest, TheExistingCloserAnswersAQuestionWithItsDefault) {
  // The closer answers with the dialog's default button, which is Yes here because Yes is
  // designated.
  wintest::DialogCloser closer(L"Zorvik");
  EXPECT_EQ(AskYesNo(L"閉じます", L"Zorvik", kButtonYes), kResultYes);
  EXPECT_TRUE(closer.Seen());
}

// Desktop with a 640x480 monitor at x = -640 left of an 800x600 primary.
class TwoMonitorsMessageDialog : public ::testing::Test {
protected:
  void SetUp() override {
    LoadOptionalFunctions();
    // The layout below is checked first, and the test is skipped on a single-monitor desktop.
    if (GetSystemMetrics(SM_CMONITORS) < 2) GTEST_SKIP() << "needs two monitors";
  }
};

TEST_F(TwoMonitorsMessageDialog, CentredOnTheMonitorUnderTheCursor) {
  struct Case {
    POINT cursor;
    RECT monitor;
  } cases[] = {
      {{-300, 200}, {-640, 0, 0, 480}},
      {{300, 500}, {0, 0, 800, 600}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cursor.x);
    SetCursorPos(c.cursor.x, c.cursor.y);
    const RECT m = MonitorRectAt(c.cursor);
    // Left, right and bottom are checked; e.g. cursor (-300, 200) lies on the monitor spanning
    // -640..0, so a dialog w wide must start at -640 + (640 - w) / 2.
    ASSERT_EQ(m.left, c.monitor.left);
    ASSERT_EQ(m.right, c.monitor.right);
    ASSERT_EQ(m.bottom, c.monitor.bottom);
    wintest::DialogProbe probe(kTitle, Action::Press, L"OK");
    ShowNotice(L"左のモニター", &kTitle);
    probe.Join();
    ASSERT_TRUE(probe.Seen());
    ExpectCentredOn(probe.Rect(), c.monitor);
  }
}

}  // namespace
}  // namespace zorvik
