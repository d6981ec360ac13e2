// What the tests of the English column share: a language set for a scope,
// and the checksum that pins a table's Japanese texts.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "platform/language.h"

namespace zorvik::testing_language {

// Sets a language for a scope and puts Japanese back, whatever happens.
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

}  // namespace zorvik::testing_language
