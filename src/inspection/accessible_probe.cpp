#include "inspection/accessible_probe.h"

#include <oleacc.h>

#include <algorithm>
#include <atomic>
#include <exception>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/language.h"
#include "platform/optional_functions.h"

namespace zorvik {

const wchar_t kAccessibleWaiting[] = L"(応答待ち)";
const wchar_t kAccessibleNoAnswer[] = L"(応答なし)";
const wchar_t* AccessibleWaitingText() { return UiTextW{kAccessibleWaiting, L"(waiting)"}.Text(); }
const wchar_t* AccessibleNoAnswerText() { return UiTextW{kAccessibleNoAnswer, L"(no answer)"}.Text(); }

bool AccessibleElement::operator==(const AccessibleElement& o) const {
  return name == o.name && role == o.role && value == o.value && state == o.state && hasRect == o.hasRect &&
         (!hasRect || EqualRect(&rect, &o.rect));
}

namespace {

constexpr uint32_t kWaitAfterMs = 100, kNoAnswerAfterMs = 2000;
// A point answered is asked again at the next refresh after this long (a
// still cursor's refresh comes once a second), so that a value or state
// changed under it shows.
constexpr uint32_t kAskAgainMs = 900;
// A first answer that is only a window, client, document or pane may come
// from an accessibility tree the program builds when first asked
// (browsers, Electron, WebView2): asked once more after this long.
constexpr uint32_t kLazyTreeMs = 400;
constexpr int kMostStuck = 2;
constexpr int kMostDepth = 32;  // hit tests that keep handing out objects

// Workers stuck on programs that do not answer, counted for the whole
// process: those of every probe, also of probes gone since. Each holds a
// thread until its program answers.
std::atomic<int> g_stuck{0};

bool StartThread(std::function<void()> run) {
  try {
    std::thread(std::move(run)).detach();  // nobody ever waits for it
    return true;
  } catch (const std::exception&) {  // no thread to be had: the lines say "no answer"
    return false;
  }
}
AccessibleProbe::ThreadStarter g_startThread = StartThread;

const IID kIidAccessible = {0x618736e0, 0x3c3d, 0x11cf, {0x81, 0x0c, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};

// oleacc, ole32 and oleaut32 by full path, loaded once and never let go: a
// worker stuck in them may return at any time.
struct Libraries {
  using AccessibleObjectFromWindow_t = HRESULT(WINAPI*)(HWND, DWORD, REFIID, void**);
  using GetText_t = UINT(WINAPI*)(DWORD, LPWSTR, UINT);
  using CoInitializeEx_t = HRESULT(WINAPI*)(LPVOID, DWORD);
  using CoUninitialize_t = void(WINAPI*)();
  using VariantClear_t = HRESULT(WINAPI*)(VARIANTARG*);
  using SysFreeString_t = void(WINAPI*)(BSTR);
  using SysStringLen_t = UINT(WINAPI*)(BSTR);
  AccessibleObjectFromWindow_t AccessibleObjectFromWindow = nullptr;
  GetText_t GetRoleTextW = nullptr, GetStateTextW = nullptr;
  CoInitializeEx_t CoInitializeEx = nullptr;
  CoUninitialize_t CoUninitialize = nullptr;
  VariantClear_t VariantClear = nullptr;
  SysFreeString_t SysFreeString = nullptr;
  SysStringLen_t SysStringLen = nullptr;
  bool ok = false;

  Libraries() {
    const std::wstring dir = SystemDirectory();
    if (dir.empty()) return;
    HMODULE oleacc = LoadLibraryW((dir + L"oleacc.dll").c_str());
    HMODULE ole32 = LoadLibraryW((dir + L"ole32.dll").c_str());
    HMODULE oleaut32 = LoadLibraryW((dir + L"oleaut32.dll").c_str());
    auto get = [](HMODULE m, const char* name, auto& out) {
      out = m ? reinterpret_cast<std::remove_reference_t<decltype(out)>>(
                    reinterpret_cast<void*>(GetProcAddress(m, name)))
              : nullptr;
    };
    get(oleacc, "AccessibleObjectFromWindow", AccessibleObjectFromWindow);
    get(oleacc, "GetRoleTextW", GetRoleTextW);
    get(oleacc, "GetStateTextW", GetStateTextW);
    get(ole32, "CoInitializeEx", CoInitializeEx);
    get(ole32, "CoUninitialize", CoUninitialize);
    get(oleaut32, "VariantClear", VariantClear);
    get(oleaut32, "SysFreeString", SysFreeString);
    get(oleaut32, "SysStringLen", SysStringLen);
    ok = AccessibleObjectFromWindow && GetRoleTextW && GetStateTextW && CoInitializeEx && CoUninitialize &&
         VariantClear && SysFreeString && SysStringLen;
  }
};
const Libraries& Libs() {
  static const Libraries* libs = new Libraries();  // never freed, on purpose
  return *libs;
}

std::wstring Capped(const Libraries& L, BSTR s) {
  if (!s) return {};
  const size_t n = std::min<size_t>(L.SysStringLen(s), kAccessibleTextCap);
  std::wstring out(s, n);
  L.SysFreeString(s);
  return out;
}

std::wstring SystemText(Libraries::GetText_t get, DWORD what) {
  wchar_t buf[256] = L"";
  const UINT n = get(what, buf, 256);
  return std::wstring(buf, std::min<UINT>(n, 255));
}

// Roles of an element that only holds others: an answer with one of them
// may come from a tree not built yet.
bool HoldsOthers(LONG role) {
  return role == ROLE_SYSTEM_WINDOW || role == ROLE_SYSTEM_CLIENT || role == ROLE_SYSTEM_DOCUMENT ||
         role == ROLE_SYSTEM_PANE;
}

// The element under p: the window's client object asked again and again
// while it hands out another object. `container`: its role only holds others.
bool Query(const Libraries& L, HWND window, POINT p, AccessibleElement& e, bool& container) {
  container = false;
  IAccessible* acc = nullptr;
  if (FAILED(L.AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), kIidAccessible,
                                          reinterpret_cast<void**>(&acc))) ||
      !acc)
    return false;
  VARIANT child{};
  child.vt = VT_I4;
  child.lVal = CHILDID_SELF;
  for (int depth = 0; depth < kMostDepth; ++depth) {
    VARIANT hit{};
    if (FAILED(acc->accHitTest(p.x, p.y, &hit)) || hit.vt == VT_EMPTY) break;
    if (hit.vt == VT_I4) {
      child = hit;
      break;
    }
    IAccessible* next = nullptr;
    if (hit.vt == VT_DISPATCH && hit.pdispVal)
      hit.pdispVal->QueryInterface(kIidAccessible, reinterpret_cast<void**>(&next));
    L.VariantClear(&hit);
    if (!next) break;
    if (next == acc) {  // the same object again: it is the answer
      next->Release();
      break;
    }
    acc->Release();
    acc = next;
  }
  BSTR s = nullptr;
  if (SUCCEEDED(acc->get_accName(child, &s))) e.name = Capped(L, s);
  s = nullptr;
  if (SUCCEEDED(acc->get_accValue(child, &s))) e.value = Capped(L, s);
  VARIANT v{};
  if (SUCCEEDED(acc->get_accRole(child, &v))) {
    if (v.vt == VT_I4) {
      e.role = SystemText(L.GetRoleTextW, static_cast<DWORD>(v.lVal));
      container = HoldsOthers(v.lVal);
    }
    else if (v.vt == VT_BSTR) e.role = std::wstring(v.bstrVal, std::min<size_t>(L.SysStringLen(v.bstrVal), kAccessibleTextCap));
    L.VariantClear(&v);
  }
  v = VARIANT{};
  if (SUCCEEDED(acc->get_accState(child, &v))) {
    if (v.vt == VT_I4)
      for (int bit = 0; bit < 31; ++bit) {
        const DWORD flag = 1u << bit;
        if (!(static_cast<DWORD>(v.lVal) & flag)) continue;
        if (!e.state.empty()) e.state += L", ";
        e.state += SystemText(L.GetStateTextW, flag);
        if (e.state.size() > kAccessibleTextCap) break;
      }
    L.VariantClear(&v);
  }
  if (e.state.size() > kAccessibleTextCap) e.state.resize(kAccessibleTextCap);
  long l = 0, t = 0, w = 0, h = 0;
  if (acc->accLocation(&l, &t, &w, &h, child) == S_OK) {
    e.hasRect = true;
    e.rect = RECT{l, t, l + w, t + h};
  }
  acc->Release();
  return true;
}

uint32_t Now() { return GetTickCount(); }

}  // namespace

