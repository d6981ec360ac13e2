/*
 * Renders command icons into caller-supplied ARGB pixel buffers. A command's icon is either a
 * character-grid picture from icon_art.h, whose keys are mapped through the palette, or is
 * composed here at run time. A composed icon is a mark, which is what an information item shows,
 * optionally narrowed to one component. The mark is drawn alone, on a clipboard, or with a pencil.
 * Canvas clips every write to its square buffer, and the drawing helpers, a five-row pixel font
 * and two colour-model conversions build the marks on it. Compile-time checks hold the pictures to
 * their size and palette and give each command at most one icon. Each entry point that draws first
 * fills the buffer with kClear.
 */
#include "commands/icons.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "commands/icon_art.h"

namespace zorvik {
namespace {

using namespace icon_art;  // the colours and the pictures

// Clamps each channel into 0..255 and packs the result as 0xAARRGGBB with alpha 0xFF. For example,
// Opaque(300, -5, 128) gives 0xFFFF0080. The colour ramps below rely on this clamping rather than
// bounding their own sums.
uint32_t Opaque(int r, int g, int b) {
  auto clamp = [](int v) { return static_cast<uint32_t>(std::clamp(v, 0, 255)); };
  return 0xFF000000u | (clamp(r) << 16) | (clamp(g) << 8) | clamp(b);
}

// ---------------------------------------------------------------------------
// Canvas and drawing primitives. Everything clips to the canvas.
// ---------------------------------------------------------------------------
struct Box {
  // Right() and Bottom() are inclusive, so Box{1, 1, 16, 16} covers columns and rows 1 to 16. A
  // zero or negative width or height makes Fill draw nothing.
  int x, y, w, h;
  int Right() const { return x + w - 1; }
  int Bottom() const { return y + h - 1; }
};

// Head builds its rows backwards from the tip, against this direction.
enum Dir { kUp, kDown, kLeft, kRight };

// Draws onto a square buffer that the caller owns, stored row by row; the canvas never allocates
// or frees it. Every primitive ends in Put, which drops coordinates outside the square, so shapes
// may overhang the edges.
class Canvas {
 public:
  // Clearing the whole buffer to kClear means pixels must hold at least size*size values, and any
  // earlier content is gone before drawing starts.
  Canvas(uint32_t* pixels, int size) : px_(pixels), size_(size) {
    std::fill(px_, px_ + size * size, kClear);
  }
  int Size() const { return size_; }

  void Put(int x, int y, uint32_t c) {
    if (x >= 0 && y >= 0 && x < size_ && y < size_) px_[y * size_ + x] = c;
  }
  void Fill(Box b, uint32_t c) {
    for (int y = b.y; y < b.y + b.h; ++y)
      for (int x = b.x; x < b.x + b.w; ++x) Put(x, y, c);
  }
  // The edges are inclusive lines, so a box one pixel wide or tall collapses to a single line.
  void Frame(Box b, uint32_t c) {
    HLine(b.x, b.Right(), b.y, c);
    HLine(b.x, b.Right(), b.Bottom(), c);
    VLine(b.x, b.y, b.Bottom(), c);
    VLine(b.Right(), b.y, b.Bottom(), c);
  }
  // Filled box with a one-pixel border.
  void Panel(Box b, uint32_t fill, uint32_t border) {
    Fill(b, fill);
    Frame(b, border);
  }
  void HLine(int x0, int x1, int y, uint32_t c) {
    // The endpoints may come in either order and both are drawn, so HLine(3, 9, y, c) sets seven
    // pixels.
    if (x0 > x1) std::swap(x0, x1);
    for (int x = x0; x <= x1; ++x) Put(x, y, c);
  }
  void VLine(int x, int y0, int y1, uint32_t c) {
    if (y0 > y1) std::swap(y0, y1);
    for (int y = y0; y <= y1; ++y) Put(x, y, c);
  }
  // Integer Bresenham line for any slope, including both endpoints. err tracks dx + dy with dy
  // kept negative, and each step moves in x, in y, or both. From (0,0) to (3,1): dx is 3, dy is -1
  // and err starts at 2, which gives the pixels (0,0), (1,0), (2,1), (3,1).
  void Line(int x0, int y0, int x1, int y1, uint32_t c) {
    int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
      Put(x0, y0, c);
      if (x0 == x1 && y0 == y1) break;
      int e2 = 2 * err;
      if (e2 >= dy) {
        err += dy;
        x0 += sx;
      }
      if (e2 <= dx) {
        err += dx;
        y0 += sy;
      }
    }
  }
  // Two-pixel-wide line (the second pass one pixel to the right).
  void ThickLine(int x0, int y0, int x1, int y1, uint32_t c) {
    // A steep stroke comes out two pixels wide, but a horizontal one only gains a single pixel at
    // its right end.
    Line(x0, y0, x1, y1, c);
    Line(x0 + 1, y0, x1 + 1, y1, c);
  }
  // Pixels whose centre lies within r of (cx, cy); centres are at integer
  // coordinates, so a half-integer centre gives an even diameter.
  void Disc(double cx, double cy, double r, uint32_t c) {
    ForDisc(cx, cy, r, [&](int x, int y) { Put(x, y, c); });
  }
  // Pixels at a distance in (r - t, r].
  void Ring(double cx, double cy, double r, double t, uint32_t c) {
    ForDisc(cx, cy, r, [&](int x, int y) {
      double dx = x - cx, dy = y - cy;
      if (dx * dx + dy * dy > (r - t) * (r - t)) Put(x, y, c);
    });
  }
  // Solid arrow head with its tip at (x, y): `len` pixels deep, 2*len-1 wide.
  void Head(int x, int y, Dir d, int len, uint32_t c) {
    // Row k is a perpendicular segment 2k+1 long, set k pixels back from the tip. A kRight head
    // with len 3 therefore fills columns x, x-1 and x-2 with heights 1, 3 and 5.
    for (int k = 0; k < len; ++k) {
      switch (d) {
        case kRight: VLine(x - k, y - k, y + k, c); break;
        case kLeft: VLine(x + k, y - k, y + k, c); break;
        case kDown: HLine(x - k, x + k, y - k, c); break;
        case kUp: HLine(x - k, x + k, y + k, c); break;
      }
    }
  }
  // Axis-aligned arrow from (x0, y0) to the tip (x1, y1).
  void Arrow(int x0, int y0, int x1, int y1, int head, uint32_t c) {
    Line(x0, y0, x1, y1, c);
    // The head direction comes from comparing the endpoints, and x takes precedence. A diagonal
    // arrow gets its horizontal direction, and a zero-length arrow points up.
    Dir d = x1 > x0 ? kRight : x1 < x0 ? kLeft : y1 > y0 ? kDown : kUp;
    Head(x1, y1, d, head, c);
  }
  // Axis-aligned arrow with heads at both ends.
  void DoubleArrow(int x0, int y0, int x1, int y1, int head, uint32_t c) {
    Arrow(x0, y0, x1, y1, head, c);
    // This call redraws the shaft and only adds the head at the start point.
    Arrow(x1, y1, x0, y0, head, c);
  }
 private:
  // Calls f for each pixel in the bounding square whose squared distance from the centre is at
  // most r*r + 0.25. With centre (2.5, 2.5) and r 1.3 the limit is 1.94. The four pixels at
  // offsets ±0.5 (0.5) qualify, and those at offsets 1.5 and 0.5 (2.5) do not.
  template <typename F>
  void ForDisc(double cx, double cy, double r, F f) {
    for (int y = static_cast<int>(std::floor(cy - r)); y <= static_cast<int>(std::ceil(cy + r));
         ++y)
      for (int x = static_cast<int>(std::floor(cx - r)); x <= static_cast<int>(std::ceil(cx + r));
           ++x) {
        double dx = x - cx, dy = y - cy;
        if (dx * dx + dy * dy <= r * r + 0.25) f(x, y);
      }
  }

