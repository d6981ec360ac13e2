// The settings file and the live state: read once while the main window is
// created, written once when it goes away. Every stored field is one row of
// one table (where it lives in SettingsData, how it is applied, how it is
// collected), so reading and writing cannot drift apart.
#pragma once
#include <windows.h>

#include <optional>
#include <string>

#include "inspection/capture_state.h"
#include "kit/tool_host.h"
#include "settings/editable_parts.h"
#include "settings/live_settings.h"
#include "settings/settings_data.h"
#include "settings/settings_store.h"
#include "settings/stored_tool_windows.h"

namespace zorvik {

// zorvik.bin beside the executable.
std::wstring DefaultSettingsFile();

class AppSettings {
public:
  // The main window's roles: the commands, window, font and DPI; the capture
  // state; the customisable parts; the state applied at once; the tool
  // windows' places.
  AppSettings(kit::ToolHost& app, const CaptureState& capture, EditableParts& parts, LiveSettings& live,
              StoredToolWindows& tools)
      : app_(app), capture_(capture), parts_(parts), live_(live), tools_(tools) {}

  // Reads `file` and applies what it holds; or the same file in the user's
  // own place (PerUserSettingsFile) when that is newer or `file` cannot be
  // read. False when nothing was applied (no file, Shift and Ctrl held, or
  // a file that was not taken). A file that is there but cannot be taken is
  // kept as "<file>.bak" first; when even that fails, this run never writes
  // it (the settings go to the user's own place).
  bool Load(const std::wstring& file, bool shiftHeld, bool ctrlHeld);
  // Collects the live state and writes it through a temporary file, beside
  // the program or, when the folder refuses, in the user's own place.
  void Save();
  // What an earlier run's save that fell back to the user's own place left
  // to tell (once): where the settings went and why.
  std::optional<std::wstring> TakeSaveNotice();
  // Where the settings are kept now.
  const SettingsStore& Store() const { return store_; }
  SettingsData Collect() const;
  // A message for the status row about the file, once the window shows.
  const std::wstring& LoadMessage() const { return loadMessage_; }

private:
  kit::ToolHost& app_;
  const CaptureState& capture_;
  EditableParts& parts_;
  LiveSettings& live_;
  StoredToolWindows& tools_;
  SettingsStore store_{L"", L""};  // no file: never written
  std::wstring loadMessage_;
  SettingsData loaded_;        // blocks of windows not yet open are written back as read
};

}  // namespace zorvik
