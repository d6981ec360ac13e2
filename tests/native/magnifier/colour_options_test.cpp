#include "magnifier/colour_options.h"

#include <gtest/gtest.h>

#include "commands/action_setup.h"

namespace zorvik {
namespace {

class ColourOptionsTest : public testing::Test {
protected:
  ColourOptionsTest() { PopulateActions(actions_); }
  kit::Action& Act(Cmd c) { return ActionOf(actions_, c); }

  kit::ActionList actions_;
};

constexpr Cmd kSampleCommands[] = {Cmd::Color_Sample1, Cmd::Color_Sample3, Cmd::Color_Sample5, Cmd::Color_Sample9};
constexpr Cmd kVisionCommands[] = {Cmd::Color_VisionNormal, Cmd::Color_VisionProtan, Cmd::Color_VisionDeutan,
                                   Cmd::Color_VisionTritan, Cmd::Color_VisionAchroma};

TEST_F(ColourOptionsTest, StartsAsTheCommandTableSays) {
  ColourOptions options(actions_);
  EXPECT_EQ(options.SampleSize(), 1);
  EXPECT_EQ(options.Vision(), VisionType::Normal);
  EXPECT_EQ(options.Simulator().Type(), VisionType::Normal);
  EXPECT_TRUE(Act(Cmd::Color_Sample1).Checked());
  EXPECT_TRUE(Act(Cmd::Color_VisionNormal).Checked());
}

// Running a command (as a menu item, button, key or gesture does) sets the
// option its row stands for (the row's tag), checks it alone in its group,
// and then tells the window.
TEST_F(ColourOptionsTest, TheCommandsSetTheOptionsAndTellOfIt) {
  ColourOptions options(actions_);
  int changes = 0;
  options.Bind([&] { ++changes; });
  for (Cmd c : kSampleCommands) {
    SCOPED_TRACE(CommandOf(c).name);
    ASSERT_TRUE(Act(c).Trigger());
    EXPECT_EQ(options.SampleSize(), CommandOf(c).tag);
    for (Cmd other : kSampleCommands) EXPECT_EQ(Act(other).Checked(), other == c);
  }
  for (Cmd c : kVisionCommands) {
    SCOPED_TRACE(CommandOf(c).name);
    ASSERT_TRUE(Act(c).Trigger());
    EXPECT_EQ(static_cast<int64_t>(options.Vision()), CommandOf(c).tag);
    EXPECT_EQ(options.Simulator().Type(), options.Vision());
    for (Cmd other : kVisionCommands) EXPECT_EQ(Act(other).Checked(), other == c);
  }
  EXPECT_EQ(changes, 9);
  // The sample stays as it was while the simulation changes.
  EXPECT_EQ(options.SampleSize(), 9);
  // Running the checked command again keeps the choice.
  ASSERT_TRUE(Act(Cmd::Color_VisionAchroma).Trigger());
  EXPECT_TRUE(Act(Cmd::Color_VisionAchroma).Checked());
  EXPECT_EQ(options.Vision(), VisionType::Achroma);
}

// Set as plain state (the settings file does so): the command's check
// shows it; what is no sample size or simulation gives the default.
TEST_F(ColourOptionsTest, SettingAnOptionChecksItsCommand) {
  ColourOptions options(actions_);
  int changes = 0;
  options.Bind([&] { ++changes; });
  options.SetSampleSize(5);
  EXPECT_EQ(options.SampleSize(), 5);
  EXPECT_TRUE(Act(Cmd::Color_Sample5).Checked());
  EXPECT_FALSE(Act(Cmd::Color_Sample1).Checked());
  options.SetVision(VisionType::Tritan);
  EXPECT_TRUE(Act(Cmd::Color_VisionTritan).Checked());
  EXPECT_EQ(options.Simulator().Simulate(0xFFFFFF), 0xFFFFFFu);
  EXPECT_NE(options.Simulator().Simulate(0xFF0000), 0xFF0000u);
  EXPECT_EQ(changes, 0);  // plain state: no handler runs

  for (int side : {0, 2, 4, 7, 11, -1}) {
    options.SetSampleSize(5);
    options.SetSampleSize(side);
    EXPECT_EQ(options.SampleSize(), 1) << side;
    EXPECT_TRUE(Act(Cmd::Color_Sample1).Checked()) << side;
  }
  options.SetVision(static_cast<VisionType>(9));
  EXPECT_EQ(options.Vision(), VisionType::Normal);
  EXPECT_TRUE(Act(Cmd::Color_VisionNormal).Checked());
}

}  // namespace
}  // namespace zorvik
