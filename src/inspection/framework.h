// Which UI framework made a window, told from the class names of the window
// and of its top-level window, the executable of its process and the names
// of the modules its process (and its top-level window's process) loaded.
// One table, first match wins; no window system here, the facts are handed in.
#pragma once
#include <string>
#include <vector>

#include "platform/language.h"

namespace zorvik {

struct FrameworkFacts {
  std::string windowClass;  // the window's class name (UTF-8)
  std::string topClass;     // its top-level window's class name
  std::string exeName;      // file name of the window's process's executable, "" when unknown
  // File names of the modules loaded by the window's process and by its
  // top-level window's process; empty when they could not be read.
  std::vector<std::string> modules;
  // The window's process has a window of class "TApplication".
  bool hasTApplication = false;
};

// "WebView2", "CEF", "Electron", "Chromium", ... "Win32" (UTF-8), in the
// current language.
const char* FrameworkOf(const FrameworkFacts& facts);

// One row of the table, for the help page and the tests.
struct FrameworkRule {
  UiText name;           // the same in every language but where it is a word ("Console")
  const char* exe;       // the window's process runs this executable ("" none)
  const char* module;    // a module of either process ("" none)
  const char* classes;   // class patterns of the window or its top-level window, "|" between them; a
                         // trailing "*" matches any rest ("" none)
  bool classAndModule;   // both a class and the module must match (else any one of the rules does)
  bool vcl;              // the top-level class starts with "T" and the process has a TApplication window
  // The name in the current language.
  const char* Name() const { return name.Text(); }
};
const std::vector<FrameworkRule>& FrameworkTable();

}  // namespace zorvik
