/*
 * Turns raw Win32 query results into display text without touching any window. Numbers, handles
 * and colours become fixed printf forms, state and flag words are matched against static bit
 * tables, and byte buffers become hex dump lines. Bilingual words come from UiText pairs whose
 * Text() picks the current language, so each form is built anew on every call. Most forms go
 * through the local Printf, which caps its output at 127 bytes. HexDump yields HexDumpLine records
 * that HexDumpText widens for display, and CompareEntries gives the catalogue's sort order.
 */
#include "apitest/api_text.h"

#include <cstdarg>
#include <cstdio>
#include <utility>

#include "inspection/colour_models.h"
#include "platform/language.h"

namespace zorvik {

namespace {

#if defined(__GNUC__)
// Lets GCC and Clang check each caller's arguments against its format string.
std::string Printf(const char* format, ...) __attribute__((format(printf, 1, 2)));
#endif
std::string Printf(const char* format, ...) {
  char buf[128];
  va_list args;
  va_start(args, format);
  const int n = std::vsnprintf(buf, sizeof buf, format, args);
  va_end(args);
  // vsnprintf returns the length the whole text would have had. The string is built from that
  // length, clamped to what fit in the 128-byte buffer (at most 127 characters, since one byte
  // holds the terminator), or left empty when vsnprintf reports an error.
  return std::string(buf, n < 0 ? 0 : (n < static_cast<int>(sizeof buf) ? n : sizeof buf - 1));
}

// Pads with spaces on the right up to width; a longer string comes back whole, not cut.
std::string Padded(std::string_view s, size_t width) {
  std::string out(s);
  if (out.size() < width) out.append(width - out.size(), ' ');
  return out;
}

// Lowers only ASCII A–Z, so CompareNoCase ignores case for ASCII letters alone and compares every
// other byte as it is.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Compares unsigned bytes after lowering. When one string is a prefix of the other, the shorter
// sorts first, so "Get" comes before "GetWindow".
int CompareNoCase(std::string_view a, std::string_view b) {
  const size_t n = a.size() < b.size() ? a.size() : b.size();
  for (size_t i = 0; i < n; ++i) {
    const unsigned char x = static_cast<unsigned char>(Lower(a[i])), y = static_cast<unsigned char>(Lower(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// Shift-JIS lead and trail byte ranges, which HexDump uses to keep a two-byte character together.
bool IsLeadByte(uint8_t b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xEF); }
bool IsTrailByte(uint8_t b) { return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFC); }
// Decides which single bytes HexDump shows as '.'. It is asked only about bytes that are not lead
// bytes, so 0xE0–0xEF never reach it.
bool IsUnprintable(uint8_t b) {
  return b < 0x20 || b == 0x7F || b >= 0xFD || b == 0x80 || b == 0xA0 || (b >= 0xF0 && b <= 0xFC);
}

// One entry of a state table: the bit to test and the word appended when that bit is set. Each
// word begins with a space.
struct StateWord {
  uint32_t bit;
  UiText word;
};

// Builds "0x%08X (part)" and appends the word of each set bit in table order, not bit order. For
// example, ScrollPartState(0x8008, "up") gives "0x00008008 (up) invisible pressed" in English.
std::string PartState(uint32_t state, std::string_view part, const StateWord* words, size_t count) {
  std::string out = Printf("0x%08X (", state);
  out.append(part);
  out += ')';
  for (size_t i = 0; i < count; ++i)
    if (state & words[i].bit) out += words[i].word.Text();
  return out;
}

}  // namespace

std::string IntForm(long long v) { return std::to_string(v); }

// Values that fit in 32 bits use the requested digit count with %X and %u. Only wider values
// switch to 16 digits, and for them digits is ignored. For example, HexForm(42, 4) gives "0x002A
// 42".
std::string HexForm(uint64_t v, int digits) {
  if (v > 0xFFFFFFFFull) return Printf("0x%016llX %llu", static_cast<unsigned long long>(v),
                                       static_cast<unsigned long long>(v));
  return Printf("0x%0*X %u", digits, static_cast<unsigned>(v), static_cast<unsigned>(v));
}

// For example, 0x00020003 gives "0x00020003 131075 2 3".
std::string HexWordsForm(uint32_t v) { return Printf("0x%08X %u %u", v, v >> 16, v & 0xFFFF); }

std::string BoolForm(bool b) { return b ? "True" : "False"; }

std::string PointForm(long x, long y) { return Printf("(%ld, %ld)", x, y); }

std::string RectForm(long left, long top, long right, long bottom) {
  return Printf("(%ld, %ld, %ld, %ld)", left, top, right, bottom);
}

std::string ColourForm(uint32_t colorref) {
  // Swaps the red and blue bytes into RGB order. For example, 0x00FF8000 (blue 0xFF, green 0x80,
  // red 0) becomes 0x0080FF and is shown as "#0080FF " before its name.
  const uint32_t rgb = ((colorref & 0xFF) << 16) | (colorref & 0xFF00) | ((colorref >> 16) & 0xFF);
  std::string out = Printf("#%06X ", rgb);
  out.append(ColorName(rgb));
  return out;
}

std::string ErrorForm(long long v, bool combo) {
  if (v == -1) return combo ? "CB_ERR(-1)" : "LB_ERR(-1)";
  return IntForm(v);
}

std::string ScrollPartState(uint32_t state, std::string_view part) {
  static const StateWord words[] = {{0x8000, {" 非表示", " invisible"}},
                                    {0x10000, {" 非可視状態", " offscreen"}},
                                    {0x8, {" 押下状態", " pressed"}},
                                    {0x1, {" 無効", " unavailable"}}};
  // The count passed must equal the number of table entries, since PartState reads exactly that
  // many.
  return PartState(state, part, words, 4);
}

std::string TitlePartState(uint32_t state, std::string_view part) {
  static const StateWord words[] = {{0x100000, {" フォーカス可能", " focusable"}},
                                    {0x8000, {" 非表示", " invisible"}},
                                    {0x10000, {" 非可視状態", " offscreen"}},
                                    {0x1, {" 無効", " unavailable"}},
                                    {0x8, {" 押下状態", " pressed"}}};
  return PartState(state, part, words, 5);
}

std::string ComboButtonState(uint32_t state) {
  std::string out = Printf("0x%08X ", state);
  // The name column is padded to 22, the length of "STATE_SYSTEM_INVISIBLE", so the sentences line
  // up.
  if (state == 0)
    return out + Padded("0", 22) + UiText{" ボタンは存在し押されていない。", " The button exists and is not pressed."}.Text();
  if (state == 0x8)
    return out + Padded("STATE_SYSTEM_PRESSED", 22) + UiText{" ボタンは存在し押されている。", " The button exists and is pressed."}.Text();
  if (state == 0x8000)
    return out + Padded("STATE_SYSTEM_INVISIBLE", 22) + UiText{" ボタンは存在しない。", " There is no button."}.Text();
  // Only the exact values 0, 0x8 and 0x8000 get a name. Any other value, including a combination
  // such as 0x8008, yields just the hexadecimal prefix.
  return out;
}

std::string PriorityName(uint32_t value) {
  switch (value) {
    case 0: return UiText{"0 関数失敗", "0 The function failed"}.Text();
    case 0x20: return UiText{"(0x00000020) NORMAL_PRIORITY_CLASS 通常", "(0x00000020) NORMAL_PRIORITY_CLASS Normal"}.Text();
    case 0x40: return UiText{"(0x00000040) IDLE_PRIORITY_CLASS 底", "(0x00000040) IDLE_PRIORITY_CLASS Idle"}.Text();
    case 0x80: return UiText{"(0x00000080) HIGH_PRIORITY_CLASS 高", "(0x00000080) HIGH_PRIORITY_CLASS High"}.Text();
    case 0x100:
      return UiText{"(0x00000100) REALTIME_PRIORITY_CLASS リアルタイム", "(0x00000100) REALTIME_PRIORITY_CLASS Real-time"}.Text();
    case 0x4000:
      return UiText{"(0x00004000) BELOW_NORMAL_PRIORITY_CLASS 通常以下",
                  "(0x00004000) BELOW_NORMAL_PRIORITY_CLASS Below normal"}.Text();
    case 0x8000:
      return UiText{"(0x00008000) ABOVE_NORMAL_PRIORITY_CLASS 通常以上",
                  "(0x00008000) ABOVE_NORMAL_PRIORITY_CLASS Above normal"}.Text();
    // Only exact class values match. Anything else, including an OR of two classes, gets the
    // hexadecimal form and "Unknown".
    default: return Printf("(0x%08X) ", value) + UiText{"不明", "Unknown"}.Text();
  }
}

std::string BinaryTypeText(uint32_t type) {
  static const UiText names[] = {
      {"SCS_32BIT_BINARY 0 Win32ベースのアプリケーション。", "SCS_32BIT_BINARY 0 A 32-bit Windows-based application."},
      {"SCS_DOS_BINARY   1 MS-DOSベースのアプリケーション。", "SCS_DOS_BINARY   1 An MS-DOS-based application."},
      {"SCS_WOW_BINARY   2 16ビット版Windowsベースのアプリケーション。",
       "SCS_WOW_BINARY   2 A 16-bit Windows-based application."},
      {"SCS_PIF_BINARY   3 MS-DOSベースのアプリケーションを実行するPIFファイル。",
       "SCS_PIF_BINARY   3 A PIF file that executes an MS-DOS-based application."},
      {"SCS_POSIX_BINARY 4 POSIXベースのアプリケーション。", "SCS_POSIX_BINARY 4 A POSIX-based application."},
      {"SCS_OS216_BINARY 5 16ビット版OS/2ベースのアプリケーション。", "SCS_OS216_BINARY 5 A 16-bit OS/2-based application."},
      {"SCS_64BIT_BINARY 6 Win64ベースのアプリケーション。", "SCS_64BIT_BINARY 6 A 64-bit Windows-based application."},
  };
  // type is unsigned, so this single test bounds the index into the seven-entry table.
  if (type <= 6) return names[type].Text();
  return Printf("%d ", static_cast<int>(type)) + UiText{"不明", "Unknown"}.Text();
}

std::string FileFlagsText(uint32_t flags) {
  static const std::pair<uint32_t, const char*> words[] = {
      {0x1, "VS_FF_DEBUG "},        {0x10, "VS_FF_INFOINFERRED "}, {0x4, "VS_FF_PATCHED "},
      {0x2, "VS_FF_PRERELEASE "},   {0x8, "VS_FF_PRIVATEBUILD "},  {0x20, "VS_FF_SPECIALBUILD "}};
  std::string out = Printf("0x%08X ", flags);
  // Names follow the table's order (0x1, 0x10, 0x4, ...) rather than ascending bits, and bits
  // missing from the table add nothing.
  for (const auto& w : words)
    if (flags & w.first) out += w.second;
  return out;
}

// The operating system is two numbers, not bits: the high word names the
// system (1 MS-DOS, 2 16-bit OS/2, 3 32-bit OS/2, 4 NT), the low word the
// window system (1 16-bit Windows, 2 16-bit PM, 3 32-bit PM, 4 32-bit
// Windows). Testing bits would call 32-bit OS/2 also MS-DOS.
std::string FileOsText(uint32_t os) {
  std::string out = Printf("0x%08X ", os);
  // Index 0 holds no text; the range checks below never read it.
  static const UiText high[] = {{nullptr, nullptr},
                                   {"MS-DOS用 ", "MS-DOS "},
                                   {"16bit OS/2用 ", "16-bit OS/2 "},
                                   {"32bit OS/2用 ", "32-bit OS/2 "},
                                   {"NT用 ", "Windows NT "}};
  static const UiText low[] = {{nullptr, nullptr},
                                  {"16bit Windows用 ", "16-bit Windows "},
                                  {"16bit プレゼンテーションマネージャ用 ", "16-bit Presentation Manager "},
                                  {"32bit プレゼンテーションマネージャ用 ", "32-bit Presentation Manager "},
                                  {"32bit Windows用 ", "32-bit Windows "}};
  // For example, 0x00040004 gives "0x00040004 Windows NT 32-bit Windows " in English. 0x00050000
  // matches neither part and ends in "Unknown".
  const uint32_t h = os >> 16, l = os & 0xFFFF;
  bool any = false;
  if (h >= 1 && h <= 4) out += high[h].Text(), any = true;
  if (l >= 1 && l <= 4) out += low[l].Text(), any = true;
  if (!any) out += UiText{"不明", "Unknown"}.Text();
  return out;
}

std::vector<std::string> FileAttributeRows(uint32_t attributes) {
  static const struct {
    const char* name;
    uint32_t value;
    UiText note;
  } rows[] = {
      {"ARCHIVE", 0x20, {"アーカイブ属性。", "Marked for archiving."}},
      {"COMPRESSED", 0x800, {"圧縮されている。", "Compressed."}},
      {"DIRECTORY", 0x10, {"ディレクトリ。", "A directory."}},
      {"ENCRYPTED", 0x4000, {"暗号化されている。", "Encrypted."}},
      {"HIDDEN", 0x2, {"隠しファイル。", "Hidden."}},
      {"NORMAL", 0x80, {"ほかの属性を持たない。", "Has no other attributes."}},
      {"NOT_CONTENT_INDEXED", 0x2000, {"内容がインデックス付けの対象外。", "Not to be indexed by the content indexing service."}},
      {"OFFLINE", 0x1000, {"内容がオフライン記憶装置にあり、すぐには使えない。", "The data is on offline storage and not available at once."}},
      {"READONLY", 0x1, {"読み取り専用。", "Read-only."}},
      {"REPARSE_POINT", 0x400, {"再解析ポイントを持つ。", "Has a reparse point."}},
      {"SPARSE_FILE", 0x200, {"スパースファイル。", "A sparse file."}},
      {"SYSTEM", 0x4, {"システムファイル。", "A system file."}},
      {"TEMPORARY", 0x100, {"一時ファイル。", "A temporary file."}},
  };
  std::vector<std::string> out;
  for (const auto& r : rows) {
    if (!(attributes & r.value)) continue;
    const std::string hex = Printf("0x%X", r.value);
    // Each row is the full constant name padded to 34 columns, then the value right-aligned in 6
    // columns (the widest, "0x4000", is 6 characters), then the note. For example, 0x21 gives the
    // ARCHIVE row and then the READONLY row, following the table rather than the bit values.
    out.push_back(Padded(std::string("FILE_ATTRIBUTE_") + r.name, 34) + " " + std::string(6 - hex.size(), ' ') + hex +
                  " " + r.note.Text());
  }
  return out;
}

std::string TechnologyName(int value) {
  static const UiText names[] = {{"ベクタプロッタ", "Vector plotter"},     {"ラスタディスプレイ", "Raster display"},
                                    {"ラスタプリンタ", "Raster printer"},     {"ラスタカメラ", "Raster camera"},
                                    {"文字ストリーム", "Character stream"},   {"メタファイル", "Metafile"},
                                    {"ディスプレイファイル", "Display file"}};
  // Values 0–6 index the table; negative or larger values read "Undefined".
  return value >= 0 && value <= 6 ? names[value].Text() : UiText{"未定義", "Undefined"}.Text();
}

std::string HResultName(int32_t hr) {
  // Every non-negative HRESULT, S_FALSE included, is reported as S_OK.
  if (hr >= 0) return "S_OK";
  switch (static_cast<uint32_t>(hr)) {
    case 0x8000000A: return "E_PENDING";
    case 0x80004001: return "E_NOTIMPL";
    case 0x80004002: return "E_NOINTERFACE";
    case 0x80004003: return "E_POINTER";
    case 0x80004004: return "E_ABORT";
    case 0x80004005: return "E_FAIL";
    case 0x8000FFFF: return "E_UNEXPECTED";
    case 0x80070005: return "E_ACCESSDENIED";
    case 0x80070006: return "E_HANDLE";
    case 0x8007000E: return "E_OUTOFMEMORY";
    case 0x80070057: return "E_INVALIDARG";
    default: return UiText{"その他のエラー", "Other error"}.Text();
  }
}

std::vector<HexDumpLine> HexDump(const uint8_t* bytes, size_t n, bool wide) {
  static const char digits[] = "0123456789ABCDEF";
  std::vector<HexDumpLine> lines;
  // A null buffer gives no lines, and so does n of 0, since the loop below never starts.
  if (!bytes) return lines;
  for (size_t start = 0; start < n; start += 16) {
    const size_t count = n - start < 16 ? n - start : 16;
    const uint8_t* b = bytes + start;
    HexDumpLine line;
    for (size_t i = 0; i < count; ++i) {
      line.hex += digits[b[i] >> 4];
      line.hex += digits[b[i] & 15];
      // Each byte takes three characters, and the eighth is followed by '-' to split the line into
      // halves. A full line is 48 characters.
      line.hex += i == 7 ? '-' : ' ';
    }
    // Every line is padded to 50 columns. For example, a short last line of 5 bytes has 15
    // characters and gets 35 spaces.
    line.hex.append(50 - line.hex.size(), ' ');
    for (size_t i = 0; i < count; ++i) {
      const uint8_t c = b[i];
      if (IsLeadByte(c)) {
        // A pair is kept whole; a lead byte whose trail byte lies on the next
        // line (or is no trail byte at all) is shown as a dot.
        if (i + 1 < count && IsTrailByte(b[i + 1])) {
          line.sjis += static_cast<char>(c);
          // The trail byte is consumed here, so the loop does not visit it again.
          line.sjis += static_cast<char>(b[++i]);
        } else {
          line.sjis += '.';
        }
      } else {
        line.sjis += IsUnprintable(c) ? '.' : static_cast<char>(c);
      }
    }
    // A single byte adds one character and a pair adds two, so the column never exceeds 16 before
    // this padding.
    line.sjis.append(16 - line.sjis.size(), ' ');
    if (wide) {
      line.wide = u"  ";
      for (size_t i = 0; i + 1 < count; i += 2) {
        // Reads little-endian 16-bit units from this line's bytes only. An odd last byte is left
        // out, and a NUL unit ends the column for the line.
        const char16_t ch = static_cast<char16_t>(b[i] | (b[i + 1] << 8));
        if (ch == 0) break;
        // Control codes and DEL show as '.'; every other unit is kept, surrogates included.
        line.wide += ch < 0x20 || ch == 0x7F ? u'.' : ch;
      }
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

int CompareEntries(std::string_view groupA, std::string_view nameA, std::string_view groupB,
                   std::string_view nameB) {
  // The group decides first; names are compared only within equal groups.
  const int g = CompareNoCase(groupA, groupB);
  return g != 0 ? g : CompareNoCase(nameA, nameB);
}

std::string CrLf(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 32);
  for (char c : text) {
    // A '\r' goes before every '\n' whatever precedes it. The 32 reserved extra characters only
    // save reallocations.
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

}  // namespace zorvik
