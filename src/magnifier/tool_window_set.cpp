/*
 * Binds the API test, style viewer and customisation commands. The style viewer is made on the
 * first StyleViewer call, whether that comes from its command or from a settings file being read,
 * and its placement is reported only while its window exists. The customisation window is made in
 * Bind, and each of six commands opens it on a named page.
 */
#include "magnifier/tool_window_set.h"

#include "commands/action_setup.h"
#include "custom/copy_page.h"

namespace zorvik {

void ToolWindowSet::Bind(std::function<bool()> ready) {
  ActionOf(with_.app.Actions(), Cmd::Test_APITest).onExecute = [this](kit::Action& a) {
    apiTest_.ActionExecute(a.Checked());
  };
  // The readiness check moves into the handler; until it holds, the command leaves the viewer
  // unmade.
  ActionOf(with_.app.Actions(), Cmd::WinInfo_StyleVerbose).onExecute = [this, ready = std::move(ready)](kit::Action& a) {
    if (ready()) StyleViewer().FollowCommand(a.Checked());
  };
  BindCustomisation();
}

// Each customisation command opens the window on its page.
void ToolWindowSet::BindCustomisation() {
  custom_ = std::make_unique<CustomisationWindow>(with_.app, CustomisationTabs(with_, customPages_));
  const struct {
    Cmd command;
    const char* tab;
  } commands[] = {{Cmd::Custom_Setting, "TabSheet_Option"}, {Cmd::Custom_Menu, "tabMenu"},
                  {Cmd::Custom_ToolBar, "tabToolBar"},      {Cmd::Custom_ShortCut, "tabShortCut"},
                  {Cmd::Custom_Copy, "tabCopy"},            {Cmd::Help, "tabHelp"}};
  for (const auto& c : commands) {
    // Copied into a string so that each handler owns its page name.
    const std::string tab = c.tab;
    ActionOf(with_.app.Actions(), c.command).onExecute = [this, tab](kit::Action& a) {
      // Disabled while the page is made, so that a second request waits.
      a.SetEnabled(false);
      // Re-enables the command on any way out of the handler, a thrown exception included.
      struct Enable {
        kit::Action& a;
        ~Enable() { a.SetEnabled(true); }
      } enable{a};
      // Shown first; the copy page is then moved to a format only if that page has been made
      // (customPages_.copy).
      custom_->ShowCustomisation(tab);
      // A copy command run with Shift held opens the page on its own format.
      if (const kit::Action* from = copy_.FormatsRequester(); from && tab == "tabCopy" && customPages_.copy)
        customPages_.copy->SelectCaption(from->caption, true);
    };
  }
}

WindowStyleViewer& ToolWindowSet::StyleViewer() {
  if (!styleViewer_)
    styleViewer_ = std::make_unique<WindowStyleViewer>(
        with_.app, with_.capture, [this](uint16_t key) { return bindings_.HasKey(key); },
        [this](const WindowStyleViewer& origin) { copy_.CopyStyleDetails(origin); });
  return *styleViewer_;
}

void ToolWindowSet::SetStyleViewerPlacement(const WindowStyleViewer::Placement& read) {
  StyleViewer().SetSavedPlacement(read);
}

bool ToolWindowSet::StyleViewerPlacement(WindowStyleViewer::Placement& now) const {
  // Returns false and leaves `now` untouched when the viewer was never made or its window is gone;
  // this call never creates it.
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
