// The colour options of the capture as plain state: the side of the square
// whose mean colour is reported, and the colour-vision simulation of the
// view. The radio commands' checks show it: setting an option here checks
// its command, and running a command (from a menu, button, key or gesture)
// sets the option it stands for. The capture reads the state; the status row
// reads it through CaptureState. Platform-free.
#pragma once
#include <functional>

#include "inspection/colour_vision.h"
#include "kit/action.h"

namespace zorvik {

class ColourOptions {
public:
  // Starts in the command table's start states (1x1, normal vision).
  // `actions` is the main list as PopulateActions filled it.
  explicit ColourOptions(kit::ActionList& actions);
  ColourOptions(const ColourOptions&) = delete;
  ColourOptions& operator=(const ColourOptions&) = delete;

  // 1, 3, 5 or 9.
  int SampleSize() const { return sampleSize_; }
  VisionType Vision() const { return simulator_.Type(); }
  // The simulation of the current type, made once per change.
  const VisionSimulator& Simulator() const { return simulator_; }

  // A side that is not one of the sample sizes is taken as 1; then its
  // command is checked.
  void SetSampleSize(int side);
  void SetVision(VisionType type);

  // The sample and simulation commands' handlers: each sets its option,
  // then `changed` runs.
  void Bind(std::function<void()> changed);

private:
  kit::ActionList& actions_;
  int sampleSize_ = 1;
  VisionSimulator simulator_;
};

}  // namespace zorvik
