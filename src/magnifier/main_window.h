// The main window TApp_Zorvik: toolbar strip, magnified view with ruler, and
// the information area below it.
#pragma once
#ifndef ZORVIK_MAGNIFIER_INTERNALS
#error "main_window.h belongs to the magnifier; elsewhere reach the main window through its role interfaces (kit/tool_host.h and the others)"
#endif
#include <windows.h>
#include <commctrl.h>

#include <bitset>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "commands/keys.h"
#include "commands/gestures.h"
#include "commands/main_menus.h"
#include "commands/toolbar.h"
#include "format/format_engine.h"
#include "inspection/info_text.h"
#include "inspection/disp_info.h"
#include "inspection/winlist.h"
#include "inspection/windowstyle.h"
#include "apitest/sub_api.h"
#include "settings/app_settings.h"
#include "settings/settings_data.h"
#include "custom/custom_window.h"
#include "settings/design_state.h"
#include "copy/copy_commands.h"
#include "inspection/info_area.h"
#include "copy/copy_host.h"
#include "custom/custom_tabs.h"
#include "inspection/capture_state.h"
#include "kit/action.h"
#include "kit/tool_host.h"
#include "kit/window.h"
#include "settings/editable_parts.h"
#include "settings/live_settings.h"
#include "commands/action_setup.h"
#include "magnifier/capture_commands.h"
#include "magnifier/capture_math.h"
#include "magnifier/capture_modes.h"
#include "magnifier/capture_pipeline.h"
#include "magnifier/dib_canvas.h"
#include "magnifier/grid_choices.h"
#include "magnifier/grid_plan.h"
#include "magnifier/system_dialogs.h"
#include "magnifier/test_brush.h"
#include "magnifier/tool_windows.h"
#include "magnifier/toolbar_strip.h"
#include "magnifier/view_geometry.h"