  // Not owned, so it must outlive the Canvas.
  uint32_t* px_;
  int size_;
};

// ---------------------------------------------------------------------------
// Tiny pixel font: 5 rows, mostly 3 columns wide.
// ---------------------------------------------------------------------------
struct Glyph {
  char ch;
  // The column count of each row, which is also the advance before the one-column gap.
  int width;
  const char* rows;  // 5 rows of `width` characters, 'X' = ink
};

// clang-format off
const Glyph kGlyphs[] = {
    {'0', 3, "XXX" "X.X" "X.X" "X.X" "XXX"},
    {'1', 3, ".X." "XX." ".X." ".X." "XXX"},
    {'2', 3, "XXX" "..X" "XXX" "X.." "XXX"},
    {'3', 3, "XXX" "..X" ".XX" "..X" "XXX"},
    {'A', 3, ".X." "X.X" "XXX" "X.X" "X.X"},
    {'B', 3, "XX." "X.X" "XX." "X.X" "XX."},
    {'C', 3, ".XX" "X.." "X.." "X.." ".XX"},
    {'D', 3, "XX." "X.X" "X.X" "X.X" "XX."},
    {'E', 3, "XXX" "X.." "XX." "X.." "XXX"},
    {'G', 3, ".XX" "X.." "X.X" "X.X" ".XX"},
    {'H', 3, "X.X" "X.X" "XXX" "X.X" "X.X"},
    {'I', 3, "XXX" ".X." ".X." ".X." "XXX"},
    {'i', 1, "X" "X" "X" "X" "X"},  // narrow capital I
    {'K', 3, "X.X" "X.X" "XX." "X.X" "X.X"},
    {'L', 3, "X.." "X.." "X.." "X.." "XXX"},
    {'M', 5, "X...X" "XX.XX" "X.X.X" "X...X" "X...X"},
    {'N', 3, "XX." "X.X" "X.X" "X.X" "X.X"},
    {'O', 3, ".X." "X.X" "X.X" "X.X" ".X."},
    {'P', 3, "XX." "X.X" "XX." "X.." "X.."},
    {'R', 3, "XX." "X.X" "XX." "X.X" "X.X"},
    {'S', 3, ".XX" "X.." ".X." "..X" "XX."},
    {'T', 3, "XXX" ".X." ".X." ".X." ".X."},
    {'U', 3, "X.X" "X.X" "X.X" "X.X" "XXX"},
    {'V', 3, "X.X" "X.X" "X.X" "X.X" ".X."},
    {'W', 5, "X...X" "X...X" "X.X.X" "XX.XX" "X...X"},
    {'X', 3, "X.X" "X.X" ".X." "X.X" "X.X"},
    {'x', 3, "..." "..." "X.X" ".X." "X.X"},
    {'#', 5, ".X.X." "XXXXX" ".X.X." "XXXXX" ".X.X."},
    {'.', 1, "." "." "." "." "X"},
};
// clang-format on

const Glyph* FindGlyph(char ch) {
  // A linear, case-sensitive search: 'i' and 'x' are separate lowercase entries. A character
  // without an entry gives nullptr, which callers treat as a blank three columns wide.
  for (const Glyph& g : kGlyphs)
    if (g.ch == ch) return &g;
  return nullptr;
}

// Sums each glyph's width, using 3 for characters without one, plus a one-column gap after every
// character but the last, then scales the total. "ID" is 3 + 1 + 3 = 7, or 14 at scale 2, and
// "PiD" with the narrow i is 9.
int TextWidth(const char* s, int scale = 1) {
  int w = 0;
  for (const char* p = s; *p; ++p) {
    const Glyph* g = FindGlyph(*p);
    w += (g ? g->width : 3) + (p[1] ? 1 : 0);
  }
  return w * scale;
}

// Draws from the top-left corner (x, y), with each ink cell a scale-by-scale square. The pen
// advances (width + 1) * scale per character, so an unknown character leaves a gap. Every glyph is
// five cells tall.
void Text(Canvas& c, int x, int y, const char* s, uint32_t color, int scale = 1) {
  for (const char* p = s; *p; ++p) {
    const Glyph* g = FindGlyph(*p);
    int w = g ? g->width : 3;
    if (g)
      for (int r = 0; r < 5; ++r)
        for (int i = 0; i < w; ++i)
          if (g->rows[r * w + i] == 'X')
            c.Fill({x + i * scale, y + r * scale, scale, scale}, color);
    x += (w + 1) * scale;
  }
}

// Text centred in a box, doubled when it fits.
void TextIn(Canvas& c, Box b, const char* s, uint32_t color, int maxScale = 2) {
  // Steps the scale down from maxScale until the text fits in both directions, stopping at 1 even
  // if it still overflows. Centring uses integer halves and may start outside the box, which Put
  // clips. "H" in the body {1, 4, 16, 12} fits at scale 2 (6 by 10) and lands at (6, 5).
  int scale = maxScale;
  while (scale > 1 && (TextWidth(s, scale) > b.w || 5 * scale > b.h)) --scale;
  int w = TextWidth(s, scale);
  Text(c, b.x + (b.w - w) / 2, b.y + (b.h - 5 * scale) / 2, s, color, scale);
}

// ---------------------------------------------------------------------------
// Colour helpers for the colour-model marks.
// ---------------------------------------------------------------------------
uint32_t FromHsv(double h, double s, double v) {
  // The hue is taken modulo 1 and spread over six sectors, so h 1.0 falls in sector 0 like 0. In
  // each sector one channel is v, one is p = v(1 - s), and the third rises (t) or falls (q) with
  // the fraction f. FromHsv(0.5, 1, 1) has h 3, i 3 and f 0, giving r 0, g 1, b 1: cyan,
  // 0xFF00FFFF.
  h = std::fmod(h, 1.0) * 6.0;
  int i = static_cast<int>(h);
  double f = h - i, p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
  double r, g, b;
  switch (i) {
    case 0:
      r = v;
      g = t;
      b = p;
      break;
    case 1:
      r = q;
      g = v;
      b = p;
      break;
    case 2:
      r = p;
      g = v;
      b = t;
      break;
    case 3:
      r = p;
      g = q;
      b = v;
      break;
    case 4:
      r = t;
      g = p;
      b = v;
      break;
    default:
      r = v;
      g = p;
      b = q;
      break;
  }
  // Adding 0.5 before truncating rounds each non-negative channel to the nearest whole value.
  return Opaque(static_cast<int>(r * 255 + 0.5), static_cast<int>(g * 255 + 0.5),
                static_cast<int>(b * 255 + 0.5));
}

uint32_t FromHls(double h, double l, double s) {
  // Via HSV: v = l + s*min(l, 1-l), sv = v ? 2(1 - l/v) : 0.
  double v = l + s * std::min(l, 1 - l);
  // l 0 gives v 0, and sv is then set to 0 instead of dividing by zero, which yields black. With l
  // 0.5 and s 1, both v and sv are 1, the fully saturated hue.
  double sv = v > 0 ? 2 * (1 - l / v) : 0;
  return FromHsv(h, sv, v);
}

// ---------------------------------------------------------------------------
// Pictures the composed icons are made of.
// ---------------------------------------------------------------------------

// Window outline: border, title bar of `title` rows, white body.
// Returns the body box.
Box WindowFrame(Canvas& c, Box b, int title, uint32_t body = kWhite) {
  // The border is kInk, and the title bar fills the rows just under the top border. For {0, 1, 18,
  // 16} with title 2, the bar covers rows 2 and 3 and the returned body is {1, 4, 16, 12}.
  c.Panel(b, body, kInk);
  c.Fill({b.x + 1, b.y + 1, b.w - 2, title}, kBlue);
  // The bar gets a single white dot near its right end only when both the bar and the box are
  // large enough.
  if (title >= 2 && b.w >= 10) c.Put(b.Right() - 2, b.y + 1 + (title - 1) / 2, kWhite);
  return {b.x + 1, b.y + 1 + title, b.w - 2, b.h - 2 - title};
}

// Clipboard with its clip on top.
void Clipboard(Canvas& c, Box b) {
  // The white sheet is inset two pixels at the sides and top and runs down to the bottom border.
  // The clip starts one row above the board and is three rows tall, so it straddles the top edge.
  // For {0, 1, 13, 17} the clip is {3, 0, 6, 3}.
  c.Panel(b, kBrown, kDarkBrown);
  c.Fill({b.x + 2, b.y + 2, b.w - 4, b.h - 3}, kWhite);
  int cw = std::max(3, b.w / 2);
  int cx = b.x + (b.w - cw) / 2;
  c.Panel({cx, b.y - 1, cw, 3}, kLight, kInk);
}

// Pencil lying diagonally with its tip at (tx, ty), pointing down-left.
void Pencil(Canvas& c, int tx, int ty, int length) {
  // Body: three diagonals.
  for (int k = 2; k < length; ++k) {
    // Step k of the body is a 2x2 block at (tx+k, ty-k) in a yellow and orange checker, with ink
    // one pixel further right and one further up as its outline. Steps start at 2, leaving the
    // first step for the point.
    c.Put(tx + k, ty - k, kYellow);
    c.Put(tx + k + 1, ty - k, kOrange);
    c.Put(tx + k, ty - k - 1, kOrange);
    c.Put(tx + k + 1, ty - k - 1, kYellow);
    c.Put(tx + k + 2, ty - k, kInk);
    c.Put(tx + k, ty - k - 2, kInk);
  }
  // Eraser.
  int e = length;
  // The eraser continues the same diagonal for two pink steps, and the two puts after the loop
  // close its end in ink.
  for (int k = e; k < e + 2; ++k) {
    c.Put(tx + k, ty - k, kPink);
    c.Put(tx + k + 1, ty - k, kPink);
    c.Put(tx + k, ty - k - 1, kPink);
    c.Put(tx + k + 1, ty - k - 1, kPink);
    c.Put(tx + k + 2, ty - k, kInk);
    c.Put(tx + k, ty - k - 2, kInk);
  }
  c.Put(tx + e + 2, ty - e - 1, kInk);
  c.Put(tx + e + 1, ty - e - 2, kInk);
  // Wooden point and lead.
  c.Put(tx + 1, ty - 1, kTan);
  // The tan cone covers the first diagonal step, with ink on its outer sides. The lead is the ink
  // pixel at (tx, ty) together with its right and upper neighbours.
  c.Put(tx + 2, ty - 1, kTan);
  c.Put(tx + 1, ty - 2, kTan);
  c.Put(tx + 3, ty - 1, kInk);
  c.Put(tx + 1, ty - 3, kInk);
  c.Put(tx, ty, kInk);
  c.Put(tx + 1, ty, kInk);
  c.Put(tx, ty - 1, kInk);
}

// Cog, 11x11 (or 9x9 when small) with its top-left corner at (x, y).

// Small picture: sky, sun and a hill.
void Landscape(Canvas& c, Box b) {
  c.Fill(b, kSky);
  // A disc of radius 1.3 around a half-integer centre sets a 2x2 block, placed two pixels in from
  // the top and right edges.
  c.Disc(b.Right() - 2.5, b.y + 2.5, 1.3, kYellow);
  for (int x = b.x; x <= b.Right(); ++x) {
    double t = (x - b.x) / static_cast<double>(b.w);
    // The hill's top sinks with distance from 40% of the width. For the box {6, 8, 10, 8}, column
    // 6 (t 0) tops out at row 14, and column 10 (t 0.4) at row 11.
    int top = b.y + b.h / 2 + static_cast<int>(std::lround(std::fabs(t - 0.4) * b.h * 0.8)) - 1;
    // Clamping the top to the bottom row keeps at least one green pixel in every column.
    c.VLine(x, std::min(top, b.Bottom()), b.Bottom(), kGreen);
  }
}


// ---------------------------------------------------------------------------
// Item marks: what an information line shows. The same mark identifies the
// line's toggle, its copy item and its write item.
// ---------------------------------------------------------------------------
enum MarkKind : uint8_t {
  // colour
  kMarkRgb,
  kMarkHtml,
  kMarkColorref,
  kMarkHsv,
  kMarkHls,
  kMarkHlsWin,
  kMarkOkLch,
  kMarkLab,
  kMarkContrast,
  kMarkP3,
  // position (letter of the coordinate system)
  kMarkPosScreen,
  kMarkPosMonitor,
  kMarkPosClient,
  kMarkPosLength,
  kMarkPosLogical,
  // window (drawn as a window frame)
  kMarkHandle,
  kMarkClass,
  kMarkText,
  kMarkWinSize,
  kMarkClientSize,
  kMarkRect,
  kMarkCtrlId,
  kMarkStyle,
  kMarkStyleEx,
  kMarkStyleVerbose,
  kMarkEnabled,
  kMarkParent,
  kMarkPid,
  kMarkExe,
  kMarkVersion,
  kMarkAccName,
  kMarkAccRole,
  kMarkAccValue,
  kMarkAccState,
  kMarkAccRect,
  kMarkFramework,
  // other copy/write items
  kMarkPicture,
  kMarkAllText,
  kMarkClipText,
  kMarkEmptyText,
};

// Relies on the enumerator order: every window mark, kMarkStyleVerbose included, lies between
// kMarkHandle and kMarkFramework. A new window mark declared outside that run would get a badge
// instead of a frame.
bool IsWindowMark(MarkKind k) { return k >= kMarkHandle && k <= kMarkFramework; }

// Parts: 0 = the whole item, else a component:
// colour: index of the letter + 1 (R G B / H S V / H L S);
// position: 1 = x (width), 2 = y (height);
// window size and rectangle: 1 left, 2 top, 3 width or right, 4 height or bottom.
struct Mark {
  MarkKind kind;
  // The numbering follows letter order, so HLS saturation is 3 and lightness is 2.
  uint8_t part;
};

void ColorLetters(Canvas& c, int x, int y, const char* letters, int part, const uint32_t* colors) {
  // Letters sit four columns apart, a three-wide glyph plus its gap, so three letters span the 11
  // columns the marks centre on. colors needs one entry per letter. Part 0 colours every letter;
  // otherwise only letter part - 1 keeps its colour and the rest turn kLight.
  for (int i = 0; letters[i]; ++i) {
    char s[2] = {letters[i], 0};
    uint32_t col = part == 0 || part == i + 1 ? colors[i] : kLight;
    Text(c, x + 4 * i, y, s, col);
  }
}

void DrawRgbMark(Canvas& c, Box b, int part) {
  const uint32_t colors[] = {kRed, kGreen, kRgbBlue};
  // The letters take the top five rows, one blank row follows, and the bars fill from b.y + 6 down
  // to the bottom. In the large box {1, 1, 16, 16}, x is 3, fh is 10, and the bars are 10, 6 and 8
  // high, aligned at the bottom.
  int x = b.x + (b.w - 11) / 2;
  ColorLetters(c, x, b.y, "RGB", part, colors);
  int fy = b.y + 6, fh = b.Bottom() - fy + 1;
  const double heights[] = {1.0, 0.6, 0.8};
  for (int i = 0; i < 3; ++i) {
    // The one-pixel minimum keeps each bar visible even in a tiny field.
    int h = std::max(1, static_cast<int>(std::lround(fh * heights[i])));
    uint32_t col = part == 0 || part == i + 1 ? colors[i] : kLight;
    c.Fill({x + 4 * i, b.Bottom() - h + 1, 3, h}, col);
  }
}

// HSV, HLS or HLS-Windows letters over a small colour field; a component
// shows the ramp of that component alone.
void DrawModelMark(Canvas& c, Box b, MarkKind kind, int part) {
  // HLS-Windows takes the HLS letters and ramps; it differs only in colouring the letters blue and
  // framing the field.
  bool hsv = kind == kMarkHsv;
  const uint32_t ink[] = {kInk, kInk, kInk};
  const uint32_t winInk[] = {kBlue, kBlue, kBlue};
  int x = b.x + (b.w - 11) / 2;
  ColorLetters(c, x, b.y, hsv ? "HSV" : "HLS", part, kind == kMarkHlsWin ? winInk : ink);
  // The field is 11 wide and b.h - 6 tall, one blank row below the letters.
  Box f{x, b.y + 6, 11, b.Bottom() - b.y - 5};
  // With room, the field gets a blue outline plus a blue top row like a title bar; in a small box
  // it gets only a line above. Either way the field then gives up its top row.
  if (kind == kMarkHlsWin) {
    // The Windows scale: the field sits in a small window.
    if (b.h >= 14) {
      c.Frame({f.x - 1, f.y - 1, f.w + 2, f.h + 2}, kBlue);
      c.HLine(f.x, f.Right(), f.y, kBlue);
    } else {
      c.HLine(f.x, f.Right(), f.y - 1, kBlue);
    }
    f = {f.x, f.y + 1, f.w, f.h - 1};
  }
  for (int yy = 0; yy < f.h; ++yy)
    for (int xx = 0; xx < f.w; ++xx) {
      // u runs from 0 to 1 across the 11 columns. v runs from 0 to 1 downwards and stays 0 for a
      // one-row field, which avoids dividing by zero.
      double u = xx / static_cast<double>(f.w - 1);
      double v = f.h > 1 ? yy / static_cast<double>(f.h - 1) : 0;
      uint32_t col;
      if (part == 1) {
        // The hue stops at 0.9 because hue 1.0 would give the same colour as the left end.
        col = FromHsv(u * 0.9, 1, 1);  // hue
      } else if (hsv && part == 2) {
        col = FromHsv(0, u, 1);  // saturation
      } else if (hsv && part == 3) {
        col = FromHsv(0, 1, u);  // value
      } else if (!hsv && part == 2) {
        // A red lightness ramp: black at the left, pure red at l 0.5 in the middle, white at the
        // right.
        col = FromHls(0, u, 1);  // lightness
      } else if (!hsv && part == 3) {
        // A saturation ramp at l 0.5, running from grey to red.
        col = FromHls(0, 0.5, u);  // saturation
      } else if (hsv) {
        // For the whole item, all hues run across and the value falls to 0.25 at the bottom. The
        // HLS branch below instead takes lightness from 0.85 down to 0.15.
        col = FromHsv(u * 0.9, 1, 1 - 0.75 * v);
      } else {
        col = FromHls(u * 0.9, 0.85 - 0.7 * v, 1);
      }
      c.Put(f.x + xx, f.y + yy, col);
    }
}

// The five-wide '#' reaches scale 3 (15 by 15) in the large 16 by 16 box. A small badge's 12 by 10
// interior drops it to scale 2.
void DrawHtmlMark(Canvas& c, Box b) { TextIn(c, b, "#", kInk, 3); }

// "OK" over a hue band whose chroma fades downwards (lightness, chroma, hue).
void DrawOkLchMark(Canvas& c, Box b) {
  // "OK" is 7 columns wide, so starting at x + 2 centres it over the 11-wide field. The field is
  // an HLS ramp at lightness 0.6, with hue across and saturation falling from 1 to 0.2 downwards.
  int x = b.x + (b.w - 11) / 2;
  Text(c, x + 2, b.y, "OK", kInk);
  Box f{x, b.y + 6, 11, b.Bottom() - b.y - 5};
  for (int yy = 0; yy < f.h; ++yy)
    for (int xx = 0; xx < f.w; ++xx) {
      double u = xx / static_cast<double>(f.w - 1);
      double v = f.h > 1 ? yy / static_cast<double>(f.h - 1) : 0;
      c.Put(f.x + xx, f.y + yy, FromHls(u * 0.9, 0.6, 1 - 0.8 * v));
    }
}

// "LAB" over the a axis (green to red, left to right) and the b axis
// (yellow to blue, top to bottom).
void DrawLabMark(Canvas& c, Box b) {
  // Only L is drawn in ink; A and B take the colours of their axes.
  const uint32_t ink[] = {kInk, kRed, kRgbBlue};
  int x = b.x + (b.w - 11) / 2;
  ColorLetters(c, x, b.y, "LAB", 0, ink);
  Box f{x, b.y + 6, 11, b.Bottom() - b.y - 5};
  for (int yy = 0; yy < f.h; ++yy)
    for (int xx = 0; xx < f.w; ++xx) {
      // a runs from -1 to 1 across, and bb from 1 to -1 downwards. The channels are truncated,
      // then clamped by Opaque. The top-left pixel gives 100, 300 (clamped to 255) and 50, a
      // yellow-green; the bottom-right gives 200, 0 and 250.
      double a = 2 * xx / static_cast<double>(f.w - 1) - 1;
      double bb = f.h > 1 ? 1 - 2 * yy / static_cast<double>(f.h - 1) : 0;
      c.Put(f.x + xx, f.y + yy,
            Opaque(static_cast<int>(150 + 100 * a + 50 * bb), static_cast<int>(150 - 100 * a + 50 * bb),
                   static_cast<int>(150 - 100 * bb)));
    }
}

// A light letter on dark beside a dark letter on light.
void DrawContrastMark(Canvas& c, Box b) {
  // An odd width gives the extra column to the light half. The frame goes on after both fills so
  // it borders them, and the letter boxes keep clear of it. In the large box, the dark half is {1,
  // 1, 8, 16} and its A fits at scale 2.
  int half = b.w / 2;
  Box dark{b.x, b.y, half, b.h}, light{b.x + half, b.y, b.w - half, b.h};
  c.Fill(dark, kInk);
  c.Fill(light, kWhite);
  c.Frame(b, kDark);
  TextIn(c, {dark.x + 1, dark.y + 1, dark.w - 1, dark.h - 2}, "A", kWhite);
  TextIn(c, {light.x, light.y + 1, light.w - 1, light.h - 2}, "A", kInk);
}

// "P3" over the triangle of a wide gamut: green at the apex, red and blue
// towards the base's ends, mixed at full strength between them.
void DrawP3Mark(Canvas& c, Box b) {
  int x = b.x + (b.w - 11) / 2;
  // "P3" is 7 columns, so starting at x + 2 centres it over the field.
  Text(c, x + 2, b.y, "P3", kInk);
  Box f{x, b.y + 6, 11, b.Bottom() - b.y - 5};
  for (int yy = 0; yy < f.h; ++yy)
    for (int xx = 0; xx < f.w; ++xx) {
      const double u = xx / static_cast<double>(f.w - 1);
      // Never quite the base, so that no pixel is the mask's magenta.
      const double v = (yy + 1) / static_cast<double>(f.h + 1);
      // Row v is v wide and centred, so the apex is at the top and the lowest row nearly spans the
      // field. The 1e-9 slack keeps pixels that lie exactly on an edge.
      const double left = 0.5 - v / 2;
      if (u < left - 1e-9 || u > 1 - left + 1e-9) continue;
      const double t = (u - left) / v;  // 0 at the left edge, 1 at the right
      // Going down, green falls while red and blue rise, red towards the right and blue towards
      // the left. Dividing by the largest channel lifts it to 255. v stays strictly between 0 and
      // 1, so neither v nor top is ever zero. At v 0.5 and t 0.5, the values 0.25, 0.5, 0.25
      // become 128, 255, 128.
      const double r = v * t, g = 1 - v, bl = v * (1 - t);
      const double top = std::max({r, g, bl});
      c.Put(f.x + xx, f.y + yy,
            Opaque(static_cast<int>(std::lround(255 * r / top)), static_cast<int>(std::lround(255 * g / top)),
                   static_cast<int>(std::lround(255 * bl / top))));
    }
}

// "0x" over the three channel bars in COLORREF order (blue, green, red).
void DrawColorrefMark(Canvas& c, Box b) {
  int x = b.x + (b.w - 11) / 2;
  Text(c, x + 2, b.y, "0x", kInk);
  // Every bar runs the full field height from b.y + 6, and this mark takes no component.
  const uint32_t colors[] = {kRgbBlue, kGreen, kRed};
  int fy = b.y + 6;
  for (int i = 0; i < 3; ++i) c.Fill({x + 4 * i, fy, 3, b.Bottom() - fy + 1}, colors[i]);
}

// Coordinate-system letter with a crosshair; the x / y components show
// their axis in red with arrow heads. Length shows dimension lines instead
// (both for the whole item, one for a component).
void DrawPosMark(Canvas& c, Box b, MarkKind kind, int part) {
  // Any kind not named here, kMarkPosLength included, gets "L".
  const char* letter = kind == kMarkPosScreen    ? "S"
                       : kind == kMarkPosMonitor ? "M"
                       : kind == kMarkPosClient  ? "C"
                       : kind == kMarkPosLogical ? "D"  // device-independent pixels
                                                 : "L";
  // Boxes at least 14 tall draw the letter at scale 2, one pixel in, and use larger arrow heads.
  // Smaller boxes draw the letter at scale 1 in the corner.
  const bool large = b.h >= 14;
  Text(c, b.x + (large ? 1 : 0), b.y + (large ? 1 : 0), letter, kInk, large ? 2 : 1);
  const int head = large ? 3 : 2;
  if (kind == kMarkPosLength) {
    // Length draws a horizontal dimension line along the second-to-last row and a vertical one
    // along the second-to-last column, each ending before the other's corner. The whole item draws
    // both in blue; a component draws only its own line, in red.
    int hy = b.Bottom() - 1, hx1 = b.Right() - (large ? 4 : 3);
    int vx = b.Right() - 1, vy1 = b.Bottom() - (large ? 4 : 3);
    if (part != 2) {
      uint32_t col = part == 1 ? kRed : kBlue;
      if (large)
        c.DoubleArrow(b.x + 1, hy, hx1 - 1, hy, head, col);
      else
        c.HLine(b.x, hx1, hy, col);
      // The end ticks are head pixels tall and reach one row below the line.
      c.VLine(b.x, hy - head + 1, hy + 1, col);
      c.VLine(hx1, hy - head + 1, hy + 1, col);
    }
    if (part != 1) {
      uint32_t col = part == 2 ? kRed : kBlue;
      if (large)
        c.DoubleArrow(vx, b.y + 1, vx, vy1 - 1, head, col);
      else
        c.VLine(vx, b.y, vy1, col);
      c.HLine(vx - head + 1, vx + 1, b.y, col);
      c.HLine(vx - head + 1, vx + 1, vy1, col);
    }
    return;
  }
  // The crosshair centre is (x + 11, y + 11) when large and (x + 7, y + 6) when small, clear of
  // the letter. Each arm stops two pixels short of the centre. In the large form the left and
  // upper arms start six pixels out; all other arms run to the box edges.
  const int cx = b.x + (large ? 11 : 7), cy = b.y + (large ? 11 : 6);
  const int left = large ? cx - 6 : b.x, top = large ? cy - 6 : b.y;
  // The axis named by the part turns red and the other fades to kLight; part 0 keeps both in ink.
  uint32_t h = part == 2 ? kLight : part == 1 ? kRed : kInk;
  uint32_t v = part == 1 ? kLight : part == 2 ? kRed : kInk;
  c.HLine(left, cx - 2, cy, h);
  c.HLine(cx + 2, b.Right(), cy, h);
  c.VLine(cx, top, cy - 2, v);
  c.VLine(cx, cy + 2, b.Bottom(), v);
  if (large) c.Ring(cx, cy, 3.2, 1.2, kDark);
  c.Put(cx, cy, kRed);
  // Heads sit at both far ends of the highlighted axis and point outwards.
  if (part == 1) {
    c.Head(left, cy, kLeft, head, kRed);
    c.Head(b.Right(), cy, kRight, head, kRed);
  }
  if (part == 2) {
    c.Head(cx, top, kUp, head, kRed);
    c.Head(cx, b.Bottom(), kDown, head, kRed);
  }
}

// Content of the window marks, inside the frame's body `in`.
void DrawWindowMarkBody(Canvas& c, Box frame, Box in, MarkKind kind, int part) {
  // frame is the window's outer box and in is its body. Only the left and top size components draw
  // on frame.
  switch (kind) {
    case kMarkHandle: TextIn(c, in, "H", kInk); break;
    case kMarkClass: TextIn(c, in, "C", kInk); break;
    case kMarkText: TextIn(c, in, "T", kInk); break;
    case kMarkCtrlId: TextIn(c, in, "ID", kInk); break;
    case kMarkStyle: TextIn(c, in, "WS", kInk); break;
    case kMarkStyleEx: TextIn(c, in, "EX", kInk); break;
    case kMarkPid: TextIn(c, in, "PiD", kInk); break;
    case kMarkExe: TextIn(c, in, "EXE", kInk, 1); break;
    case kMarkVersion: TextIn(c, in, "1.2", kInk); break;
    case kMarkAccName:
    case kMarkAccRole:
    case kMarkAccValue:
    case kMarkAccState:
    case kMarkAccRect: {
      // The element inside the window: a dotted blue box holding the letter
      // of what is told of it, or, for its rectangle, red corners round it.
      Box e{in.x + 1, in.y + 1, in.w - 2, in.h - 2};
      // A dot is set where x + y is even, so the dots alternate along each edge. The top and
      // bottom rows include the corners, and the side loops skip them.
      for (int x = e.x; x <= e.Right(); ++x)
        for (int y : {e.y, e.Bottom()})
          if ((x + y) % 2 == 0) c.Put(x, y, kBlue);
      for (int y = e.y + 1; y < e.Bottom(); ++y)
        for (int x : {e.x, e.Right()})
          if ((x + y) % 2 == 0) c.Put(x, y, kBlue);
      // The rectangle item marks only the top-left and bottom-right corners, one pixel outside the
      // dotted box, and shows no letter.
      if (kind == kMarkAccRect) {
        const int k = 2;
        Box r{e.x - 1, e.y - 1, e.w + 2, e.h + 2};
        c.HLine(r.x, r.x + k, r.y, kRed);
        c.VLine(r.x, r.y, r.y + k, kRed);
        c.HLine(r.Right() - k, r.Right(), r.Bottom(), kRed);
        c.VLine(r.Right(), r.Bottom() - k, r.Bottom(), kRed);
        break;
      }
      // The remaining kind, kMarkAccState, gets "S".
      const char* letter = kind == kMarkAccName ? "N" : kind == kMarkAccRole ? "R" : kind == kMarkAccValue ? "V" : "S";
      TextIn(c, e, letter, kInk);
      break;
    }
    case kMarkFramework: TextIn(c, in, "UI", kInk); break;
    case kMarkStyleVerbose: {
      // "S" sits at the top-left, and grey rows follow on every other line, starting past the
      // letter's three columns and its gap.
      Text(c, in.x + 1, in.y + 1, "S", kInk);
      for (int y = in.y + 1; y <= in.Bottom() - 1; y += 2)
        c.HLine(in.x + 5, in.Right() - 1, y, kGrey);
      break;
    }
    case kMarkEnabled: {
      // The check mark is two thick strokes meeting at (cx, cy + 1). In the body {1, 4, 16, 12},
      // cx is 8, cy is 11 and k is 4, so the strokes run from (4, 8) to (8, 12) and from (8, 12)
      // to (14, 6).
      int cx = in.x + in.w / 2 - 1, cy = in.y + in.h / 2 + 1;
      int k = std::min(in.w, in.h) / 3;
      c.ThickLine(cx - k, cy - k + 1, cx, cy + 1, kGreen);
      c.ThickLine(cx, cy + 1, cx + k + 2, cy - k - 1, kGreen);
      break;
    }
    case kMarkParent: {
      // A child window inside, with an arrow up to the parent's title bar.
      int cw = in.w / 2 + 1, ch = in.h / 2 + 1;
      // The child ends one pixel inside the body's right and bottom edges and spans about half the
      // body each way. Its top inner row is a kSky title line.
      Box child{in.Right() - cw, in.Bottom() - ch, cw, ch};
      c.Panel(child, kWhite, kDark);
      c.HLine(child.x + 1, child.Right() - 1, child.y + 1, kSky);
      int ax = in.x + 2;
      // The red path runs left from the child's vertical middle to column in.x + 2, then up. The
      // tip of the two-row head sits on the body's first row.
      c.VLine(ax, in.y + 2, child.y + ch / 2, kRed);
      c.HLine(ax, child.x - 1, child.y + ch / 2, kRed);
      c.Head(ax, in.y, kUp, 2, kRed);
      break;
    }
    case kMarkWinSize:
    case kMarkClientSize: {
      Box a = in;
      // The client variant fills the body with kSky and draws in ink, one pixel further in; the
      // window variant uses the whole body and red.
      if (kind == kMarkClientSize) {
        c.Fill(in, kSky);
        a = {in.x + 1, in.y + 1, in.w - 2, in.h - 2};
      }
      uint32_t col = kind == kMarkClientSize ? kInk : kRed;
      // Heads are three pixels long in bodies at least ten rows tall.
      const int head = in.h >= 10 ? 3 : 2;
      int mx = a.x + a.w / 2, my = a.y + a.h / 2;
      if (part == 0) {
        // Diagonal resize arrow.
        int n = std::min(a.w, a.h) - 2;
        // n is the side of a square centred in a. Two offset lines make the doubled diagonal, and
        // runs of head pixels along the square's edges form a head at each corner. In the body {1,
        // 4, 16, 12}, n is 10, x0 is 3 and y0 is 4, so the diagonal runs from (3, 4) to (13, 14).
        int x0 = a.x + (a.w - 1 - n) / 2, y0 = a.y + (a.h - 1 - n) / 2;
        c.Line(x0, y0, x0 + n, y0 + n, col);
        c.Line(x0 + 1, y0, x0 + n, y0 + n - 1, col);
        for (int k = 1; k <= head; ++k) {
          c.Put(x0 + k, y0, col), c.Put(x0, y0 + k, col);
          c.Put(x0 + n - k, y0 + n, col), c.Put(x0 + n, y0 + n - k, col);
        }
      } else if (part == 3) {
        c.DoubleArrow(a.x, my, a.Right(), my, head, col);
      } else if (part == 4) {
        c.DoubleArrow(mx, a.y, mx, a.Bottom(), head, col);
      } else if (part == 1) {
        // Left and top colour the outer frame's matching edge red, with an arrow from the far side
        // pointing towards that edge.
        c.VLine(frame.x, frame.y, frame.Bottom(), kRed);
        c.Arrow(a.Right() - 1, my, a.x, my, head, kRed);
      } else if (part == 2) {
        c.HLine(frame.x, frame.Right(), frame.y, kRed);
        c.Arrow(mx, a.Bottom(), mx, a.y, head, kRed);
      }
      break;
    }
    case kMarkRect: {
      // Corner brackets; a component marks its edge.
      Box r{in.x + 1, in.y + 1, in.w - 2, in.h - 2};
      // Each corner bracket is two lines of k + 1 pixels, set one pixel inside the body.
      const int k = 2;
      c.HLine(r.x, r.x + k, r.y, kRed);
      c.VLine(r.x, r.y, r.y + k, kRed);
      c.HLine(r.Right() - k, r.Right(), r.y, kRed);
      c.VLine(r.Right(), r.y, r.y + k, kRed);
      c.HLine(r.x, r.x + k, r.Bottom(), kRed);
      c.VLine(r.x, r.Bottom() - k, r.Bottom(), kRed);
      c.HLine(r.Right() - k, r.Right(), r.Bottom(), kRed);
      c.VLine(r.Right(), r.Bottom() - k, r.Bottom(), kRed);
      // A component redraws its edge two pixels thick, with the second line just inside.
      if (part == 1) c.VLine(r.x, r.y, r.Bottom(), kRed), c.VLine(r.x + 1, r.y, r.Bottom(), kRed);
      if (part == 2) c.HLine(r.x, r.Right(), r.y, kRed), c.HLine(r.x, r.Right(), r.y + 1, kRed);
      if (part == 3)
        c.VLine(r.Right(), r.y, r.Bottom(), kRed), c.VLine(r.Right() - 1, r.y, r.Bottom(), kRed);
      if (part == 4)
        c.HLine(r.x, r.Right(), r.Bottom(), kRed), c.HLine(r.x, r.Right(), r.Bottom() - 1, kRed);
      // The whole item also gets a pale inner panel, inset three columns and two rows from the
      // brackets.
      if (part == 0) c.Fill({r.x + 3, r.y + 2, r.w - 6, r.h - 4}, kPale);
      break;
    }
    default: break;
  }
}

// Marks that are neither colour, position nor window marks.
void DrawOtherMark(Canvas& c, Box b, MarkKind kind) {
  switch (kind) {
    case kMarkPicture: Landscape(c, {b.x + 1, b.y + 1, b.w - 2, b.h - 2}); break;
    case kMarkAllText:
      // Text lines go on every other row. Rows at offsets 1, 5 and 9 run the full width, and those
      // at 3 and 7 stop three pixels short.
      for (int y = b.y + 1; y < b.Bottom(); y += 2)
        c.HLine(b.x + 1, b.Right() - 1 - ((y - b.y) % 4 == 1 ? 0 : 3), y, kDark);
      break;
    case kMarkClipText: {
      // A smaller clipboard with two grey text lines across its sheet.
      Clipboard(c, {b.x + 3, b.y + 2, b.w - 6, b.h - 2});
      c.HLine(b.x + 5, b.Right() - 5, b.y + 5, kGrey);
      c.HLine(b.x + 5, b.Right() - 5, b.y + 7, kGrey);
      break;
    }
    case kMarkEmptyText: {
      // Struck-out text.
      for (int y = b.y + 2; y < b.Bottom(); y += 3) c.HLine(b.x + 1, b.Right() - 1, y, kGrey);
      // The red cross is two doubled diagonals from corner to corner, inset two pixels at the
      // sides.
      for (int k = 0; k < 2; ++k) {
        c.Line(b.x + 2 + k, b.y, b.Right() - 3 + k, b.Bottom(), kRed);
        c.Line(b.Right() - 3 + k, b.y, b.x + 2 + k, b.Bottom(), kRed);
      }
      break;
    }
    default: break;
  }
}

// Draws a mark in the area `outer`: window marks as a window frame filling
// it, the others on a white badge (small) or bare (large).
void DrawMark(Canvas& c, Box outer, Mark m, bool large) {
  // Window marks ignore large and always fill outer as a frame with a two-row title bar.
  if (IsWindowMark(m.kind)) {
    Box body = WindowFrame(c, outer, 2);
    DrawWindowMarkBody(c, outer, body, m.kind, m.part);
    return;
  }
  Box in = outer;
  // A small mark sits on a white badge with a kDark border and draws inside its one-pixel inset. A
  // large mark draws straight into outer.
  if (!large) {
    c.Panel(outer, kWhite, kDark);
    in = {outer.x + 1, outer.y + 1, outer.w - 2, outer.h - 2};
  }
  switch (m.kind) {
    case kMarkRgb: DrawRgbMark(c, in, m.part); break;
    case kMarkHtml: DrawHtmlMark(c, in); break;
    case kMarkColorref: DrawColorrefMark(c, in); break;
    case kMarkOkLch: DrawOkLchMark(c, in); break;
    case kMarkLab: DrawLabMark(c, in); break;
    case kMarkContrast: DrawContrastMark(c, in); break;
    case kMarkP3: DrawP3Mark(c, in); break;
    case kMarkHsv:
    case kMarkHls:
    case kMarkHlsWin: DrawModelMark(c, in, m.kind, m.part); break;
    case kMarkPosScreen:
    case kMarkPosMonitor:
    case kMarkPosClient:
    case kMarkPosLength:
    case kMarkPosLogical: DrawPosMark(c, in, m.kind, m.part); break;
    default: DrawOtherMark(c, in, m.kind); break;
  }
}

// Badge positions of the copy and write icons.
constexpr Box kCopyBadge{4, 6, 14, 12};
// The copy badge spans columns 4 to 17 and overlaps the right part of the clipboard, which spans 0
// to 12. The write badge sits at the left, leaving the right side to the pencil.
constexpr Box kWriteBadge{0, 6, 14, 12};

void PaintLine(Canvas& c, Mark m) {
  // Window marks get an 18-wide area from column 0; others get a 16 by 16 box at (1, 1). Both are
  // drawn large.
  DrawMark(c, IsWindowMark(m.kind) ? Box{0, 1, 18, 16} : Box{1, 1, 16, 16}, m, true);
}

void PaintCopy(Canvas& c, Mark m) {
  // The clipboard comes first, then a grey line near its top, then the badge, which therefore
  // covers the clipboard where they overlap.
  Clipboard(c, {0, 1, 13, 17});
  c.HLine(3, 9, 4, kGrey);
  DrawMark(c, kCopyBadge, m, false);
}

void PaintWrite(Canvas& c, Mark m) {
  // The badge goes first so that the pencil, with its tip at (11, 7), is drawn across it.
  DrawMark(c, kWriteBadge, m, false);
  Pencil(c, 11, 7, 6);
}

// ---------------------------------------------------------------------------
// The composed icons, one row per command: the information line's own icon
// (its mark alone), its copy item (the mark on a clipboard) and its write
// item (the mark with a pencil). Every other icon is a picture of
// icon_art.h.
// ---------------------------------------------------------------------------
enum Family : uint8_t { kLine, kCopy, kWrite };

// Ties a command to a setting (family) and to the mark and part drawn in it.
struct Composed {
  Cmd cmd;
  Family family;
  MarkKind mark;
  uint8_t part;
};

// Looked up linearly, so row order does not matter. Each command may appear only once here and
// never in kPictures, as OneIconPerCommand checks at compile time. The HLS rows follow letter
// order, so saturation carries part 3 and lightness part 2.
constexpr Composed kComposed[] = {
    // Information lines.
    {Cmd::Color_RGB, kLine, kMarkRgb, 0},
    {Cmd::Color_HTML, kLine, kMarkHtml, 0},
    {Cmd::Color_COLORREF, kLine, kMarkColorref, 0},
    {Cmd::Color_HSV, kLine, kMarkHsv, 0},
    {Cmd::Color_HLS, kLine, kMarkHls, 0},
    {Cmd::Color_HLSWin, kLine, kMarkHlsWin, 0},
    {Cmd::Color_OKLCH, kLine, kMarkOkLch, 0},
    {Cmd::Color_Lab, kLine, kMarkLab, 0},
    {Cmd::Color_Contrast, kLine, kMarkContrast, 0},
    {Cmd::Color_P3, kLine, kMarkP3, 0},
    {Cmd::Pos_Screen, kLine, kMarkPosScreen, 0},
    {Cmd::Pos_Monitor, kLine, kMarkPosMonitor, 0},
    {Cmd::Pos_Client, kLine, kMarkPosClient, 0},
    {Cmd::Pos_Length, kLine, kMarkPosLength, 0},
    {Cmd::Pos_Logical, kLine, kMarkPosLogical, 0},
    {Cmd::WinInfo_Handle, kLine, kMarkHandle, 0},
    {Cmd::WinInfo_ClassName, kLine, kMarkClass, 0},
    {Cmd::WinInfo_Text, kLine, kMarkText, 0},
    {Cmd::WinInfo_WindowSize, kLine, kMarkWinSize, 0},
    {Cmd::WinInfo_ClientSize, kLine, kMarkClientSize, 0},
    {Cmd::WinInfo_Rect, kLine, kMarkRect, 0},
    {Cmd::WinInfo_ControlID, kLine, kMarkCtrlId, 0},
    {Cmd::WinInfo_Style, kLine, kMarkStyle, 0},
    {Cmd::WinInfo_Enabled, kLine, kMarkEnabled, 0},
    {Cmd::WinInfo_ParentWindow, kLine, kMarkParent, 0},
    {Cmd::WinInfo_PID, kLine, kMarkPid, 0},
    {Cmd::WinInfo_ExeName, kLine, kMarkExe, 0},
    {Cmd::WinInfo_FileVersion, kLine, kMarkVersion, 0},
    {Cmd::WinInfo_AccName, kLine, kMarkAccName, 0},
    {Cmd::WinInfo_AccRole, kLine, kMarkAccRole, 0},
    {Cmd::WinInfo_AccValue, kLine, kMarkAccValue, 0},
    {Cmd::WinInfo_AccState, kLine, kMarkAccState, 0},
    {Cmd::WinInfo_AccRect, kLine, kMarkAccRect, 0},
    {Cmd::WinInfo_Framework, kLine, kMarkFramework, 0},
    {Cmd::WinInfo_StyleVerbose, kLine, kMarkStyleVerbose, 0},
    // Copy items.
    {Cmd::Copy_Picture, kCopy, kMarkPicture, 0},
    {Cmd::Copy_ColorRGB, kCopy, kMarkRgb, 0},
    {Cmd::Copy_ColorRGBRed, kCopy, kMarkRgb, 1},
    {Cmd::Copy_ColorRGBGreen, kCopy, kMarkRgb, 2},
    {Cmd::Copy_ColorRGBBlue, kCopy, kMarkRgb, 3},
    {Cmd::Copy_ColorHTML, kCopy, kMarkHtml, 0},
    {Cmd::Copy_ColorCOLORREF, kCopy, kMarkColorref, 0},
    {Cmd::Copy_ColorHSV, kCopy, kMarkHsv, 0},
    {Cmd::Copy_ColorHSVHue, kCopy, kMarkHsv, 1},
    {Cmd::Copy_ColorHSVSaturation, kCopy, kMarkHsv, 2},
    {Cmd::Copy_ColorHSVValue, kCopy, kMarkHsv, 3},
    {Cmd::Copy_ColorHLS, kCopy, kMarkHls, 0},
    {Cmd::Copy_ColorHLSHue, kCopy, kMarkHls, 1},
    {Cmd::Copy_ColorHLSSaturation, kCopy, kMarkHls, 3},
    {Cmd::Copy_ColorHLSLightness, kCopy, kMarkHls, 2},
    {Cmd::Copy_ColorHLSWin, kCopy, kMarkHlsWin, 0},
    {Cmd::Copy_ColorHLSWinHue, kCopy, kMarkHlsWin, 1},
    {Cmd::Copy_ColorHLSWinSaturation, kCopy, kMarkHlsWin, 3},
    {Cmd::Copy_ColorHLSWinLightness, kCopy, kMarkHlsWin, 2},
    {Cmd::Copy_PosScreen, kCopy, kMarkPosScreen, 0},
    {Cmd::Copy_PosMonitor, kCopy, kMarkPosMonitor, 0},
    {Cmd::Copy_PosClient, kCopy, kMarkPosClient, 0},
    {Cmd::Copy_PosLength, kCopy, kMarkPosLength, 0},
    {Cmd::Copy_WinInfoHandle, kCopy, kMarkHandle, 0},
    {Cmd::Copy_WinInfoClassName, kCopy, kMarkClass, 0},
    {Cmd::Copy_WinInfoText, kCopy, kMarkText, 0},
    {Cmd::Copy_WinInfoWindowSize, kCopy, kMarkWinSize, 0},
    {Cmd::Copy_WinInfoClientSize, kCopy, kMarkClientSize, 0},
    {Cmd::Copy_WinInfoRect, kCopy, kMarkRect, 0},
    {Cmd::Copy_WinInfoControlID, kCopy, kMarkCtrlId, 0},
    {Cmd::Copy_WinInfoStyle, kCopy, kMarkStyle, 0},
    {Cmd::Copy_WinInfoStyleEx, kCopy, kMarkStyleEx, 0},
    {Cmd::Copy_WinInfoStyleVerbose, kCopy, kMarkStyleVerbose, 0},
    {Cmd::Copy_WinInfoPID, kCopy, kMarkPid, 0},
    {Cmd::Copy_WinInfoExeName, kCopy, kMarkExe, 0},
    {Cmd::Copy_WinInfoFileVersion, kCopy, kMarkVersion, 0},
    {Cmd::Copy_WinInfoAccName, kCopy, kMarkAccName, 0},
    {Cmd::Copy_WinInfoAccRole, kCopy, kMarkAccRole, 0},
    {Cmd::Copy_WinInfoAccValue, kCopy, kMarkAccValue, 0},
    {Cmd::Copy_WinInfoAccState, kCopy, kMarkAccState, 0},
    {Cmd::Copy_WinInfoAccRect, kCopy, kMarkAccRect, 0},
    {Cmd::Copy_WinInfoFramework, kCopy, kMarkFramework, 0},
    {Cmd::Copy_PosLogical, kCopy, kMarkPosLogical, 0},
    {Cmd::Copy_WinInfoWindowSizeLeft, kCopy, kMarkWinSize, 1},
    {Cmd::Copy_WinInfoWindowSizeTop, kCopy, kMarkWinSize, 2},
    {Cmd::Copy_WinInfoWindowSizeWidth, kCopy, kMarkWinSize, 3},
    {Cmd::Copy_WinInfoWindowSizeHeight, kCopy, kMarkWinSize, 4},
    {Cmd::Copy_WinInfoClientSizeWidth, kCopy, kMarkClientSize, 3},
    {Cmd::Copy_WinInfoClientSizeHeight, kCopy, kMarkClientSize, 4},
    {Cmd::Copy_WinInfoRectLeft, kCopy, kMarkRect, 1},
    {Cmd::Copy_WinInfoRectTop, kCopy, kMarkRect, 2},
    {Cmd::Copy_WinInfoRectRight, kCopy, kMarkRect, 3},
    {Cmd::Copy_WinInfoRectBottom, kCopy, kMarkRect, 4},
    {Cmd::Copy_ColorOKLCH, kCopy, kMarkOkLch, 0},
    {Cmd::Copy_ColorLab, kCopy, kMarkLab, 0},
    {Cmd::Copy_ColorContrast, kCopy, kMarkContrast, 0},
    {Cmd::Copy_ColorP3, kCopy, kMarkP3, 0},
    {Cmd::Copy_All, kCopy, kMarkAllText, 0},
    {Cmd::Copy_PosScreenX, kCopy, kMarkPosScreen, 1},
    {Cmd::Copy_PosScreenY, kCopy, kMarkPosScreen, 2},
    {Cmd::Copy_PosMonitorX, kCopy, kMarkPosMonitor, 1},
    {Cmd::Copy_PosMonitorY, kCopy, kMarkPosMonitor, 2},
    {Cmd::Copy_PosClientX, kCopy, kMarkPosClient, 1},
    {Cmd::Copy_PosClientY, kCopy, kMarkPosClient, 2},
    {Cmd::Copy_PosLengthWidth, kCopy, kMarkPosLength, 1},
    {Cmd::Copy_PosLengthHeight, kCopy, kMarkPosLength, 2},
    // Text rewrite.
    {Cmd::Write_ColorRGB, kWrite, kMarkRgb, 0},
    {Cmd::Write_ColorRGBRed, kWrite, kMarkRgb, 1},
    {Cmd::Write_ColorRGBGreen, kWrite, kMarkRgb, 2},
    {Cmd::Write_ColorRGBBlue, kWrite, kMarkRgb, 3},
    {Cmd::Write_ColorHTML, kWrite, kMarkHtml, 0},
    {Cmd::Write_ColorCOLORREF, kWrite, kMarkColorref, 0},
    {Cmd::Write_ColorHSV, kWrite, kMarkHsv, 0},
    {Cmd::Write_ColorHLS, kWrite, kMarkHls, 0},
    {Cmd::Write_ColorHLSWin, kWrite, kMarkHlsWin, 0},
    {Cmd::Write_ColorHSVHue, kWrite, kMarkHsv, 1},
    {Cmd::Write_ColorHSVSaturation, kWrite, kMarkHsv, 2},
    {Cmd::Write_ColorHSVValue, kWrite, kMarkHsv, 3},
    {Cmd::Write_ColorHLSHue, kWrite, kMarkHls, 1},
    {Cmd::Write_ColorHLSSaturation, kWrite, kMarkHls, 3},
    {Cmd::Write_ColorHLSLightness, kWrite, kMarkHls, 2},
    {Cmd::Write_ColorHLSWinHue, kWrite, kMarkHlsWin, 1},
    {Cmd::Write_ColorHLSWinSaturation, kWrite, kMarkHlsWin, 3},
    {Cmd::Write_ColorHLSWinLightness, kWrite, kMarkHlsWin, 2},
    {Cmd::Write_ColorOKLCH, kWrite, kMarkOkLch, 0},
    {Cmd::Write_ColorLab, kWrite, kMarkLab, 0},
    {Cmd::Write_ColorP3, kWrite, kMarkP3, 0},
    {Cmd::Write_PosScreen, kWrite, kMarkPosScreen, 0},
    {Cmd::Write_PosScreenX, kWrite, kMarkPosScreen, 1},
    {Cmd::Write_PosScreenY, kWrite, kMarkPosScreen, 2},
    {Cmd::Write_PosMonitor, kWrite, kMarkPosMonitor, 0},
    {Cmd::Write_PosMonitorX, kWrite, kMarkPosMonitor, 1},
    {Cmd::Write_PosMonitorY, kWrite, kMarkPosMonitor, 2},
    {Cmd::Write_PosClient, kWrite, kMarkPosClient, 0},
    {Cmd::Write_PosClientX, kWrite, kMarkPosClient, 1},
    {Cmd::Write_PosClientY, kWrite, kMarkPosClient, 2},
    {Cmd::Write_PosLength, kWrite, kMarkPosLength, 0},
    {Cmd::Write_PosLengthWidth, kWrite, kMarkPosLength, 1},
    {Cmd::Write_PosLengthHeight, kWrite, kMarkPosLength, 2},
    {Cmd::Write_WinInfoHandle, kWrite, kMarkHandle, 0},
    {Cmd::Write_WinInfoClassName, kWrite, kMarkClass, 0},
    {Cmd::Write_WinInfoText, kWrite, kMarkText, 0},
    {Cmd::Write_WinInfoWindowSize, kWrite, kMarkWinSize, 0},
    {Cmd::Write_WinInfoWindowSizeLeft, kWrite, kMarkWinSize, 1},
    {Cmd::Write_WinInfoWindowSizeTop, kWrite, kMarkWinSize, 2},
    {Cmd::Write_WinInfoWindowSizeWidth, kWrite, kMarkWinSize, 3},
    {Cmd::Write_WinInfoWindowSizeHeight, kWrite, kMarkWinSize, 4},
    {Cmd::Write_WinInfoClientSize, kWrite, kMarkClientSize, 0},
    {Cmd::Write_WinInfoClientSizeWidth, kWrite, kMarkClientSize, 3},
    {Cmd::Write_WinInfoClientSizeHeight, kWrite, kMarkClientSize, 4},
    {Cmd::Write_WinInfoRect, kWrite, kMarkRect, 0},
    {Cmd::Write_WinInfoRectLeft, kWrite, kMarkRect, 1},
    {Cmd::Write_WinInfoRectTop, kWrite, kMarkRect, 2},
    {Cmd::Write_WinInfoRectRight, kWrite, kMarkRect, 3},
    {Cmd::Write_WinInfoRectBottom, kWrite, kMarkRect, 4},
    {Cmd::Write_WinInfoControlID, kWrite, kMarkCtrlId, 0},
    {Cmd::Write_WinInfoStyle, kWrite, kMarkStyle, 0},
    {Cmd::Write_WinInfoStyleEx, kWrite, kMarkStyleEx, 0},
    {Cmd::Write_WinInfoPID, kWrite, kMarkPid, 0},
    {Cmd::Write_WinInfoExeName, kWrite, kMarkExe, 0},
    {Cmd::Write_WinInfoFileVersion, kWrite, kMarkVersion, 0},
    {Cmd::Write_ClipboardText, kWrite, kMarkClipText, 0},
    {Cmd::Write_TextClear, kWrite, kMarkEmptyText, 0},
};

// The pictures' rows have their size and use only the palette's colours,
// and no command has two icons.
constexpr bool InPalette(char key) {
  // A compile-time linear search of kPalette for the key.
  for (const PaletteEntry& e : kPalette)
    if (e.key == key) return true;
  return false;
}
// Checks the first size rows: each must be exactly size characters, and every character must be a
// palette key. A failure stops the build through the static_assert below.
constexpr bool WellFormed(const char* const* rows, int size) {
  for (int y = 0; y < size; ++y) {
    int x = 0;
    for (; rows[y][x]; ++x)
      if (!InPalette(rows[y][x])) return false;
    if (x != size) return false;
  }
  return true;
}
// kPictures are checked at kIconSize and kStatePictures at kInfoIconSize. These are the sizes of
// the canvases in DrawCommandIconOf and DrawInfoIcon, so PaintPicture never reads past a row.
constexpr bool PicturesWellFormed() {
  for (const Picture& p : kPictures)
    if (!WellFormed(p.rows, kIconSize)) return false;
  for (const auto& rows : kStatePictures)
    if (!WellFormed(rows, kInfoIconSize)) return false;
  return true;
}
static_assert(PicturesWellFormed(), "a picture row of the wrong length or with a colour not in the palette");
// A quadratic compile-time scan. It rejects a command appearing twice in kPictures, appearing in
// both tables, or appearing twice in kComposed.
constexpr bool OneIconPerCommand() {
  for (size_t i = 0; i < std::size(kPictures); ++i) {
    for (size_t k = i + 1; k < std::size(kPictures); ++k)
      if (kPictures[i].cmd == kPictures[k].cmd) return false;
    for (const Composed& d : kComposed)
      if (kPictures[i].cmd == d.cmd) return false;
  }
  for (size_t i = 0; i < std::size(kComposed); ++i)
    for (size_t k = i + 1; k < std::size(kComposed); ++k)
      if (kComposed[i].cmd == kComposed[k].cmd) return false;
  return true;
}
static_assert(OneIconPerCommand(), "a command with two icons");

// Reads c.Size() rows of c.Size() keys and matches each key against the whole palette. A key
// listed twice in the palette ends with its last colour.
void PaintPicture(Canvas& c, const char* const* rows) {
  for (int y = 0; y < c.Size(); ++y)
    for (int x = 0; x < c.Size(); ++x)
      for (const PaletteEntry& e : kPalette)
        if (e.key == rows[y][x]) c.Put(x, y, e.argb);
}

// A linear search; the compile-time check allows at most one match.
const Composed* ComposedOf(Cmd cmd) {
  for (const Composed& d : kComposed)
    if (d.cmd == cmd) return &d;
  return nullptr;
}

const Picture* PictureOf(Cmd cmd) {
  for (const Picture& p : kPictures)
    if (p.cmd == cmd) return &p;
  return nullptr;
}

}  // namespace

