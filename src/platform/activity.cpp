#include "platform/activity.h"

#include <windows.h>

#include <atomic>
#include <mutex>

#include "platform/modal_loops.h"
#include "platform/private_messages.h"

namespace zorvik::activity {

namespace {
std::atomic<uint64_t> g_counters[kCounterCount];
std::atomic<uint64_t> g_lastMouseMove{0};
std::atomic<HANDLE> g_changeEvents[kMostWatchers];
std::atomic<int> g_watchers{0};

// A watcher's event is set under this lock, and taken out under it before
// its owner closes it: never set once closed (nor a handle reused since).
std::mutex g_eventsLock;

void Changed() {
  if (g_watchers.load(std::memory_order_relaxed) == 0) return;
  std::lock_guard<std::mutex> lock(g_eventsLock);
  for (auto& slot : g_changeEvents)
    if (HANDLE e = slot.load(std::memory_order_acquire)) SetEvent(e);
}

thread_local bool t_watched = false;

bool IsInput(UINT m) {
  switch (m) {
    case WM_KEYDOWN: case WM_KEYUP: case WM_SYSKEYDOWN: case WM_SYSKEYUP:
    case WM_LBUTTONDOWN: case WM_LBUTTONUP: case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN: case WM_RBUTTONUP: case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN: case WM_MBUTTONUP: case WM_MBUTTONDBLCLK:
    case WM_XBUTTONDOWN: case WM_XBUTTONUP: case WM_XBUTTONDBLCLK:
    case WM_MOUSEWHEEL: case WM_MOUSEHWHEEL:
    case WM_NCLBUTTONDOWN: case WM_NCLBUTTONUP: case WM_NCLBUTTONDBLCLK:
    case WM_NCRBUTTONDOWN: case WM_NCRBUTTONUP: case WM_NCRBUTTONDBLCLK:
    case WM_NCMBUTTONDOWN: case WM_NCMBUTTONUP: case WM_NCMBUTTONDBLCLK:
    case WM_NCXBUTTONDOWN: case WM_NCXBUTTONUP: case WM_NCXBUTTONDBLCLK:
      return true;
    default:
      return false;
  }
}

// Every loop of the thread (the main loop, the tick's own pumping, menus,
// dialogs, the move and size loop, the system's tracking loops) takes its
// messages through GetMessage or PeekMessage, which call this hook. An idle
// probe taken while a menu or a dialog runs, or by a loop the program does
// not run itself (a caption button's or a scroll bar's tracking), means that
// that loop, or a pump inside it, has handled what was posted before the
// probe; the main loop counts its idle passes itself, and the program's own
// pumping during long work is no idle pass.
LRESULT CALLBACK OnGetMessage(int code, WPARAM wp, LPARAM lp) {
  if (code == HC_ACTION && wp == PM_REMOVE) {
    const MSG& m = *reinterpret_cast<const MSG*>(lp);
    if (IsInput(m.message)) {
      Count(kInputs);
    } else if (m.message == WM_MOUSEMOVE || m.message == WM_NCMOUSEMOVE) {
      g_lastMouseMove.store(PackPoint(m.pt.x, m.pt.y), std::memory_order_relaxed);
    } else if (m.message == msg::kIdleProbe) {
      if (InModalLoop() || !InOwnPump()) {
        Count(kIdlePasses);
        Count(InMenuLoop() ? kMenuIdle : kDialogIdle);
      }
      Count(kProbesTaken);
    }
  }
  if (code == HC_ACTION) Changed();
  return CallNextHookEx(nullptr, code, wp, lp);
}
}  // namespace

void Count(Counter c) {
  if (c < kCounterCount) g_counters[c].fetch_add(1, std::memory_order_relaxed);
  Changed();
}

bool AddChangeEvent(void* event) {
  for (auto& slot : g_changeEvents) {
    HANDLE none = nullptr;
    if (slot.compare_exchange_strong(none, static_cast<HANDLE>(event))) {
      g_watchers.fetch_add(1);
      return true;
    }
  }
  return false;
}

void RemoveChangeEvent(void* event) {
  std::lock_guard<std::mutex> lock(g_eventsLock);
  for (auto& slot : g_changeEvents) {
    HANDLE mine = static_cast<HANDLE>(event);
    if (slot.compare_exchange_strong(mine, nullptr)) g_watchers.fetch_sub(1);
  }
}

void NotifyChange() { Changed(); }

uint64_t Read(unsigned counter) {
  return counter < kCounterCount ? g_counters[counter].load(std::memory_order_relaxed) : 0;
}

uint64_t LastMouseMove() { return g_lastMouseMove.load(std::memory_order_relaxed); }

void WatchThread() {
  if (t_watched) return;
  t_watched = true;
  const DWORD thread = GetCurrentThreadId();
  SetWindowsHookExW(WH_GETMESSAGE, OnGetMessage, nullptr, thread);
}

}  // namespace zorvik::activity
