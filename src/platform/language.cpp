#include "platform/language.h"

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

Language LanguageFromByte(uint8_t b) { return b == 1 ? Language::English : Language::Japanese; }

Language CurrentLanguage() { return g_language; }

bool English() { return g_language == Language::English; }

void SetCurrentLanguage(Language language) {
  if (language == g_language) return;
  g_language = language;
  // A listener may add or remove listeners: tell the ones there now.
  const auto listeners = Listeners();
  for (const auto& l : listeners)
    if (l.second) l.second();
}

const char* Bilingual::Text() const { return Pick(ja, en); }

const char* Pick(const char* ja, const char* en) {
  return g_language == Language::English && en ? en : ja;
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
