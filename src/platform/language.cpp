#include "platform/language.h"

#include "platform/text.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace zorvik {
namespace {
Language g_language = Language::Japanese;
std::vector<std::pair<int, std::function<void()>>>& Listeners() {
  static std::vector<std::pair<int, std::function<void()>>> listeners;
  return listeners;
}
int g_nextListener = 1;
}  // namespace

Language LanguageFromByte(uint8_t b) {
  for (int l = 0; l < kLanguageCount; ++l)
    if (LanguageChoices()[l].storedByte == b) return static_cast<Language>(l);
  return Language::Japanese;
}

Language CurrentLanguage() { return g_language; }

void SetCurrentLanguage(Language language) {
  if (language == g_language) return;
  g_language = language;
  // A listener may add or remove listeners: the ones there now are told,
  // each only while it is still there (one removed by an earlier one, its
  // owner perhaps gone with it, is not called). Ids only grow, so a
  // listener added meanwhile is not among them.
  std::vector<int> ids;
  for (const auto& l : Listeners()) ids.push_back(l.first);
  for (int id : ids) {
    auto& now = Listeners();
    const auto it = std::find_if(now.begin(), now.end(), [id](const auto& e) { return e.first == id; });
    if (it == now.end() || !it->second) continue;
    const std::function<void()> call = it->second;  // the call may remove it (and so destroy the stored copy)
    call();
  }
}

const LanguageChoice* LanguageChoices() {
  static const LanguageChoice kChoices[kLanguageCount] = {
      {Language::Japanese, 0, "日本語", "ja"},
      {Language::English, 1, "English", "en"},
  };
  return kChoices;
}

uint8_t StoredByteOf(Language language) { return LanguageChoices()[static_cast<int>(language)].storedByte; }

bool ContainsJapanese(std::u16string_view utf16) {
  for (const char16_t c : utf16) {
    if ((c >= 0x3000 && c <= 0x30FF) ||  // CJK symbols and punctuation, hiragana, katakana
        (c >= 0x31F0 && c <= 0x31FF) ||  // katakana phonetic extensions
        (c >= 0x3400 && c <= 0x4DBF) ||  // CJK extension A
        (c >= 0x4E00 && c <= 0x9FFF) ||  // CJK unified ideographs
        (c >= 0xF900 && c <= 0xFAFF) ||  // CJK compatibility ideographs
        (c >= 0xFF00 && c <= 0xFFEF))    // half-width and full-width forms
      return true;
  }
  return false;
}

bool ContainsJapanese(std::string_view utf8) {
  const std::u16string wide = FromUtf8(utf8);
  // A malformed sequence became U+FFFD, which is none of the ranges above.
  return ContainsJapanese(std::u16string_view(wide));
}

int AddLanguageListener(std::function<void()> listener) {
  Listeners().emplace_back(g_nextListener, std::move(listener));
  return g_nextListener++;
}

void RemoveLanguageListener(int id) {
  auto& l = Listeners();
  l.erase(std::remove_if(l.begin(), l.end(), [id](const auto& e) { return e.first == id; }), l.end());
}

}  // namespace zorvik
