/*
 * Turns one snapshot's points into the position figures of the information lines: the point
 * relative to its monitor, the point relative to the client origin and the inclusive length from
 * the length origin. It also gives a coordinate divided by a monitor's scale as text, and the
 * scale in percent. Subtractions run in 64 bits and are saturated back into int.
 */
#include "inspection/position_info.h"

#include <cstdlib>
#include <limits>

namespace zorvik {
namespace {

// Clamps a 64-bit value into the int range, so the difference of two extreme ints gives INT_MAX or
// INT_MIN instead of wrapping.
int Saturate(int64_t v) {
  if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(v);
}

// Inclusive pixel count between a and b: 10 and 3 give 8, and equal points give 1.
int Span(int a, int b) { return Saturate(std::llabs(static_cast<int64_t>(a) - b) + 1); }

}  // namespace

MonitorPosition MonitorPositionOf(Pt point, const MonitorLayout& monitors) {
  MonitorPosition m;
  Pt rel;
  m.number = monitors.MonitorOfPoint(point, &rel);
  m.x = rel.x;
  m.y = rel.y;
  return m;
}

Pt ClientPosition(Pt inspected, Pt clientOrigin) {
  return Pt{Saturate(static_cast<int64_t>(inspected.x) - clientOrigin.x),
            Saturate(static_cast<int64_t>(inspected.y) - clientOrigin.y)};
}

// Same subtraction as ClientPosition: the inspected point minus the same point in client
// coordinates is the client origin.
Pt ClientOriginOf(Pt inspected, Pt clientPoint) { return ClientPosition(inspected, clientPoint); }

LengthSize LengthFrom(Pt inspected, Pt origin) {
  return LengthSize{Span(inspected.x, origin.x), Span(inspected.y, origin.y)};
}

Pt ClampLengthOrigin(Pt origin, int virtualWidth, int virtualHeight) {
  return Pt{Clamp(origin.x, 0, virtualWidth), Clamp(origin.y, 0, virtualHeight)};
}

PositionFigures PositionFiguresOf(const DisplayInfo& info, const MonitorLayout& monitors) {
  PositionFigures f;
  f.screen = Pt{info.InspectedX, info.InspectedY};
  f.monitor = MonitorPositionOf(f.screen, monitors);
  f.clientOrigin = Pt{info.ClientOriginX, info.ClientOriginY};
  f.client = ClientPosition(f.screen, f.clientOrigin);
  f.lengthOrigin = Pt{info.LengthOriginX, info.LengthOriginY};
  f.length = LengthFrom(f.screen, f.lengthOrigin);
  return f;
}

std::string LogicalCoordinateText(int pixels, int dpi) {
  if (dpi <= 0) dpi = 96;
  // Hundredths, exactly: pixels * 96 * 100 / dpi, half away from zero.
  const long long num = static_cast<long long>(pixels) * 9600, den = dpi;
  const bool negative = num < 0;
  const unsigned long long a = static_cast<unsigned long long>(negative ? -num : num);
  // Adding den before dividing by 2 * den rounds the magnitude half up, and the sign is put back
  // afterwards, which gives half away from zero. Example: pixels 151 at dpi 144 give num 1449600,
  // a / den about 10066.67, hundredths 10067 and the text "100.67".
  const unsigned long long hundredths = (2 * a + static_cast<unsigned long long>(den)) / (2 * static_cast<unsigned long long>(den));
  // Anything that rounds to zero, negative or not, prints as "0", so "-0" never appears.
  if (hundredths == 0) return "0";
  std::string out = (negative ? "-" : "") + std::to_string(hundredths / 100);
  const unsigned long long frac = hundredths % 100;
  if (frac != 0) {
    out += '.';
    out += static_cast<char>('0' + frac / 10);
    // The second decimal is written only when it is nonzero: 50 hundredths give "0.5", and 5 give
    // "0.05".
    if (frac % 10 != 0) out += static_cast<char>('0' + frac % 10);
  }
  return out;
}

int ScalePercent(int dpi) {
  if (dpi <= 0) dpi = 96;
  // (dpi * 200 + 96) / 192 is dpi * 100 / 96 plus one half, truncated: dpi 120 gives 24096 / 192,
  // which is 125.
  return static_cast<int>((static_cast<long long>(dpi) * 200 + 96) / 192);
}

}  // namespace zorvik
