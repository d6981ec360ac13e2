#include "platform/version_block.h"

#include <algorithm>

namespace zorvik {

namespace {

constexpr size_t kHeaderSize = 6;  // length, value length, type

struct Node {
  size_t end = 0;        // where the node ends: its length, cut to its parent's end
  size_t next = 0;       // where its next sibling starts (may lie past the parent's end)
  size_t keyAt = 0;
  size_t keyUnits = 0;   // without the NUL
  VersionValue value;
  size_t childrenAt = 0;
};

class Reader {
public:
  explicit Reader(const uint8_t* block) : block_(block) {}

  // The node at `at` inside a parent that ends at `limit` (within the
  // block); none when its header does not fit, its length cannot hold the
  // header or its key runs to the end without a NUL.
  std::optional<Node> Read(size_t at, size_t limit) const {
    if (at > limit || limit - at < kHeaderSize) return std::nullopt;
    const size_t length = Word(at);
    if (length < kHeaderSize) return std::nullopt;
    Node n;
    n.end = at + std::min(length, limit - at);
    n.next = Align(at + length);
    const size_t declared = Word(at + 2);
    n.value.text = Word(at + 4) == 1;
    n.keyAt = at + kHeaderSize;
    size_t i = n.keyAt;
    for (;; i += 2) {
      if (n.end - i < 2) return std::nullopt;
      if (Word(i) == 0) break;
    }
    n.keyUnits = (i - n.keyAt) / 2;
    n.value.offset = std::min(Align(i + 2), n.end);
    const size_t valueBytes = n.value.text ? 2 * declared : declared;
    n.value.bytes = std::min(valueBytes, n.end - n.value.offset);
    n.value.length = n.value.text ? n.value.bytes / 2 : n.value.bytes;
    n.childrenAt = std::min(Align(n.value.offset + valueBytes), n.end);
    return n;
  }

  // The child of `parent` whose key is `key`.
  std::optional<Node> Child(const Node& parent, std::u16string_view key) const {
    for (size_t at = parent.childrenAt; at < parent.end;) {
      const std::optional<Node> child = Read(at, parent.end);
      if (!child) return std::nullopt;  // nothing after it can be found
      if (KeyIs(*child, key)) return child;
      at = child->next;
    }
    return std::nullopt;
  }

private:
  static size_t Align(size_t at) { return (at + 3) & ~size_t{3}; }
  uint16_t Word(size_t at) const { return static_cast<uint16_t>(block_[at] | block_[at + 1] << 8); }
  static char16_t Lower(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c; }

  bool KeyIs(const Node& n, std::u16string_view key) const {
    if (n.keyUnits != key.size()) return false;
    for (size_t i = 0; i < key.size(); ++i)
      if (Lower(static_cast<char16_t>(Word(n.keyAt + 2 * i))) != Lower(key[i])) return false;
    return true;
  }

  const uint8_t* block_;
};

}  // namespace

std::optional<VersionValue> FindVersionValue(const uint8_t* block, size_t size, std::u16string_view path) {
  if (block == nullptr) return std::nullopt;
  const Reader reader(block);
  std::optional<Node> node = reader.Read(0, size);
  while (node) {
    while (!path.empty() && path.front() == u'\\') path.remove_prefix(1);
    if (path.empty()) return node->value;
    const size_t slash = path.find(u'\\');
    node = reader.Child(*node, path.substr(0, slash));
    path.remove_prefix(slash == std::u16string_view::npos ? path.size() : slash);
  }
  return std::nullopt;
}

}  // namespace zorvik
