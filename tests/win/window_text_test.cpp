// Window texts under hostile conditions: list and combo box items longer than
// the limit, a huge window text, and a thread that stops answering while the
// window snapshot of a pause is built.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "inspection/window_info.h"
#include "inspection/window_snapshot.h"
#include "platform/screen_size.h"
#include "platform/optional_functions.h"
#include "send_watch.h"
#include "win_support.h"

namespace zorvik {
namespace {

// Records the buffer sizes (in characters) that WM_GETTEXT asks of a window.
class TextAsks {
public:
  explicit TextAsks(HWND w) : w_(w) {
    SetPropW(w, kProp, this);
    old_ = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(w, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Proc)));
  }
  ~TextAsks() {
    SetWindowLongPtrW(w_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(old_));
    RemovePropW(w_, kProp);
  }
  std::vector<WPARAM> sizes;

private:
  static constexpr const wchar_t* kProp = L"ZorvikTextAsks";
  static LRESULT CALLBACK Proc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
    auto* self = static_cast<TextAsks*>(GetPropW(w, kProp));
    if (msg == WM_GETTEXT) self->sizes.push_back(wp);
    return CallWindowProcW(self->old_, w, msg, wp, lp);
  }
  HWND w_;
  WNDPROC old_ = nullptr;
};

class WindowTextTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() { LoadOptionalFunctions(); }
  void SetUp() override {
    host_ = CreateWindowExW(WS_EX_TOOLWINDOW, L"STATIC", L"host", WS_POPUP | WS_VISIBLE, 100, 100, 400, 300, nullptr,
                            nullptr, GetModuleHandleW(nullptr), nullptr);
  }
  void TearDown() override { DestroyWindow(host_); }
  HWND Child(const wchar_t* cls, DWORD style, const wchar_t* text = L"") {
    return CreateWindowExW(0, cls, text, WS_CHILD | WS_VISIBLE | style, 10, 10, 200, 150, host_, nullptr,
                           GetModuleHandleW(nullptr), nullptr);
  }
  HWND host_ = nullptr;
};

// LB_GETTEXT and CB_GETLBTEXT take no buffer size: an item longer than the
// limit cannot be cut, so it gives the empty text instead of being written
// past the end of a buffer sized to the limit.
TEST_F(WindowTextTest, ListAndComboItemsLongerThanTheLimitGiveTheEmptyText) {
  const std::wstring shortItem = L"項目 one";
  const std::wstring atLimit(kLiveTextLimit, L'a');
  const std::wstring overLimit(kLiveTextLimit + 100, L'b');
  const struct {
    const wchar_t* cls;
    DWORD style;
    UINT add;
    const std::wstring* item;
    const wchar_t* expect;  // nullptr: the item itself
  } cases[] = {
      {L"LISTBOX", 0, LB_ADDSTRING, &shortItem, nullptr},
      {L"LISTBOX", 0, LB_ADDSTRING, &atLimit, nullptr},
      {L"LISTBOX", 0, LB_ADDSTRING, &overLimit, L""},
      {L"COMBOBOX", CBS_DROPDOWN, CB_ADDSTRING, &shortItem, nullptr},  // no selection: the edit part is empty
      {L"COMBOBOX", CBS_DROPDOWN, CB_ADDSTRING, &atLimit, nullptr},
      {L"COMBOBOX", CBS_DROPDOWN, CB_ADDSTRING, &overLimit, L""},
  };
  for (const auto& c : cases) {
    HWND box = Child(c.cls, c.style);
    ASSERT_NE(box, nullptr);
    SendMessageW(box, c.add, 0, reinterpret_cast<LPARAM>(c.item->c_str()));
    const std::wstring got = WindowTextOf(box, kLiveTextLimit);
    const std::wstring expect = c.expect ? std::wstring(c.expect) : *c.item;
    EXPECT_EQ(got.size(), expect.size()) << c.cls << " item of " << c.item->size();
    EXPECT_TRUE(got == expect) << c.cls << " item of " << c.item->size();
    DestroyWindow(box);
  }
}

