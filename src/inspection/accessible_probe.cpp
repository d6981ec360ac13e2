#include "inspection/accessible_probe.h"

#include <oleacc.h>

#include <algorithm>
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
const wchar_t* AccessibleWaitingText() { return English() ? L"(waiting)" : kAccessibleWaiting; }
const wchar_t* AccessibleNoAnswerText() { return English() ? L"(no answer)" : kAccessibleNoAnswer; }

bool AccessibleElement::operator==(const AccessibleElement& o) const {
  return name == o.name && role == o.role && value == o.value && state == o.state && hasRect == o.hasRect &&
         (!hasRect || EqualRect(&rect, &o.rect));
}

namespace {

constexpr uint32_t kWaitAfterMs = 100, kNoAnswerAfterMs = 2000;
constexpr int kMostStuck = 2;
constexpr int kMostDepth = 32;  // hit tests that keep handing out objects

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

// The element under p: the window's client object asked again and again
// while it hands out another object.
bool Query(const Libraries& L, HWND window, POINT p, AccessibleElement& e) {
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
    if (v.vt == VT_I4) e.role = SystemText(L.GetRoleTextW, static_cast<DWORD>(v.lVal));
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
    bool retired = false;  // replaced while stuck: ends when its question returns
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
  // The last answer.
  uint64_t answeredSeq = 0;
  bool hasAnswer = false;
  AccessibleElement answer;
  // The workers: the active one and those stuck.
  std::shared_ptr<Worker> active;
  int stuck = 0;
  // What TakeChange saw last.
  AccessibleShown lastShown = AccessibleShown::None;
  uint64_t lastAnswerSeq = 0;

  // With m held.
  void StartWorker() {
    active = std::make_shared<Worker>();
    std::thread(&Shared::Run, shared_from_this(), active).detach();  // nobody ever waits for it
  }
  // A worker on an older question for longer than the no-answer time is
  // stuck: a newer question gets a new worker, while fewer than the most
  // are stuck. With m held.
  void Maintain(uint32_t now) {
    if (!Libs().ok || closing) return;
    if (!active) {
      if (stuck < kMostStuck && askedSeq > takenSeq) StartWorker();
      return;
    }
    const bool onOlder = active->busySeq != 0 && active->busySeq < askedSeq;
    if (onOlder && now - active->busySince >= kNoAnswerAfterMs) {
      active->retired = true;
      active.reset();
      ++stuck;
      if (stuck < kMostStuck) StartWorker();
    }
  }
  AccessibleShown ShownLocked(uint32_t now) const {
    if (askedSeq == 0) return AccessibleShown::None;
    if (answeredSeq == askedSeq) return AccessibleShown::Answer;
    if (!active && stuck >= kMostStuck) return AccessibleShown::NoAnswer;
    const uint32_t waited = now - askedAt;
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
      s->takenSeq = seq;
      me->busySeq = seq;
      // Counted from when the question was asked, as the shown texts are.
      me->busySince = s->askedAt;
      lock.unlock();
      AccessibleElement e;
      const bool got = IsWindow(window) && Query(L, window, point, e);
      lock.lock();
      me->busySeq = 0;
      if (seq > s->answeredSeq) {
        s->answeredSeq = seq;
        s->hasAnswer = true;
        s->answer = got ? std::move(e) : AccessibleElement{};
        if (s->changed) s->changed();  // posts a message, no more
      }
      s->cv.notify_all();
      if (me->retired) {
        // Back from a hung program: the active worker's place, if it is free.
        --s->stuck;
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
  shared_->closing = true;
  shared_->changed = nullptr;
  shared_->cv.notify_all();
}

bool AccessibleProbe::Available() const { return Libs().ok; }

void AccessibleProbe::Ask(HWND window, POINT point, uint32_t nowMs) {
  std::lock_guard<std::mutex> lock(shared_->m);
  Shared& s = *shared_;
  if (s.askedSeq != 0 && s.window == window && s.point.x == point.x && s.point.y == point.y) {
    s.Maintain(nowMs);
    return;
  }
  ++s.askedSeq;
  s.window = window;
  s.point = point;
  s.askedAt = nowMs;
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
  const AccessibleShown shown = s.ShownLocked(nowMs);
  if (shown == s.lastShown && s.answeredSeq == s.lastAnswerSeq) return false;
  s.lastShown = shown;
  s.lastAnswerSeq = s.answeredSeq;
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

int AccessibleProbe::StuckWorkers() const {
  std::lock_guard<std::mutex> lock(shared_->m);
  return shared_->stuck;
}

}  // namespace zorvik
