#include "inspection/colour_vision.h"

#include "platform/language.h"

#include <algorithm>
#include <cmath>

namespace zorvik {

namespace {

// Severity 1.0, applied to linear sRGB as column vectors (rows r, g, b).
constexpr float kProtan[9] = {0.152286f, 1.052583f, -0.204868f, 0.114503f, 0.786281f,
                              0.099216f, -0.003882f, -0.048116f, 1.051998f};
constexpr float kDeutan[9] = {0.367322f, 0.860646f, -0.227968f, 0.280085f, 0.672501f,
                              0.047413f, -0.011820f, 0.042940f, 0.968881f};
constexpr float kTritan[9] = {1.255528f, -0.076749f, -0.178779f, -0.078411f, 0.930809f,
                              0.147602f, 0.004733f, 0.691367f, 0.303900f};
// Luminance of the linear values, in each row: the grey of the achromatic type.
constexpr float kAchroma[9] = {0.2126f, 0.7152f, 0.0722f, 0.2126f, 0.7152f, 0.0722f, 0.2126f, 0.7152f, 0.0722f};

double Decode(double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); }
double EncodeExact(double l) { return l <= 0.0031308 ? 12.92 * l : 1.055 * std::pow(l, 1 / 2.4) - 0.055; }

// Tables shared by every simulator: the linear value of each 8-bit channel,
// and the linear values at which the 8-bit encoding steps up (the encoded
// value reaches k + 0.5 out of 255), with a coarse index into them.
struct Tables {
  float linear[256];
  double steps[256];  // steps[k]: the least linear value that encodes to k + 1; steps[255] above 1
  uint8_t coarse[4097];  // the code of i / 4096, exact or one below
  Tables() {
    for (int c = 0; c < 256; ++c) linear[c] = static_cast<float>(Decode(c / 255.0));
    for (int k = 0; k < 255; ++k) steps[k] = Decode((k + 0.5) / 255.0);
    steps[255] = 2.0;
    int k = 0;
    for (int i = 0; i <= 4096; ++i) {
      const double l = i / 4096.0;
      while (k < 255 && l >= steps[k]) ++k;
      coarse[i] = static_cast<uint8_t>(k);
    }
  }
};
const Tables& T() {
  static const Tables t;
  return t;
}

}  // namespace

VisionType VisionTypeFromByte(uint8_t b) {
  return b < kVisionTypeCount ? static_cast<VisionType>(b) : VisionType::Normal;
}

const char* VisionShortName(VisionType t) {
  switch (t) {
    case VisionType::Protan:
      return UiText{"P型", "Protan"}.Text();
    case VisionType::Deutan:
      return UiText{"D型", "Deutan"}.Text();
    case VisionType::Tritan:
      return UiText{"T型", "Tritan"}.Text();
    case VisionType::Achroma:
      return UiText{"全色盲", "Achroma"}.Text();
    default:
      return "";
  }
}

uint8_t LinearToSrgb8(double linear) {
  const double l = std::clamp(linear, 0.0, 1.0);
  return static_cast<uint8_t>(std::min(255.0, std::floor(EncodeExact(l) * 255.0 + 0.5)));
}

VisionSimulator::VisionSimulator(VisionType type) : type_(type) {
  const float* m = nullptr;
  switch (type) {
    case VisionType::Protan:
      m = kProtan;
      break;
    case VisionType::Deutan:
      m = kDeutan;
      break;
    case VisionType::Tritan:
      m = kTritan;
      break;
    case VisionType::Achroma:
      m = kAchroma;
      break;
    default:
      break;
  }
  if (m) std::copy(m, m + 9, m_);
  T();  // the tables are made before the first pass
}

// The table's guess, put right by the step after it (the guess is at most
// one below, as the linear values between two table points are).
uint8_t FastLinearToSrgb8(float l) {
  const Tables& t = T();
  if (!(l > 0.0f)) return 0;
  if (l >= 1.0f) return 255;
  int k = t.coarse[static_cast<int>(l * 4096.0f)];
  const double d = l;
  while (k < 255 && d >= t.steps[k]) ++k;
  return static_cast<uint8_t>(k);
}

uint32_t VisionSimulator::Simulate(uint32_t rgb) const {
  if (type_ == VisionType::Normal) return rgb;
  const Tables& t = T();
  const float r = t.linear[(rgb >> 16) & 0xFF], g = t.linear[(rgb >> 8) & 0xFF], b = t.linear[rgb & 0xFF];
  const uint32_t R = FastLinearToSrgb8(m_[0] * r + m_[1] * g + m_[2] * b);
  const uint32_t G = FastLinearToSrgb8(m_[3] * r + m_[4] * g + m_[5] * b);
  const uint32_t B = FastLinearToSrgb8(m_[6] * r + m_[7] * g + m_[8] * b);
  return (rgb & 0xFF000000u) | (R << 16) | (G << 8) | B;
}

void VisionSimulator::SimulateBlock(uint32_t* pixels, int width, int height, int stride) const {
  if (type_ == VisionType::Normal || !pixels || width <= 0 || height <= 0) return;
  // Neighbouring pixels of a screen are often the same colour: one multiply
  // per run.
  uint32_t lastIn = 0, lastOut = Simulate(0);
  for (int y = 0; y < height; ++y) {
    uint32_t* row = pixels + static_cast<ptrdiff_t>(y) * stride;
    for (int x = 0; x < width; ++x) {
      const uint32_t in = row[x];
      if (in != lastIn) {
        lastIn = in;
        lastOut = Simulate(in);
      }
      row[x] = lastOut;
    }
  }
}

}  // namespace zorvik
