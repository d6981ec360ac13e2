// The customisation pages' tables in both languages: the Japanese column is
// exactly what it always was (a checksum per table, taken from the tables
// before they had an English column), every text has an English one that
// holds no Japanese character, and the accelerator markers of a page are
// unique in English.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "custom/copy_page_layout.h"
#include "custom/format_pieces.h"
#include "custom/settings_page_design.h"
#include "custom/shortcut_page_design.h"
#include "help/version_list.h"
#include "../language_test_support.h"
#include "platform/language.h"
#include "platform/text.h"

namespace zorvik {
namespace {

using testing_language::Checksum;
using testing_language::LanguageScope;

// A text of a table in the current language, whatever the table keeps (a
// plain text is the same in both).
template <class T>
std::string TextOf(const T& t) {
  if constexpr (std::is_convertible_v<const T&, std::string>) {
    return std::string(t);
  } else {
    const auto& text = t.Text();  // a std::string or a const char*
    if constexpr (std::is_pointer_v<std::decay_t<decltype(text)>>) return text ? std::string(text) : std::string();
    else return std::string(text);
  }
}
template <>
std::string TextOf(const char* const& t) {
  return t ? t : "";
}

// One text and whether it is a caption (whose marker counts).
using Add = std::function<void(const std::string& text, bool caption)>;

void ControlRows(const kit::ControlTableDesc& table, const Add& add) {
  for (const kit::ControlDesc& d : table) {
    // The language choice is new and reads the same in both languages.
    if (d.name == "GroupBox_Language" || d.name.rfind("RadioButton_Language_", 0) == 0) continue;
    add(TextOf(d.caption), d.kind != kit::ControlKind::Label && d.kind != kit::ControlKind::GroupBox);
    add(TextOf(d.hint), false);
  }
}

void SettingPageTexts(const Add& add) {
  ControlRows(SettingPageDesign(), add);
  for (const SettingNode& n : SettingNodes()) add(n.caption.Text(), false);
}

void ShortCutPageTexts(const Add& add) {
  ControlRows(ShortCutPageTable(), add);
  for (size_t i = 0; i < ShortCutPageCommandCount(); ++i) {
    add(TextOf(ShortCutPageCommands()[i].caption), false);
    add(TextOf(ShortCutPageCommands()[i].hint), false);
  }
  for (size_t i = 0; i < kKeyMenuGroupCount; ++i) {
    add(TextOf(KeyMenuGroups()[i].caption), false);
    add(TextOf(KeyMenuGroups()[i].hint), false);
  }
  for (const auto* q : {&kReplaceQuestion, &kResetKeysQuestion, &kResetGesturesQuestion, &kResetAllQuestion})
    add(TextOf(*q), false);
}

void CopyPageTexts(const Add& add) {
  ControlRows(CopyPageTable(), add);
  add(TextOf(kZoomGridCheckCaption), false);
  add(TextOf(kZoomInfoCheckCaption), false);
  for (size_t i = 0; i < CopyPanelCount(); ++i) {
    const CopyPanelDef& p = CopyPanels()[i];
    add(TextOf(p.title), false);
    add(TextOf(p.checkCaption), false);
    add(ToUtf8(CopyPanelPreview(p, CopyFormats())), false);
  }
}

void VersionListTexts(const Add& add) {
  for (const VersionLine& l : BuildVersionList(BindingList(), GestureCommands{}))
    if (l.kind == VersionLineKind::kHeading) add(l.text, false);
}

struct Table {
  const char* name;
  void (*texts)(const Add&);
  const char* japanese;  // the checksum of the Japanese texts as they always were
};
const Table kTables[] = {
    {"settings page", SettingPageTexts, "ae91f8bfea722277"},
    {"shortcut page", ShortCutPageTexts, "61e7c10a0f0cf1ae"},
    {"copy page", CopyPageTexts, "20a1368a5229a064"},
    {"version list", VersionListTexts, "192a53ef2fe8ff41"},
};

// The character after a lone '&', upper case; 0 when none.
char Marker(const std::string& caption) {
  for (size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != '&') continue;
    if (caption[i + 1] != '&') return static_cast<char>(std::toupper(static_cast<unsigned char>(caption[i + 1])));
    ++i;
  }
  return 0;
}

TEST(PageLanguages, TheJapaneseColumnIsTodaysTextAndTheEnglishOneHasNoJapaneseCharacter) {
  for (const Table& t : kTables) {
    SCOPED_TRACE(t.name);
    Checksum japanese;
    std::vector<std::string> ja;
    t.texts([&](const std::string& s, bool) {
      japanese.Add(s);
      ja.push_back(s);
    });
    EXPECT_EQ(japanese.Hex(), t.japanese) << "a Japanese text changed";
    LanguageScope english(Language::English);
    std::vector<std::string> en;
    std::set<char> markers;
    t.texts([&](const std::string& s, bool caption) {
      en.push_back(s);
      EXPECT_FALSE(ContainsJapanese(s)) << s;
      if (const char m = caption ? Marker(s) : 0) EXPECT_TRUE(markers.insert(m).second) << "marker " << m << " twice";
    });
    ASSERT_EQ(en.size(), ja.size());
    // Every text has its English: none is left empty where the Japanese has words.
    for (size_t i = 0; i < ja.size(); ++i)
      if (!ja[i].empty()) EXPECT_FALSE(en[i].empty()) << ja[i];
  }
}

// The samples that are words read in English; the others (numbers, paths,
// names) are the same in both.
TEST(PageLanguages, WordSamplesHaveAnEnglishWordAndTheRestStay) {
  for (size_t i = 0; i < CopyPanelCount(); ++i) {
    const CopyPanelDef& p = CopyPanels()[i];
    for (int s = 0; s < 4 && p.samples[s]; ++s) {
      const std::u16string ja = CopyPanelSample(p, s, Language::Japanese);
      const std::u16string en = CopyPanelSample(p, s, Language::English);
      EXPECT_EQ(ja, p.samples[s]);
      EXPECT_FALSE(ContainsJapanese(en)) << p.name;
      if (!ContainsJapanese(ja)) EXPECT_EQ(en, ja) << p.name;
    }
  }
  const CopyPanelDef* role = CopyPanelByName("WinInfoAccRole");
  ASSERT_NE(role, nullptr);
  LanguageScope english(Language::English);
  EXPECT_EQ(CopyPanelPreview(*role, CopyFormats()), u"push button");
}

}  // namespace
}  // namespace zorvik
