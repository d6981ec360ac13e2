/*
 * Implements the copy-format engine. ExpandFormat hands a format to a private Expander, which
 * copies literal text, parses each "%" specifier into a Field (alignment, width, precision) and an
 * argument number, and appends the current FormatArg as a padded piece. NextSpecifier scans the
 * same grammar for the copy format page, but it only splits off and checks specifiers. Both report
 * problems by throwing EFormatStringError or EFormatTypeError, whose messages are built in their
 * constructors. The slot part maps each slot, through the constant kSlots table, to its formats,
 * labels, allowed specifiers and commands, and CopyFormats holds the editable formats, starting
 * from the defaults.
 */
#include "format/format_engine.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/language.h"
#include "platform/text.h"

namespace zorvik {

// ---------------------------------------------------------------------------
// Errors
// ---------------------------------------------------------------------------
namespace {

// First line of every error message; the trailing "\r" is the line separator the error classes
// document.
const UiText16 kErrorHead{u"コピーの形式指定子にエラーがあります\r", u"The copy format has an error\r"};

std::u16string ErrorHead() { return kErrorHead.Text(); }

}  // namespace

// utf8_ is built from message_ rather than from the moved-from parameter; this works because
// message_ is declared before utf8_ and so is initialised first.
EFormatError::EFormatError(std::u16string message, std::u16string specifier)
    : message_(std::move(message)), specifier_(std::move(specifier)), utf8_(ToUtf8(message_)) {}

// The whole message text is fixed when the exception is constructed, as head, reason and then the
// specifier read so far (e.g. "%5" of "%5y").
EFormatStringError::EFormatStringError(std::u16string specifierSoFar)
    : EFormatError(ErrorHead() +
                       UiText16{u"形式指定子が正しく終了していません\r", u"A format specifier does not end properly\r"}.Text() +
                       specifierSoFar,
                   specifierSoFar) {}

namespace {

// Example: allowed {"%d", "%x"} and specifier "%s" give the head, then "The specifiers allowed
// are\r %d %x\rbut %s was given". Each allowed entry is preceded by one space, and an empty list
// leaves only the "\r" before "but".
std::u16string TypeErrorMessage(const std::vector<std::u16string>& allowed, const std::u16string& specifier) {
  std::u16string m = ErrorHead();
  m += UiText16{u"指定できる指定子は\r", u"The specifiers allowed are\r"}.Text();
  for (const std::u16string& a : allowed) {
    m += u' ';
    m += a;
  }
  m += UiText16{u"\rですが ", u"\rbut "}.Text();
  m += specifier;
  m += UiText16{u" が指定されています", u" was given"}.Text();
  return m;
}

}  // namespace

EFormatTypeError::EFormatTypeError(const std::vector<std::u16string>& allowed, std::u16string specifier)
    : EFormatError(TypeErrorMessage(allowed, specifier), specifier), allowed_(allowed) {}

// ---------------------------------------------------------------------------
// Expansion
// ---------------------------------------------------------------------------
namespace {

// Width, precision and index numbers stop growing at nine nines, so accumulating digits can never
// overflow int64_t.
constexpr int64_t kNumberLimit = 999999999;  // digits saturate here

// ASCII-only folding; the grammar's letters and the allowed specifiers need nothing wider.
char16_t Lower(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c; }

// Type letters are accepted in either case, so "%D" and "%X" parse like "%d" and "%x".
bool IsTypeLetter(char16_t c) {
  switch (Lower(c)) {
    case u'd': case u'u': case u'e': case u'f': case u'g':
    case u'n': case u'm': case u'p': case u's': case u'x':
      return true;
    default:
      return false;
  }
}

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// Characters that may stand between "%" and the type letter when splitting: digits, "-", ":", "*"
// and ".".
bool IsModifier(char16_t c) { return IsDigit(c) || c == u'-' || c == u':' || c == u'*' || c == u'.'; }

bool EqualsIgnoreCase(std::u16string_view a, std::u16string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (Lower(a[i]) != Lower(b[i])) return false;
  return true;
}

// The specifiers that fit an argument, as named in an expansion error.
std::vector<std::u16string> FittingSpecifiers(const FormatArg* arg) {
  // Null (no argument at that number) gives an empty allowed list, so the message names no
  // specifier.
  if (!arg) return {};
  if (arg->IsText()) return {u"%s"};
  return {u"%d", u"%u", u"%x"};
}

// A decimal number accumulated from digits and "*" values, saturating.
struct Number {
  // given tells an explicit 0 ("%0:d") apart from no number at all.
  bool given = false;
  int64_t value = 0;
  void Digit(int d) {
    given = true;
    value = std::min<int64_t>(value * 10 + d, kNumberLimit);
  }
  // Example: a value of 1 followed by a "*" argument of 5 gives scale 10 and 1*10+5 = 15. With
  // 123, scale grows 10, 100, 1000, giving 1*1000+123 = 1123. The first test saturates before the
  // multiplication could pass the limit.
  void Append(int64_t v) {  // appends the decimal digits of v >= 0
    given = true;
    int64_t scale = 10;
    while (scale <= v) scale *= 10;
    value = value > kNumberLimit / scale ? kNumberLimit : std::min<int64_t>(value * scale + v, kNumberLimit);
  }
};

// The do-while still emits one digit for 0, so 0 becomes "0".
std::u16string Decimal(uint64_t v) {
  std::u16string s;
  do {
    s += static_cast<char16_t>(u'0' + v % 10);
    v /= 10;
  } while (v);
  std::reverse(s.begin(), s.end());
  return s;
}

// Upper-case digits; an argument of 255 gives "FF".
std::u16string Hex(uint32_t v) {
  static const char16_t kDigits[] = u"0123456789ABCDEF";
  std::u16string s;
  do {
    s += kDigits[v & 0xF];
    v >>= 4;
  } while (v);
  std::reverse(s.begin(), s.end());
  return s;
}

// A precision of 0 or less adds nothing, so "%.0d" of 0 still prints "0". Very large precisions
// are clamped to kMaxFieldWidth.
void ZeroPad(std::u16string& digits, int64_t precision) {
  const size_t want = static_cast<size_t>(std::min<int64_t>(precision, kMaxFieldWidth));
  if (digits.size() < want) digits.insert(0, want - digits.size(), u'0');
}

struct Field {
  bool left = false;
  bool hasPrecision = false;
  int64_t width = 0;
  int64_t precision = 0;
};

// Holds the state of a single expansion: argNo_ carries over from one specifier to the next, and
// out_ accumulates the result. Run moves out_ out, so each instance is meant to be run once.
class Expander {
public:
  Expander(std::u16string_view format, const FormatArgs& args, FormatMode mode)
      : f_(format), args_(args), strict_(mode == FormatMode::kStrict) {}

