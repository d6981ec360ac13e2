/*
 * Checks the style tables that turn a window's style bits into readable lines, and the listings
 * built from them. Each table line has a fixed layout: the value in hex, right-aligned in ten
 * columns, then a space, then the name padded to 23 columns, then a Japanese explanation.
 * MatchingStyleLines picks the lines whose bits are all set in a tested value, keeping table
 * order. StyleListing puts together a window line, a section line for each style value and the
 * matching lines of each table. StyleHint and StyleDetailsText read from these lines, so they
 * depend on the column layout staying exactly as it is.
 */
#include "inspection/style_tables.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "platform/text.h"

namespace zorvik {
namespace {

// Converts to UTF-8 so that expectations can be narrow literals and gtest failure messages print
// readable text.
std::string U8(std::u16string_view s) { return ToUtf8(s); }

// The names (columns 12-34, trimmed) of the table lines of a listing.
std::vector<std::string> NamesOf(const std::vector<std::u16string>& lines) {
  std::vector<std::string> names;
  for (const auto& l : lines) {
    if (IsStyleSectionLine(l)) continue;
    // Offset 11 and length 23 are the zero-based start and width of the name column. A line
    // shorter than 11 characters would make substr throw std::out_of_range, so only table lines
    // may reach here.
    std::string n = U8(l.substr(11, 23));
    while (!n.empty() && n.back() == ' ') n.pop_back();
    names.push_back(n);
  }
  return names;
}

// what labels a failing case, tested is the style value given to MatchingStyleLines, and names
// lists the expected names in table order, repeats included.
struct MatchCase {
  const char* what;
  StyleFamily family;
  uint32_t tested;
  std::vector<std::string> names;
};

class StyleMatching : public testing::TestWithParam<MatchCase> {};

TEST_P(StyleMatching, ListsEveryLineWhoseBitsAreAllPresentInTableOrder) {
  const MatchCase& c = GetParam();
  EXPECT_EQ(NamesOf(MatchingStyleLines(c.family, c.tested)), c.names) << c.what;
}

// A line matches when all of its value's bits are set in the tested value, so a zero-valued line
// matches only while bit 0 is clear. For example, LBS_STANDARD is 0xA00003: 0x50A00003 contains
// all of those bits, but 0x50200003 lacks 0x800000, so the line drops out. 0x188 | 0x1 is 0x189.
INSTANTIATE_TEST_SUITE_P(
    Cases, StyleMatching,
    testing::Values(
        // Shared bits list both names; WS_OVERLAPPED because bit 0 is clear.
        MatchCase{"overlapped window 0x14CF0000", StyleFamily::kWindow, 0x14CF0000,
                  {"WS_BORDER", "WS_CAPTION", "WS_CLIPSIBLINGS", "WS_DLGFRAME", "WS_GROUP", "WS_MAXIMIZEBOX",
                   "WS_MINIMIZEBOX", "WS_OVERLAPPED", "WS_OVERLAPPEDWINDOW", "WS_SYSMENU", "WS_TABSTOP",
                   "WS_THICKFRAME", "WS_VISIBLE"}},
        MatchCase{"popup with bit 0 set", StyleFamily::kWindow, 0x80880001,
                  {"WS_BORDER", "WS_POPUP", "WS_POPUPWINDOW", "WS_SYSMENU"}},
        MatchCase{"no extended style", StyleFamily::kExtended, 0,
                  {"WS_EX_LEFT", "WS_EX_LTRREADING", "WS_EX_RIGHTSCROLLBAR"}},
        MatchCase{"bit 0 set drops the zero-valued lines", StyleFamily::kExtended, 0x1, {"WS_EX_DLGMODALFRAME"}},
        MatchCase{"mirrored layout has two lines of one name", StyleFamily::kExtended, 0x400000,
                  {"WS_EX_LAYOUTRTL", "WS_EX_LEFT", "WS_EX_LTRREADING", "WS_EX_LAYOUTRTL", "WS_EX_RIGHTSCROLLBAR"}},
        MatchCase{"palette window needs all three bits", StyleFamily::kExtended, 0x188 | 0x1,
                  {"WS_EX_DLGMODALFRAME", "WS_EX_PALETTEWINDOW", "WS_EX_TOOLWINDOW", "WS_EX_TOPMOST",
                   "WS_EX_WINDOWEDGE"}},
        MatchCase{"push button, low bits 0", StyleFamily::kButton, 0x50010000, {"BS_PUSHBUTTON", "BS_TEXT"}},
        MatchCase{"check box, low bits 3", StyleFamily::kButton, 0x50010003,
                  {"BS_AUTOCHECKBOX", "BS_CHECKBOX", "BS_DEFPUSHBUTTON"}},
        MatchCase{"standard list box", StyleFamily::kListBox, 0x50A00003,
                  {"LBS_NOTIFY", "LBS_SORT", "LBS_STANDARD"}},
        MatchCase{"list box without a border is not standard", StyleFamily::kListBox, 0x50200003,
                  {"LBS_NOTIFY", "LBS_SORT"}}));

TEST(StyleTables, HoldTheirLinesInTheColumnLayout) {
  const struct {
    StyleFamily family;
    size_t lines;
  } kFamilies[] = {{StyleFamily::kWindow, 22}, {StyleFamily::kExtended, 26}, {StyleFamily::kButton, 27},
                   {StyleFamily::kEdit, 14},   {StyleFamily::kStatic, 28},   {StyleFamily::kComboBox, 13},
                   {StyleFamily::kListBox, 16}};
  for (const auto& f : kFamilies) {
    size_t n = 0;
    // StyleEntries reports its count through n. Entry i and table line i describe the same style,
    // so both are walked with one index.
    const StyleEntry* e = StyleEntries(f.family, &n);
    const auto& lines = StyleTableLines(f.family);
    ASSERT_EQ(n, f.lines);
    ASSERT_EQ(lines.size(), f.lines);
    for (size_t i = 0; i < n; ++i) {
      const std::u16string& l = lines[i];
      SCOPED_TRACE(U8(l));
      const std::string name = e[i].name;
      // Keeping the name to 22 characters leaves at least one padding space before the
      // explanation.
      ASSERT_LE(name.size(), 22u);  // the 23rd column is always a space
      // The value is printed as uppercase hex with no leading zeros. For example, 0x800000 is 8
      // characters, so it gets 2 leading spaces to fill ten columns, as in the WS_BORDER line
      // below.
      const std::string value = "0x" + [&] {
        char buf[16];
        snprintf(buf, sizeof buf, "%X", e[i].value);
        return std::string(buf);
      }();
      EXPECT_EQ(U8(l.substr(0, 10)), std::string(10 - value.size(), ' ') + value);
      EXPECT_EQ(l[10], u' ');
      EXPECT_EQ(U8(l.substr(11, 23)), name + std::string(23 - name.size(), ' '));
      // This check comes before the column-35 check so that l[34] is a valid index.
      ASSERT_GT(l.size(), 34u);
      EXPECT_NE(l[34], u' ') << "the explanation starts in column 35";
      EXPECT_NE(l.find(u'。', 34), std::u16string::npos) << "a Japanese sentence";
      // The value parsed back from the line must equal the entry's value, so the hex column
      // round-trips.
      EXPECT_EQ(StyleLineValue(l), e[i].value);
      EXPECT_NE(l.back(), u' ');
    }
  }
}

TEST(StyleTables, ShowTheDesignLineOfWsBorderExactly) {
  EXPECT_EQ(U8(StyleTableLines(StyleFamily::kWindow)[0]),
            "  0x800000 WS_BORDER              境界線を持つウィンドウを作成します。");
  EXPECT_EQ(U8(StyleTableLines(StyleFamily::kListBox)[13]).substr(0, 34), "  0xA00003 LBS_STANDARD           ");
  EXPECT_EQ(U8(StyleTableLines(StyleFamily::kWindow)[13]).substr(0, 34), "       0x0 WS_OVERLAPPED          ");
}

// Names that share bits, such as WS_GROUP and WS_MINIMIZEBOX (both 0x20000), must each appear
// exactly once with their own value.
TEST(StyleTables, KeepTheWin32ValuesOfNamesThatShareBits) {
  const struct {
    StyleFamily family;
    const char* name;
    uint32_t value;
  } kValues[] = {{StyleFamily::kWindow, "WS_GROUP", 0x20000},   {StyleFamily::kWindow, "WS_MINIMIZEBOX", 0x20000},
                 {StyleFamily::kWindow, "WS_TABSTOP", 0x10000}, {StyleFamily::kWindow, "WS_POPUPWINDOW", 0x80880000},
                 {StyleFamily::kButton, "BS_RIGHTBUTTON", 0x20}, {StyleFamily::kButton, "BS_LEFTTEXT", 0x20},
                 {StyleFamily::kStatic, "SS_WORDELLIPSIS", 0xC000}, {StyleFamily::kEdit, "ES_NUMBER", 0x2000},
                 {StyleFamily::kComboBox, "CBS_DROPDOWNLIST", 0x3}};
  for (const auto& v : kValues) {
    size_t n = 0;
    const StyleEntry* e = StyleEntries(v.family, &n);
    int found = 0;
    for (size_t i = 0; i < n; ++i)
      if (std::string(e[i].name) == v.name) {
        EXPECT_EQ(e[i].value, v.value) << v.name;
        ++found;
      }
    EXPECT_EQ(found, 1) << v.name;
  }
  // The one name listed twice, with two different explanations.
  size_t n = 0;
  const StyleEntry* e = StyleEntries(StyleFamily::kExtended, &n);
  std::set<std::u16string> rtl;
  for (size_t i = 0; i < n; ++i)
    if (std::string(e[i].name) == "WS_EX_LAYOUTRTL") rtl.insert(e[i].explanation.In(Language::Japanese));
  // Two distinct Japanese texts prove that the two WS_EX_LAYOUTRTL entries are not copies of each
  // other.
  EXPECT_EQ(rtl.size(), 2u);
}

// Only the first ten characters are parsed. "   0xa00003 x" cuts off to "   0xa0000", which gives
// 0xA0000. A value without "0x", bad hex digits or an empty line all give 0. A line shorter than
// ten columns is still read.
TEST(StyleLineValue, ReadsTheFirstTenColumnsAndGivesZeroWhenUnreadable) {
  const struct {
    const char16_t* line;
    uint32_t value;
  } kCases[] = {{u"  0x800000 WS_BORDER", 0x800000}, {u"0x80880000 WS_POPUPWINDOW", 0x80880000},
                {u"       0x0 WS_LEFT", 0},          {u"   0xa00003 x", 0xA0000},  // only ten columns count
                {u"    800000 WS_BORDER", 0},        {u"      0xZZ WS_X", 0},
                {u"", 0},                            {u"  0x1", 1}};
  for (const auto& c : kCases) EXPECT_EQ(StyleLineValue(c.line), c.value) << U8(c.line);
}

// 15 lines: the window line, then a section line and 5 matches, a section line and 4 matches, and
// a class section line and 2 matches. In the window line the decimal is the handle in base ten:
// 0x000A01B2 is 655360 + 434 = 655794. The class section line has no value, so eleven spaces fill
// the value columns after the tab.
TEST(StyleListing, WindowAndSectionLinesInTheirExactLayout) {
  const std::vector<std::u16string> lines =
      StyleListing(0x000A01B2, 0x00000004, 0x50010000, u"OK \"quoted\"", u"Button", kSwitchButton | kSwitchDialog);
  ASSERT_EQ(lines.size(), 15u);
  EXPECT_EQ(U8(lines[0]), "0x000A01B2 655794 Button \"OK \"quoted\"\"");
  EXPECT_EQ(U8(lines[1]), "\t0x50010000 1342242816 ウィンドウスタイル");
  EXPECT_EQ(NamesOf({lines.begin() + 2, lines.begin() + 7}),
            (std::vector<std::string>{"WS_CHILD", "WS_MAXIMIZEBOX", "WS_OVERLAPPED", "WS_TABSTOP", "WS_VISIBLE"}));
  EXPECT_EQ(U8(lines[7]), "\t0x00000004 4 拡張ウィンドウスタイル");
  EXPECT_EQ(NamesOf({lines.begin() + 8, lines.begin() + 12}),
            (std::vector<std::string>{"WS_EX_LEFT", "WS_EX_LTRREADING", "WS_EX_NOPARENTNOTIFY",
                                      "WS_EX_RIGHTSCROLLBAR"}));
  EXPECT_EQ(U8(lines[12]), "\t           ボタンコントロール");
  EXPECT_EQ(NamesOf({lines.begin() + 13, lines.end()}), (std::vector<std::string>{"BS_PUSHBUTTON", "BS_TEXT"}));
}

// The title is taken from the text after the last space of each section line. The class tables
// always follow the fixed order button, edit, static, combo box, list box, whatever order the mask
// bits are combined in. The dialog and scroll bar switches add no section.
TEST(StyleListing, ClassTablesFollowInSwitchOrderAndTheHiddenSwitchesAddNothing) {
  auto sections = [](uint32_t mask) {
    std::vector<std::string> titles;
    for (const auto& l : StyleListing(1, 0, 0, u"", u"X", mask))
      if (IsStyleSectionLine(l)) titles.push_back(U8(l.substr(l.rfind(u' ') + 1)));
    return titles;
  };
  EXPECT_EQ(sections(0x7F), (std::vector<std::string>{"ウィンドウスタイル", "拡張ウィンドウスタイル",
                                                       "ボタンコントロール", "エディットコントロール",
                                                       "スタティックコントロール", "コンボボックスコントロール",
                                                       "リストボックスコントロール"}));
  EXPECT_EQ(sections(kSwitchListBox | kSwitchEdit),
            (std::vector<std::string>{"ウィンドウスタイル", "拡張ウィンドウスタイル", "エディットコントロール",
                                      "リストボックスコントロール"}));
  EXPECT_EQ(StyleListing(1, 0, 0, u"", u"X", kSwitchDialog | kSwitchScrollBar),
            StyleListing(1, 0, 0, u"", u"X", 0));
}

// The window line shows the handle's low 32 bits as signed decimal, so 0xFFFFFFFF reads -1, while
// the section line shows the same bits as unsigned.
TEST(StyleListing, HandlesKeepTheirLowThirtyTwoBitsAsSignedDecimal) {
  EXPECT_EQ(U8(StyleWindowLine(0xFFFFFFFFu, u"#32770", u"")), "0xFFFFFFFF -1 #32770 \"\"");
  // Masking with UINTPTR_MAX keeps the constant within uintptr_t on 32-bit builds. Either way only
  // the low 32 bits, 0x00010002 = 65538, appear.
  EXPECT_EQ(U8(StyleWindowLine(static_cast<uintptr_t>(0x1234567800010002ull & UINTPTR_MAX), u"A", u"t")),
            "0x00010002 65538 A \"t\"");
  EXPECT_EQ(U8(StyleSectionLine(0xFFFFFFFFu, u"S")), "\t0xFFFFFFFF 4294967295 S");
  EXPECT_EQ(U8(StyleSectionLine(0, u"S")), "\t0x00000000 0 S");
}

// The hint is the name, a space, and the explanation with CRLF inserted after the first "。". A
// one-sentence explanation therefore ends in CRLF, and one without "。" gets no break. Section
// lines and empty lines give an empty hint.
TEST(StyleHint, NameAndExplanationWithABreakAfterTheFirstSentence) {
  const std::vector<std::u16string>& window = StyleTableLines(StyleFamily::kWindow);
  const struct {
    std::u16string line;
    const char* hint;
  } kCases[] = {
      {window[1], "WS_CAPTION タイトルバーを持つウィンドウを作成します。\r\nWS_BORDER と WS_DLGFRAME の組み合わせです。"},
      {window[0], "WS_BORDER 境界線を持つウィンドウを作成します。\r\n"},
      {StyleLine(0x4, "X_NOSTOP", u"句点のない説明"), "X_NOSTOP 句点のない説明"},
      {StyleSectionLine(0x14CF0000, u"ウィンドウスタイル"), ""},
      {StyleClassSectionLine(u"ボタンコントロール"), ""},
      {u"", ""},
  };
  for (const auto& c : kCases) EXPECT_EQ(U8(StyleHint(c.line)), c.hint) << U8(c.line);
}

// The heading comes first and lines are joined with CRLF. Trailing spaces and the line break at
// the very end are trimmed. With no lines, only the heading remains.
TEST(StyleDetailsText, HeadingThenTheListingJoinedWithCrLfAndTrimmed) {
  EXPECT_EQ(U8(StyleDetailsText({u"0x00000001 1 A \"\"", u"\tline", u"last  \r\n"})),
            "ウィンドウスタイル詳細\r\n0x00000001 1 A \"\"\r\n\tline\r\nlast");
  EXPECT_EQ(U8(StyleDetailsText({})), "ウィンドウスタイル詳細");
}

}  // namespace
}  // namespace zorvik
