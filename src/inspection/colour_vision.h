// How the view looks to people who see colours differently: each captured
// pixel made linear, multiplied by the simulation matrix of the deficiency
// (severity 1.0), clamped and encoded back; the achromatic type becomes the
// grey of its luminance. Pure arithmetic, no window system.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

namespace zorvik {

// In the order of the menu's items; the value is what the settings keep.
enum class VisionType : uint8_t { Normal = 0, Protan = 1, Deutan = 2, Tritan = 3, Achroma = 4 };
constexpr int kVisionTypeCount = 5;
// A stored byte as a type; anything unknown is Normal.
VisionType VisionTypeFromByte(uint8_t b);

// The short name the status row shows in the current language ("P型", "D型",
// "T型", "全色盲"; "Protan", "Deutan", "Tritan", "Achroma"; UTF-8);
// "" for Normal.
const char* VisionShortName(VisionType t);

// Everything a pass over many pixels needs, made once per type.
class VisionSimulator {
public:
  explicit VisionSimulator(VisionType type = VisionType::Normal);
  VisionType Type() const { return type_; }
  // One colour, 0xRRGGBB in, 0xRRGGBB out (the bits above 24 are kept).
  uint32_t Simulate(uint32_t rgb) const;
  // Every pixel of a row-major block of 0xRRGGBB values in place (the bits
  // above 24 are kept). Normal leaves them alone.
  void SimulateBlock(uint32_t* pixels, int width, int height, int stride) const;

private:
  VisionType type_;
  float m_[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
};

// The exact 8-bit encoding of a linear value in [0, 1] with the sRGB transfer
// function, rounded half away from zero (values outside are clamped).
uint8_t LinearToSrgb8(double linear);
// The same through tables, as the simulation encodes each pixel.
uint8_t FastLinearToSrgb8(float linear);

}  // namespace zorvik
