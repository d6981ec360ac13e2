// libFuzzer target for the "$XXXX" escapes of the write menu's captions.
// Each decoded escape shortens the text by four units and a text without "$"
// comes back unchanged; a text written with every "$" and every unit outside
// ASCII escaped decodes to the text itself.
//
// Input: the first byte picks how the rest becomes a text: bit 0 clear, one
// UTF-16 unit per byte (keeps "$" and hex digits dense); set, little-endian
// UTF-16 pairs (reaches every unit).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/dollar_escapes.h"

using namespace zorvik;

namespace {

void Fail(const char* what) {
  std::fprintf(stderr, "dollar_fuzz: %s\n", what);
  std::abort();
}

std::u16string Escaped(const std::u16string& text) {
  static const char16_t kHex[] = u"0123456789abcdef";
  std::u16string out;
  for (char16_t c : text) {
    if (c != u'$' && c < 0x80) {
      out += c;
      continue;
    }
    out += u'$';
    for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(c >> shift) & 0xF];
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  std::u16string text;
  if (data[0] & 1) {
    for (size_t i = 1; i + 1 < size; i += 2) text += static_cast<char16_t>(data[i] | data[i + 1] << 8);
  } else {
    for (size_t i = 1; i < size; ++i) text += static_cast<char16_t>(data[i]);
  }

  const std::u16string decoded = DecodeDollarEscapes(text);
  size_t dollars = 0;
  for (char16_t c : text) dollars += c == u'$';
  if (decoded.size() > text.size() || (text.size() - decoded.size()) % 4 != 0 ||
      (text.size() - decoded.size()) / 4 > dollars)
    Fail("not four units fewer for each escape");
  if (dollars == 0 && decoded != text) Fail("a text without escapes changed");
  if (DecodeDollarEscapes(Escaped(text)) != text) Fail("an escaped text did not decode to itself");
  return 0;
}
