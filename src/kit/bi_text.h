// A text of a page table in every language, held as UTF-8 strings: the
// program's one text type (Localized) with strings it owns, since page
// rows are also made at run time. A text that is no language (a name, "X",
// "&BUTTON") is given once and reads the same in every language.
// Platform-free.
#pragma once
#include <string>

#include "platform/language.h"

namespace zorvik::kit {

using BiText = Localized<std::string>;

}  // namespace zorvik::kit
