// The API catalogue, its value lists and value texts, and the style tables in
// both languages: the Japanese column is exactly what it always was (pinned
// by a checksum per table, so that an edit of the English column can never
// touch it), every row has both columns, the English column holds no Japanese
// character, and the English rows of an entry stand in step with the
// Japanese ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "apitest/api_lists.h"
#include "apitest/api_table.h"
#include "apitest/api_text.h"
#include "inspection/style_tables.h"
#include "../language_test_support.h"
#include "platform/language.h"
#include "platform/text.h"

namespace zorvik {
namespace {

using testing_language::Checksum;
using testing_language::LanguageScope;

// Every text of each table that the user can see, in a fixed order, for the
// current language: the raw columns where there are columns, the outputs of
// the value forms over inputs that reach every word.
void CatalogueTexts(const std::function<void(std::string_view)>& add) {
  // Each entry adds three texts in index order: its name, its description and its rows. An entry
  // added to or taken from the catalogue therefore changes what the pinned checksum covers.
  for (size_t i = 0; i < ApiEntryCount(); ++i) {
    const ApiEntryInfo& e = ApiEntryAt(i);
    add(e.name);
    add(e.description.Text());
    add(e.rows.Text());
  }
}

void ListTexts(const std::function<void(std::string_view)>& add) {
  size_t n = 0;
  const ApiIndex* m = SystemMetricList(n);
  // Both the system-metric list and the device-cap index are arrays of ApiIndex, and each one
  // refills n as its count. Each item adds its name and then its note.
  for (size_t i = 0; i < n; ++i) add(m[i].name), add(m[i].note.Text());
  m = DeviceCapIndices(n);
  for (size_t i = 0; i < n; ++i) add(m[i].name), add(m[i].note.Text());
  const ApiCapGroup* g = DeviceCapGroups(n);
  for (size_t i = 0; i < n; ++i) {
    add(g[i].name);
    // An empty text is added where a group has no Japanese "none" column. The group then still
    // adds a text at this point in both passes, and the English pass asks the same question before
    // it reads Text().
    add(g[i].none.In(Language::Japanese) ? g[i].none.Text() : "");
    add(g[i].note.Text());
    for (size_t f = 0; f < g[i].flagCount; ++f) {
      add(g[i].flags[f].name);
      add(g[i].flags[f].note.Text());
      // The formatted flag row is added as well as the raw note, so the wording that CapFlagRow
      // puts around the note is pinned too.
      add(CapFlagRow(g[i], g[i].flags[f]));
    }
  }
}

void ValueTexts(const std::function<void(std::string_view)>& add) {
  // The inputs are fixed, so the Japanese pass and the English pass format the same values in the
  // same order.
  for (uint32_t s : {0u, 0x18009u}) add(ScrollPartState(s, "part"));
  add(TitlePartState(0x118009u, "part"));
  for (uint32_t s : {0u, 8u, 0x8000u, 5u}) add(ComboButtonState(s));
  for (uint32_t p : {0u, 0x20u, 0x40u, 0x80u, 0x100u, 0x4000u, 0x8000u, 7u}) add(PriorityName(p));
  for (uint32_t t = 0; t < 8; ++t) add(BinaryTypeText(t));
  for (uint32_t o : {0u, 0x10001u, 0x20002u, 0x30003u, 0x40004u, 0x50005u}) add(FileOsText(o));
  // The attribute mask is passed with every bit set.
  for (const std::string& r : FileAttributeRows(0xFFFFFFFFu)) add(r);
  // The loop starts at -1, so a value below zero is also formatted.
  for (int t = -1; t < 8; ++t) add(TechnologyName(t));
  for (uint32_t h : {0u, 0x8000000Au, 0x80004001u, 0x80004005u, 0x80070057u, 0x80000001u})
    add(HResultName(static_cast<int32_t>(h)));
  size_t n = 0;
  const ApiIndex* m = SystemMetricList(n);
  // Each metric is formatted with six fixed sample values, so adding a metric adds six texts here.
  for (size_t i = 0; i < n; ++i)
    for (int v : {0, 1, 2, 3, 8, 9}) add(MetricValueText(m[i], v));
}

void StyleTexts(const std::function<void(std::string_view)>& add) {
  // The cast walks every family value from 0 up to kListBox. A family numbered after kListBox
  // would not be read here.
  for (int f = 0; f <= static_cast<int>(StyleFamily::kListBox); ++f)
    for (const std::u16string& l : StyleTableLines(static_cast<StyleFamily>(f))) add(ToUtf8(l));
  for (const std::u16string& l : StyleListing(1, 0, 0, u"", u"X", 0x7F)) add(ToUtf8(l));
  // The details text is taken for an empty argument.
  add(ToUtf8(StyleDetailsText({})));
}

// A Table pairs a name, used only for the trace, with the producer of its texts and the hex
// checksum the Japanese pass must give.
struct Table {
  const char* name;
  void (*texts)(const std::function<void(std::string_view)>&);
  const char* japanese;  // the checksum of the Japanese texts as they always were
};
const Table kTables[] = {
    {"catalogue", CatalogueTexts, "b6aa12dbff22c22f"},
    {"value lists", ListTexts, "4b693f0ffc958350"},
    {"value texts", ValueTexts, "f6d720164272664d"},
    {"style tables", StyleTexts, "3f1baf6d1a741c93"},
};

// The first pass runs in the language current when the test starts. The pinned checksums only
// match if that language is Japanese.
TEST(TableLanguages, TheJapaneseColumnIsTodaysTextAndTheEnglishOneHasNoJapaneseCharacter) {
  for (const Table& t : kTables) {
    SCOPED_TRACE(t.name);
    Checksum japanese;
    t.texts([&](std::string_view s) { japanese.Add(s); });
    EXPECT_EQ(japanese.Hex(), t.japanese) << "a Japanese text changed";
    // The scope is declared inside the loop body, so it ends before the next table's Japanese
    // pass.
    LanguageScope english(Language::English);
    Checksum inEnglish;
    size_t texts = 0;
    t.texts([&](std::string_view s) {
      ++texts;
      inEnglish.Add(s);
      EXPECT_FALSE(ContainsJapanese(s)) << s;
    });
    // A lower limit on the count guards against a producer that adds nothing, for which the check
    // that no Japanese character appears would pass trivially.
    EXPECT_GT(texts, 10u);
    // Equal checksums would mean the English pass produced the Japanese texts.
    EXPECT_NE(inEnglish.Hex(), japanese.Hex()) << "the English column is shown";
  }
}

TEST(TableLanguages, EveryEntryHasBothColumnsWithTheRowsInStep) {
  for (size_t i = 0; i < ApiEntryCount(); ++i) {
    const ApiEntryInfo& e = ApiEntryAt(i);
    SCOPED_TRACE(e.name);
    // ASSERT_TRUE returns from the whole test, so the first entry that lacks a column stops the
    // checks of every later entry.
    ASSERT_TRUE(e.description.In(Language::Japanese) && e.description.In(Language::English) && e.rows.In(Language::Japanese) && e.rows.In(Language::English));
    EXPECT_STRNE(e.description.In(Language::English), "");
    // An English description may not have a line that ends in two spaces.
    EXPECT_EQ(std::string_view(e.description.In(Language::English)).find("  \n"), std::string_view::npos);
    // The rows are paired by position, so the English rows must come in the same order as the
    // Japanese ones, not just in the same number.
    const std::vector<ApiRowText> ja = ParseApiRows(e.rows.In(Language::Japanese)), en = ParseApiRows(e.rows.In(Language::English));
    ASSERT_EQ(ja.size(), en.size()) << "one English row for each Japanese row";
    for (size_t r = 0; r < ja.size(); ++r) {
      SCOPED_TRACE(ja[r].label);
      EXPECT_FALSE(en[r].label.empty());
      EXPECT_FALSE(en[r].description.empty());
      // An identifier stays as it is; words are translated.
      if (!ContainsJapanese(ja[r].label)) {
        // A label with no Japanese character counts as an identifier and must be identical in both
        // columns.
        EXPECT_EQ(en[r].label, ja[r].label);
      }
      // As many line breaks in a description.
      EXPECT_EQ(std::count(en[r].description.begin(), en[r].description.end(), '\n'),
                std::count(ja[r].description.begin(), ja[r].description.end(), '\n'));
    }
  }
  size_t n = 0;
  const ApiCapGroup* g = DeviceCapGroups(n);
  for (size_t i = 0; i < n; ++i) {
    // In gives nullptr for a missing column, so the "none" text must be present in both languages
    // or in neither.
    EXPECT_EQ(g[i].none.In(Language::Japanese) == nullptr, g[i].none.In(Language::English) == nullptr) << g[i].name;
    ASSERT_TRUE(g[i].note.In(Language::English)) << g[i].name;
    // Each flag's English note must be present and its first character must not be the terminator,
    // so the note is not empty.
    for (size_t f = 0; f < g[i].flagCount; ++f) ASSERT_TRUE(g[i].flags[f].note.In(Language::English) && *g[i].flags[f].note.In(Language::English));
  }
  // Both lists have the same signature, so the loop goes through the two function pointers and
  // reuses n as the count.
  for (auto list : {SystemMetricList, DeviceCapIndices}) {
    const ApiIndex* m = list(n);
    for (size_t i = 0; i < n; ++i) ASSERT_TRUE(m[i].note.In(Language::English) && *m[i].note.In(Language::English)) << m[i].name;
  }
  for (int f = 0; f <= static_cast<int>(StyleFamily::kListBox); ++f) {
    // Unlike the lists, StyleEntries returns its count through a pointer.
    const StyleEntry* s = StyleEntries(static_cast<StyleFamily>(f), &n);
    for (size_t i = 0; i < n; ++i) ASSERT_TRUE(s[i].explanation.In(Language::English) && *s[i].explanation.In(Language::English)) << s[i].name;
  }
}

// The rows a handler adds by their Japanese label come out in the language
// shown, labels and descriptions alike.
TEST(TableLanguages, RowsNamedByTheirJapaneseLabelComeInTheCurrentLanguage) {
  const ApiEntryInfo& ver = *FindApiEntry("VerQueryValue");
  // In the default language a label comes back as it was given. This holds for a row the entry
  // lacks as well.
  EXPECT_EQ(ApiRowLabel(ver, "言語/コードページ"), "言語/コードページ");
  EXPECT_EQ(ApiRowLabel(ver, " CompanyName"), " CompanyName");
  EXPECT_EQ(ApiRowLabel(ver, "no such row"), "no such row");
  const ApiEntryInfo& rect = *FindApiEntry("GetWindowRect");
  {
    LanguageScope english(Language::English);
    // Under English a Japanese label is mapped to that row's English label.
    EXPECT_EQ(ApiRowLabel(ver, "言語/コードページ"), "Language/code page");
    EXPECT_EQ(ApiRowLabel(ver, "戻り値"), "Return value");
    EXPECT_EQ(ApiRowDescription(ver, " CompanyName"), "Company name");
    // A label that goes on past " lpSubBlock:" gets the description of the bare " lpSubBlock:"
    // row, while the label itself comes back unchanged.
    EXPECT_EQ(ApiRowDescription(ver, " lpSubBlock:\\StringFileInfo\\041104b0\\"),
              ApiRowDescription(ver, " lpSubBlock:"));
    EXPECT_EQ(ApiRowLabel(ver, " lpSubBlock:\\StringFileInfo\\041104b0\\"), " lpSubBlock:\\StringFileInfo\\041104b0\\");
    const auto rows = ApiEntryRows(rect);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[2].label, "Return value");
    // The first line break of the second row's description must come right after its first full
    // stop.
    EXPECT_EQ(rows[1].description.find("\r\n"), rows[1].description.find(".") + 1) << rows[1].description;
    // The first occurrence of SM_ARRANGE must be the padded one, with the description starting
    // after the aligned column.
    EXPECT_EQ(ApiEntryDescription(*FindApiEntry("GetSystemMetrics")).find("SM_ARRANGE           How minimized"),
              ApiEntryDescription(*FindApiEntry("GetSystemMetrics")).find("SM_ARRANGE"));
    EXPECT_EQ(ApiEntryRows(*FindApiEntry("GetDeviceCaps"))[0].label, "Target window");
  }
  // Once the inner scope has ended, the same row reads in Japanese again.
  EXPECT_EQ(ApiEntryRows(rect)[2].label, "戻り値");
}

// A clicked line's hint breaks after its first sentence in either language.
TEST(TableLanguages, TheStyleHintBreaksAfterTheFirstEnglishSentence) {
  LanguageScope english(Language::English);
  const std::vector<std::u16string>& window = StyleTableLines(StyleFamily::kWindow);
  // A line is made of an indent, the hex value, the style name padded to a column, and the first
  // sentence of the explanation.
  EXPECT_EQ(ToUtf8(window[0]), "  0x800000 WS_BORDER              Creates a window that has a thin-line border.");
  // A multi-sentence explanation gets a CRLF after its first sentence. A single-sentence
  // explanation (window[0]) gets none.
  EXPECT_EQ(ToUtf8(StyleHint(window[1])),
            "WS_CAPTION Creates a window that has a title bar.\r\nA combination of WS_BORDER and WS_DLGFRAME.");
  EXPECT_EQ(ToUtf8(StyleHint(window[0])), "WS_BORDER Creates a window that has a thin-line border.");
  // An explicit language argument overrides the English scope.
  EXPECT_EQ(StyleTableLines(StyleFamily::kWindow, Language::Japanese)[0],
            u"  0x800000 WS_BORDER              境界線を持つウィンドウを作成します。");
  const std::vector<std::u16string> listing = StyleListing(1, 0, 0, u"", u"X", kSwitchButton);
  EXPECT_EQ(ToUtf8(listing[1]), "\t0x00000000 0 Window styles");
  EXPECT_EQ(ToUtf8(StyleDetailsText({})), "Window style details");
  // With kSwitchButton the listing holds a heading line for the button control somewhere, not at a
  // fixed index.
  EXPECT_NE(std::find(listing.begin(), listing.end(), u"\t           Button control"), listing.end());
}

TEST(ContainsJapanese, FindsKanaKanjiAndTheHalfAndFullWidthForms) {
  const struct {
    const char* text;
    bool japanese;
  } kCases[] = {{"Return value", false}, {"戻り値", true},      {"ｽｸﾘｰﾝ", true},     {"ＡＢＣ", true},
                {"「x」", true},          {"x、y", true},       {"かな", true},       {"カナ", true},
                {"…→↑ ×", false},      {"γάμμα", false},     {"\xff\xfe", false}, {"", false}};
  // Full-width Latin letters, half-width kana and Japanese punctuation count as Japanese. Arrows,
  // the ellipsis, Greek, two raw high bytes and the empty string do not.
  for (const auto& c : kCases) EXPECT_EQ(ContainsJapanese(std::string_view(c.text)), c.japanese) << c.text;
}

}  // namespace
}  // namespace zorvik