  std::u16string Run() {
    size_t i = 0;
    const size_t n = f_.size();
    while (i < n) {
      // Literal text is copied in whole runs between "%" signs, not one character at a time.
      const size_t pct = f_.find(u'%', i);
      if (pct == std::u16string_view::npos) {
        out_.append(f_.substr(i));
        break;
      }
      out_.append(f_.substr(i, pct - i));
      if (pct + 1 == n) {  // a "%" that ends the format
        out_ += u'%';
        break;
      }
      if (f_[pct + 1] == u'%') {
        out_ += u'%';
        i = pct + 2;
        continue;
      }
      // Specifier returns the index just past the type letter, or the format's end when the
      // specifier is left unfinished.
      i = Specifier(pct);
    }
    return std::move(out_);
  }

private:
  // Returns null rather than throwing, so each caller decides between strict and lenient handling.
  const FormatArg* Arg(size_t number) const { return number < args_.size() ? &args_[number] : nullptr; }

  // Parses and converts the specifier starting at `pct`; returns the index
  // after it.
  size_t Specifier(size_t pct) {
    const size_t n = f_.size();
    Field field;
    Number number;
    bool afterDot = false;
    // Closes the pending number into precision after a ".", otherwise into width, then starts a
    // fresh one.
    auto endNumber = [&]() {
      if (number.given) (afterDot ? field.precision : field.width) = number.value;
      number = Number();
    };
    for (size_t j = pct + 1; j < n; ++j) {
      const char16_t c = f_[j];
      if (IsDigit(c)) {
        number.Digit(c - u'0');
      } else if (c == u'*') {
        // "*" takes its number from the current argument. A text argument is rejected even in
        // lenient mode, and the message names the specifier up to and including this "*".
        const FormatArg* a = Arg(argNo_);
        if (a) {
          if (a->IsText()) throw EFormatTypeError(FittingSpecifiers(a), std::u16string(f_.substr(pct, j - pct + 1)));
          // Negative values count as 0, and the digits are appended to any read so far.
          number.Append(std::max<int64_t>(a->Integer(), 0));
        } else if (strict_) {
          throw EFormatTypeError({}, std::u16string(f_.substr(pct, j - pct + 1)));
        }
        // The argument number advances even when the argument is missing (lenient), so later
        // specifiers stay aligned with their arguments.
        ++argNo_;
      } else if (c == u'-') {
        // "-" also closes a pending number, so in "%5-d" the 5 becomes the width.
        field.left = true;
        endNumber();
      } else if (c == u'.') {
        // Digits before the dot are the width; the precision starts empty, so "%5.d" has precision
        // 0.
        if (number.given) field.width = number.value;
        number = Number();
        afterDot = true;
        field.hasPrecision = true;
      } else if (c == u':') {
        // An index sets the current argument. "%:d" with no digits goes back to argument 0, and
        // after the conversion the number continues from index + 1 (e.g. "%2:d%d" uses arguments 2
        // and 3).
        argNo_ = number.given ? static_cast<size_t>(number.value) : 0;
        number = Number();
      } else if (IsTypeLetter(c)) {
        endNumber();
        Convert(field, c, f_.substr(pct, j - pct + 1));
        // Advances past the argument just converted, including when Convert produced an empty
        // piece.
        ++argNo_;
        return j + 1;
      } else if (strict_) {
        // Strict mode reports the specifier read so far, excluding the bad character.
        throw EFormatStringError(std::u16string(f_.substr(pct, j - pct)));
      }
      // lenient: any other character is passed over
    }
    // The format ends inside the specifier: it stays literal text.
    out_.append(f_.substr(pct));
    // In lenient mode the unfinished specifier, including any skipped characters, is appended as
    // literal text.
    return n;
  }

