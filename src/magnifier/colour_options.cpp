/*
 * Keeps the sample size and the colour-vision simulation in step with their radio commands. The
 * constructor takes each command's start check from the command table. SetSampleSize and SetVision
 * change the state and check the matching command. Bind makes each command's handler call those
 * setters and then a shared change callback. The command arrays are indexed in the order of
 * kSampleSizes and VisionType, so one index picks both a command and its value.
 */
#include "magnifier/colour_options.h"

#include <cstddef>
#include <iterator>
#include <memory>
#include <utility>

#include "commands/action_setup.h"
#include "inspection/colour_sample.h"

namespace zorvik {
namespace {

// The commands in the order of kSampleSizes and of VisionType.
constexpr Cmd kSampleCommands[] = {Cmd::Color_Sample1, Cmd::Color_Sample3, Cmd::Color_Sample5, Cmd::Color_Sample9};
constexpr Cmd kVisionCommands[] = {Cmd::Color_VisionNormal, Cmd::Color_VisionProtan, Cmd::Color_VisionDeutan,
                                   Cmd::Color_VisionTritan, Cmd::Color_VisionAchroma};
// If a sample size or vision type is added without its command, the build fails here, so the index
// pairing cannot drift.
static_assert(std::size(kSampleCommands) == std::size(kSampleSizes), "one command per sample size");
static_assert(std::size(kVisionCommands) == kVisionTypeCount, "one command per simulation");

}  // namespace

ColourOptions::ColourOptions(kit::ActionList& actions) : actions_(actions) {
  // When several commands start checked, the later one wins; when none does, the member defaults
  // stay.
  for (size_t i = 0; i < std::size(kSampleCommands); ++i)
    if (CommandOf(kSampleCommands[i]).CheckedAtStart()) sampleSize_ = kSampleSizes[i];
  for (size_t i = 0; i < std::size(kVisionCommands); ++i)
    if (CommandOf(kVisionCommands[i]).CheckedAtStart()) simulator_ = VisionSimulator(static_cast<VisionType>(i));
}

void ColourOptions::SetSampleSize(int side) {
  size_t at = 0;
  // A side that is not in kSampleSizes leaves `at` at 0, the first entry. For example, side 4
  // gives kSampleSizes[0].
  for (size_t i = 0; i < std::size(kSampleSizes); ++i)
    if (kSampleSizes[i] == side) at = i;
  sampleSize_ = kSampleSizes[at];
  ActionOf(actions_, kSampleCommands[at]).SetChecked(true);
}

void ColourOptions::SetVision(VisionType type) {
  // The index into kVisionCommands is the type as VisionTypeFromByte reads its byte, not the raw
  // enum value.
  const size_t at = static_cast<size_t>(VisionTypeFromByte(static_cast<uint8_t>(type)));
  // The simulator is rebuilt only when the type really changes.
  if (simulator_.Type() != static_cast<VisionType>(at)) simulator_ = VisionSimulator(static_cast<VisionType>(at));
  ActionOf(actions_, kVisionCommands[at]).SetChecked(true);
}

void ColourOptions::Bind(std::function<void()> changed) {
  // All nine handlers capture one shared copy of the callback, so it is moved only once.
  auto shared = std::make_shared<std::function<void()>>(std::move(changed));
  for (size_t i = 0; i < std::size(kSampleCommands); ++i)
    ActionOf(actions_, kSampleCommands[i]).onExecute = [this, i, shared](kit::Action&) {
      SetSampleSize(kSampleSizes[i]);
      if (*shared) (*shared)();
    };
  for (size_t i = 0; i < std::size(kVisionCommands); ++i)
    ActionOf(actions_, kVisionCommands[i]).onExecute = [this, i, shared](kit::Action&) {
      SetVision(static_cast<VisionType>(i));
      if (*shared) (*shared)();
    };
}

}  // namespace zorvik
