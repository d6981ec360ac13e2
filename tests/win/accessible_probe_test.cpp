// The accessible element under a point, asked on workers: the element's
// name, role, value, state and rectangle of standard controls; the waiting
// texts while a program does not answer, and no wait on the asking thread
// however long it hangs; a stuck worker replaced, and the most stuck.
#include "inspection/accessible_probe.h"

#include <gtest/gtest.h>

#include <atomic>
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

}  // namespace
}  // namespace zorvik
