/*
 * Exercises the fixed set of 62 keys and the binding list built on it. Each key row links a code,
 * an internal name, a shown name and a row index, and the lookups between them must agree in both
 * directions. Codes outside the set go to a process-wide system key-name source, which one test
 * installs and then resets to nullptr so the other tests see no source. BindingList keeps
 * key-to-command bindings in insertion order, may hold several bindings for one key, and its edits
 * report whether anything changed and which commands lost a binding. Gesture slots have fixed
 * names and default commands.
 */
#include "commands/keys.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace zorvik {
namespace {

// Every row is checked against every lookup, so a row that is added, moved or renamed must keep
// all of them consistent. The final count pins the table at 62 distinct codes.
TEST(KeyTable, RowsMapBothWaysAndAreUnique) {
  std::set<uint16_t> codes;
  std::set<std::string> names, shown;
  for (int i = 0; i < kKeyCount; ++i) {
    const KeyDef& k = KeyTable()[i];
    SCOPED_TRACE(k.name);
    // A row's row field must equal its position in KeyTable(), which is the value KeyRowOf returns
    // for its code.
    EXPECT_EQ(k.row, i);
    EXPECT_TRUE(codes.insert(k.code).second);
    EXPECT_TRUE(names.insert(k.name).second);
    EXPECT_TRUE(shown.insert(k.shown).second);
    // KeyNameToKey, KeyToKeyName and FixedKeyName work on the shown name, while KeyFromName works
    // on the internal name.
    EXPECT_EQ(KeyNameToKey(k.shown), k.code);
    EXPECT_EQ(KeyToKeyName(k.code), k.shown);
    EXPECT_STREQ(FixedKeyName(k.code), k.shown);
    EXPECT_EQ(KeyFromName(k.name), k.code);
    EXPECT_EQ(KeyRowOf(k.code), k.row);
  }
  EXPECT_EQ(codes.size(), 62u);
}

TEST(KeyTable, NamesAndCodes) {
  struct Case {
    const char* shown;
    uint16_t code;
    int row;
  };
  // Spot checks that pin the row order: A at 11 and Z at 36 put the 26 letters in code order, and
  // F1 at 37 with F12 at 48 place the twelve function keys right after them.
  const Case cases[] = {
      {"0", 0x30, 0},       {"ｽﾍﾟｰｽ", 0x20, 10}, {"A", 0x41, 11},    {"Z", 0x5A, 36},
      {"F1", 0x70, 37},     {"F12", 0x7B, 48},    {"Enter", 0x0D, 49}, {"BS(後退)", 0x08, 50},
      {"Esc", 0x1B, 53},    {"PgDn", 0x22, 55},   {"End", 0x23, 57},   {"↑", 0x26, 58},
      {"→", 0x27, 61},
  };
  for (const Case& k : cases) {
    EXPECT_EQ(KeyNameToKey(k.shown), k.code) << k.shown;
    EXPECT_EQ(KeyRowOf(k.code), k.row) << k.shown;
  }
}

TEST(KeyTable, Misses) {
  // Only the shown names count, exactly and case-sensitively.
  for (const char* name : {"", "Space", "BkSp", "Up", "a", "f1", "F13", "PGUP", " A", "A "})
    EXPECT_EQ(KeyNameToKey(name), 0) << name;
  // KeyFromName accepts only internal names, so a shown name such as the space key's misses.
  EXPECT_EQ(KeyFromName("ｽﾍﾟｰｽ"), 0);
  EXPECT_EQ(KeyFromName("space"), 0);
  // These codes are not in the set. They give an empty name, no fixed name and row -1, provided no
  // system source is installed at this point.
  for (uint16_t code : {0x00, 0x10, 0x5B, 0x7C, 0x5D, 0x61, 0xFFFF}) {
    EXPECT_EQ(KeyToKeyName(code), "") << code;  // no system key-name source here
    EXPECT_EQ(FixedKeyName(code), nullptr) << code;
    EXPECT_EQ(KeyRowOf(code), -1) << code;
  }
}

// A key outside the fixed set takes the system's name; the 62 keys keep their
// own shown names even when the system would call them differently.
TEST(KeyTable, KeysOutsideTheSetAskTheSystemSource) {
  // The vector is static so the captureless lambda can record each code it is asked about.
  static std::vector<uint16_t> asked;
  asked.clear();
  // The source knows only 0x5B. For 0x90 it returns an empty string, which KeyToKeyName passes
  // through unchanged.
  SetSystemKeyNameSource([](uint16_t code) -> std::string {
    asked.push_back(code);
    return code == 0x5B ? "Left Windows" : "";
  });
  struct Case {
    uint16_t code;
    const char* name;
    bool asksSystem;
  };
  // Codes in the set never consult the source, even when the source would name them. Code 0 does
  // not consult it either, so zero is refused before the system is asked.
  const Case cases[] = {
      {0x5B, "Left Windows", true}, {0x90, "", true},    {0x20, "ｽﾍﾟｰｽ", false},
      {0x26, "↑", false},           {0x08, "BS(後退)", false}, {0x00, "", false},
  };
  for (const Case& c : cases) {
    asked.clear();
    EXPECT_EQ(KeyToKeyName(c.code), c.name) << c.code;
    // Each lookup asks the source at most once, and only for nonzero codes outside the set.
    EXPECT_EQ(asked.size(), c.asksSystem ? 1u : 0u) << c.code;
  }
  // The process-wide source is cleared so that the other tests see the default behaviour again, in
  // which 0x5B has no name.
  SetSystemKeyNameSource(nullptr);
  EXPECT_EQ(KeyToKeyName(0x5B), "");
}

// The defaults must use only keys from the fixed set and commands with a nonzero id. The list
// holds 20 bindings and keeps its defined order from 0x21 to 0x70. Enter (0x0D) is left unbound.
TEST(KeyBindings, DefaultList) {
  const BindingList list = BindingList::Defaults();
  for (const KeyBinding& b : list.Items()) {
    EXPECT_GE(KeyRowOf(b.key), 0) << b.command->name;
    EXPECT_NE(b.command->id, 0) << b.command->name;
  }
  ASSERT_EQ(list.Count(), 20u);
  EXPECT_EQ(list.Items().front().key, 0x21);
  EXPECT_STREQ(list.Items().front().command->name, "Action_Zoom_Up");
  EXPECT_EQ(list.Items().back().key, 0x70);
  EXPECT_STREQ(list.Items().back().command->name, "Action_Help");
  EXPECT_STREQ(list.Find(0x20)->name, "Action_Pos_LengthPosSet");
  EXPECT_STREQ(list.Find(0x25)->name, "Action_Move_Left");
  EXPECT_EQ(list.Find(0x0D), nullptr);
}

// Add appends without removing earlier bindings, so 0x46 ends up with two bindings and Find
// returns the first one added. A null command or key 0 is dropped, which is why six calls to Add
// leave four bindings.
TEST(KeyBindings, FirstBindingOfAKeyWins) {
  const CommandDef* help = CommandByName("Action_Help");
  const CommandDef* fixed = CommandByName("Action_Capture_Fixed");
  const CommandDef* picture = CommandByName("Action_Copy_Picture");
  BindingList list;
  list.Add(0x46, fixed);
  list.Add(0x46, help);
  list.Add(0x70, help);
  list.Add(0x5A, picture);
  list.Add(0x5A, nullptr);  // ignored
  list.Add(0, help);        // ignored
  EXPECT_EQ(list.Count(), 4u);
  EXPECT_EQ(list.Find(0x46), fixed);
  // KeysOf lists a command's keys in list order.
  EXPECT_EQ(list.KeysOf(help), (std::vector<uint16_t>{0x46, 0x70}));

  // RemoveKey deletes every binding of the key and returns how many it deleted, here 2, one for
  // fixed and one for help. Calling it again on the same key returns 0.
  EXPECT_EQ(list.RemoveKey(0x46), 2u);
  EXPECT_FALSE(list.HasKey(0x46));
  EXPECT_EQ(list.KeysOf(help), (std::vector<uint16_t>{0x70}));
  EXPECT_EQ(list.RemoveCommand(help), 1u);
  EXPECT_EQ(list.RemoveKey(0x46), 0u);
  ASSERT_EQ(list.Count(), 1u);
  EXPECT_EQ(list.Find(0x5A), picture);
}

// The shortcut page's edits on a small list: each case starts from the same
// bindings and names the list after the edit and the commands that lost a
// key. A key bound twice (F: fixed, then pause) shows the fault of an edit
// that looks only at the first binding or only at the command.
TEST(KeyBindings, AssignUnassignAndUnassignCommand) {
  const CommandDef* pause = &CommandOf(Cmd::Capture_Pause);
  const CommandDef* fixed = &CommandOf(Cmd::Capture_Fixed);
  const CommandDef* help = &CommandOf(Cmd::Help);
  // kOutside shows that Add and the edits accept codes outside the fixed set.
  constexpr uint16_t kF = 0x46, kEsc = 0x1B, kG = 0x47, kOutside = 0xE5;  // kOutside: not in the fixed set
  // Every case needs the same starting list because each edit changes the list it is given. In
  // that list F is bound first to fixed and then to pause.
  auto start = [&] {
    BindingList list;
    list.Add(kF, fixed);
    list.Add(kEsc, pause);
    list.Add(kF, pause);
    list.Add(kOutside, pause);
    list.Add(kOutside, help);
    return list;
  };
  struct Case {
    const char* what;
    std::function<BindingList::Change(BindingList&)> edit;
    std::vector<KeyBinding> after;
    bool changed;
    std::vector<const CommandDef*> lost;
  };
  const Case cases[] = {
      {"a free key is bound", [&](BindingList& l) { return l.Assign(kG, help); },
       {{kF, fixed}, {kEsc, pause}, {kF, pause}, {kOutside, pause}, {kOutside, help}, {kG, help}}, true, {}},
      {"a key that runs the command already stays as it is", [&](BindingList& l) { return l.Assign(kF, fixed); },
       {{kF, fixed}, {kEsc, pause}, {kF, pause}, {kOutside, pause}, {kOutside, help}}, false, {}},
      {"a key bound twice goes to the new command alone", [&](BindingList& l) { return l.Assign(kF, help); },
       {{kEsc, pause}, {kOutside, pause}, {kOutside, help}, {kF, help}}, true, {fixed, pause}},
      {"the command bound behind takes the key whole", [&](BindingList& l) { return l.Assign(kF, pause); },
       {{kEsc, pause}, {kOutside, pause}, {kOutside, help}, {kF, pause}}, true, {fixed, pause}},
      {"no key, no command", [&](BindingList& l) {
         // Assign ignores key 0 and a null command. Only the second call's result is checked, and
         // the expected list shows that neither call changed anything.
         l.Assign(0, help);
         return l.Assign(kG, nullptr);
       },
       {{kF, fixed}, {kEsc, pause}, {kF, pause}, {kOutside, pause}, {kOutside, help}}, false, {}},
      {"unassigning a key takes every binding of it", [&](BindingList& l) { return l.Unassign(kF); },
       {{kEsc, pause}, {kOutside, pause}, {kOutside, help}}, true, {fixed, pause}},
      {"unassigning a free key changes nothing", [&](BindingList& l) { return l.Unassign(kG); },
       {{kF, fixed}, {kEsc, pause}, {kF, pause}, {kOutside, pause}, {kOutside, help}}, false, {}},
      // Esc runs pause: it goes whole; F runs fixed, so only pause's binding
      // behind it goes; the key outside the set keeps help behind it.
      {"a command loses every key", [&](BindingList& l) { return l.UnassignCommand(pause); },
       {{kF, fixed}, {kOutside, help}}, true, {pause}},
      {"a key that runs the command goes whole", [&](BindingList& l) { return l.UnassignCommand(fixed); },
       {{kEsc, pause}, {kOutside, pause}, {kOutside, help}}, true, {fixed, pause}},
      {"a command without keys", [&](BindingList& l) { return l.UnassignCommand(&CommandOf(Cmd::Zoom_Up)); },
       {{kF, fixed}, {kEsc, pause}, {kF, pause}, {kOutside, pause}, {kOutside, help}}, false, {}},
  };
  // Both the order of the items and the order of the lost commands are compared. For example,
  // Assign(kF, help) deletes fixed's binding and then pause's binding from F, appends {kF, help}
  // at the end, and so reports {fixed, pause}.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BindingList list = start();
    const BindingList::Change change = c.edit(list);
    ASSERT_EQ(list.Count(), c.after.size());
    for (size_t i = 0; i < c.after.size(); ++i) {
      EXPECT_EQ(list.Items()[i].key, c.after[i].key) << i;
      EXPECT_EQ(list.Items()[i].command, c.after[i].command) << i;
    }
    EXPECT_EQ(change.changed, c.changed);
    // A command appears in lost even when it gets the key back. Assign(kF, pause) still lists
    // pause, because its binding behind fixed was removed before the new one was appended.
    EXPECT_EQ(change.lost, c.lost);
  }
}

// The gesture slots are 0 to 3. Indices outside that range give nullptr both for the name and for
// the default command.
TEST(KeyBindings, GestureNamesAndDefaults) {
  EXPECT_STREQ(GestureName(kGestureUp), "ｼﾞｪｽﾁｬ ↑");
  EXPECT_STREQ(GestureName(kGestureRight), "ｼﾞｪｽﾁｬ →");
  EXPECT_EQ(GestureName(4), nullptr);
  EXPECT_EQ(GestureName(-1), nullptr);
  const char* expected[] = {"Action_Opt_StayOnTop", "Action_Custom_Setting", "Action_Grid_Disp",
                            "Action_Capture_Pause"};
  // expected holds one command name for each of the four slots, in slot order.
  for (int i = 0; i < kGestureSlotCount; ++i) EXPECT_STREQ(DefaultGestureCommand(i), expected[i]);
  EXPECT_EQ(DefaultGestureCommand(4), nullptr);
}

}  // namespace
}  // namespace zorvik