struct AccessibleProbe::Shared : std::enable_shared_from_this<AccessibleProbe::Shared> {
  struct Worker {
    uint64_t busySeq = 0;  // the question it is on, 0 when idle
    uint32_t busySince = 0;  // when its question was asked
    bool retired = false;  // replaced while stuck (counted in g_stuck): ends when its question returns
  };
  std::mutex m;
  std::condition_variable cv;
  std::function<void()> changed;
  bool closing = false;
  // The question.
  uint64_t askedSeq = 0, takenSeq = 0;
  HWND window = nullptr;
  POINT point{};
  uint32_t askedAt = 0;
  bool again = false;  // the question is the answered one asked again
  // The last answer.
  uint64_t answeredSeq = 0;
  bool hasAnswer = false;
  AccessibleElement answer;
  // A first answer that only holds others, asked once more at lazyAt.
  bool lazyArmed = false;
  uint32_t lazyAt = 0;
  // The workers: the active one; the stuck ones are counted in g_stuck.
  std::shared_ptr<Worker> active;
  bool startFailed = false;  // the last worker could not be started
  // What TakeChange saw last.
  AccessibleShown lastShown = AccessibleShown::None;
  AccessibleElement lastTaken;

  // With m held.
  void StartWorker() {
    active = std::make_shared<Worker>();
    std::shared_ptr<Shared> self = shared_from_this();
    std::shared_ptr<Worker> worker = active;
    startFailed = !g_startThread([self, worker] { Run(self, worker); });
    if (startFailed) active.reset();
  }
  // Sends the answered point once more. With m held.
  void AskAgain(uint32_t now) {
    ++askedSeq;
    askedAt = now;
    again = true;
    cv.notify_all();
  }
  // A worker on an older question for longer than the no-answer time is
  // stuck: a newer question gets a new worker, while fewer than the most
  // are stuck in the whole process. A lazy tree's point is asked once
  // more when its time has come. With m held.
  void Maintain(uint32_t now) {
    if (!Libs().ok || closing) return;
    if (lazyArmed && answeredSeq == askedSeq && static_cast<int32_t>(now - lazyAt) >= 0) {
      lazyArmed = false;
      AskAgain(now);
    }
    if (!active) {
      if (g_stuck.load() < kMostStuck && askedSeq > takenSeq) StartWorker();
      return;
    }
    const bool onOlder = active->busySeq != 0 && active->busySeq < askedSeq;
    if (onOlder && now - active->busySince >= kNoAnswerAfterMs) {
      active->retired = true;
      active.reset();
      if (g_stuck.fetch_add(1) + 1 < kMostStuck) StartWorker();
    }
  }
  AccessibleShown ShownLocked(uint32_t now) const {
    if (askedSeq == 0) return AccessibleShown::None;
    if (answeredSeq == askedSeq) return AccessibleShown::Answer;
    if (!active && (startFailed || g_stuck.load() >= kMostStuck)) return AccessibleShown::NoAnswer;
    const uint32_t waited = now - askedAt;
    // The same point asked again: its answer stands until the no-answer time.
    if (again && hasAnswer) return waited < kNoAnswerAfterMs ? AccessibleShown::Answer : AccessibleShown::NoAnswer;
    if (waited < kWaitAfterMs) return hasAnswer ? AccessibleShown::Answer : AccessibleShown::None;
    return waited < kNoAnswerAfterMs ? AccessibleShown::Waiting : AccessibleShown::NoAnswer;
  }

