// The language of the user interface: Japanese (the default, what the
// program always showed) or English. Every text the program shows comes from
// a table with a column per language; a reader picks its column with
// Pick/Text at the moment it shows the text, so a change of language takes
// effect wherever a text is shown again. Who shows texts that stay on screen
// (menus, captions, pages) listens for the change and shows them again.
// Platform-free.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string_view>
#include <type_traits>

namespace zorvik {

enum class Language : uint8_t { Japanese = 0, English = 1 };
constexpr int kLanguageCount = 2;
// The language a new user sees, and the one a settings file without the
// language byte means.
constexpr Language kDefaultLanguage = Language::Japanese;
// A stored byte as a language; anything unknown is Japanese.
Language LanguageFromByte(uint8_t b);

Language CurrentLanguage();
// Sets the language and, when it changed, tells the listeners (in the order
// they were added).
void SetCurrentLanguage(Language language);

// A text in every language of the interface: one column per language, in
// Language order, so that a further language is one more column of every
// table. The tables hold texts of one of these kinds: UTF-8 and UTF-16
// literals (UiText, UiText16, UiTextW) and texts made at run time
// (Localized<std::string>). A reader takes the column of the current
// language with Text() at the moment it shows the text; nothing else asks
// which language is current.
template <class T>
class Localized {
public:
  constexpr Localized() = default;
  // The Japanese and the English text.
  constexpr Localized(T japanese, T english) : columns_{japanese, english} {}
  // A text that is no language (a name, "X", "&BUTTON"): the same in every
  // column. A null literal stands for the empty text where T owns it.
  template <class U, class = std::enable_if_t<std::is_convertible_v<U, T> && !std::is_same_v<std::decay_t<U>, Localized>>>
  constexpr Localized(U same) : columns_{} {  // NOLINT: rows are brace lists
    for (T& column : columns_) column = Own(same);
  }
  // The same texts held as another kind (literals as owned strings).
  template <class U, class = std::enable_if_t<std::is_convertible_v<U, T> && !std::is_same_v<U, T>>>
  Localized(const Localized<U>& other) {  // NOLINT
    for (int l = 0; l < kLanguageCount; ++l) columns_[static_cast<size_t>(l)] = Own(other.In(static_cast<Language>(l)));
    for (int l = 1; l < kLanguageCount; ++l)  // a missing column reads the first one
      if (other.In(static_cast<Language>(l)) == U{}) columns_[static_cast<size_t>(l)] = columns_[0];
  }

  // The column of the current language; a missing one (a null literal)
  // reads the first.
  const T& Text() const { return Effective(CurrentLanguage()); }
  // The default language's column: what tables use as a key, which stays
  // the same whatever language shows.
  constexpr const T& Key() const { return In(kDefaultLanguage); }
  // A column as it is held (null where missing).
  constexpr const T& In(Language language) const { return columns_[static_cast<size_t>(language)]; }
  // A text made column by column: make(language) for each language.
  template <class F>
  static Localized Each(F make) {
    Localized out;
    for (int l = 0; l < kLanguageCount; ++l) out.columns_[static_cast<size_t>(l)] = make(static_cast<Language>(l));
    return out;
  }
  // The column a reader of that language sees.
  const T& Effective(Language language) const {
    const T& column = In(language);
    if constexpr (std::is_pointer_v<T>) return column ? column : columns_[0];
    return column;
  }
  // Whether some column reads `text` (a text of any language).
  template <class V>
  bool AnyColumnIs(const V& text) const {
    for (const T& c : columns_) {
      if constexpr (std::is_pointer_v<T>) {
        if (c && std::basic_string_view<std::remove_const_t<std::remove_pointer_t<T>>>(c) == text) return true;
      } else if (c == text) {
        return true;
      }
    }
    return false;
  }
  // Whether every column reads the same (a text that is no language).
  bool SameInEveryLanguage() const {
    for (const T& c : columns_) {
      if constexpr (std::is_pointer_v<T>) {
        using View = std::basic_string_view<std::remove_const_t<std::remove_pointer_t<T>>>;
        if (View(c ? c : columns_[0]) != View(columns_[0])) return false;
      } else if (c != columns_[0]) {
        return false;
      }
    }
    return true;
  }
  bool operator==(const Localized& o) const { return columns_ == o.columns_; }
  bool operator!=(const Localized& o) const { return !(*this == o); }
  // Whether every column is empty.
  bool empty() const {
    for (const T& c : columns_)
      if (!IsEmpty(c)) return false;
    return true;
  }

private:
  template <class U>
  static constexpr T Own(const U& u) {
    if constexpr (std::is_pointer_v<U> && !std::is_pointer_v<T>) return u ? T(u) : T();
    else return T(u);
  }
  static bool IsEmpty(const T& c) {
    if constexpr (std::is_pointer_v<T>) return !c || !*c;
    else return c.empty();
  }
  std::array<T, kLanguageCount> columns_{};
};

using UiText = Localized<const char*>;         // UTF-8
using UiText16 = Localized<const char16_t*>;   // UTF-16
using UiTextW = Localized<const wchar_t*>;     // wide literals of the Win32 side

// The languages the user can choose, in Language order: the byte the
// settings file stores, the name shown in its own language, and the
// ISO 639-1 code.
struct LanguageChoice {
  Language language;
  uint8_t storedByte;
  const char* ownName;
  const char* code;
};
const LanguageChoice* LanguageChoices();  // kLanguageCount of them
uint8_t StoredByteOf(Language language);

// Whether a text holds a Japanese character: kana, kanji, the CJK symbols
// and punctuation, the half-width and full-width forms. What the English
// column must never hold. Malformed UTF-8 counts as no character.
bool ContainsJapanese(std::string_view utf8);
bool ContainsJapanese(std::u16string_view utf16);

// Told after every change of language; returns an id for removing.
int AddLanguageListener(std::function<void()> listener);
void RemoveLanguageListener(int id);

}  // namespace zorvik
