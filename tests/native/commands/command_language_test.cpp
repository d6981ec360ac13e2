// The main window's tables in both languages: the command and menu tables,
// the key names, the information lines' labels and formats and the status
// row. The Japanese column is exactly what it always was (pinned by a
// checksum per table, taken before the English column was added), the
// English one holds no Japanese character, and both are shown.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "commands/command_table.h"
#include "commands/keys.h"
#include "commands/menu_table.h"
#include "format/format_engine.h"
#include "inspection/colour_vision.h"
#include "inspection/framework.h"
#include "inspection/info_text.h"
#include "../language_test_support.h"
#include "platform/language.h"
#include "platform/text.h"

namespace zorvik {
namespace {

using testing_language::Checksum;
using testing_language::LanguageScope;

using Add = std::function<void(std::string_view)>;

// The message of the format error a call raises ("" when none).
std::u16string FormatErrorText(const std::function<void()>& call) {
  try {
    call();
  } catch (const EFormatError& e) {
    return e.Message();
  }
  return u"";
}

// The language choice came with the English column; its rows are captioned
// alike in both languages and are not part of what was pinned.
bool LanguageChoice(std::string_view name) { return name.find("_Language") != std::string_view::npos; }

void CommandTexts(const Add& add) {
  for (size_t i = 0; i < CommandCount(); ++i) {
    const CommandDef& c = CommandTable()[i];
    if (LanguageChoice(c.name)) continue;
    add(c.name);
    add(c.Category());
    add(c.Caption());
    add(c.Hint());
  }
  add(SeparatorCommand().Category());
  add(SeparatorCommand().Caption());
}

void MenuTexts(const Add& add) {
  for (size_t i = 0; i < MenuItemCount(); ++i) {
    const MenuItemDef& m = MenuTable()[i];
    if (LanguageChoice(m.name)) continue;
    add(m.name);
    add(MenuItemCaption(m));
  }
  for (size_t i = 0; i < ToolBarMenuItemCount(); ++i) add(MenuItemCaption(ToolBarMenuTable()[i]));
}

void KeyTexts(const Add& add) {
  for (int i = 0; i < kKeyCount; ++i) add(KeyTable()[i].Shown());
  for (int s = 0; s < kGestureSlotCount; ++s) add(GestureName(s));
}

void LineTexts(const Add& add) {
  for (int slot = 0; slot < kCopySlotCount; ++slot) {
    add(ToUtf8(DisplayLabel(slot)));
    add(ToUtf8(DisplayFormat(slot)));
    add(ToUtf8(DefaultCopyFormat(slot)));
  }
  for (int v = 0; v < kVisionTypeCount; ++v)
    for (int sample : {1, 5}) add(ToUtf8(StatusCaption(6, sample, static_cast<VisionType>(v))));
  add(ToUtf8(ZoomCaption(12)));
  add(ToUtf8(CopiedMessage(u"X", u"1")));
  for (const FrameworkRule& r : FrameworkTable()) add(r.Name());
}

// The words the lines and messages put around values; their Japanese texts
// are pinned one by one (StatusRowAndLineWords).
void LineWords(const Add& add) {
  DisplayInfo info;
  InfoFigures figures;
  figures.contrastWhite = u"4.50";
  figures.contrastBlack = u"4.66";
  figures.contrastCache = u"1.00";
  add(ToUtf8(LineValue(58, info, figures)));
  add(ToUtf8(EFormatStringError(u"%5").Message()));
  add(ToUtf8(FormatErrorText([] {
    std::u16string rest = u"%s";
    const std::vector<std::u16string> allowed = {u"%d"};
    NextSpecifier(rest, &allowed);
  })));
}

struct Table {
  const char* name;
  void (*texts)(const Add&);
  const char* japanese;  // the checksum of the Japanese texts as they always were; nullptr: pinned text by text
};
const Table kTables[] = {
    {"command table", CommandTexts, "01760fc66d385caa"},
    {"menu table", MenuTexts, "43c4ef09df9d0fa7"},
    {"key names", KeyTexts, "39f58c55bb2d12c5"},
    {"information lines", LineTexts, "7dd5a8474f4ecd9d"},
    {"line words", LineWords, nullptr},
};

TEST(MainTableLanguages, TheJapaneseColumnIsTodaysText) {
  for (const Table& t : kTables) {
    SCOPED_TRACE(t.name);
    Checksum japanese;
    t.texts([&](std::string_view s) { japanese.Add(s); });
    if (t.japanese) EXPECT_EQ(japanese.Hex(), t.japanese) << "a Japanese text changed";
  }
}

TEST(MainTableLanguages, TheEnglishColumnIsShownAndHoldsNoJapaneseCharacter) {
  for (const Table& t : kTables) {
    SCOPED_TRACE(t.name);
    Checksum japanese;
    t.texts([&](std::string_view s) { japanese.Add(s); });
    LanguageScope english(Language::English);
    Checksum inEnglish;
    size_t texts = 0;
    t.texts([&](std::string_view s) {
      ++texts;
      inEnglish.Add(s);
      EXPECT_FALSE(ContainsJapanese(s)) << s;
    });
    EXPECT_GE(texts, 3u);
    EXPECT_NE(inEnglish.Hex(), japanese.Hex()) << "the English column is shown";
  }
}

// Every row has both columns: a Japanese text that is not empty has an
// English one that is not empty, and an English hint only where there is a
// Japanese one.
TEST(MainTableLanguages, EveryRowHasBothColumns) {
  for (size_t i = 0; i < CommandCount(); ++i) {
    const CommandDef& c = CommandTable()[i];
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(c.captionEn && c.hintEn);
    EXPECT_STRNE(c.captionEn, "");
    EXPECT_EQ(*c.hint == '\0', *c.hintEn == '\0');
    EXPECT_NE(CategoryKey(c.category), nullptr) << c.category;
  }
  std::set<std::string> english;
  for (size_t i = 0; i < CategoryCount(); ++i) {
    const char* key = CategoryKeys()[i];
    EXPECT_EQ(CategoryKey(key), key);
    LanguageScope l(Language::English);
    const std::string en = CategoryText(key);
    EXPECT_TRUE(english.insert(en).second) << "two categories read " << en;
    EXPECT_EQ(CategoryKey(en), key) << en;
  }
  for (size_t i = 0; i < MenuItemCount(); ++i) {
    const MenuItemDef& m = MenuTable()[i];
    if (m.kind == MenuKind::Separator || !m.ownCaption) continue;
    SCOPED_TRACE(m.name);
    ASSERT_NE(m.ownCaptionEn, nullptr);
    EXPECT_STRNE(m.ownCaptionEn, "");
  }
}

// The accelerator character of a caption, lower case; 0 when it has none.
char Marker(std::string_view caption) {
  for (size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != '&') continue;
    if (caption[i + 1] == '&') {
      ++i;
      continue;
    }
    const char c = caption[i + 1];
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  }
  return 0;
}

// In English every menu (each submenu of the main menu, and so each popup
// menu copied from one of its sections, and the toolbar's own menu) gives
// each of its items a marker of its own; the Japanese markers stay as they
// always were, repeats included.
TEST(MainTableLanguages, EnglishMarkersAreUniqueWithinEachMenu) {
  LanguageScope english(Language::English);
  std::map<int, std::map<char, std::string>> menus;  // parent row -> marker -> caption
  size_t marked = 0;
  for (size_t i = 0; i < MenuItemCount(); ++i) {
    const MenuItemDef& m = MenuTable()[i];
    if (m.kind == MenuKind::Separator) continue;
    const std::string caption = MenuItemCaption(m);
    const char marker = Marker(caption);
    if (!marker) continue;
    ++marked;
    const auto [at, added] = menus[MenuParentIndex(static_cast<int>(i))].emplace(marker, caption);
    EXPECT_TRUE(added) << caption << " and " << at->second << " share their marker";
  }
  EXPECT_GT(marked, 100u);
  std::map<char, std::string> toolbar;
  for (size_t i = 0; i < ToolBarMenuItemCount(); ++i)
    if (const char marker = Marker(MenuItemCaption(ToolBarMenuTable()[i])))
      EXPECT_TRUE(toolbar.emplace(marker, MenuItemCaption(ToolBarMenuTable()[i])).second);
  // Every command that has a marker in Japanese has one in English.
  for (size_t i = 0; i < CommandCount(); ++i) {
    const CommandDef& c = CommandTable()[i];
    EXPECT_EQ(Marker(c.caption) != 0, Marker(c.captionEn) != 0) << c.name;
  }
}

// The language choice: the submenu after the font item and before the
// separator, two radio items, captioned alike in both languages.
TEST(MainTableLanguages, TheLanguageChoiceIsCaptionedAlikeInBothLanguages) {
  const MenuItemDef* sub = MenuItemById(8030);
  ASSERT_NE(sub, nullptr);
  EXPECT_STREQ(sub->name, "MenuItem_Opt_Language");
  const int at = MenuIndexOf(sub);
  EXPECT_STREQ(MenuTable()[at - 1].name, "MenuItem_Opt_SelFont");
  EXPECT_STREQ(MenuTable()[at + 3].name, "MenuItem_Opt_Line1");
  const struct {
    uint16_t id;
    Cmd command;
    const char* caption;
    bool checked;
  } items[] = {{8031, Cmd::Opt_LanguageJapanese, "日本語(&J)", true}, {8032, Cmd::Opt_LanguageEnglish, "English(&E)", false}};
  for (const auto& item : items) {
    const MenuItemDef* m = MenuItemById(item.id);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(MenuParentIndex(MenuIndexOf(m)), at);
    EXPECT_TRUE(m->radio);
    EXPECT_EQ(MenuItemCommand(*m), &CommandOf(item.command));
    EXPECT_EQ(CommandOf(item.command).id, item.id);
    EXPECT_EQ(CommandOf(item.command).CheckedAtStart(), item.checked);
    EXPECT_EQ(CommandOf(item.command).group, CommandOf(Cmd::Opt_LanguageJapanese).group);
    for (Language l : {Language::Japanese, Language::English}) {
      LanguageScope scope(l);
      EXPECT_STREQ(MenuItemCaption(*m), item.caption);
      EXPECT_STREQ(MenuItemCaption(*sub), "言語 / Language(&G)");
    }
  }
}

// The information lines' labels fit the label column at its default width.
TEST(MainTableLanguages, EnglishLabelsHaveAtMostTenCharacters) {
  LanguageScope english(Language::English);
  for (int slot = 0; slot < kCopySlotCount; ++slot) {
    EXPECT_LE(DisplayLabel(slot).size(), 10u) << ToUtf8(DisplayLabel(slot));
    // A copy format is the user's data: the same in both languages.
    const std::u16string copy = DefaultCopyFormat(slot);
    LanguageScope japanese(Language::Japanese);
    EXPECT_EQ(DefaultCopyFormat(slot), copy);
    SetCurrentLanguage(Language::English);
  }
}

// The status row and the words of the lines in each language.
TEST(MainTableLanguages, StatusRowAndLineWords) {
  struct Case {
    Language language;
    int zoom, sample;
    VisionType vision;
    const char16_t* status;
  } cases[] = {
      {Language::Japanese, 6, 5, VisionType::Deutan, u" 6倍 5×5 D型"},
      {Language::English, 6, 5, VisionType::Deutan, u" 6x 5×5 Deutan"},
      {Language::English, 12, 1, VisionType::Protan, u"12x Protan"},
      {Language::English, 1, 9, VisionType::Achroma, u" 1x 9×9 Achroma"},
      {Language::English, 20, 1, VisionType::Normal, u"20x"},
  };
  for (const Case& c : cases) {
    LanguageScope l(c.language);
    EXPECT_EQ(StatusCaption(c.zoom, c.sample, c.vision), c.status);
  }
  DisplayInfo info;
  InfoFigures figures;
  figures.contrastWhite = u"4.50";
  figures.contrastBlack = u"4.66";
  figures.contrastCache = u"1.00";
  EXPECT_EQ(LineValue(58, info, figures), u"白 4.50:1 黒 4.66:1 ｷｬｯｼｭ 1.00:1");
  FrameworkFacts console;
  console.windowClass = "ConsoleWindowClass";
  EXPECT_STREQ(FrameworkOf(console), "コンソール");
  EXPECT_EQ(CopiedMessage(u"ズーム画像", u""), u"ズーム画像をコピー ");
  const std::vector<std::u16string> allowed = {u"%d", u"%x"};
  EXPECT_EQ(EFormatStringError(u"%5").Message(),
            u"コピーの形式指定子にエラーがあります\r形式指定子が正しく終了していません\r%5");
  EXPECT_EQ(EFormatTypeError(allowed, u"%s").Message(),
            u"コピーの形式指定子にエラーがあります\r指定できる指定子は\r %d %x\rですが %s が指定されています");
  LanguageScope english(Language::English);
  EXPECT_EQ(EFormatTypeError(allowed, u"%s").Message(),
            u"The copy format has an error\rThe specifiers allowed are\r %d %x\rbut %s was given");
  EXPECT_EQ(LineValue(58, info, figures), u"White 4.50:1 Black 4.66:1 Cache 1.00:1");
  EXPECT_STREQ(FrameworkOf(console), "Console");
  EXPECT_EQ(CopiedMessage(u"Color/HTML", u"#FF0000"), u"Copied Color/HTML #FF0000");
  // A copy format the user typed is kept as typed, in whatever language.
  CopyFormats formats;
  formats.SetCopyFormat(58, u"白 %s 黒 %s");
  EXPECT_EQ(formats.CopyFormat(58), u"白 %s 黒 %s");
}

}  // namespace
}  // namespace zorvik
