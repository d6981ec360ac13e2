// A reader of a file's version block (what GetFileVersionInfo gives) without
// the window system: finds a value by its path as VerQueryValue does, over
// bytes that may be anything. Platform-free.
//
// The block is a tree of nodes, all integers little-endian, every node on a
// 4-byte boundary from the start of the block:
//   word length      of the node with its children, in bytes
//   word valueLength of the value: characters when the node is text, bytes
//                    otherwise
//   word type        1 text, 0 binary
//   key              UTF-16, NUL-ended; then padding to 4 bytes
//   value            then padding to 4 bytes
//   children         nodes
// The root's value is the fixed file information (path "\"); the value at
// "\VarFileInfo\Translation" is a list of dwords (language in the low word,
// code page in the high word); "\StringFileInfo\041103a4\FileVersion" is a
// text.
//
// No length in the block is trusted: every node ends at its parent's end and
// the block's (`size`), a value is cut where its node ends, a node whose
// length cannot hold its header, or whose key has no NUL, is not entered.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace zorvik {

struct VersionValue {
  size_t offset = 0;  // of the value, from the start of the block
  size_t bytes = 0;   // of the value that lie inside its node
  // What VerQueryValue gives as the length: characters of a text value,
  // bytes of another, cut to `bytes`.
  size_t length = 0;
  bool text = false;
};

// The value at `path`: "\" (or "") for the root's own value, else the keys
// of the nodes from the root down, each after a "\" (compared without
// regard to ASCII case; empty keys between two "\" are passed over). None
// when the path leads nowhere.
std::optional<VersionValue> FindVersionValue(const uint8_t* block, size_t size, std::u16string_view path);

}  // namespace zorvik
