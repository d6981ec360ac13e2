// Version blocks laid out as a resource compiler writes them (see
// platform/version_block.h), for the native tests and the fuzz seeds. A
// node's lengths can be given instead of the true ones, to make blocks that
// lie about themselves.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zorvik::testing {

struct VersionNode {
  std::u16string key;
  bool text = false;
  std::vector<uint8_t> value;
  std::vector<VersionNode> children;
  std::optional<uint16_t> length;       // written instead of the node's true length
  std::optional<uint16_t> valueLength;  // written instead of the value's true length
  bool keyWithoutNul = false;           // the key runs on without its NUL
};

// A text node: the text and its NUL, the length in characters.
inline VersionNode TextNode(std::u16string key, const std::u16string& text) {
  VersionNode n{std::move(key), true, {}, {}, {}, {}, false};
  for (char16_t c : text + u'\0') {
    n.value.push_back(static_cast<uint8_t>(c));
    n.value.push_back(static_cast<uint8_t>(c >> 8));
  }
  return n;
}

inline VersionNode BinaryNode(std::u16string key, std::vector<uint8_t> value) {
  return VersionNode{std::move(key), false, std::move(value), {}, {}, {}, false};
}

// A node that only holds others (a text node without a value, as resource
// compilers write "StringFileInfo" and its tables).
inline VersionNode ParentNode(std::u16string key, std::vector<VersionNode> children) {
  return VersionNode{std::move(key), true, {}, std::move(children), {}, {}, false};
}

inline void PutWord(std::vector<uint8_t>& out, size_t at, size_t v) {
  out[at] = static_cast<uint8_t>(v);
  out[at + 1] = static_cast<uint8_t>(v >> 8);
}

inline void AppendVersionNode(std::vector<uint8_t>& out, const VersionNode& n) {
  while (out.size() % 4 != 0) out.push_back(0);
  const size_t start = out.size();
  out.resize(start + 6);
  PutWord(out, start + 2, n.valueLength ? *n.valueLength : n.text ? n.value.size() / 2 : n.value.size());
  PutWord(out, start + 4, n.text ? 1 : 0);
  for (char16_t c : n.key) {
    out.push_back(static_cast<uint8_t>(c));
    out.push_back(static_cast<uint8_t>(c >> 8));
  }
  if (!n.keyWithoutNul) out.insert(out.end(), 2, 0);
  if (!n.value.empty()) {
    while (out.size() % 4 != 0) out.push_back(0);
    out.insert(out.end(), n.value.begin(), n.value.end());
  }
  for (const VersionNode& child : n.children) AppendVersionNode(out, child);
  PutWord(out, start, n.length ? *n.length : out.size() - start);
}

inline std::vector<uint8_t> VersionBlockOf(const VersionNode& root) {
  std::vector<uint8_t> out;
  AppendVersionNode(out, root);
  return out;
}

// The fixed file information of the root: signature, structure version,
// file and product versions, the rest zero.
inline std::vector<uint8_t> FixedFileInfo(uint32_t fileMs, uint32_t fileLs) {
  std::vector<uint8_t> v(52, 0);
  const uint32_t words[] = {0xFEEF04BDu, 0x00010000u, fileMs, fileLs, fileMs, fileLs};
  for (size_t i = 0; i < 6; ++i)
    for (size_t b = 0; b < 4; ++b) v[4 * i + b] = static_cast<uint8_t>(words[i] >> (8 * b));
  return v;
}

// A translation list: language in the low word, code page in the high word.
inline std::vector<uint8_t> Translations(const std::vector<std::pair<uint16_t, uint16_t>>& pairs) {
  std::vector<uint8_t> v;
  for (const auto& [language, codePage] : pairs)
    for (uint16_t w : {language, codePage}) {
      v.push_back(static_cast<uint8_t>(w));
      v.push_back(static_cast<uint8_t>(w >> 8));
    }
  return v;
}

}  // namespace zorvik::testing
