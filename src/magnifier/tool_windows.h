// The two tool windows that follow the capture: the API test window
// ("APIテスト"), made with the main window so that it takes its block of the
// settings file (its window is made on first use), and the window style
// viewer ("ウィンドウスタイル"), made on first use: its command, or a
// settings file that was read. Their commands, and their places as the
// settings table reaches them.
#pragma once
#include <windows.h>

#include <functional>
#include <memory>
#include <string>

#include "apitest/sub_api.h"
#include "inspection/capture_state.h"
#include "inspection/windowstyle.h"
#include "kit/tool_host.h"
#include "settings/tool_windows.h"

namespace zorvik {

class ToolWindowSet : public StoredToolWindows {
public:
  ToolWindowSet(kit::ToolHost& app, const CaptureState& capture, TApp_ZorvikWindowStyle::BoundKeyQuery isBoundKey,
                TApp_ZorvikWindowStyle::StyleCopy copyStyleDetails)
      : app_(app),
        capture_(capture),
        isBoundKey_(std::move(isBoundKey)),
        copyStyleDetails_(std::move(copyStyleDetails)),
        apiTest_(app, capture) {}

  // Sets the handlers of their commands: the style viewer follows its
  // command once `ready` holds (the main window was made).
  void Bind(std::function<bool()> ready);
  TApp_ZorvikAPITest& ApiTest() { return apiTest_; }
  TApp_ZorvikWindowStyle& StyleViewer();

  // --- StoredToolWindows ----------------------------------------------------
  void SetStyleViewerPlacement(const TApp_ZorvikWindowStyle::Placement& read) override;
  bool StyleViewerPlacement(TApp_ZorvikWindowStyle::Placement& now) const override;
  void SetApiTestLayout(const StoredApiTest& read, const std::string& hiddenList) override;
  bool ApiTestLayout(StoredApiTest& now, std::string& hiddenList) const override;

private:
  kit::ToolHost& app_;
  const CaptureState& capture_;
  TApp_ZorvikWindowStyle::BoundKeyQuery isBoundKey_;
  TApp_ZorvikWindowStyle::StyleCopy copyStyleDetails_;
  TApp_ZorvikAPITest apiTest_;
  std::unique_ptr<TApp_ZorvikWindowStyle> styleViewer_;
};

}  // namespace zorvik
