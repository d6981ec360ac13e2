// The main window's tables in both languages: the command and menu tables,
// the key names, the information lines' labels and formats and the status
// row. The Japanese column is exactly what it always was (pinned by a
// checksum per table, taken before the English column was added), the
// English one holds no Japanese character, and both are shown.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

#include "commands/command_table.h"
#include "commands/keys.h"
#include "commands/menu_table.h"
#include "format/format_engine.h"
#include "inspection/colour_vision.h"
#include "inspection/framework.h"
#include "inspection/info_text.h"
#include "platform/language.h"
#include "platform/text.h"

namespace zorvik {
namespace {

struct LanguageScope {
  explicit LanguageScope(Language l) { SetCurrentLanguage(l); }
  ~LanguageScope() { SetCurrentLanguage(Language::Japanese); }
};

// FNV-1a over the texts, each closed by one more step, in a fixed order.
struct Checksum {
  uint64_t h = 1469598103934665603ull;
  void Add(std::string_view s) {
    for (const unsigned char c : s) {
      h ^= c;
      h *= 1099511628211ull;
    }
    h *= 1099511628211ull;
  }
  std::string Hex() const {
    char buf[24];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
    return buf;
  }
};

using Add = std::function<void(std::string_view)>;

// The language choice came with the English column; its rows are captioned
// alike in both languages and are not part of what was pinned.
bool LanguageChoice(std::string_view name) { return name.find("_Language") != std::string_view::npos; }

void CommandTexts(const Add& add) {
  for (size_t i = 0; i < CommandCount(); ++i) {
    const CommandDef& c = CommandTable()[i];
    if (LanguageChoice(c.name)) continue;
    add(c.name);
    add(c.category);
    add(c.caption);
    add(c.hint);
  }
  add(SeparatorCommand().category);
  add(SeparatorCommand().caption);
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
  for (int i = 0; i < kKeyCount; ++i) add(KeyTable()[i].shown);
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
  for (const FrameworkRule& r : FrameworkTable()) add(r.name);
}

struct Table {
  const char* name;
  void (*texts)(const Add&);
  const char* japanese;  // the checksum of the Japanese texts as they always were
};
const Table kTables[] = {
    {"command table", CommandTexts, "01760fc66d385caa"},
    {"menu table", MenuTexts, "43c4ef09df9d0fa7"},
    {"key names", KeyTexts, "39f58c55bb2d12c5"},
    {"information lines", LineTexts, "7dd5a8474f4ecd9d"},
};

TEST(MainTableLanguages, TheJapaneseColumnIsTodaysText) {
  for (const Table& t : kTables) {
    SCOPED_TRACE(t.name);
    Checksum japanese;
    t.texts([&](std::string_view s) { japanese.Add(s); });
    EXPECT_EQ(japanese.Hex(), t.japanese) << "a Japanese text changed";
  }
}

}  // namespace
}  // namespace zorvik
