// The tabs of the customisation window in order, each with the factory of its
// page: the settings page, the menu, toolbar and shortcut pages, the copy
// formats and the version page.
#pragma once
#include <vector>

#include "apitest/api_entry_choice.h"
#include "custom/custom_window.h"
#include "inspection/capture_state.h"
#include "kit/tool_host.h"
#include "settings/design_state.h"
#include "settings/editable_parts.h"
#include "settings/live_settings.h"
#include "settings/settings_place.h"

namespace zorvik {

class CopyFormatPage;
class VersionPage;

// What the pages are made with: the main window's roles, the API test
// window's choice of entries, the design-time state the settings page's
// Reset restores, and where the settings are kept.
struct CustomisationParts {
  kit::ToolHost& app;
  const CaptureState& capture;
  EditableParts& parts;
  LiveSettings& live;
  ApiEntryChoice& apiEntries;
  const SettingsDesignState& design;
  const SettingsPlace& settingsPlace;  // where the version page says the settings are
};

// The pages others reach, each set when it is made (null before): the
// version page follows the bindings the shortcut page changes, and a copy
// command opens the copy page on its own format.
struct CustomisationPages {
  VersionPage* version = nullptr;
  CopyFormatPage* copy = nullptr;
};

// Everything `with` refers to and `made` must outlive the tabs.
std::vector<CustomisationWindow::Tab> CustomisationTabs(const CustomisationParts& with, CustomisationPages& made);

}  // namespace zorvik
