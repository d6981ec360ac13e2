/*
 * Binds the API test and style viewer commands and relays their saved places to and from the
 * settings table. The style viewer is made on the first StyleViewer call, taking the key query and
 * copy callback that the constructor stored.
 */
#include "magnifier/tool_windows.h"

#include "commands/action_setup.h"

namespace zorvik {

void ToolWindowSet::Bind(std::function<bool()> ready) {
  ActionOf(app_.Actions(), Cmd::Test_APITest).onExecute = [this](kit::Action& a) {
    apiTest_.ActionExecute(a.Checked());
  };
  ActionOf(app_.Actions(), Cmd::WinInfo_StyleVerbose).onExecute = [this, ready = std::move(ready)](kit::Action& a) {
    if (ready()) StyleViewer().FollowCommand(a.Checked());
  };
}

TApp_ZorvikWindowStyle& ToolWindowSet::StyleViewer() {
  if (!styleViewer_)
    styleViewer_ = std::make_unique<TApp_ZorvikWindowStyle>(app_, capture_, isBoundKey_, copyStyleDetails_);
  return *styleViewer_;
}

// Reading a settings file creates the viewer so that it can take the placement.
void ToolWindowSet::SetStyleViewerPlacement(const TApp_ZorvikWindowStyle::Placement& read) {
  StyleViewer().SetSavedPlacement(read);
}

// Makes nothing: returns false while the viewer or its window is absent.
bool ToolWindowSet::StyleViewerPlacement(TApp_ZorvikWindowStyle::Placement& now) const {
  if (!styleViewer_ || !styleViewer_->Exists()) return false;
  now = styleViewer_->CurrentPlacement();
  return true;
}

void ToolWindowSet::SetApiTestLayout(const StoredApiTest& read, const std::string& hiddenList) {
  apiTest_.SetSavedLayout(read, hiddenList);
}

bool ToolWindowSet::ApiTestLayout(StoredApiTest& now, std::string& hiddenList) const {
  return apiTest_.CurrentLayout(now, hiddenList);
}

}  // namespace zorvik