// The live refresh reads at most the limit, however long the text of the
// window under the point and of its parent.
TEST_F(WindowTextTest, AHugeWindowTextIsCutToTheLimitQuickly) {
  const std::wstring huge(1 << 20, L'x');
  SetWindowTextW(host_, huge.c_str());
  HWND child = Child(L"STATIC", 0);
  SetWindowTextW(child, huge.c_str());
  ASSERT_EQ(GetWindowTextLengthW(child), 1 << 20);
  wintest::PumpPending();
  DisplayInfo info;
  info.InspectedX = 150;
  info.InspectedY = 150;
  GatherWindowFacts(info, false, false, nullptr);  // reads the process facts once
  // Quickly: no refresh copies more of a text than the limit, and each asks
  // the window and its parent for their texts a fixed few times.
  TextAsks childAsks(child), hostAsks(host_);
  for (int i = 0; i < 10; ++i) GatherWindowFacts(info, false, false, nullptr);
  ASSERT_EQ(info.Handle, reinterpret_cast<uintptr_t>(child));
  EXPECT_EQ(info.Text.size(), kLiveTextLimit);
  EXPECT_EQ(info.ParentText.size(), kLiveTextLimit);
  EXPECT_TRUE(info.Text == std::u16string(kLiveTextLimit, u'x'));
  for (const TextAsks* asks : {&childAsks, &hostAsks}) {
    EXPECT_EQ(asks->sizes.size(), 10u) << "10 refreshes";
    for (WPARAM size : asks->sizes) EXPECT_LE(size, kLiveTextLimit + 1);
  }
}

// A thread owning several windows that stops answering (busy, not yet hung)
// costs the snapshot one time-out, not one per window.
TEST_F(WindowTextTest, ASnapshotWaitsForABusyThreadOnlyOnce) {
  HANDLE ready = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  HANDLE release = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  HWND top = nullptr;
  HWND children[5] = {};
  std::thread busy([&] {
    top = CreateWindowExW(WS_EX_TOOLWINDOW, L"STATIC", L"busy", WS_POPUP | WS_VISIBLE, 50, 450, 500, 80, nullptr,
                          nullptr, GetModuleHandleW(nullptr), nullptr);
    for (int i = 0; i < 5; ++i)
      children[i] = CreateWindowExW(0, L"STATIC", L"busy child", WS_CHILD | WS_VISIBLE, 10 + i * 90, 10, 80, 50, top,
                                    nullptr, GetModuleHandleW(nullptr), nullptr);
    wintest::PumpPending();
    SetEvent(ready);
    // Busy: no messages are handled. Should the snapshot wait for an answer
    // without a time-out, the thread answers at the hang limit, so the test
    // fails instead of hanging.
    WaitForSingleObject(release, wintest::kHangLimitMs);
    wintest::PumpPending();
    DestroyWindow(top);
  });
  EXPECT_EQ(WaitForSingleObject(ready, wintest::kHangLimitMs), WAIT_OBJECT_0);
  const DWORD busyThread = GetWindowThreadProcessId(top, nullptr);
  SetWindowTextW(host_, L"answering");
  SetWindowPos(host_, nullptr, 600, 450, 150, 80, SWP_NOZORDER | SWP_NOACTIVATE);
  wintest::PumpPending();

  std::unique_ptr<WindowSnapshot> list;
  {
    wintest::SendWatch sends;
    list = std::make_unique<WindowSnapshot>(ScreenSize(), nullptr);
    SetEvent(release);
    busy.join();
    CloseHandle(ready);
    CloseHandle(release);
    ASSERT_TRUE(sends.Watching());
    EXPECT_EQ(sends.UnansweredTo(busyThread), 1) << "the busy thread is asked once, not once per window";
    EXPECT_EQ(sends.Unanswered(), 1);
  }
  const WindowSnapshotItem* child = list->Lookup(POINT{50 + 10 + 2 * 90 + 5, 450 + 15}, false);
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(child->handle, children[2]);  // the busy thread's windows are in the snapshot, without texts
  EXPECT_EQ(child->className, u"Static");
  const WindowSnapshotItem* answering = list->Lookup(POINT{620, 470}, false);
  ASSERT_NE(answering, nullptr);
  EXPECT_EQ(answering->handle, host_);
  EXPECT_EQ(answering->text, u"answering");  // another thread that answers is still asked
}

}  // namespace
}  // namespace zorvik
