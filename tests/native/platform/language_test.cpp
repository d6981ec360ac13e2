#include "platform/language.h"

#include <gtest/gtest.h>

#include <vector>

namespace zorvik {
namespace {

// Japanese by default; a change picks the other column and tells the
// listeners once; setting the same language tells nobody.
TEST(Language, PicksTheColumnAndTellsListenersOfAChange) {
  ASSERT_EQ(CurrentLanguage(), Language::Japanese);
  const Bilingual text{"表示", "Show"};
  EXPECT_STREQ(text.Text(), "表示");
  std::vector<Language> told;
  const int id = AddLanguageListener([&] { told.push_back(CurrentLanguage()); });
  SetCurrentLanguage(Language::English);
  SetCurrentLanguage(Language::English);
  EXPECT_STREQ(text.Text(), "Show");
  EXPECT_STREQ(Pick("日本語", nullptr), "日本語");
  SetCurrentLanguage(Language::Japanese);
  RemoveLanguageListener(id);
  SetCurrentLanguage(Language::English);
  SetCurrentLanguage(Language::Japanese);
  EXPECT_EQ(told, (std::vector<Language>{Language::English, Language::Japanese}));
  EXPECT_EQ(LanguageFromByte(1), Language::English);
  EXPECT_EQ(LanguageFromByte(7), Language::Japanese);
}

}  // namespace
}  // namespace zorvik
