// The accelerator letters of captions, for the tests that check them unique
// within a menu or page.
#pragma once
#include <cwctype>
#include <set>
#include <string>
#include <vector>

namespace wintest {

// The accelerator letters of captions (the character after a lone '&'), upper case.
inline std::vector<wchar_t> Markers(const std::vector<std::wstring>& captions) {
  std::vector<wchar_t> out;
  for (const std::wstring& c : captions)
    for (size_t i = 0; i + 1 < c.size(); ++i) {
      if (c[i] != L'&') continue;
      if (c[i + 1] != L'&') out.push_back(static_cast<wchar_t>(std::towupper(c[i + 1])));
      ++i;
    }
  return out;
}

inline bool Unique(const std::vector<wchar_t>& letters) {
  return std::set<wchar_t>(letters.begin(), letters.end()).size() == letters.size();
}

}  // namespace wintest
