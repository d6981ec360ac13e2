// The tool windows whose places the settings file keeps, as the settings
// table reaches them: the style viewer and the API test window each take
// what was read before their windows are made, and give back what they
// show once their windows were made; a window never made leaves its block
// as it was read.
#pragma once
#include <windows.h>

#include <string>

#include "inspection/window_style_viewer.h"
#include "settings/settings_data.h"

namespace zorvik {

class StoredToolWindows {
public:
  virtual ~StoredToolWindows() = default;

  virtual void SetStyleViewerPlacement(const WindowStyleViewer::Placement& read) = 0;
  // False, leaving `now` alone, while the viewer's window was never made.
  virtual bool StyleViewerPlacement(WindowStyleViewer::Placement& now) const = 0;

  // The API test window's block and its list of hidden entries.
  virtual void SetApiTestLayout(const StoredApiTest& read, const std::string& hiddenList) = 0;
  // Its bounds, selected entry and hint height into `now`, and the hidden
  // list; false, leaving both alone, while its window was never made.
  virtual bool ApiTestLayout(StoredApiTest& now, std::string& hiddenList) const = 0;
};

}  // namespace zorvik