  void Convert(const Field& field, char16_t type, std::u16string_view text) {
    // Convert uses argNo_ as it stands; the caller advances it afterwards.
    const FormatArg* a = Arg(argNo_);
    if (!a) {
      if (strict_) throw EFormatTypeError({}, std::u16string(text));
      return;  // empty piece
    }
    std::u16string piece;
    switch (Lower(type)) {
      case u'd':
      case u'u':
      case u'x': {
        if (a->IsText()) throw EFormatTypeError(FittingSpecifiers(a), std::u16string(text));
        const int32_t v = a->Integer();
        const uint32_t bits = static_cast<uint32_t>(v);
        // Only "d" treats the value as signed; "u" and "x" format the same 32 bits unsigned (-1
        // gives 4294967295 and FFFFFFFF).
        const bool negative = Lower(type) == u'd' && v < 0;
        if (Lower(type) == u'x')
          piece = Hex(bits);
        else if (Lower(type) == u'u')
          piece = Decimal(bits);
        else
          piece = Decimal(negative ? static_cast<uint64_t>(-static_cast<int64_t>(v)) : static_cast<uint64_t>(v));
        // Zero padding applies to the digits before the sign is added, so "%.3d" of -5 gives
        // "-005", and "%.6x" of 0xFF gives "0000FF".
        if (field.hasPrecision) ZeroPad(piece, field.precision);
        if (negative) piece.insert(0, 1, u'-');
        break;
      }
      case u's': {
        if (!a->IsText()) {
          if (strict_) throw EFormatTypeError(FittingSpecifiers(a), std::u16string(text));
          return;  // empty piece
        }
        piece = a->Text();
        // For text the precision only shortens: "%.3s" of "abcdef" gives "abc", and a precision at
        // or above the length keeps the text whole.
        if (field.hasPrecision && static_cast<uint64_t>(field.precision) < piece.size()) {
          size_t cut = static_cast<size_t>(field.precision);
          // Never keep half of a surrogate pair.
          if (cut > 0 && piece[cut - 1] >= 0xD800 && piece[cut - 1] <= 0xDBFF && piece[cut] >= 0xDC00 &&
              piece[cut] <= 0xDFFF)
            --cut;
          // Example: with precision 3 and a high surrogate at index 2 followed by its low half,
          // cut drops to 2, so the result is one unit shorter than asked.
          piece.resize(cut);
        }
        break;
      }
      // This case throws whatever the mode, because no argument can fit these types.
      default:  // e f g n m p: no argument of this program is a real number or pointer
        throw EFormatTypeError(FittingSpecifiers(a), std::u16string(text));
    }
    // Width padding counts UTF-16 units and applies to every piece; "%-4d" of 7 gives "7   " and
    // "%4d" gives "   7".
    const size_t width = static_cast<size_t>(std::min<int64_t>(field.width, kMaxFieldWidth));
    if (piece.size() < width) {
      if (field.left)
        piece.append(width - piece.size(), u' ');
      else
        piece.insert(0, width - piece.size(), u' ');
    }
    out_ += piece;
  }

