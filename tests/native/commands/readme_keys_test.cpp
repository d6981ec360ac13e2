// The quick start in README.md lists the keys and gestures a new user needs;
// it must say what the program does: each key and gesture it names is bound
// by default to the command whose caption stands beside it.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "commands/command_table.h"
#include "commands/keys.h"
#include "platform/text.h"

namespace zorvik {
namespace {

// Reads the README from the path in ZORVIK_README and keeps the text from the "## Using Zorvik"
// heading up to the next "\n## " heading. If there is no later heading, npos minus from is larger
// than what remains, so substr takes the rest of the file. A missing heading or an unreadable file
// gives an empty string.
std::string QuickStart() {
  std::ifstream in(ZORVIK_README, std::ios::binary);
  std::stringstream all;
  all << in.rdbuf();
  const std::string text = all.str();
  const size_t from = text.find("## Using Zorvik");
  if (from == std::string::npos) return {};
  return text.substr(from, text.find("\n## ", from + 1) - from);
}

// Strips only spaces, and a cell made of nothing but spaces becomes empty.
std::string Trim(const std::string& s) {
  const size_t a = s.find_first_not_of(' '), b = s.find_last_not_of(' ');
  return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

// The cells of a table row "| a | b | c |".
std::vector<std::string> Cells(const std::string& line) {
  // Starts after the first character, the opening bar, and takes the trimmed text between each
  // pair of bars. Any text after the last bar is dropped, so "| a | b |" gives {"a", "b"}.
  std::vector<std::string> cells;
  size_t at = 1;
  for (size_t bar = line.find('|', at); bar != std::string::npos; bar = line.find('|', at)) {
    cells.push_back(Trim(line.substr(at, bar - at)));
    at = bar + 1;
  }
  return cells;
}

// Returns the first command whose caption, with the accelerator removed, equals the cell text.
const CommandDef* ByCaption(const std::string& caption) {
  for (size_t i = 0; i < CommandCount(); ++i)
    if (CaptionWithoutAccelerator(CommandTable()[i].caption) == caption) return &CommandTable()[i];
  return nullptr;
}

TEST(ReadmeQuickStart, KeysAndGesturesAreTheCommandTablesDefaults) {
  const std::string section = QuickStart();
  ASSERT_FALSE(section.empty()) << "README.md has no \"## Using Zorvik\" section";
  const char* const arrows[kGestureSlotCount] = {"↑", "↓", "←", "→"};
  int keys = 0, gestures = 0;
  std::istringstream lines(section);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("| `", 0) == 0) {  // | `key` | caption | ...
      const auto cells = Cells(line);
      ASSERT_GE(cells.size(), 2u) << line;
      // Strips the backticks that enclose the key cell.
      const std::string key = cells[0].substr(1, cells[0].size() - 2);
      const CommandDef* c = ByCaption(cells[1]);
      ASSERT_NE(c, nullptr) << "no command has the caption " << cells[1];
      SCOPED_TRACE(c->name);
      // A key containing '+' is a combination and must equal the command's fixed shortcut. Any
      // other key must be its default key and a name that KeyFromName knows.
      if (key.find('+') != std::string::npos) {
        ASSERT_NE(c->fixedShortcut, nullptr) << key;
        EXPECT_EQ(key, c->fixedShortcut);
      } else {
        ASSERT_NE(c->defaultKey, nullptr) << key;
        EXPECT_EQ(key, c->defaultKey);
        EXPECT_NE(KeyFromName(key), 0) << key;
      }
      ++keys;
    }
    for (int slot = 0; slot < kGestureSlotCount; ++slot)
      if (line.rfind(std::string("| ") + arrows[slot], 0) == 0) {  // | ↑ up | caption |
        const auto cells = Cells(line);
        ASSERT_GE(cells.size(), 2u) << line;
        const CommandDef* c = ByCaption(cells[1]);
        ASSERT_NE(c, nullptr) << "no command has the caption " << cells[1];
        EXPECT_STREQ(c->name, DefaultGestureCommand(slot)) << line;
        ++gestures;
      }
  }
  // At least 17 key rows must have been read. The gesture count must be exactly four, so a missing
  // or repeated arrow row fails.
  EXPECT_GE(keys, 17) << "the key table was not found whole";
  EXPECT_EQ(gestures, kGestureSlotCount);
}

}  // namespace
}  // namespace zorvik
