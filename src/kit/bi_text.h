// A text of a page table in both languages (UTF-8). A text that is no
// language (a name, "X", "&BUTTON") is given once and reads the same in
// both. Platform-free.
#pragma once
#include <string>
#include <utility>

#include "platform/language.h"

namespace zorvik::kit {

struct BiText {
  BiText() = default;
  BiText(const char* both) : ja(both ? both : ""), en(ja) {}                    // NOLINT: rows are brace lists
  BiText(std::string both) : ja(std::move(both)), en(ja) {}                     // NOLINT
  BiText(std::string japanese, std::string english) : ja(std::move(japanese)), en(std::move(english)) {}
  BiText(const Bilingual& b) : ja(b.ja ? b.ja : ""), en(b.en ? b.en : ja) {}  // NOLINT

  std::string ja, en;

  // The text of the current language.
  const std::string& Text() const { return English() ? en : ja; }
  const std::string& In(Language l) const { return l == Language::English ? en : ja; }
  bool empty() const { return ja.empty() && en.empty(); }
};

}  // namespace zorvik::kit
