// The facts of a refresh that the window handle alone does not give: the
// accessible element under the point (asked of the window on worker threads,
// never on this one), the window's UI framework and the DPI of the monitor
// under the point. Each is gathered only while one of its lines is shown; a
// copy of a hidden line asks for its own fact then. No worker exists while
// none of the element's lines is shown and no copy asks; the pause keeps the
// element's last answer (its snapshot does not ask live programs again).
#pragma once
#include <windows.h>

#include <cstdint>
#include <memory>

#include "commands/command_table.h"
#include "inspection/accessible_probe.h"
#include "inspection/display_info.h"
#include "inspection/framework_facts.h"
#include "kit/action.h"

namespace zorvik {

class ElementFacts {
public:
  explicit ElementFacts(const kit::ActionList& actions);
  ElementFacts(const ElementFacts&) = delete;
  ElementFacts& operator=(const ElementFacts&) = delete;

  // After the window facts of a full refresh at info's point (the window
  // they chose is info.Handle).
  void Gather(DisplayInfo& info, bool paused);
  // Before a copy of `slot`'s value: the fact of a hidden line, asked now
  // (the element waits at most kCopyWaitMs, else the waiting text).
  void CompleteForCopy(DisplayInfo& info, int slot);
  // Each tick: true once after what the element's lines show has changed (an
  // answer came, or a wait became "waiting" or "no answer"), so that a still
  // point is refreshed too.
  bool TakeChange();

  static constexpr int kCopyWaitMs = 100;
  // The frameworks' facts are read through this (tests put their own
  // elevation check on it).
  FrameworkFinder& Frameworks() { return frameworks_; }
  // Whether a worker may exist now (tests).
  bool HasProbe() const { return probe_ != nullptr; }

private:
  bool Shown(Cmd c) const;
  bool ElementShown() const;
  void FillElement(DisplayInfo& info, uint32_t now) const;

  const kit::ActionList& actions_;
  std::unique_ptr<AccessibleProbe> probe_;
  FrameworkFinder frameworks_;
  bool paused_ = false;
};

}  // namespace zorvik