  std::u16string_view f_;
  const FormatArgs& args_;
  const bool strict_;
  size_t argNo_ = 0;
  std::u16string out_;
};

}  // namespace

// Each call uses a fresh Expander, so argument numbering always starts at 0.
std::u16string ExpandFormat(std::u16string_view format, const FormatArgs& args, FormatMode mode) {
  return Expander(format, args, mode).Run();
}

// ---------------------------------------------------------------------------
// Splitting
// ---------------------------------------------------------------------------
SpecifierSplit NextSpecifier(std::u16string& remaining, const std::vector<std::u16string>* allowed) {
  // t aliases remaining, which stays untouched until the specifier has passed every check; that is
  // why a throw leaves the caller's text unchanged.
  SpecifierSplit r;
  const std::u16string& t = remaining;
  const size_t n = t.size();
  size_t i = 0;
  while (i < n) {
    const char16_t c = t[i];
    if (c != u'%') {
      r.literal += c;
      ++i;
      continue;
    }
    // A lone "%" at the end is copied as literal text, and the loop then ends with remaining
    // cleared.
    if (i + 1 == n) {  // "%" at the very end
      r.literal += u'%';
      ++i;
      continue;
    }
    if (t[i + 1] == u'%') {
      r.literal += u'%';
      i += 2;
      continue;
    }
    // Unlike expansion, splitting skips only modifier characters, so any other character must be
    // the type letter.
    size_t j = i + 1;
    while (j < n && IsModifier(t[j])) ++j;
    if (j == n) {  // the text ends inside the specifier
      r.literal.append(t, i, std::u16string::npos);
      remaining.clear();
      return r;
    }
    // Example: "%5y" stops at "y" and throws with "%5".
    if (!IsTypeLetter(t[j])) throw EFormatStringError(t.substr(i, j - i));
    std::u16string specifier = t.substr(i, j - i + 1);
    // Matching compares the whole specifier text, ignoring case only. "%D" matches "%d", but "%3d"
    // does not, and neither does "%0:s" against "%s".
    if (allowed) {
      bool ok = false;
      for (const std::u16string& a : *allowed)
        if (EqualsIgnoreCase(a, specifier)) ok = true;
      if (!ok) throw EFormatTypeError(*allowed, specifier);
    }
    r.specifier = std::move(specifier);
    // Removes the literal and the specifier, so the next call continues right after it.
    remaining.erase(0, j + 1);
    return r;
  }
  // No specifier was found: the whole text is literal and nothing remains.
  remaining.clear();
  return r;
}

// ---------------------------------------------------------------------------
// Slots
// ---------------------------------------------------------------------------
namespace {

struct SlotDef {
  const char16_t* defaultFormat;
  std::optional<Cmd> copy;   // the slot's copy command
  std::optional<Cmd> write;  // its write command
  UiText16 label;    // information line label
  UiText16 display;  // information line display format
  // Up to two accepted specifiers per slot; unused entries are null and are skipped by
  // AllowedSpecifiers.
  const char16_t* allowed[2];
};

// Rows are in slot order, and the comment numbers match the indexes that CopyFormatMode's case
// labels and CopyFormats' slot 0 rely on. Slot 0's default "11" is two option characters, not a
// format.
constexpr SlotDef kSlots[kCopySlotCount] = {
    /* 0 */ {u"11", Cmd::Copy_Picture, std::nullopt, u"", {u"%2d倍", u"%2dx"}, {}},
    /* 1 */ {u"%d %d %d", Cmd::Copy_ColorRGB, Cmd::Write_ColorRGB, u"RGB", u"R=%-3d G=%-3d B=%-3d", {u"%d", u"%x"}},
    /* 2 */ {u"%d", Cmd::Copy_ColorRGBRed, Cmd::Write_ColorRGBRed, u"", u"", {u"%d", u"%x"}},
    /* 3 */ {u"%d", Cmd::Copy_ColorRGBGreen, Cmd::Write_ColorRGBGreen, u"", u"", {u"%d", u"%x"}},
    /* 4 */ {u"%d", Cmd::Copy_ColorRGBBlue, Cmd::Write_ColorRGBBlue, u"", u"", {u"%d", u"%x"}},
    /* 5 */ {u"%.6x", Cmd::Copy_ColorHTML, Cmd::Write_ColorHTML, u"HTML", u"#%.6x %s", {u"%.6x"}},
    /* 6 */ {u"%d", Cmd::Copy_ColorCOLORREF, Cmd::Write_ColorCOLORREF, u"COLORREF", u"0x%0:.8x %0:d %2:s", {u"%d", u"%.6x"}},
    /* 7 */ {u"%d %d %d", Cmd::Copy_ColorHSV, Cmd::Write_ColorHSV, u"HSV", u"H=%3d\" S=%3d%% V=%3d%%", {u"%d"}},
    /* 8 */ {u"%d", Cmd::Copy_ColorHSVHue, Cmd::Write_ColorHSVHue, u"", u"", {}},
    /* 9 */ {u"%d", Cmd::Copy_ColorHSVSaturation, Cmd::Write_ColorHSVSaturation, u"", u"", {}},
    /* 10 */ {u"%d", Cmd::Copy_ColorHSVValue, Cmd::Write_ColorHSVValue, u"", u"", {}},
    /* 11 */ {u"%d %d %d", Cmd::Copy_ColorHLS, Cmd::Write_ColorHLS, u"HLS", u"H=%3d\" S=%3d%% L=%3d%%", {u"%d"}},
    /* 12 */ {u"%d", Cmd::Copy_ColorHLSHue, Cmd::Write_ColorHLSHue, u"", u"", {}},
    /* 13 */ {u"%d", Cmd::Copy_ColorHLSSaturation, Cmd::Write_ColorHLSSaturation, u"", u"", {}},
    /* 14 */ {u"%d", Cmd::Copy_ColorHLSLightness, Cmd::Write_ColorHLSLightness, u"", u"", {}},
    /* 15 */ {u"%d %d %d", Cmd::Copy_ColorHLSWin, Cmd::Write_ColorHLSWin, u"HLS(Win)", u"E=%3d  S=%3d  L=%3d", {u"%d"}},
    /* 16 */ {u"%d", Cmd::Copy_ColorHLSWinHue, Cmd::Write_ColorHLSWinHue, u"", u"", {}},
    /* 17 */ {u"%d", Cmd::Copy_ColorHLSWinSaturation, Cmd::Write_ColorHLSWinSaturation, u"", u"", {}},
    /* 18 */ {u"%d", Cmd::Copy_ColorHLSWinLightness, Cmd::Write_ColorHLSWinLightness, u"", u"", {}},
    /* 19 */ {u"%d,%d", Cmd::Copy_PosScreen, Cmd::Write_PosScreen, {u"ｽｸﾘｰﾝ", u"Screen"}, u"X=%d Y=%d", {u"%d"}},
    /* 20 */ {u"%d,%d", Cmd::Copy_PosMonitor, Cmd::Write_PosMonitor, {u"ﾓﾆﾀｰ", u"Monitor"}, u"X=%d Y=%d (%d)", {u"%d"}},
    /* 21 */ {u"%d,%d", Cmd::Copy_PosClient, Cmd::Write_PosClient, {u"ｸﾗｲｱﾝﾄ", u"Client"}, u"X=%d Y=%d (%d,%d)", {u"%d"}},
    /* 22 */ {u"%d,%d", Cmd::Copy_PosLength, Cmd::Write_PosLength, {u"長さ", u"Length"}, u"W=%d H=%d (%d,%d)", {u"%d"}},
    /* 23 */ {u",%d,%d", std::nullopt, std::nullopt, u"", u"", {u"%d"}},
    /* 24 */ {u"%d", Cmd::Copy_WinInfoHandle, Cmd::Write_WinInfoHandle, {u"ﾊﾝﾄﾞﾙ", u"Handle"}, u"0x%.8x %0:d", {u"%d", u"%x"}},
    /* 25 */ {u"%s", Cmd::Copy_WinInfoClassName, Cmd::Write_WinInfoClassName, {u"ｸﾗｽ名", u"Class"}, u"%s", {u"%s"}},
    /* 26 */ {u"%s", Cmd::Copy_WinInfoText, Cmd::Write_WinInfoText, {u"ﾃｷｽﾄ", u"Text"}, u"\"%s\"", {u"%s"}},
    /* 27 */ {u"%d,%d,%d,%d", Cmd::Copy_WinInfoWindowSize, Cmd::Write_WinInfoWindowSize, {u"Wｻｲｽﾞ", u"Win Size"}, u"L=%2:d T=%3:d W=%0:d H=%1:d", {u"%d"}},
    /* 28 */ {u"%d,%d", Cmd::Copy_WinInfoClientSize, Cmd::Write_WinInfoClientSize, {u"Cｻｲｽﾞ", u"Cli Size"}, u"W=%d H=%d", {u"%d"}},
    /* 29 */ {u"%d,%d,%d,%d", Cmd::Copy_WinInfoRect, Cmd::Write_WinInfoRect, u"Rect", u"L=%d T=%d R=%d B=%d", {u"%d"}},
    /* 30 */ {u"%d", Cmd::Copy_WinInfoControlID, Cmd::Write_WinInfoControlID, {u"ｺﾝﾄﾛｰﾙID", u"Control ID"}, u"0x%.8x %0:d", {u"%d"}},
    /* 31 */ {u"%x", Cmd::Copy_WinInfoStyle, Cmd::Write_WinInfoStyle, {u"ｽﾀｲﾙ", u"Style"}, u"0x%.8x %0:d", {u"%d", u"%x"}},
    /* 32 */ {u"%x", Cmd::Copy_WinInfoStyleEx, Cmd::Write_WinInfoStyleEx, {u"拡張ｽﾀｲﾙ", u"ExStyle"}, u"0x%.8x %0:d", {u"%d", u"%x"}},
    /* 33 */ {u"%s", std::nullopt, std::nullopt, u"Enabled", u"%s", {}},
    /* 34 */ {u"%d", std::nullopt, std::nullopt, {u"親ｳｨﾝﾄﾞｳ", u"Parent"}, u"0x%.8x %0:d %s \"%s\"", {}},
    /* 35 */ {u"%d", Cmd::Copy_WinInfoPID, Cmd::Write_WinInfoPID, u"PID", u"0x%.8x %0:d", {u"%d", u"%x"}},
    /* 36 */ {u"%0:s", Cmd::Copy_WinInfoExeName, Cmd::Write_WinInfoExeName, {u"実行ﾌｧｲﾙ", u"Executable"}, u"%s", {u"%0:s", u"%1:s"}},
    /* 37 */ {u"%s", Cmd::Copy_WinInfoFileVersion, Cmd::Write_WinInfoFileVersion, {u"ﾌｧｲﾙVer", u"File Ver"}, u"%s", {u"%s"}},
    /* 38 */ {u"%d", Cmd::Copy_WinInfoWindowSizeLeft, Cmd::Write_WinInfoWindowSizeLeft, u"", u"", {}},
    /* 39 */ {u"%d", Cmd::Copy_WinInfoWindowSizeTop, Cmd::Write_WinInfoWindowSizeTop, u"", u"", {}},
    /* 40 */ {u"%d", Cmd::Copy_WinInfoWindowSizeWidth, Cmd::Write_WinInfoWindowSizeWidth, u"", u"", {}},
    /* 41 */ {u"%d", Cmd::Copy_WinInfoWindowSizeHeight, Cmd::Write_WinInfoWindowSizeHeight, u"", u"", {}},
    /* 42 */ {u"%d", Cmd::Copy_WinInfoClientSizeWidth, Cmd::Write_WinInfoClientSizeWidth, u"", u"", {}},
    /* 43 */ {u"%d", Cmd::Copy_WinInfoClientSizeHeight, Cmd::Write_WinInfoClientSizeHeight, u"", u"", {}},
    /* 44 */ {u"%d", Cmd::Copy_WinInfoRectLeft, Cmd::Write_WinInfoRectLeft, u"", u"", {}},
    /* 45 */ {u"%d", Cmd::Copy_WinInfoRectTop, Cmd::Write_WinInfoRectTop, u"", u"", {}},
    /* 46 */ {u"%d", Cmd::Copy_WinInfoRectRight, Cmd::Write_WinInfoRectRight, u"", u"", {}},
    /* 47 */ {u"%d", Cmd::Copy_WinInfoRectBottom, Cmd::Write_WinInfoRectBottom, u"", u"", {}},
    /* 48 */ {u"%d", Cmd::Copy_PosScreenX, Cmd::Write_PosScreenX, u"", u"", {}},
    /* 49 */ {u"%d", Cmd::Copy_PosScreenY, Cmd::Write_PosScreenY, u"", u"", {}},
    /* 50 */ {u"%d", Cmd::Copy_PosMonitorX, Cmd::Write_PosMonitorX, u"", u"", {}},
    /* 51 */ {u"%d", Cmd::Copy_PosMonitorY, Cmd::Write_PosMonitorY, u"", u"", {}},
    /* 52 */ {u"%d", Cmd::Copy_PosClientX, Cmd::Write_PosClientX, u"", u"", {}},
    /* 53 */ {u"%d", Cmd::Copy_PosClientY, Cmd::Write_PosClientY, u"", u"", {}},
    /* 54 */ {u"%d", Cmd::Copy_PosLengthWidth, Cmd::Write_PosLengthWidth, u"", u"", {}},
    /* 55 */ {u"%d", Cmd::Copy_PosLengthHeight, Cmd::Write_PosLengthHeight, u"", u"", {}},
    // The colour forms of style sheets and the contrast ratio: their values
    // are texts (fixed decimals), so the formats take "%s".
    /* 56 */ {u"oklch(%s%% %s %s)", Cmd::Copy_ColorOKLCH, Cmd::Write_ColorOKLCH, u"OKLCH", u"oklch(%s%% %s %s)", {u"%s"}},
    /* 57 */ {u"lab(%s%% %s %s)", Cmd::Copy_ColorLab, Cmd::Write_ColorLab, u"Lab", u"lab(%s%% %s %s)", {u"%s"}},
    /* 58 */ {u"%s:1 %s:1", Cmd::Copy_ColorContrast, std::nullopt, {u"ｺﾝﾄﾗｽﾄ", u"Contrast"}, {u"白 %s:1 黒 %s:1%s", u"White %s:1 Black %s:1%s"}, {}},
    /* 59 */ {u"color(display-p3 %s %s %s)", Cmd::Copy_ColorP3, Cmd::Write_ColorP3, u"P3", u"color(display-p3 %s %s %s)", {u"%s"}},
    // The accessible element under the point, the window's UI framework and
    // the logical coordinates: texts (the coordinates' decimals too).
    /* 60 */ {u"%s", Cmd::Copy_WinInfoAccName, std::nullopt, {u"要素名", u"Element"}, u"\"%s\"", {u"%s"}},
    /* 61 */ {u"%s", Cmd::Copy_WinInfoAccRole, std::nullopt, {u"ﾛｰﾙ", u"Role"}, u"%s", {u"%s"}},
    /* 62 */ {u"%s", Cmd::Copy_WinInfoAccValue, std::nullopt, {u"要素値", u"Value"}, u"\"%s\"", {u"%s"}},
    /* 63 */ {u"%s", Cmd::Copy_WinInfoAccState, std::nullopt, {u"状態", u"State"}, u"%s", {u"%s"}},
    /* 64 */ {u"%d,%d,%d,%d", Cmd::Copy_WinInfoAccRect, std::nullopt, {u"要素Rect", u"Elem. Rect"}, u"L=%d T=%d R=%d B=%d", {u"%d"}},
    /* 65 */ {u"%s", Cmd::Copy_WinInfoFramework, std::nullopt, {u"ﾌﾚｰﾑﾜｰｸ", u"Framework"}, u"%s", {u"%s"}},
    /* 66 */ {u"%s,%s", Cmd::Copy_PosLogical, std::nullopt, {u"論理座標", u"Logical"}, u"X=%s Y=%s (%d%%)", {u"%s"}},
};


// Every public slot accessor checks the index with this first and falls back to an empty result.
bool ValidSlot(int slot) { return slot >= 0 && slot < kCopySlotCount; }

// The texts as strings, built once (the accessors hand out references).
struct SlotTexts {
  std::array<std::u16string, kCopySlotCount> defaults;
  std::array<Localized<std::u16string>, kCopySlotCount> labels, displays;
  // Every string is converted once from the constant table, so the accessors can return references
  // into this object.
  SlotTexts() {
    for (int i = 0; i < kCopySlotCount; ++i) {
      defaults[i] = kSlots[i].defaultFormat;
      labels[i] = kSlots[i].label;
      displays[i] = kSlots[i].display;
    }
  }
};

const SlotTexts& Texts() {
  // A function-local static, built on first use and then kept for the rest of the program.
  static const SlotTexts texts;
  return texts;
}

const std::u16string& Empty() {
  // Invalid slots get a reference to this shared empty string, so callers can always hold the
  // returned reference.
  static const std::u16string empty;
  return empty;
}

// Example: with format "10" the option at index 0 is on and the one at index 1 is off; with "" or
// "1" the missing characters count as on.
bool OptionOn(const std::u16string& format, size_t index) { return index >= format.size() || format[index] != u'0'; }

}  // namespace

const std::u16string& DefaultCopyFormat(int slot) { return ValidSlot(slot) ? Texts().defaults[slot] : Empty(); }
const std::u16string& DisplayFormat(int slot) {
  return ValidSlot(slot) ? Texts().displays[slot].Text() : Empty();
}
const std::u16string& DisplayLabel(int slot) {
  return ValidSlot(slot) ? Texts().labels[slot].Text() : Empty();
}

// Copies only the non-null entries, so a slot that is not edited on the page yields an empty list.
std::vector<std::u16string> AllowedSpecifiers(int slot) {
  std::vector<std::u16string> list;
  if (!ValidSlot(slot)) return list;
  for (const char16_t* a : kSlots[slot].allowed)
    if (a) list.emplace_back(a);
  return list;
}

FormatMode CopyFormatMode(int slot) {
  // Texts from other programs (class name, window text, executable, the
  // element's texts, the framework) fit any format.
  switch (slot) {
    // These slots take lenient expansion; every other slot, including invalid numbers, is strict.
    case 25: case 26: case 36: case 60: case 61: case 62: case 63: case 65: return FormatMode::kLenient;
    default: return FormatMode::kStrict;
  }
}

std::string CopyCommandOfSlot(int slot) {
  // Slots without the optional command (e.g. 23, 33, 34) give "".
  if (!ValidSlot(slot) || !kSlots[slot].copy) return {};
  return CommandOf(*kSlots[slot].copy).name;
}

std::string WriteCommandOfSlot(int slot) {
  if (!ValidSlot(slot) || !kSlots[slot].write) return {};
  return CommandOf(*kSlots[slot].write).name;
}

// A linear search over both commands of each slot, returning the first slot that matches; -1 when
// none does.
int SlotOfCommand(std::string_view name) {
  for (int i = 0; i < kCopySlotCount; ++i)
    for (const std::optional<Cmd>& c : {kSlots[i].copy, kSlots[i].write})
      if (c && name == CommandOf(*c).name) return i;
  return -1;
}

// Filling from the defaults here means a new CopyFormats never holds empty formats for valid
// slots.
CopyFormats::CopyFormats() { ResetAll(); }

const std::u16string& CopyFormats::CopyFormat(int slot) const {
  return ValidSlot(slot) ? formats_[static_cast<size_t>(slot)] : Empty();
}

void CopyFormats::SetCopyFormat(int slot, std::u16string format) {
  if (ValidSlot(slot)) formats_[static_cast<size_t>(slot)] = std::move(format);
}

void CopyFormats::ResetAll() {
  for (int i = 0; i < kCopySlotCount; ++i) formats_[static_cast<size_t>(i)] = DefaultCopyFormat(i);
}

// The options read slot 0's current format, so they follow SetCopyFormat(0, ...); the Default
// variants read the built-in "11", which turns both on.
bool CopyFormats::GridCursorOption() const { return OptionOn(formats_[0], 0); }
bool CopyFormats::InfoAreaOption() const { return OptionOn(formats_[0], 1); }
bool DefaultGridCursorOption() { return OptionOn(DefaultCopyFormat(0), 0); }
bool DefaultInfoAreaOption() { return OptionOn(DefaultCopyFormat(0), 1); }

}  // namespace zorvik
