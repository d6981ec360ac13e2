// The accessible element under a point, asked on workers: the element's
// name, role, value, state and rectangle of standard controls; the waiting
// texts while a program does not answer, and no wait on the asking thread
// however long it hangs; a stuck worker replaced, and the most stuck.
#include "inspection/accessible_probe.h"

#include <gtest/gtest.h>
#include <oleacc.h>
#include <tlhelp32.h>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

#include "platform/optional_functions.h"
#include "controls_thread.h"
#include "win_support.h"

namespace zorvik {
namespace {

using wintest::ControlsThread;

class AccessibleProbeTest : public ::testing::Test {
protected:
  void SetUp() override {
    if (!probe_.Available()) GTEST_SKIP() << "no accessibility libraries";
  }
  // Waits until the probe shows `what`; the element shown then. Each look
  // also looks after the workers, as every tick of the program does.
  AccessibleElement WaitShown(AccessibleShown what) {
    AccessibleElement e;
    EXPECT_TRUE(wintest::WaitUntil([&] {
      if (probe_.TakeChange(GetTickCount())) ++takenChanges_;
      return probe_.Shown(GetTickCount(), &e) == what;
    }))
        << "shown " << static_cast<int>(probe_.Shown(GetTickCount()));
    return e;
  }
  std::atomic<int> changes_{0};
  int takenChanges_ = 0;
  AccessibleProbe probe_{[this] { ++changes_; }};
};

TEST_F(AccessibleProbeTest, StandardControlsGiveTheirNameValueRoleAndRectangle) {
  ControlsThread controls(300, 300);
  const POINT atButton = ControlsThread::Centre(controls.button());
  probe_.Ask(controls.top(), atButton, GetTickCount());
  AccessibleElement e = WaitShown(AccessibleShown::Answer);
  EXPECT_EQ(e.name, L"Press me");
  EXPECT_FALSE(e.role.empty());
  RECT button;
  GetWindowRect(controls.button(), &button);
  EXPECT_TRUE(e.hasRect);
  EXPECT_TRUE(EqualRect(&e.rect, &button)) << e.rect.left << "," << e.rect.top << "," << e.rect.right << ","
                                           << e.rect.bottom;
  EXPECT_GE(changes_.load(), 1) << "an answer asks for a refresh";
  EXPECT_GE(takenChanges_, 1) << "the answer was a change";
  EXPECT_FALSE(probe_.TakeChange(GetTickCount())) << "once per change";

  probe_.Ask(controls.top(), ControlsThread::Centre(controls.edit()), GetTickCount());
  ASSERT_TRUE(wintest::WaitUntil([&] {
    AccessibleElement now;
    return probe_.Shown(GetTickCount(), &now) == AccessibleShown::Answer && now.value == L"hello";
  }));
  // A copy while the lines are hidden asks and waits a moment for its answer.
  AccessibleElement copied;
  ASSERT_TRUE(probe_.AskAndWait(controls.top(), atButton, wintest::kHangLimitMs, copied));
  EXPECT_EQ(copied.name, L"Press me");
}

// The asking thread never waits: a hung program shows "waiting", then "no
// answer", and the real answer once it answers again; meanwhile a question
// about another window gets a worker of its own.
TEST_F(AccessibleProbeTest, AHungProgramShowsWaitingThenNoAnswerAndNeverBlocksTheAsker) {
  ControlsThread hung(300, 300), fine(600, 300);
  hung.Hang();
  const POINT atHung = ControlsThread::Centre(hung.button());
  probe_.Ask(hung.top(), atHung, GetTickCount());
  EXPECT_TRUE(wintest::WaitUntil([&] { return probe_.Asking(); })) << "a worker took the question";
  WaitShown(AccessibleShown::Waiting);
  WaitShown(AccessibleShown::NoAnswer);

  // Another window: the stuck worker is left to itself, a new one answers.
  probe_.Ask(fine.top(), ControlsThread::Centre(fine.button()), GetTickCount());
  ASSERT_TRUE(wintest::WaitUntil([&] {
    probe_.TakeChange(GetTickCount());  // looks after the workers, as every tick does
    return probe_.Shown(GetTickCount()) == AccessibleShown::Answer;
  }));
  EXPECT_EQ(probe_.StuckWorkers(), 1);

  hung.Release();
  EXPECT_TRUE(wintest::WaitUntil([&] { return probe_.StuckWorkers() == 0; }));
  probe_.Ask(hung.top(), atHung, GetTickCount());
  EXPECT_EQ(WaitShown(AccessibleShown::Answer).name, L"Press me");
}

// With two workers stuck no third is started: "no answer" until one returns,
// which then takes the question in hand.
TEST_F(AccessibleProbeTest, TwoStuckWorkersAreTheMostAndTheFirstBackAnswers) {
  ControlsThread a(300, 300), b(600, 300), fine(300, 500);
  a.Hang();
  b.Hang();
  auto stuckOn = [&](const ControlsThread& t, int stuckAfter) {
    probe_.Ask(t.top(), ControlsThread::Centre(t.button()), GetTickCount());
    EXPECT_TRUE(wintest::WaitUntil([&] { return probe_.Asking(); })) << "a worker took the question";
    WaitShown(AccessibleShown::NoAnswer);
    // The next question finds this worker stuck.
    probe_.Ask(fine.top(), ControlsThread::Centre(fine.edit()), GetTickCount());
    probe_.TakeChange(GetTickCount());
    EXPECT_EQ(probe_.StuckWorkers(), stuckAfter);
  };
  stuckOn(a, 1);
  // The new worker answers the edit; then it is sent to b and sticks there.
  WaitShown(AccessibleShown::Answer);
  stuckOn(b, 2);
  EXPECT_EQ(probe_.Shown(GetTickCount()), AccessibleShown::NoAnswer) << "no third worker";
  a.Release();
  AccessibleElement e = WaitShown(AccessibleShown::Answer);
  EXPECT_EQ(e.value, L"hello");
  EXPECT_EQ(probe_.StuckWorkers(), 1);
  b.Release();
  EXPECT_TRUE(wintest::WaitUntil([&] { return probe_.StuckWorkers() == 0; }));
}

// The threads of this process now.
int ThreadsOfThisProcess() {
  HANDLE snap = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
  if (snap == INVALID_HANDLE_VALUE) return -1;
  THREADENTRY32 t{};
  t.dwSize = sizeof t;
  int n = 0;
  for (BOOL more = Thread32First(snap, &t); more; more = Thread32Next(snap, &t))
    if (t.th32OwnerProcessID == GetCurrentProcessId()) ++n;
  CloseHandle(snap);
  return n;
}

// Probes made and dropped again and again over a hung program (the lines
// switched on and off, a hidden line copied) leave at most two workers stuck
// in the whole process: a dropped probe's worker on a question counts as
// stuck until its program answers, and no probe starts a worker past two.
TEST_F(AccessibleProbeTest, ProbesMadeAndDroppedOverAHungProgramLeaveAtMostTwoStuckWorkers) {
  ControlsThread hung(300, 300);
  const int before = ThreadsOfThisProcess();
  hung.Hang();
  const POINT at = ControlsThread::Centre(hung.button());
  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE(i);
    AccessibleProbe probe;
    probe.Ask(hung.top(), at, GetTickCount());
    // With two stuck no worker starts: the lines say "no answer" at once.
    if (AccessibleProbe::StuckWorkers() >= 2) {
      EXPECT_EQ(probe.Shown(GetTickCount()), AccessibleShown::NoAnswer);
      EXPECT_FALSE(probe.Asking());
      continue;
    }
    EXPECT_TRUE(wintest::WaitUntil([&] { return probe.Asking(); })) << "a worker took the question";
  }
  EXPECT_EQ(AccessibleProbe::StuckWorkers(), 2);
  EXPECT_LE(ThreadsOfThisProcess(), before + 2);
  hung.Release();
  EXPECT_TRUE(wintest::WaitUntil([&] { return AccessibleProbe::StuckWorkers() == 0; }));
}

// No thread to be had: the probe says "no answer" and nothing is thrown
// (the tick that asks must go on).
TEST_F(AccessibleProbeTest, AWorkerThatCannotBeStartedShowsNoAnswer) {
  ControlsThread controls(300, 300);
  const auto saved = AccessibleProbe::ReplaceThreadStarter([](std::function<void()>) { return false; });
  AccessibleProbe probe;
  EXPECT_NO_THROW(probe.Ask(controls.top(), ControlsThread::Centre(controls.button()), GetTickCount()));
  EXPECT_EQ(probe.Shown(GetTickCount()), AccessibleShown::NoAnswer);
  AccessibleElement e;
  EXPECT_FALSE(probe.AskAndWait(controls.top(), ControlsThread::Centre(controls.button()), 50, e));
  AccessibleProbe::ReplaceThreadStarter(saved);
  // Threads again: the next look starts a worker and answers.
  ASSERT_TRUE(wintest::WaitUntil([&] {
    probe.TakeChange(GetTickCount());
    return probe.Shown(GetTickCount(), &e) == AccessibleShown::Answer;
  }));
  EXPECT_EQ(e.name, L"Press me");
}

// A point answered is asked again a refresh later: a value changed under a
// still cursor shows, and an answer that says the same is no change.
TEST_F(AccessibleProbeTest, AStillPointIsAskedAgainAndAChangedValueShows) {
  ControlsThread controls(300, 300);
  const POINT at = ControlsThread::Centre(controls.edit());
  uint32_t now = GetTickCount();
  probe_.Ask(controls.top(), at, now);
  ASSERT_EQ(WaitShown(AccessibleShown::Answer).value, L"hello");
  probe_.TakeChange(now);
  SendMessageW(controls.edit(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"changed"));
  probe_.Ask(controls.top(), at, now + 500);  // too soon: the answer stands
  EXPECT_FALSE(probe_.Asking());
  now += 1000;  // the next refresh of a still cursor
  probe_.Ask(controls.top(), at, now);
  AccessibleElement e;
  ASSERT_TRUE(wintest::WaitUntil([&] { return probe_.Shown(now, &e) == AccessibleShown::Answer && e.value == L"changed"; }));
  EXPECT_TRUE(probe_.TakeChange(now)) << "a changed value is a change";
  now += 1000;
  probe_.Ask(controls.top(), at, now);
  ASSERT_TRUE(wintest::WaitUntil([&] { return !probe_.Asking() && probe_.Shown(now) == AccessibleShown::Answer; }));
  EXPECT_FALSE(probe_.TakeChange(now)) << "the same answer again is none";
}

// A program that builds its accessibility tree when first asked (as
// browsers, Electron and WebView2 do): the first hit test finds only its
// client area; asked once more soon after, the button is found.
class LazyServer : public IAccessible {
public:
  explicit LazyServer(HWND window) : window_(window) {}
  // IUnknown
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** out) override {
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IDispatch) || IsEqualIID(riid, kIid)) {
      *out = static_cast<IAccessible*>(this);
      AddRef();
      return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(InterlockedIncrement(&refs_)); }
  ULONG STDMETHODCALLTYPE Release() override { return static_cast<ULONG>(InterlockedDecrement(&refs_)); }
  // IDispatch
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* n) override { *n = 0; return S_OK; }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
    return E_NOTIMPL;
  }
  // IAccessible
  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** p) override { *p = nullptr; return S_FALSE; }
  HRESULT STDMETHODCALLTYPE get_accChildCount(long* n) override { *n = built_ ? 1 : 0; return S_OK; }
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT, IDispatch** c) override { *c = nullptr; return S_FALSE; }
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
    *name = SysAllocString(child.vt == VT_I4 && child.lVal == 1 ? L"Lazy button" : L"page");
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT, BSTR* v) override { *v = nullptr; return S_FALSE; }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT, BSTR* v) override { *v = nullptr; return S_FALSE; }
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
    role->vt = VT_I4;
    role->lVal = child.vt == VT_I4 && child.lVal == 1 ? ROLE_SYSTEM_PUSHBUTTON : ROLE_SYSTEM_CLIENT;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT, VARIANT* state) override {
    state->vt = VT_I4;
    state->lVal = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT, BSTR* v) override { *v = nullptr; return S_FALSE; }
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* v, VARIANT, long* t) override {
    *v = nullptr;
    *t = 0;
    return S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT, BSTR* v) override { *v = nullptr; return S_FALSE; }
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* v) override { v->vt = VT_EMPTY; return S_FALSE; }
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* v) override { v->vt = VT_EMPTY; return S_FALSE; }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT, BSTR* v) override { *v = nullptr; return S_FALSE; }
  HRESULT STDMETHODCALLTYPE accSelect(long, VARIANT) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE accLocation(long* l, long* t, long* w, long* h, VARIANT) override {
    RECT r{};
    GetWindowRect(window_, &r);
    *l = r.left;
    *t = r.top;
    *w = r.right - r.left;
    *h = r.bottom - r.top;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE accNavigate(long, VARIANT, VARIANT* v) override { v->vt = VT_EMPTY; return S_FALSE; }
  HRESULT STDMETHODCALLTYPE accHitTest(long, long, VARIANT* hit) override {
    hit->vt = VT_I4;
    hit->lVal = built_ ? 1 : CHILDID_SELF;
    built_ = true;  // the tree is there from the first question on
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }

  static inline const IID kIid = {0x618736e0, 0x3c3d, 0x11cf, {0x81, 0x0c, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};

private:
  HWND window_;
  LONG refs_ = 1;
  bool built_ = false;
};

// The lazy program's window, on a thread of its own with COM, answering
// WM_GETOBJECT with the server.
class LazyProgram {
public:
  LazyProgram() {
    thread_ = std::thread([this] {
      CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
      WNDCLASSW wc{};
      wc.lpfnWndProc = [](HWND h, UINT msg, WPARAM wp, LPARAM lp) -> LRESULT {
        auto* self = reinterpret_cast<LazyProgram*>(GetWindowLongPtrW(h, GWLP_USERDATA));
        if (msg == WM_GETOBJECT && static_cast<LONG>(lp) == OBJID_CLIENT && self && self->server_)
          return LresultFromObject(LazyServer::kIid, wp, self->server_.get());
        return DefWindowProcW(h, msg, wp, lp);
      };
      wc.hInstance = GetModuleHandleW(nullptr);
      wc.lpszClassName = L"ZorvikLazyTree";
      RegisterClassW(&wc);
      window_ = CreateWindowExW(WS_EX_TOPMOST, wc.lpszClassName, L"lazy", WS_POPUP | WS_VISIBLE, 300, 450, 200, 80,
                                nullptr, nullptr, wc.hInstance, nullptr);
      server_ = std::make_unique<LazyServer>(window_);
      SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
      threadId_ = GetCurrentThreadId();
      SetEvent(ready_);
      MSG m;
      while (GetMessageW(&m, nullptr, 0, 0) > 0) DispatchMessageW(&m);
      DestroyWindow(window_);
      CoUninitialize();
    });
    WaitForSingleObject(ready_, wintest::kControlsThreadLimitMs);
  }
  ~LazyProgram() {
    PostThreadMessageW(threadId_, WM_QUIT, 0, 0);
    thread_.join();
    CloseHandle(ready_);
  }
  HWND window() const { return window_; }

private:
  std::thread thread_;
  HANDLE ready_ = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  HWND window_ = nullptr;
  DWORD threadId_ = 0;
  std::unique_ptr<LazyServer> server_;
};

TEST_F(AccessibleProbeTest, ATreeBuiltWhenFirstAskedIsAskedOnceMore) {
  LazyProgram lazy;
  ASSERT_NE(lazy.window(), nullptr);
  RECT r{};
  GetWindowRect(lazy.window(), &r);
  const POINT at{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  probe_.Ask(lazy.window(), at, GetTickCount());
  // The first answer is only the client area ("page"); with no further
  // question from the caller, the probe asks once more by itself.
  WaitShown(AccessibleShown::Answer);
  AccessibleElement e;
  ASSERT_TRUE(wintest::WaitUntil([&] {
    probe_.TakeChange(GetTickCount());
    return probe_.Shown(GetTickCount(), &e) == AccessibleShown::Answer && e.name == L"Lazy button";
  }));
}

}  // namespace
}  // namespace zorvik
