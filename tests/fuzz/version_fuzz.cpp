// libFuzzer target for the version block's reader: the input is a file's
// version block as GetFileVersionInfo would give it. The program's paths are
// asked (the fixed information, the translations, and each of the text keys
// of each translation found), and each answer is checked:
// - a value found lies inside the block, its length within its bytes;
// - bytes after the block, beyond the root's own length, change nothing;
// - the block cut short finds a value the cut holds whole as before, and
//   anything else only where the whole block has it, up to the cut;
// - the keys compare without regard to ASCII case.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "platform/version_block.h"

using namespace zorvik;

namespace {

void Fail(const char* what) {
  std::fprintf(stderr, "version_fuzz: %s\n", what);
  std::abort();
}

bool Same(const std::optional<VersionValue>& a, const std::optional<VersionValue>& b) {
  if (a.has_value() != b.has_value()) return false;
  return !a || (a->offset == b->offset && a->bytes == b->bytes && a->length == b->length && a->text == b->text);
}

std::u16string Upper(std::u16string s) {
  for (char16_t& c : s)
    if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
  return s;
}

std::u16string Hex4(unsigned v) {
  static const char16_t kHex[] = u"0123456789abcdef";
  std::u16string s;
  for (int shift = 12; shift >= 0; shift -= 4) s += kHex[(v >> shift) & 0xF];
  return s;
}

void Check(const std::vector<uint8_t>& block, const std::u16string& path) {
  const std::optional<VersionValue> v = FindVersionValue(block.data(), block.size(), path);
  if (v) {
    if (v->offset > block.size() || v->bytes > block.size() - v->offset) Fail("a value outside the block");
    if (v->length > (v->text ? v->bytes / 2 : v->bytes)) Fail("a length beyond the value's bytes");
    // Every byte of it is read (AddressSanitizer watches the block's end).
    volatile uint8_t sum = 0;
    for (size_t i = 0; i < v->bytes; ++i) sum = static_cast<uint8_t>(sum + block[v->offset + i]);
  }
  if (!Same(v, FindVersionValue(block.data(), block.size(), Upper(path)))) Fail("the keys' case changed the answer");

  const size_t rootLength = block.size() >= 2 ? block[0] | block[1] << 8 : 0;
  if (rootLength >= 6 && rootLength <= block.size()) {
    std::vector<uint8_t> longer(block);
    longer.insert(longer.end(), {0x20, 0x00, 0x04, 0x00, 0x01, 0x00, 'K', 0, 0, 0});
    if (!Same(v, FindVersionValue(longer.data(), longer.size(), path))) Fail("bytes after the block changed the answer");
  }
  for (const size_t size : {block.size() / 3, block.size() * 2 / 3, block.size() - std::min<size_t>(block.size(), 1)}) {
    const std::vector<uint8_t> cut(block.begin(), block.begin() + static_cast<std::ptrdiff_t>(size));
    const std::optional<VersionValue> c = FindVersionValue(cut.data(), cut.size(), path);
    if (v && v->offset + v->bytes <= size) {
      if (!Same(v, c)) Fail("a cut that holds the value whole changed it");
    } else if (c && !v) {
      Fail("a cut found what the whole block does not hold");
    } else if (c && (c->offset + c->bytes > size || c->offset > v->offset)) {
      Fail("a cut found a value past the cut");
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<uint8_t> block(data, data + size);
  Check(block, u"\\");
  const std::u16string list = u"\\VarFileInfo\\Translation";
  Check(block, list);
  const std::optional<VersionValue> translations = FindVersionValue(block.data(), block.size(), list);
  if (!translations) return 0;
  static const char16_t* const kKeys[] = {u"Comments",         u"CompanyName",    u"FileDescription",
                                          u"FileVersion",      u"InternalName",   u"LegalCopyright",
                                          u"LegalTrademarks",  u"OriginalFilename", u"PrivateBuild",
                                          u"ProductName",      u"ProductVersion", u"SpecialBuild"};
  for (size_t i = 0; i + 4 <= translations->bytes && i < 4 * 8; i += 4) {
    const uint8_t* t = block.data() + translations->offset + i;
    const std::u16string table = u"\\StringFileInfo\\" + Hex4(t[0] | t[1] << 8) + Hex4(t[2] | t[3] << 8) + u"\\";
    for (const char16_t* key : kKeys) Check(block, table + key);
  }
  return 0;
}
