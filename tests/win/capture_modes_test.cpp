// The capture modes as plain state: the commands' check marks show what the
// mode object holds, a toggle run from the user interface asks for the mode
// its mark was turned to, loupe mode and the fixed point exclude each other;
// and on the real main window, what its commands, the mode switch and the
// activity state bits see is the same state.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/action_setup.h"
#include "magnifier/capture_modes.h"
#include "magnifier/main_window.h"
#include "platform/activity.h"
#include "platform/private_messages.h"
#include "main_window_fixture.h"
#include "win_support.h"

namespace zorvik {
namespace {

// The five modes as a word: bit i is kCaptureModes[i].
unsigned Word(const CaptureModes& modes) {
  unsigned w = 0;
  for (size_t i = 0; i < kCaptureModeCount; ++i)
    if (modes.On(kCaptureModes[i])) w |= 1u << i;
  return w;
}
unsigned Marks(const kit::ActionList& actions) {
  unsigned w = 0;
  for (size_t i = 0; i < kCaptureModeCount; ++i)
    if (ActionOf(actions, CommandOfMode(kCaptureModes[i])).Checked()) w |= 1u << i;
  return w;
}
constexpr unsigned kPause = 1, kFixed = 2, kLoupe = 4, kNoSelf = 8, kSmooth = 16;

class CaptureModeState : public ::testing::Test {
protected:
  CaptureModeState() { PopulateActions(actions_); }
  kit::Action& Command(CaptureMode m) { return ActionOf(actions_, CommandOfMode(m)); }

  kit::ActionList actions_;
  ColourOptions colour_{actions_};
  CaptureModes modes_{actions_, colour_};
};

TEST_F(CaptureModeState, WhatIsSetShowsAsTheChecksAndLoupeAndFixedExcludeEachOther) {
  EXPECT_EQ(Word(modes_), 0u) << "the table's start states";
  const struct {
    CaptureMode mode;
    bool on;
    unsigned want;
  } kSteps[] = {
      {CaptureMode::Smooth, true, kSmooth},
      {CaptureMode::Loupe, true, kSmooth | kLoupe},
      {CaptureMode::Fixed, true, kSmooth | kFixed},  // the loupe goes
      {CaptureMode::Pause, true, kSmooth | kFixed | kPause},
      {CaptureMode::Loupe, true, kSmooth | kLoupe | kPause},  // the fixed point goes
      {CaptureMode::Fixed, false, kSmooth | kLoupe | kPause},  // off takes nothing else
      {CaptureMode::NoSelfCapture, true, kSmooth | kLoupe | kPause | kNoSelf},
      {CaptureMode::Loupe, false, kSmooth | kPause | kNoSelf},
      {CaptureMode::Pause, false, kSmooth | kNoSelf},
  };
  for (const auto& s : kSteps) {
    SCOPED_TRACE(std::to_string(static_cast<int>(s.mode)) + (s.on ? " on" : " off"));
    modes_.Set(s.mode, s.on);
    EXPECT_EQ(Word(modes_), s.want);
    EXPECT_EQ(Marks(actions_), s.want);
  }
}

// A menu item, toolbar button or bound check box runs Trigger (a toggle
// turns its mark over, a grouped one only ever checks); a key or gesture
// turns the mark over itself and runs the command. Either way the mode
// follows the mark, and checking the loupe's mark takes the fixed point
// away with the fixed command's mark.
TEST_F(CaptureModeState, AToggleRunFromTheUserInterfaceSetsTheModeItsCheckAsksFor) {
  std::vector<std::string> applied;
  for (CaptureMode m : {CaptureMode::Loupe, CaptureMode::NoSelfCapture, CaptureMode::Smooth})
    modes_.OnToggle(m, [&, m] {
      applied.push_back(std::to_string(static_cast<int>(m)) + (modes_.On(m) ? " on" : " off"));
    });
  ASSERT_TRUE(Command(CaptureMode::Smooth).Trigger());
  EXPECT_EQ(Word(modes_), kSmooth);
  ASSERT_TRUE(Command(CaptureMode::NoSelfCapture).Trigger());
  EXPECT_EQ(Word(modes_), kSmooth | kNoSelf);
  ASSERT_TRUE(Command(CaptureMode::Smooth).Trigger());
  EXPECT_EQ(Word(modes_), kNoSelf);

  modes_.Set(CaptureMode::Fixed, true);
  ASSERT_TRUE(Command(CaptureMode::Loupe).Trigger());
  EXPECT_EQ(Word(modes_), kNoSelf | kLoupe);
  EXPECT_EQ(Marks(actions_), Word(modes_));
  kit::Action& loupe = Command(CaptureMode::Loupe);
  loupe.SetChecked(!loupe.Checked());  // as a key does
  ASSERT_TRUE(loupe.Execute());
  EXPECT_EQ(Word(modes_), kNoSelf);
  EXPECT_EQ(Marks(actions_), kNoSelf);
  EXPECT_EQ(applied, (std::vector<std::string>{"4 on", "3 on", "4 off", "2 on", "2 off"}));
}

// The real main window: its commands, the switch the settings page's Reset
// uses, the capture state its readers see and the state bits a watcher
// reads agree after every change.
class MainWindowModes : public wintest::MainWindowTestBase {
protected:
  void Expect(CaptureMode m, bool on) {
    EXPECT_EQ(app_.Modes().ModeOn(m), on);
    EXPECT_EQ(app_.Modes().On(m), on);
    EXPECT_EQ(app_.Actions().At(IndexOf(CommandOfMode(m))).Checked(), on);
    const auto bits = static_cast<unsigned>(SendMessageW(app_.Handle(), msg::kActivity, activity::kStateBits, 0));
    EXPECT_EQ((bits & activity::kStatePaused) != 0, app_.Modes().Paused());
    EXPECT_EQ((bits & activity::kStateFixed) != 0, app_.Modes().Fixed());
    EXPECT_EQ((bits & activity::kStateLoupe) != 0, app_.Modes().Loupe());
    // The frozen window tree is there exactly while paused.
    EXPECT_EQ(app_.Modes().WindowTree() != nullptr, app_.Modes().Paused());
  }
};

TEST_F(MainWindowModes, CommandsAndTheSwitchSetTheModesTheCaptureStateReads) {
  for (CaptureMode m : {CaptureMode::Pause, CaptureMode::Fixed, CaptureMode::Smooth, CaptureMode::Loupe}) {
    SCOPED_TRACE(static_cast<int>(m));
    kit::Action& command = app_.Actions().At(IndexOf(CommandOfMode(m)));
    ASSERT_TRUE(command.Trigger());
    wintest::PumpPending();
    Expect(m, true);
    app_.SwitchCaptureMode(m, false);
    wintest::PumpPending();
    Expect(m, false);
    app_.SwitchCaptureMode(m, false);  // so already: nothing
    Expect(m, false);
    app_.SwitchCaptureMode(m, true);
    wintest::PumpPending();
    Expect(m, true);
    app_.SwitchCaptureMode(m, false);
    wintest::PumpPending();
    Expect(m, false);
  }
}

}  // namespace
}  // namespace zorvik
