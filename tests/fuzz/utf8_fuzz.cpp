// libFuzzer target for the UTF-8 conversions that read outside bytes (the
// settings file's copy formats and font name, the help and the language
// check): FromUtf8 over any bytes, ToUtf8 over any UTF-16 units.
//
// Checked against a validator of its own (the well-formed byte sequences of
// the Unicode standard): a valid text comes back byte for byte from UTF-16,
// and only a valid one; what ToUtf8 writes is always valid; FromUtf8 writes
// no lone surrogate; UTF-16 without lone surrogates comes back unit for unit,
// a lone one as U+FFFD. The language check sees the same characters in the
// bytes as in their cleaned form.
//
// Input: the bytes as UTF-8, and the same bytes as little-endian UTF-16 pairs.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/language.h"
#include "platform/text.h"

using namespace zorvik;

namespace {

void Fail(const char* what) {
  std::fprintf(stderr, "utf8_fuzz: %s\n", what);
  std::abort();
}

bool In(uint8_t b, uint8_t low, uint8_t high) { return b >= low && b <= high; }

// The well-formed UTF-8 byte sequences (Unicode, table 3-7).
bool WellFormed(std::string_view s) {
  size_t i = 0;
  const auto at = [&](size_t k) { return static_cast<uint8_t>(s[i + k]); };
  while (i < s.size()) {
    const uint8_t b = at(0);
    const size_t left = s.size() - i;
    if (b < 0x80) {
      i += 1;
    } else if (In(b, 0xC2, 0xDF)) {
      if (left < 2 || !In(at(1), 0x80, 0xBF)) return false;
      i += 2;
    } else if (In(b, 0xE0, 0xEF)) {
      const uint8_t low = b == 0xE0 ? 0xA0 : 0x80, high = b == 0xED ? 0x9F : 0xBF;
      if (left < 3 || !In(at(1), low, high) || !In(at(2), 0x80, 0xBF)) return false;
      i += 3;
    } else if (In(b, 0xF0, 0xF4)) {
      const uint8_t low = b == 0xF0 ? 0x90 : 0x80, high = b == 0xF4 ? 0x8F : 0xBF;
      if (left < 4 || !In(at(1), low, high) || !In(at(2), 0x80, 0xBF) || !In(at(3), 0x80, 0xBF)) return false;
      i += 4;
    } else {
      return false;
    }
  }
  return true;
}

bool High(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool Low(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// The units with every lone surrogate as U+FFFD.
std::u16string WithoutLoneSurrogates(const std::u16string& u) {
  std::u16string out = u;
  for (size_t i = 0; i < out.size(); ++i) {
    if (High(out[i]) && i + 1 < out.size() && Low(out[i + 1])) {
      ++i;
    } else if (High(out[i]) || Low(out[i])) {
      out[i] = u'\uFFFD';
    }
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::u16string wide = FromUtf8(bytes);
  if (wide.size() > bytes.size()) Fail("more units than bytes");
  if (WithoutLoneSurrogates(wide) != wide) Fail("FromUtf8 wrote a lone surrogate");
  const std::string back = ToUtf8(wide);
  if (!WellFormed(back)) Fail("ToUtf8 wrote malformed UTF-8");
  if ((back == bytes) != WellFormed(bytes)) Fail("the round trip does not tell valid UTF-8 from the rest");
  if (FromUtf8(back) != wide) Fail("the cleaned text reads differently");
  if (ContainsJapanese(bytes) != ContainsJapanese(std::string_view(back)))
    Fail("the language check sees other characters in the cleaned text");

  std::u16string units;
  for (size_t i = 0; i + 1 < size; i += 2) units += static_cast<char16_t>(data[i] | data[i + 1] << 8);
  const std::string utf8 = ToUtf8(units);
  if (!WellFormed(utf8)) Fail("ToUtf8 wrote malformed UTF-8 from UTF-16");
  if (FromUtf8(utf8) != WithoutLoneSurrogates(units)) Fail("UTF-16 did not come back, lone surrogates as U+FFFD");
  return 0;
}
