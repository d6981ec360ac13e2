// The main window's tool windows: the API test window ("APIテスト"), made
// with the main window so that it takes its block of the settings file (its
// window is made on first use); the window style viewer ("ウィンドウス
// タイル"), made on first use: its command, or a settings file that was
// read; and the customisation window with its six pages and the design
// state its settings page resets to. Their commands, and the places of the
// first two as the settings table reaches them.
#pragma once
#include <windows.h>

#include <functional>
#include <memory>
#include <string>

#include "apitest/api_test_window.h"
#include "commands/keys.h"
#include "copy/copy_commands.h"
#include "custom/custom_tabs.h"
#include "custom/custom_window.h"
#include "inspection/capture_state.h"
#include "inspection/window_style_viewer.h"
#include "kit/tool_host.h"
#include "settings/design_state.h"
#include "settings/editable_parts.h"
#include "settings/live_settings.h"
#include "settings/settings_place.h"
#include "settings/stored_tool_windows.h"

namespace zorvik {

class ToolWindowSet : public StoredToolWindows {
public:
  // The main window's roles; the style viewer passes the keys `bindings`
  // binds to the main window and copies its details through `copy`.
  ToolWindowSet(kit::ToolHost& app, const CaptureState& capture, EditableParts& parts, LiveSettings& live,
                const SettingsPlace& place, CopyCommands& copy, const BindingList& bindings)
      : copy_(copy),
        bindings_(bindings),
        apiTest_(app, capture),
        with_{app, capture, parts, live, apiTest_, designState_, place} {}

  // Sets the handlers of their commands and makes the customisation window
  // (its pages on first use). The style viewer follows its command once
  // `ready` holds (the main window was made).
  void Bind(std::function<bool()> ready);
  ApiTestWindow& ApiTest() { return apiTest_; }
  WindowStyleViewer& StyleViewer();
  CustomisationWindow& Customisation() { return *custom_; }
  // The state the settings page's Reset restores: record it before the
  // settings file changes anything.
  SettingsDesignState& DesignState() { return designState_; }

  // --- StoredToolWindows ----------------------------------------------------
  void SetStyleViewerPlacement(const WindowStyleViewer::Placement& read) override;
  bool StyleViewerPlacement(WindowStyleViewer::Placement& now) const override;
  void SetApiTestLayout(const StoredApiTest& read, const std::string& hiddenList) override;
  bool ApiTestLayout(StoredApiTest& now, std::string& hiddenList) const override;

private:
  void BindCustomisation();

  CopyCommands& copy_;
  const BindingList& bindings_;
  ApiTestWindow apiTest_;
  SettingsDesignState designState_;
  CustomisationParts with_;  // the main window's roles, the API window and the design state
  std::unique_ptr<WindowStyleViewer> styleViewer_;
  CustomisationPages customPages_;
  std::unique_ptr<CustomisationWindow> custom_;
};

}  // namespace zorvik
