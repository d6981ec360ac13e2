// The language of the user interface: Japanese (the default, what the
// program always showed) or English. Every text the program shows comes from
// a table with a column per language; a reader picks its column with
// Pick/Text at the moment it shows the text, so a change of language takes
// effect wherever a text is shown again. Who shows texts that stay on screen
// (menus, captions, pages) listens for the change and shows them again.
// Platform-free.
#pragma once
#include <cstdint>
#include <functional>
#include <string_view>

namespace zorvik {

enum class Language : uint8_t { Japanese = 0, English = 1 };
constexpr int kLanguageCount = 2;
// A stored byte as a language; anything unknown is Japanese.
Language LanguageFromByte(uint8_t b);

Language CurrentLanguage();
// Sets the language and, when it changed, tells the listeners (in the order
// they were added).
void SetCurrentLanguage(Language language);
bool English();

// A text in both languages (UTF-8); the English column may be null only
// where a test says why (none does today).
struct Bilingual {
  const char* ja;
  const char* en;
  // The column of the current language (Japanese when English is missing).
  const char* Text() const;
};
// The same for the tables kept in UTF-16.
struct Bilingual16 {
  const char16_t* ja;
  const char16_t* en;
  const char16_t* Text() const;
};
// The text of the current language of a pair.
const char* Pick(const char* ja, const char* en);

// Whether a text holds a Japanese character: kana, kanji, the CJK symbols
// and punctuation, the half-width and full-width forms. What the English
// column must never hold. Malformed UTF-8 counts as no character.
bool ContainsJapanese(std::string_view utf8);
bool ContainsJapanese(std::u16string_view utf16);

// Told after every change of language; returns an id for removing.
int AddLanguageListener(std::function<void()> listener);
void RemoveLanguageListener(int id);

}  // namespace zorvik
