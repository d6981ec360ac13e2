#include "platform/text.h"

#include <gtest/gtest.h>

namespace zorvik {
namespace {

TEST(Text, RoundTripsJapaneseAndAstral) {
  const std::string s = "ｽｸﾘｰﾝ 拡大 6倍 \xF0\x9F\x98\x80";
  const std::u16string u = FromUtf8(s);
  EXPECT_EQ(u.size(), 14u);
  EXPECT_EQ(ToUtf8(u), s);
}

TEST(Text, MalformedInputBecomesReplacementCharacters) {
  EXPECT_EQ(FromUtf8("a\xFF" "b"), u"a\uFFFDb");
  EXPECT_EQ(FromUtf8("\xE6\x8B"), u"\uFFFD\uFFFD");        // truncated sequence
  EXPECT_EQ(FromUtf8("\xC0\xAF"), u"\uFFFD\uFFFD");        // overlong
  EXPECT_EQ(ToUtf8(std::u16string(1, u'\xD800')), "\xEF\xBF\xBD");  // lone surrogate
}

// The three forms of a caption without its marker, side by side: plain
// text, text for a control that reads "&" as a marker (a literal "&" must
// stay doubled, or the control would underline the letter after it), and
// the text a button draws (for measuring: the marked letter stays).
TEST(Text, CaptionWithoutAcceleratorForEachUse) {
  struct Case {
    const char* caption;
    const char* removed;
    const char* forControls;
    const char* letterKept;
  };
  const Case cases[] = {
      {"一時停止(&P)", "一時停止", "一時停止", "一時停止(P)"},
      {"追加(&A) ->", "追加 ->", "追加 ->", "追加(A) ->"},
      {"A && B(&X)", "A & B", "A && B", "A & B(X)"},
      {"&Open", "Open", "Open", "Open"},
      {"R&&D", "R&D", "R&&D", "R&D"},
      {"(&&)", "(&)", "(&&)", "(&)"},
      {"末尾&", "末尾", "末尾", "末尾"},
      {"色選択(&U)...", "色選択...", "色選択...", "色選択(U)..."},
      {"", "", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CaptionWithoutAccelerator(c.caption), c.removed) << c.caption;
    EXPECT_EQ(CaptionWithoutAccelerator(c.caption, AcceleratorMark::kRemoved), c.removed) << c.caption;
    EXPECT_EQ(CaptionWithoutAccelerator(c.caption, AcceleratorMark::kRemovedForControls), c.forControls) << c.caption;
    EXPECT_EQ(CaptionWithoutAccelerator(c.caption, AcceleratorMark::kLetterKept), c.letterKept) << c.caption;
  }
}

}  // namespace
}  // namespace zorvik
