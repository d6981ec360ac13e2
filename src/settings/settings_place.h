// Where the settings are kept, for a page that tells the user: the file
// beside the program, or the one in the user's own folder that a save had
// to fall back to.
#pragma once
#include <string>

namespace zorvik {

class SettingsPlace {
public:
  // The file the settings are kept in; "" when this run stores none.
  virtual std::wstring SettingsFileInUse() const = 0;
  // Whether that is the user's own place rather than beside the program.
  virtual bool SettingsInUserPlace() const = 0;

protected:
  ~SettingsPlace() = default;
};

}  // namespace zorvik