namespace zorvik {

// The main window plays the roles its parts are written against: the tool
// host, the customisable parts, the live settings, the copy commands' host
// and the capture commands' window. The capture state is its mode object's.
class TApp_Zorvik : public kit::Window,
                    public kit::ToolHost,
                    public EditableParts,
                    public LiveSettings,
                    public CopyHost,
                    private CaptureWindow {
public:
  static constexpr UINT_PTR kTimerMain = 1;
  static constexpr UINT_PTR kTimerInfomation = 2;
  static constexpr UINT kMainInterval = 60;        // ms
  static constexpr int kIdleRefreshRest = 1000;    // ms, the main timer's tag
  static constexpr int kDesignClientWidth = 271, kDesignClientHeight = 224;
  // Menu command ids of actions without a command identifier.
  static constexpr UINT kUnnumberedCommandBase = 40000;

  TApp_Zorvik();
  ~TApp_Zorvik() override;

  bool CreateMainWindow();
  kit::Action* ActionByName(const char* name) const { return actions_.Find(name); }
  UINT MenuCommandOf(const kit::Action& a) const;
  kit::Action* ActionOfMenuCommand(UINT cmd) const;

  // The layout pass.
  void FormResize();
  void KeepGrownWindowInWorkArea(const RECT& before);
  int ToolBarHeight() const;
  const ViewGeometry& Geometry() const { return geom_; }

  // One tick of the main timer (also run by RefreshView).
  void Timer_MainTimer();
  // Full tick body without the timing logic, for benchmarks: capture at P.
  void CaptureAndPaint(POINT p);
  // Number of full captures so far (the idle skip keeps it low).
  uint64_t CaptureCount() const { return captureCount_; }
  // The capture as its readers see it: the modes, the capture point and the
  // snapshot of the last tick, the frozen screen of a pause, and whether the
  // window is left out of screen copies.
  const CaptureModes& Modes() const { return modes_; }
  // The picture of the ticks, and the time spent in each phase of the full
  // refreshes after it (for the benchmark).
  const CapturePipeline& Pipeline() const { return pipeline_; }
  struct TickProfile {
    double facts = 0, info = 0, present = 0;
  };
  const TickProfile& Profile() const { return profile_; }
  void ResetProfile() {
    profile_ = TickProfile{};
    pipeline_.ResetTimes();
  }

  // Shift and Ctrl as they were when the program started (the entry reads
  // them before any window exists); by default read when settings load.
  int startShift = -1, startCtrl = -1;
  // The settings file read at start and written at exit; empty: none (tests).
  std::wstring settingsFile = DefaultSettingsFile();
  // Run once by the shutdown sequence after the settings were written.
  std::function<void()> onSaveSettings;
  // Run after the screen copy of each full refresh (tests).
  std::function<void()> onCaptured;
  void StepZoom(int direction);
  // The temporary actual-size view while a key or button is held.
  void BeginActualSize();
  void EndActualSize() override;

  // The tool windows (the benchmark and tests drive them directly).
  TApp_ZorvikAPITest& APITestWindow() { return tools_.ApiTest(); }
  TApp_ZorvikWindowStyle& StyleViewerWindow() { return tools_.StyleViewer(); }
  // The customisation window (its window is made on first use) and the
  // design state its settings page resets to.
  TApp_ZorvikCustom& CustomWindow() { return *custom_; }
  const SettingsDesignState& DesignState() const { return designState_; }
  const std::wstring& StatusMessage() const { return statusMessage_; }
  // Pops up a named menu ("PopupMenu_Main", ...) at a screen point.
  void ShowMenu(const std::string& name, POINT screen, const RECT* exclude = nullptr);
  void ShowMainMenuAtClientOrigin();

  // --- kit::ToolHost ------------------------------------------------------
  HWND MainWindow() const override { return Handle(); }
  int Dpi() const override { return dpi_; }
  HFONT InfoFont() const override { return font_; }
  kit::ActionList& Actions() override { return actions_; }
  const kit::ActionList& Actions() const override { return actions_; }
  // The refresh request: capture at once, then once more soon after.
  void RefreshView() override;
  void Relayout() override { FormResize(); }
  int AddTickListener(std::function<void()> listener) override;
  void RemoveTickListener(int id) override;

  // --- EditableParts -------------------------------------------------------
  MainMenus& Menus() override { return menus_; }
  MainToolBar& ToolBar() override { return toolbar_; }
  BindingList& Bindings() override { return bindings_; }
  const BindingList& DefaultBindings() const override { return defaultBindings_; }
  GestureBindings& Gestures() override { return gestures_; }
  const GestureBindings& DefaultGestures() const override { return defaultGestures_; }
  CopyFormats& Formats() override { return copyFormats_; }

  // --- LiveSettings --------------------------------------------------------
  void ApplyStayOnTop() override;
  void ApplyTitleBar() override;
  void ApplyToolBar() override;
  void ApplyGrid() override;
  void ApplyCaptureMode() override;
  void SetCaptureMode(CaptureMode m, bool on) override { modes_.Set(m, on); }
  void SwitchCaptureMode(CaptureMode m, bool on) override { captureCommands_.SwitchCaptureMode(m, on); }
  void SetFlipMode(int mode) override;
  void SetInfoFont(const std::wstring& face, int points) override;
  int DividerX() const override { return infoArea_.DividerX(); }
  void SetDividerX(int x) override;
  RECT WindowBounds() const override;
  void PlaceWindow(int x, int y, int width, int height, bool ensureOnScreen) override;
  int ZoomIndex() const override { return modes_.ZoomIndex(); }
  void SetZoomIndex(int index) override;
  void SetCapturePoint(POINT p) override;
  void SetLengthOrigin(POINT p) override;

  // --- CopyHost ------------------------------------------------------------
  HWND WindowAtCapturePoint() const override { return modes_.WindowAtCapturePoint(); }
  HBITMAP CopyOfView(bool withInfoArea) const override;
  void SuspendTicks(bool suspend) override;
  void ShowStatusMessage(const std::wstring& text) override;
  T_DispInfo& WriteCache() override { return modes_.WriteCache(); }

protected:
  LRESULT HandleMessage(UINT msg, WPARAM wp, LPARAM lp) override;

private:
  void BuildActions();
  kit::Action& Act(Cmd c) const { return ActionOf(actions_, c); }
  void On(Cmd c, std::function<void(kit::Action&)> handler);
  void FormCreate();
  void FormDestroy();
  void SaveOnce();
  void FormPaint(HDC dc);
  void Present();
  void CreateToolBar();
  void ApplyToolBarIcons();
  void OnDpiChanged(int dpi, const RECT* suggested);
  void MoveToMonitor();
  // The information font becomes `f` (the old one is deleted).
  void ReplaceFont(HFONT f);
  void ActionZoom(kit::Action& a);
  void OnWheel(int delta);
  void HandleException(const std::exception& e);
  // After the information font or the zoom changed: measure, then lay out.
  void ApplyFont();
  // --- CaptureWindow -------------------------------------------------------
  void RunTicks(bool run) override;
  void ClearStatusMessage() override { statusMessage_.clear(); }
  int InfoAreaHeight() const override { return infoRect_.bottom - infoRect_.top; }
  HBRUSH SquareBrush() const override { return brush_.Brush(); }
  void OnLeftDown(POINT client, WPARAM keys);
  void OnMouseMove(POINT client);
  void OnLeftUp(POINT client, WPARAM keys);
  void OnDoubleClick();
  bool OnSetCursor();
  void ActualSizeButtonPressed();
  bool OnKeyDown(UINT vk);
  bool OnKeyUp(UINT vk, bool pressedHere);
  void OnRightButtonUp(POINT client);
  void RunBound(kit::Action& a);

  kit::ActionList actions_;
  CaptureModes modes_{actions_};
  MainMenus menus_{actions_};
  MainToolBar toolbar_{actions_, [this](const kit::Action& a) { return MenuCommandOf(a); }};
  ToolBarStrip strip_{toolbar_, actions_,
                      {[this] { ActualSizeButtonPressed(); }, [this] { EndActualSize(); },
                       [this](const std::string& menu, POINT p, const RECT* exclude) { ShowMenu(menu, p, exclude); },
                       [this](UINT command) { return ActionOfMenuCommand(command); }}};
  CopyFormats copyFormats_;
  CaptureCommands captureCommands_{*this, *this, modes_};
  ColourDialog colours_;
  TestBrush brush_{*this, colours_};
  GridChoices grid_{*this, modes_, colours_};
  InfoArea infoArea_{*this, modes_};
  CopyCommands copy_{*this, modes_, *this, copyFormats_};
  AppSettings settings_{*this, modes_, *this, *this, tools_};
  BindingList bindings_, defaultBindings_;
  GestureBindings gestures_, defaultGestures_;
  POINT gestureStart_{0, 0};
  std::bitset<256> keysDown_;  // keys whose press this window saw, until their release
  int dpi_ = 96;  // the window's; sizes designed at 96 dpi are scaled by it
  int Scale(int designPixels) const { return MulDiv(designPixels, dpi_, 96); }
  HFONT font_ = nullptr;
  DibCanvas back_;
  CapturePipeline pipeline_;

  int readyFlag_ = 0;
  bool shutDown_ = false;
  bool created_ = false;          // the window was fully created: its state may be saved
  bool savedForSession_ = false;  // saved for an ending session (or the exit)
  bool picturePossible_ = true;   // the bitmaps match the view geometry
  RECT infoRect_{};
  RECT splitterRect_{};
  bool moveGuard_ = false;

  ViewGeometry geom_;
  int idleRefresh_ = kIdleRefreshRest;
  DWORD lastCaptureTick_ = 0;
  bool tickBusy_ = false;
  int ticksHeld_ = 0;             // SuspendTicks depth
  bool ticksWereRunning_ = false;
  uint64_t captureCount_ = 0;
  TickProfile profile_;
  std::vector<std::pair<int, std::function<void()>>> tickListeners_;
  int nextTickListener_ = 1;

  bool panActive_ = false, splitterDrag_ = false;
  POINT pressClientPoint_{}, pressScreenPoint_{}, pressCapturePoint_{};
  std::wstring statusMessage_;

  ToolWindowSet tools_{*this, modes_, [this](uint16_t key) { return bindings_.HasKey(key); },
                       [this](const TApp_ZorvikWindowStyle& origin) { copy_.CopyStyleDetails(origin); }};

  // The customisation window and the pages this window reaches once made.
  void BuildCustomisation();
  SettingsDesignState designState_;
  CustomisationPages customPages_;
  std::unique_ptr<TApp_ZorvikCustom> custom_;
};

}  // namespace zorvik
