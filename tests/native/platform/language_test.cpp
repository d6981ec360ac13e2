#include "platform/language.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace zorvik {
namespace {

// Japanese by default; a change picks the other column and tells the
// listeners once; setting the same language tells nobody.
TEST(Language, PicksTheColumnAndTellsListenersOfAChange) {
  ASSERT_EQ(CurrentLanguage(), Language::Japanese);
  const UiText text{"表示", "Show"};
  EXPECT_STREQ(text.Text(), "表示");
  std::vector<Language> told;
  const int id = AddLanguageListener([&] { told.push_back(CurrentLanguage()); });
  SetCurrentLanguage(Language::English);
  SetCurrentLanguage(Language::English);
  EXPECT_STREQ(text.Text(), "Show");
  EXPECT_STREQ((UiText{"日本語", nullptr}.Text()), "日本語");  // a missing column reads the first
  SetCurrentLanguage(Language::Japanese);
  RemoveLanguageListener(id);
  SetCurrentLanguage(Language::English);
  SetCurrentLanguage(Language::Japanese);
  EXPECT_EQ(told, (std::vector<Language>{Language::English, Language::Japanese}));
  EXPECT_EQ(LanguageFromByte(1), Language::English);
  EXPECT_EQ(LanguageFromByte(7), Language::Japanese);
}

// A listener may remove another (a window that closes when the language
// changes takes its pages' listeners with it): the removed one is not
// called after its removal, and its owner may be gone. A listener may
// remove itself, and one added meanwhile waits for the next change.
TEST(Language, AListenerRemovedDuringTheNotificationIsNotCalled) {
  std::vector<std::string> calls;
  int second = 0, first = 0, added = 0;
  auto owner = std::make_unique<std::string>("second");
  first = AddLanguageListener([&] {
    calls.push_back("first");
    RemoveLanguageListener(second);
    owner.reset();  // what the removed listener used is gone
    RemoveLanguageListener(first);
    added = AddLanguageListener([&] { calls.push_back("added"); });
  });
  second = AddLanguageListener([&] { calls.push_back(*owner); });
  const int third = AddLanguageListener([&] { calls.push_back("third"); });
  SetCurrentLanguage(Language::English);
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "third"}));
  calls.clear();
  SetCurrentLanguage(Language::Japanese);
  EXPECT_EQ(calls, (std::vector<std::string>{"third", "added"}));
  RemoveLanguageListener(third);
  RemoveLanguageListener(added);
}

}  // namespace
}  // namespace zorvik
