// The accessible element under a point: asked of the window's accessibility
// interface on worker threads, never on the user-interface thread, because
// the question goes to the window's thread and into its process and may wait
// without end. One worker asks at a time; a worker stuck on a hung program is
// left to finish on its own (at most two of them in the whole process, for
// its whole life); nothing ever waits for a stuck worker, and the libraries
// it runs in stay loaded while it may run. A point answered is asked again
// at the next refresh a second later (a still cursor sees changes), and a
// first answer that only holds others (a tree built when first asked) once
// more soon after.
#pragma once
#include <windows.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace zorvik {

// What the element says of itself; texts capped at kAccessibleTextCap.
struct AccessibleElement {
  std::wstring name, role, value, state;
  bool hasRect = false;
  RECT rect{};  // physical screen pixels
  bool operator==(const AccessibleElement& o) const;
};
constexpr size_t kAccessibleTextCap = 1024;

// What the lines show for the point last asked.
enum class AccessibleShown {
  None,      // nothing asked yet
  Answer,    // an answer (for this point, or the previous one for the first 100 ms)
  Waiting,   // no answer for the point within 100 ms: "(応答待ち)"
  NoAnswer,  // none within 2 s, or every worker stuck: "(応答なし)"
};

class AccessibleProbe {
public:
  // `changed` is called on a worker thread when an answer arrives (post a
  // message; do no work in it).
  explicit AccessibleProbe(std::function<void()> changed = nullptr);
  ~AccessibleProbe();
  AccessibleProbe(const AccessibleProbe&) = delete;
  AccessibleProbe& operator=(const AccessibleProbe&) = delete;

  // Whether the system's accessibility libraries could be loaded.
  bool Available() const;

  // Asks for the element at `point` (screen) inside `window`; a question
  // like the one in hand is not asked again. Never blocks.
  void Ask(HWND window, POINT point, uint32_t nowMs);
  // What to show now, and the element when that is an answer.
  AccessibleShown Shown(uint32_t nowMs, AccessibleElement* element = nullptr) const;
  // True once after what Shown gives has changed (an answer came, or a wait
  // turned into "waiting" or "no answer"): the caller refreshes its view.
  bool TakeChange(uint32_t nowMs);
  // Asks and waits at most limitMs for the answer (for a copy while the
  // lines are hidden); false when none came in time.
  bool AskAndWait(HWND window, POINT point, int limitMs, AccessibleElement& out);

  // Workers now stuck on a question in the whole process, every probe's
  // and those of probes gone since: at most two (for tests and the figures).
  static int StuckWorkers();
  // How workers are started; tests put one that fails (no thread to be
  // had). Null puts the system's back; returns the one before.
  using ThreadStarter = bool (*)(std::function<void()> run);
  static ThreadStarter ReplaceThreadStarter(ThreadStarter starter);
  // Whether the active worker is on a question now.
  bool Asking() const;

  struct Shared;

private:
  std::shared_ptr<Shared> shared_;
};

// The lines' texts: the answer's, or the waiting texts as the whole value.
extern const wchar_t kAccessibleWaiting[];   // "(応答待ち)"
extern const wchar_t kAccessibleNoAnswer[];  // "(応答なし)"
// The waiting texts in the current language ("(waiting)", "(no answer)").
const wchar_t* AccessibleWaitingText();
const wchar_t* AccessibleNoAnswerText();

}  // namespace zorvik
