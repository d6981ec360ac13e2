// What the program has done, counted for a watcher outside: the end-to-end
// driver waits for a capture, a paint, an input handled or the thread gone
// idle instead of waiting a fixed time. Counting is one relaxed increment; the
// counters are read through msg::kActivity and change nothing.
#pragma once
#include <cstdint>

namespace zorvik::activity {

// The counters, numbered as msg::kActivity's wParam asks for them.
enum Counter : unsigned {
  kCaptures = 0,        // full refreshes of the view (screen copy, picture, facts)
  kPresents = 1,        // the view put into the window (a refresh or WM_PAINT)
  kInputs = 2,          // key, button and wheel messages taken from the queue by any loop of the thread
  kIdlePasses = 3,      // the main loop found the queue empty and went to wait, or a probe was taken in a menu or dialog
  kMenuIdle = 4,        // an idle probe was taken while a menu ran (also counted in kIdlePasses)
  kDialogIdle = 5,      // an idle probe was taken while a dialog or the move and size loop ran (likewise)
  kClipboardWrites = 6, // the clipboard was written and let go again
  kSettingsWrites = 7,  // the settings file was written
  kProbesTaken = 8,     // idle probes taken by any loop of a watched thread, in a menu or dialog or not
  kCounterCount = 9,
};
// Not counters: msg::kActivity with these wParams answers other facts.
constexpr unsigned kStateBits = 100;     // the capture-mode bits below
constexpr unsigned kCapturePoint = 101;  // the point of the last capture, packed (PackPoint)
constexpr unsigned kLastMouseMove = 102; // the screen point of the last mouse move any loop of the thread took, packed
constexpr uint64_t kStatePaused = 1, kStateFixed = 2, kStateLoupe = 4;

// A point in one 64-bit answer: x in the low 32 bits, y in the high ones.
constexpr uint64_t PackPoint(int x, int y) {
  return static_cast<uint64_t>(static_cast<uint32_t>(x)) | static_cast<uint64_t>(static_cast<uint32_t>(y)) << 32;
}

void Count(Counter c);
// The counter's value; 0 for a number that is no counter.
uint64_t Read(unsigned counter);
// The last mouse move taken from the thread's queue, packed.
uint64_t LastMouseMove();

// Watchers in this process (a test's helper threads) hand over events of
// their own: each is set whenever a counter moves or a watched thread takes
// any message, so that the watcher looks again exactly when something may
// have changed. Without watchers nothing is set. Returns false when every
// place is taken (kMostWatchers).
constexpr int kMostWatchers = 16;
bool AddChangeEvent(void* event);
void RemoveChangeEvent(void* event);
// Sets every watcher's event (after a watcher's own flag changed).
void NotifyChange();

// A hook on the calling thread that counts what any loop of it takes (the
// main loop, a menu's or a dialog's, whoever owns it, and pumps inside
// them): input messages, mouse moves, and idle probes taken while a menu or
// dialog runs. Installed once per thread; the program's user-interface
// thread calls it at start.
void WatchThread();

}  // namespace zorvik::activity
