#include "platform/version_block.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "../../shared/version_block_builder.h"

namespace zorvik {
namespace {

using Bytes = std::vector<uint8_t>;
using namespace zorvik::testing;

// The version block of tests/fixtures/version_window.rc as the MinGW
// resource compiler writes it (the resource's bytes, 704).
Bytes RealBlock() {
  std::ifstream in(ZORVIK_FIXTURES "/version_window_block.bin", std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::optional<VersionValue> Find(const Bytes& b, std::u16string_view path, size_t size) {
  return FindVersionValue(b.data(), size, path);
}
std::optional<VersionValue> Find(const Bytes& b, std::u16string_view path) { return Find(b, path, b.size()); }

// A text value as the program shows it: up to its first NUL.
std::u16string TextAt(const Bytes& b, const VersionValue& v) {
  std::u16string s;
  for (size_t i = 0; i < v.length; ++i) {
    const char16_t c = static_cast<char16_t>(b[v.offset + 2 * i] | b[v.offset + 2 * i + 1] << 8);
    if (c == 0) break;
    s += c;
  }
  return s;
}

uint32_t DwordAt(const Bytes& b, size_t at) {
  return static_cast<uint32_t>(b[at] | b[at + 1] << 8 | b[at + 2] << 16) | static_cast<uint32_t>(b[at + 3]) << 24;
}

const struct PathCase {
  const char16_t* path;
  const char16_t* text;  // the text found; nullptr: none found
} kRealTexts[] = {
    {u"\\StringFileInfo\\041103a4\\Comments", u"version fixture ja"},
    {u"\\StringFileInfo\\041103a4\\ProductName", u"Zorvik version window"},
    {u"\\StringFileInfo\\040904b0\\FileDescription", u"Version window (en)"},
    {u"\\stringfileinfo\\040904B0\\FILEVERSION", u"1.2.3.4"},  // keys ignore case
    {u"StringFileInfo\\\\040904b0\\FileVersion\\", u"1.2.3.4"},  // extra "\" passed over
    {u"\\StringFileInfo\\040904b0\\Comments", nullptr},         // only in the Japanese table
    {u"\\StringFileInfo\\041103a4\\Comment", nullptr},          // a key's beginning is no match
    {u"\\StringFileInfo\\041103a4\\CommentsX", nullptr},
    {u"\\StringFileInfo\\041103a4\\Comments\\More", nullptr},  // a text has no children
    {u"\\Nothing", nullptr},
};

TEST(VersionBlock, FindsTheValuesOfARealBlock) {
  const Bytes b = RealBlock();
  ASSERT_EQ(b.size(), 704u);

  for (const char16_t* root : {u"\\", u""}) {
    const auto fixed = Find(b, root);
    ASSERT_TRUE(fixed);
    EXPECT_FALSE(fixed->text);
    ASSERT_EQ(fixed->length, 52u);
    EXPECT_EQ(DwordAt(b, fixed->offset), 0xFEEF04BDu);
    EXPECT_EQ(DwordAt(b, fixed->offset + 8), 0x00010002u);   // file version 1.2
    EXPECT_EQ(DwordAt(b, fixed->offset + 12), 0x00030004u);  // .3.4
  }
  const auto list = Find(b, u"\\VarFileInfo\\Translation");
  ASSERT_TRUE(list);
  ASSERT_EQ(list->length, 8u);
  EXPECT_EQ(DwordAt(b, list->offset), 0x03A40411u);  // Japanese, Shift-JIS
  EXPECT_EQ(DwordAt(b, list->offset + 4), 0x04B00409u);

  for (const PathCase& c : kRealTexts) {
    std::string path;
    for (const char16_t* p = c.path; *p; ++p) path += static_cast<char>(*p);
    SCOPED_TRACE(path);
    const auto v = Find(b, c.path);
    ASSERT_EQ(v.has_value(), c.text != nullptr);
    if (!v) continue;
    EXPECT_TRUE(v->text);
    EXPECT_EQ(TextAt(b, *v), c.text);
    EXPECT_EQ(v->length, std::char_traits<char16_t>::length(c.text) + 1);  // with its NUL
  }
}

// The block cut at every length: whatever is found lies inside the cut, a
// value the cut holds whole is found as in the whole block, and a value the
// cut runs through is found at most up to the cut.
TEST(VersionBlock, EveryCutOfARealBlockIsReadInsideIt) {
  const Bytes b = RealBlock();
  std::vector<std::u16string> paths = {u"\\", u"\\VarFileInfo\\Translation"};
  for (const PathCase& c : kRealTexts)
    if (c.text) paths.emplace_back(c.path);
  for (const std::u16string& path : paths) {
    const auto whole = Find(b, path);
    ASSERT_TRUE(whole);
    for (size_t size = 0; size <= b.size(); ++size) {
      const Bytes cut(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(size));  // bounds checked
      const auto v = Find(cut, path);
      if (whole->offset + whole->bytes <= size) {
        ASSERT_TRUE(v) << "cut at " << size;
        EXPECT_EQ(v->offset, whole->offset);
        EXPECT_EQ(v->length, whole->length);
      } else if (v) {
        EXPECT_EQ(v->offset + v->bytes, size) << "cut at " << size;
        EXPECT_LE(v->offset, whole->offset) << "cut at " << size;
        EXPECT_LT(v->length, whole->length) << "cut at " << size;
      }
    }
  }
}

// Lengths that lie: each case a block whose "Key" lies where its lengths do
// not say, and what is found of it.
TEST(VersionBlock, LengthsThatLieAreNotTrusted) {
  const auto block = [](std::vector<VersionNode> children, std::optional<uint16_t> rootLength = {}) {
    VersionNode root = BinaryNode(u"VS_VERSION_INFO", FixedFileInfo(0x10002, 0x30004));
    root.children = std::move(children);
    root.length = rootLength;
    return VersionBlockOf(root);
  };
  const auto text = [](std::u16string value, std::optional<uint16_t> length = {}, std::optional<uint16_t> valueLength = {}) {
    VersionNode n = TextNode(u"Key", value);
    n.length = length;
    n.valueLength = valueLength;
    return n;
  };
  // Another node before it, of the given length.
  const auto other = [](uint16_t length) {
    VersionNode n = TextNode(u"Other", u"x");
    n.length = length;
    return n;
  };
  VersionNode noNul = TextNode(u"Key", u"abc");
  noNul.keyWithoutNul = true;
  noNul.value.clear();
  noNul.length = 0xFFFF;

  const struct {
    const char* what;
    Bytes block;
    std::optional<size_t> length;  // what is found at "\Key": its length in characters
  } cases[] = {
      {"as written", block({text(u"abc")}), 4},
      {"the root longer than the block", block({text(u"abc")}, 0xFFFF), 4},
      {"the root ends before the key", block({text(u"abc")}, 60), std::nullopt},
      {"the value longer than its node", block({text(u"abc", {}, 0x7FFF)}), 4},
      {"the node shorter than its value", block({text(u"abcdef", 14)}), 0},
      {"the node ends inside its value", block({text(u"abcdef", 22)}), 3},
      {"the node longer than its parent", block({text(u"abc", 0xFFFF, 0x7FFF)}), 4},
      {"as written, after another node", block({other(24), text(u"abc")}), 4},
      {"a node of length 0 before it", block({other(0), text(u"abc")}), std::nullopt},
      {"a node shorter than its header before it", block({other(5), text(u"abc")}), std::nullopt},
      {"a node whose key runs past its length before it", block({other(8), text(u"abc")}), std::nullopt},
      {"a node before it whose length ends in its header", block({other(26), text(u"abc")}), std::nullopt},
      {"a key without its NUL", block({noNul}), std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto v = Find(c.block, u"\\Key");
    ASSERT_EQ(v.has_value(), c.length.has_value());
    if (!v) continue;
    EXPECT_EQ(v->length, *c.length);
    EXPECT_LE(v->offset + v->bytes, c.block.size());
    EXPECT_EQ(TextAt(c.block, *v), std::u16string(u"abcdef").substr(0, std::min<size_t>(v->length, 3)));
  }
}

}  // namespace
}  // namespace zorvik
