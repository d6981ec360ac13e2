// libFuzzer target for the API list of the settings file: SplitApiList over
// any bytes and JoinApiList back. The names are the text's runs between line
// ends (CR or LF), in order; the stored form of the names splits into the
// same names, and it is a fixed point.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "settings/settings_file.h"

using namespace zorvik;

namespace {

void Fail(const char* what) {
  std::fprintf(stderr, "api_list_fuzz: %s\n", what);
  std::abort();
}

bool LineEnd(char c) { return c == '\r' || c == '\n'; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::vector<std::string> names = SplitApiList(text);

  // The runs of the text between line ends, found apart from the splitter.
  std::vector<std::string> runs;
  for (size_t i = 0; i < text.size(); ++i) {
    if (LineEnd(text[i])) continue;
    if (i == 0 || LineEnd(text[i - 1])) runs.emplace_back();
    runs.back() += text[i];
  }
  if (names != runs) Fail("the names are not the runs between line ends");

  const std::string stored = JoinApiList(names);
  if (SplitApiList(stored) != names) Fail("the stored form splits into other names");
  if (JoinApiList(SplitApiList(stored)) != stored) Fail("the stored form is no fixed point");
  return 0;
}