  static void Run(std::shared_ptr<Shared> s, std::shared_ptr<Worker> me) {
    const Libraries& L = Libs();
    const bool com = SUCCEEDED(L.CoInitializeEx(nullptr, COINIT_MULTITHREADED));
    std::unique_lock<std::mutex> lock(s->m);
    for (;;) {
      s->cv.wait(lock, [&] { return s->closing || me->retired || s->askedSeq > s->takenSeq; });
      if (s->closing || me->retired) break;
      const uint64_t seq = s->askedSeq;
      const HWND window = s->window;
      const POINT point = s->point;
      const bool again = s->again;
      s->takenSeq = seq;
      me->busySeq = seq;
      // Counted from when the question was asked, as the shown texts are.
      me->busySince = s->askedAt;
      lock.unlock();
      AccessibleElement e;
      bool container = false;
      const bool got = IsWindow(window) && Query(L, window, point, e, container);
      lock.lock();
      me->busySeq = 0;
      if (seq > s->answeredSeq) {
        s->answeredSeq = seq;
        const bool differs = !s->hasAnswer || !(s->answer == e);
        s->hasAnswer = true;
        s->answer = got ? std::move(e) : AccessibleElement{};
        if (!again && got && container && seq == s->askedSeq) {
          s->lazyArmed = true;
          s->lazyAt = Now() + kLazyTreeMs;
        }
        if (s->changed && (differs || !again)) s->changed();  // posts a message, no more
      }
      s->cv.notify_all();
      if (me->retired) {
        // Back from a hung program: the active worker's place, if it is free.
        g_stuck.fetch_sub(1);
        if (s->active || s->closing) break;
        me->retired = false;
        s->active = me;
      }
    }
    lock.unlock();
    if (com) L.CoUninitialize();
  }
};