// A composed icon takes precedence, and the picture table is searched only when there is none. A
// command with neither, or a null buffer, returns false before any pixel is written. Otherwise the
// canvas clears kIconSize squared pixels and paints the icon.
bool DrawCommandIconOf(Cmd cmd, uint32_t* pixels) {
  const Composed* composed = ComposedOf(cmd);
  const Picture* picture = composed ? nullptr : PictureOf(cmd);
  if ((!composed && !picture) || pixels == nullptr) return false;
  Canvas c(pixels, kIconSize);
  if (picture) {
    PaintPicture(c, picture->rows);
    return true;
  }
  // Only kind and part go into the mark; the family picks the setting.
  const Mark mark{composed->mark, composed->part};
  switch (composed->family) {
    case kLine: PaintLine(c, mark); break;
    case kCopy: PaintCopy(c, mark); break;
    case kWrite: PaintWrite(c, mark); break;
  }
  return true;
}

// Maps an icon index to a command by scanning CommandTable() for the first row whose icon equals
// the index. The row's position becomes the Cmd value. A negative index returns false at once, and
// so does an index that no row carries.
bool DrawCommandIcon(int index, uint32_t* pixels) {
  if (index < 0) return false;
  for (size_t i = 0; i < CommandCount(); ++i)
    if (CommandTable()[i].icon == index) return DrawCommandIconOf(static_cast<Cmd>(i), pixels);
  return false;
}

bool DrawInfoIcon(int index, uint32_t* pixels) {
  // kStatePictures is indexed directly, so the range check against kInfoIconCount must come first.
  // The canvas uses kInfoIconSize, not kIconSize.
  if (index < 0 || index >= kInfoIconCount || pixels == nullptr) return false;
  Canvas c(pixels, kInfoIconSize);
  PaintPicture(c, kStatePictures[index]);
  return true;
}

}  // namespace zorvik
