// libFuzzer target for the framework matcher: class, executable and module
// names come from other programs and may be anything. The answer is always a
// row of the table, and it does not change where the system sees no change:
// with the names in another ASCII case (the top-level class's first letter
// aside, which tells a VCL form), or with the modules in another order. More
// facts only ever find the same or an earlier row (every rule that matched
// still does), fewer the same or a later one.
//
// Input: byte 0 holds the flags (bit 0: a TApplication window, bit 1: the
// English names); the rest, cut at each "\n", is the window's class, the
// top-level class, the executable and then the module names.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "inspection/framework.h"
#include "platform/language.h"

using namespace zorvik;

namespace {

void Fail(const char* what) {
  std::fprintf(stderr, "framework_fuzz: %s\n", what);
  std::abort();
}

// The row the answer names; fails when it names none.
size_t RowOf(const char* name) {
  const std::vector<FrameworkRule>& table = FrameworkTable();
  for (size_t i = 0; i < table.size(); ++i)
    if (std::strcmp(table[i].Name(), name) == 0) return i;
  Fail("an answer that is no row of the table");
  return 0;
}

std::string OtherCase(std::string s) {
  for (char& c : s) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (u < 0x80) c = static_cast<char>(std::islower(u) ? std::toupper(u) : std::tolower(u));
  }
  return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  SetCurrentLanguage((data[0] & 2) != 0 ? Language::English : Language::Japanese);
  std::vector<std::string> fields(1);
  for (size_t i = 1; i < size; ++i) {
    if (data[i] == '\n') fields.emplace_back();
    else fields.back() += static_cast<char>(data[i]);
  }
  fields.resize(std::max<size_t>(fields.size(), 3));
  FrameworkFacts facts;
  facts.windowClass = fields[0];
  facts.topClass = fields[1];
  facts.exeName = fields[2];
  facts.modules.assign(fields.begin() + 3, fields.end());
  facts.hasTApplication = (data[0] & 1) != 0;
  const size_t row = RowOf(FrameworkOf(facts));

  FrameworkFacts other = facts;
  other.windowClass = OtherCase(facts.windowClass);
  other.topClass = facts.topClass.empty() ? "" : facts.topClass.substr(0, 1) + OtherCase(facts.topClass.substr(1));
  other.exeName = OtherCase(facts.exeName);
  for (std::string& m : other.modules) m = OtherCase(m);
  std::reverse(other.modules.begin(), other.modules.end());
  if (RowOf(FrameworkOf(other)) != row) Fail("another case or order of the names changed the answer");

  // More facts (the window's own class loaded as a module too, a
  // TApplication window) and fewer (the top-level class standing for the
  // window's own, no modules, no executable).
  FrameworkFacts more = facts;
  more.modules.push_back(facts.windowClass);
  more.hasTApplication = true;
  if (RowOf(FrameworkOf(more)) > row) Fail("more facts found a later row");
  FrameworkFacts fewer = facts;
  fewer.windowClass = facts.topClass;
  if (RowOf(FrameworkOf(fewer)) < row) Fail("fewer class names found an earlier row");
  fewer.modules.clear();
  fewer.exeName.clear();
  if (RowOf(FrameworkOf(fewer)) < row) Fail("fewer facts found an earlier row");
  return 0;
}
