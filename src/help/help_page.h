// The help page (help/zorvik-help.html, in English help/zorvik-help-en.html):
// what each area of the window shows, every command with its default keys and
// gestures, the bindable keys and the copy-format specifiers. Written at build
// time by tools/make_help.cpp, once per language, from the same tables the
// program runs on, so it cannot drift from them. Platform-free.
#pragma once
#include <string>
#include <string_view>

#include "platform/language.h"

namespace zorvik {

// The whole page in the current language, UTF-8. `version` is printed in the
// title block.
std::string HelpPageHtml(std::string_view version);

// The file name of the help page of a language, or of the current one
// ("zorvik-help.html", "zorvik-help-en.html"); it lies in the help folder
// beside the program.
const char* HelpPageFileName(Language language);
const char* HelpPageFileName();

// Our own explanations in the current language, kept beside the tables they
// explain; "" when a slot
// has none. Line slots are the information lines' slots (InfoLineItems),
// copy slots the copy items' slots (0-55).
const char* InfoLineDescription(int lineSlot);
const char* CopyArgumentDescription(int copySlot);

// "&", "<", ">" and '"' as HTML character references.
std::string HtmlEscape(std::string_view text);

}  // namespace zorvik
