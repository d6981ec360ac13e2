/*
 * Gathers the element, framework and monitor-DPI facts of a refresh, each only while one of its
 * commands is checked and enabled. Gather runs on each full refresh: it keeps the probe only while
 * an element line is shown, asks it about the point and copies its current state into DisplayInfo.
 * CompleteForCopy fills a hidden line's fact before a copy and waits briefly for the element.
 * TakeChange tells the tick when what the element lines show has changed; while paused it stays
 * false.
 */
#include "magnifier/element_facts.h"

#include <iterator>

#include "commands/action_setup.h"
#include "inspection/info_text.h"
#include "platform/optional_functions.h"
#include "platform/text.h"

namespace zorvik {
namespace {

constexpr Cmd kElementLines[] = {Cmd::WinInfo_AccName, Cmd::WinInfo_AccRole, Cmd::WinInfo_AccValue,
                                 Cmd::WinInfo_AccState, Cmd::WinInfo_AccRect};
constexpr int kFrameworkSlot = 65, kLogicalSlot = 66;

uint32_t Now() { return GetTickCount(); }

// Widens each wchar_t to a char16_t one unit at a time.
std::u16string U16(const std::wstring& s) { return std::u16string(s.begin(), s.end()); }

void SetElement(DisplayInfo& info, const AccessibleElement& e) {
  info.AccWaiting.clear();
  info.AccName = U16(e.name);
  info.AccRole = U16(e.role);
  info.AccValue = U16(e.value);
  info.AccState = U16(e.state);
  // An element without a rectangle shows 0,0,0,0.
  const RECT r = e.hasRect ? e.rect : RECT{0, 0, 0, 0};
  info.AccLeft = r.left;
  info.AccTop = r.top;
  info.AccRight = r.right;
  info.AccBottom = r.bottom;
}

POINT PointOf(const DisplayInfo& info) { return POINT{info.InspectedX, info.InspectedY}; }

HWND WindowOf(const DisplayInfo& info) { return reinterpret_cast<HWND>(info.Handle); }

}  // namespace

ElementFacts::ElementFacts(const kit::ActionList& actions) : actions_(actions) {}

bool ElementFacts::Shown(Cmd c) const {
  const kit::Action& a = ActionOf(actions_, c);
  return a.Checked() && a.Enabled();
}

bool ElementFacts::ElementShown() const {
  for (Cmd c : kElementLines)
    if (Shown(c)) return true;
  return false;
}

void ElementFacts::FillElement(DisplayInfo& info, uint32_t now) const {
  AccessibleElement e;
  switch (probe_->Shown(now, &e)) {
    case AccessibleShown::Answer: SetElement(info, e); break;
    case AccessibleShown::Waiting: info.AccWaiting = U16(AccessibleWaitingText()); break;
    case AccessibleShown::NoAnswer: info.AccWaiting = U16(AccessibleNoAnswerText()); break;
    // None clears every element line by writing an empty element.
    case AccessibleShown::None: SetElement(info, AccessibleElement{}); break;
  }
}

void ElementFacts::Gather(DisplayInfo& info, bool paused) {
  // Stored for TakeChange, which reports nothing while paused.
  paused_ = paused;
  if (Shown(Cmd::WinInfo_Framework)) info.Framework = FromUtf8(frameworks_.FrameworkOfWindow(WindowOf(info)));
  if (Shown(Cmd::Pos_Logical)) info.MonitorDpi = MonitorDpiAt(PointOf(info));
  if (!ElementShown()) {
    // The workers end; the next shown line starts afresh.
    probe_.reset();
    return;
  }
  // The pause keeps what its snapshot showed.
  if (paused) return;
  // The probe is made on the first shown, unpaused refresh. Ask and FillElement share one tick
  // count.
  if (!probe_) probe_ = std::make_unique<AccessibleProbe>();
  const uint32_t now = Now();
  probe_->Ask(WindowOf(info), PointOf(info), now);
  FillElement(info, now);
}

void ElementFacts::CompleteForCopy(DisplayInfo& info, int slot) {
  // Slots 65 and 66 copy the framework and the logical position. Their fact is fetched here only
  // when Gather did not already fill it.
  if (slot == kFrameworkSlot && !Shown(Cmd::WinInfo_Framework))
    info.Framework = FromUtf8(frameworks_.FrameworkOfWindow(WindowOf(info)));
  if (slot == kLogicalSlot && !Shown(Cmd::Pos_Logical)) info.MonitorDpi = MonitorDpiAt(PointOf(info));
  if (slot < kFirstAccessibleSlot || slot > kLastAccessibleSlot) return;
  // With any of the element's lines shown the snapshot holds the whole
  // answer (or the waiting text): the copy is what the lines show.
  if (ElementShown()) return;
  if (!probe_) probe_ = std::make_unique<AccessibleProbe>();
  AccessibleElement e;
  // When the wait fails, the probe's state decides between the no-answer text and the waiting
  // text.
  if (probe_->AskAndWait(WindowOf(info), PointOf(info), kCopyWaitMs, e)) SetElement(info, e);
  else if (probe_->Shown(Now()) == AccessibleShown::NoAnswer) info.AccWaiting = U16(AccessibleNoAnswerText());
  else info.AccWaiting = U16(AccessibleWaitingText());
}

// Returns false without a probe or while paused, so a pause never asks for refreshes.
bool ElementFacts::TakeChange() { return probe_ && !paused_ && probe_->TakeChange(Now()); }

}  // namespace zorvik