AccessibleProbe::AccessibleProbe(std::function<void()> changed) : shared_(std::make_shared<Shared>()) {
  shared_->changed = std::move(changed);
}

AccessibleProbe::~AccessibleProbe() {
  std::lock_guard<std::mutex> lock(shared_->m);
  Shared& s = *shared_;
  s.closing = true;
  s.changed = nullptr;
  // A worker on a question now may be stuck on it: it counts as stuck until
  // its program answers, so that probes made and dropped again and again
  // (the lines switched, a hidden line copied) never leave more stuck.
  if (s.active && s.active->busySeq != 0) {
    s.active->retired = true;
    g_stuck.fetch_add(1);
  }
  s.active.reset();
  s.cv.notify_all();
}

bool AccessibleProbe::Available() const { return Libs().ok; }

void AccessibleProbe::Ask(HWND window, POINT point, uint32_t nowMs) {
  std::lock_guard<std::mutex> lock(shared_->m);
  Shared& s = *shared_;
  if (s.askedSeq != 0 && s.window == window && s.point.x == point.x && s.point.y == point.y) {
    // The same point: asked again once answered for a while (its value or
    // state may have changed under a still cursor).
    if (s.answeredSeq == s.askedSeq && nowMs - s.askedAt >= kAskAgainMs) s.AskAgain(nowMs);
    s.Maintain(nowMs);
    return;
  }
  ++s.askedSeq;
  s.window = window;
  s.point = point;
  s.askedAt = nowMs;
  s.again = false;
  s.lazyArmed = false;
  s.Maintain(nowMs);
  s.cv.notify_all();
}

AccessibleShown AccessibleProbe::Shown(uint32_t nowMs, AccessibleElement* element) const {
  std::lock_guard<std::mutex> lock(shared_->m);
  const AccessibleShown shown = shared_->ShownLocked(nowMs);
  if (element) *element = shown == AccessibleShown::Answer ? shared_->answer : AccessibleElement{};
  return shown;
}

bool AccessibleProbe::TakeChange(uint32_t nowMs) {
  std::lock_guard<std::mutex> lock(shared_->m);
  Shared& s = *shared_;
  s.Maintain(nowMs);
  // A change is what the lines would show differently (an answer asked
  // again that says the same is none).
  const AccessibleShown shown = s.ShownLocked(nowMs);
  const AccessibleElement& now = shown == AccessibleShown::Answer ? s.answer : AccessibleElement{};
  if (shown == s.lastShown && now == s.lastTaken) return false;
  s.lastShown = shown;
  s.lastTaken = now;
  return true;
}

bool AccessibleProbe::AskAndWait(HWND window, POINT point, int limitMs, AccessibleElement& out) {
  Ask(window, point, Now());
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
  std::unique_lock<std::mutex> lock(shared_->m);
  for (;;) {
    if (shared_->answeredSeq == shared_->askedSeq) {
      out = shared_->answer;
      return true;
    }
    if (std::chrono::steady_clock::now() >= end) return false;
    shared_->cv.wait_for(lock, std::chrono::milliseconds(5));
    // The question may go to a window of this thread: let sent messages in.
    lock.unlock();
    MSG msg;
    PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
    lock.lock();
  }
}

bool AccessibleProbe::Asking() const {
  std::lock_guard<std::mutex> lock(shared_->m);
  return shared_->active && shared_->active->busySeq != 0;
}

int AccessibleProbe::StuckWorkers() { return g_stuck.load(); }

AccessibleProbe::ThreadStarter AccessibleProbe::ReplaceThreadStarter(ThreadStarter starter) {
  const ThreadStarter before = g_startThread;
  g_startThread = starter ? starter : StartThread;
  return before;
}

}  // namespace zorvik
