// The main window MagnifierWindow: the toolbar strip, the magnified view with
// its ruler, and the information area below it. It holds the parts that do
// the work and wires them together: the capture state and modes with their
// commands, the view with the picture of a tick, the tick, the strip, the
// keys and gestures, the grid's and the test menu's choices, the tool
// windows, the information area, the copy commands and the settings file.
// What is its own: the window's start and end, its size, and its messages.
#pragma once
#ifndef ZORVIK_MAGNIFIER_INTERNALS
#error "main_window.h belongs to the magnifier; elsewhere reach the main window through its role interfaces (kit/tool_host.h and the others)"
#endif
#include <windows.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "commands/action_setup.h"
#include "commands/gestures.h"
#include "commands/keys.h"
#include "commands/main_menus.h"
#include "commands/toolbar.h"
#include "copy/copy_commands.h"
#include "copy/copy_host.h"
#include "format/format_engine.h"
#include "inspection/info_area.h"
#include "kit/action.h"
#include "kit/tool_host.h"
#include "kit/window.h"
#include "magnifier/capture_commands.h"
#include "magnifier/capture_modes.h"
#include "magnifier/capture_pipeline.h"
#include "magnifier/command_input.h"
#include "magnifier/grid_choices.h"
#include "magnifier/main_view.h"
#include "magnifier/system_dialogs.h"
#include "magnifier/test_menu_picture.h"
#include "magnifier/tick_loop.h"
#include "magnifier/tool_window_set.h"
#include "magnifier/toolbar_strip.h"
#include "settings/app_settings.h"
#include "settings/editable_parts.h"
#include "settings/live_settings.h"
#include "settings/settings_place.h"
#include "magnifier/colour_options.h"

namespace zorvik {

// The main window plays the roles its parts are written against: the tool
// host, the customisable parts, the live settings, the copy commands' host
// and the capture commands' window. The capture state is its mode object's.
class MagnifierWindow : public kit::Window,
                    public kit::ToolHost,
                    public EditableParts,
                    public LiveSettings,
                    public CopyHost,
                    public SettingsPlace,
                    private CaptureWindow {
public:
  static constexpr UINT_PTR kTimerMain = TickLoop::kTimer;
  static constexpr UINT_PTR kTimerStatusMessage = 2;
  static constexpr int kIdleRefreshRest = TickLoop::kRest;  // ms
  static constexpr int kDesignClientWidth = 271, kDesignClientHeight = 224;

  MagnifierWindow();
  ~MagnifierWindow() override;

  bool CreateMainWindow();
  kit::Action* ActionByName(const char* name) const { return actions_.Find(name); }
  UINT MenuCommandOf(const kit::Action& a) const { return zorvik::MenuCommandOf(actions_, a); }
  kit::Action* ActionOfMenuCommand(UINT cmd) const { return zorvik::ActionOfMenuCommand(actions_, cmd); }

  // The layout pass.
  void FormResize();
  int ToolBarHeight() const;
  const ViewGeometry& Geometry() const { return view_.Geometry(); }

  // The full refresh at P without the timing logic (tests and benchmarks).
  void CaptureAndPaint(POINT p) { view_.Refresh(p, statusMessage_); }
  // Number of full captures so far (the idle skip keeps it low).
  uint64_t CaptureCount() const { return view_.CaptureCount(); }
  // The capture as its readers see it: the modes, the capture point and the
  // snapshot of the last tick, the frozen screen of a pause, and whether the
  // window is left out of screen copies.
  const CaptureModes& Modes() const { return modes_; }
  const ElementFacts& Elements() const { return elements_; }
  // The picture of the ticks, and the time spent in each phase of the full
  // refreshes after it (for the benchmark).
  const CapturePipeline& Pipeline() const { return view_.Pipeline(); }
  const MainView::Profile& Profile() const { return view_.Phases(); }
  void ResetProfile() { view_.ResetProfile(); }
  // The colour sample's size and the simulation of the view.
  const ColourOptions& Colour() const { return colour_; }

  // Shift and Ctrl as they were when the program started (the entry reads
  // them before any window exists); by default read when settings load.
  int startShift = -1, startCtrl = -1;
  // The settings file read at start and written at exit; empty: none (tests).
  std::wstring settingsFile = DefaultSettingsFile();
  // Run once by the shutdown sequence after the settings were written.
  std::function<void()> onSaveSettings;
  // Run after the screen copy of each full refresh (tests).
  std::function<void()> onCaptured;
  void StepZoom(int direction) { modes_.StepZoom(direction); }
  // The temporary actual-size view while a key or button is held.
  void BeginActualSize();
  void EndActualSize() override;

  // The tool windows (the benchmark and tests drive them directly).
  ApiTestWindow& APITestWindow() { return tools_.ApiTest(); }
  WindowStyleViewer& StyleViewerWindow() { return tools_.StyleViewer(); }
  // The customisation window (its window is made on first use) and the
  // design state its settings page resets to.
  CustomisationWindow& CustomWindow() { return tools_.Customisation(); }
  const SettingsDesignState& DesignState() { return tools_.DesignState(); }
  const std::wstring& StatusMessage() const { return statusMessage_; }
  // Pops up a named menu ("PopupMenu_Main", ...) at a screen point.
  void ShowMenu(const std::string& name, POINT screen, const RECT* exclude = nullptr) {
    input_.ShowMenu(name, screen, exclude);
  }
  void ShowMainMenuAtClientOrigin() { input_.ShowMainMenuAtClientOrigin(); }

  // --- kit::ToolHost ------------------------------------------------------
  HWND MainWindow() const override { return Handle(); }
  int Dpi() const override { return dpi_; }
  HFONT InfoFont() const override { return view_.Font(); }
  kit::ActionList& Actions() override { return actions_; }
  const kit::ActionList& Actions() const override { return actions_; }
  // The refresh request: capture at once, then once more soon after.
  void RefreshView() override;
  void Relayout() override { FormResize(); }
  int AddTickListener(std::function<void()> listener) override { return view_.AddListener(std::move(listener)); }
  void RemoveTickListener(int id) override { view_.RemoveListener(id); }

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
  void ApplyCaptureMode() override { captureCommands_.ApplyCaptureMode(); }
  void SetCaptureMode(CaptureMode m, bool on) override { modes_.Set(m, on); }
  void SwitchCaptureMode(CaptureMode m, bool on) override { captureCommands_.SwitchCaptureMode(m, on); }
  void SetFlipMode(int mode) override;
  void SetInfoFont(const std::wstring& face, int points) override { view_.SetFontFace(face, points, dpi_); }
  int DividerX() const override { return infoArea_.DividerX(); }
  void SetDividerX(int x) override { view_.SetDividerX(x); }
  RECT WindowBounds() const override;
  void PlaceWindow(int x, int y, int width, int height, bool ensureOnScreen) override;
  int ZoomIndex() const override { return modes_.ZoomIndex(); }
  void SetZoomIndex(int index) override;
  void SetSampleSize(int side) override { colour_.SetSampleSize(side); }
  void SetVision(VisionType type) override { colour_.SetVision(type); }
  void SetCapturePoint(POINT p) override;
  void SetLengthOrigin(POINT p) override;

  // --- CopyHost ------------------------------------------------------------
  HWND WindowAtCapturePoint() const override { return modes_.WindowAtCapturePoint(); }
  void CompleteForCopy(DisplayInfo& info, int slot) override { elements_.CompleteForCopy(info, slot); }
  HBITMAP CopyOfView(bool withInfoArea) const override { return view_.Copy(withInfoArea); }
  void SuspendTicks(bool suspend) override { ticks_.Suspend(suspend); }
  void ShowStatusMessage(const std::wstring& text) override;
  DisplayInfo& WriteCache() override { return modes_.WriteCache(); }

protected:
  LRESULT HandleMessage(UINT msg, WPARAM wp, LPARAM lp) override;

  // --- SettingsPlace -------------------------------------------------------
  std::wstring SettingsFileInUse() const override { return settings_.Store().FileInUse(); }
  bool SettingsInUserPlace() const override { return settings_.Store().InPerUserPlace(); }

private:
  // --- CaptureWindow -------------------------------------------------------
  void RunTicks(bool run) override { ticks_.Run(run); }
  void ClearStatusMessage() override { statusMessage_.clear(); }
  int InfoAreaHeight() const override { return view_.InfoAreaHeight(); }
  HBRUSH SquareBrush() const override { return picture_.Brush(); }

  kit::Action& Act(Cmd c) const { return ActionOf(actions_, c); }
  void On(Cmd c, std::function<void(kit::Action&)> handler) { Act(c).onExecute = std::move(handler); }
  void BuildActions();
  void FormCreate();
  void SetUpCustomisableParts();
  void ShowAtStart();
  void FormDestroy();
  void SaveOnce();
  void ApplyToolBarIcons();
  void OnDpiChanged(int dpi, const RECT* suggested);
  // The window's size once moved to `dpi` (what WM_GETDPISCALEDSIZE asks):
  // the view in proportion, the information area measured at that DPI.
  SIZE WindowSizeAtDpi(int dpi) const;
  void ActionZoom(kit::Action& a);
  void HandleException(const std::exception& e);
  // After the information font or the zoom changed: measure, then lay out.
  void ApplyFont();
  // After the language changed (whoever changed it): the language choice's
  // check, the commands' and menus' captions, the system menu's items, then
  // the information area measured again (its labels change width).
  void ShowLanguage();
  int Scale(int designPixels) const { return MulDiv(designPixels, dpi_, 96); }

  // The window's own messages by kind: nothing when a kind left one alone.
  std::optional<LRESULT> OnCommandMessage(UINT msg, WPARAM wp, LPARAM lp);
  std::optional<LRESULT> OnSystemMessage(UINT msg, WPARAM wp, LPARAM lp);
  LRESULT ActivityAnswer(WPARAM what) const;

  kit::ActionList actions_;
  ColourOptions colour_{actions_};
  CaptureModes modes_{actions_, colour_};
  MainMenus menus_{actions_};
  MainToolBar toolbar_{actions_, [this](const kit::Action& a) { return MenuCommandOf(a); }};
  BindingList bindings_, defaultBindings_;
  GestureBindings gestures_, defaultGestures_;
  CommandInput input_{*this, modes_, menus_, bindings_, gestures_,
                      {[this](const kit::Action& a) { return MenuCommandOf(a); }, [this] { BeginActualSize(); },
                       [this] { EndActualSize(); }}};
  ToolBarStrip strip_{toolbar_, actions_,
                      {[this] { BeginActualSize(); }, [this] { EndActualSize(); },
                       [this](const std::string& menu, POINT p, const RECT* exclude) { ShowMenu(menu, p, exclude); },
                       [this](UINT command) { return ActionOfMenuCommand(command); }}};
  CopyFormats copyFormats_;
  CaptureCommands captureCommands_{*this, *this, modes_};
  ColourDialog colours_;
  TestMenuPicture picture_{*this, modes_, colours_};
  GridChoices grid_{*this, modes_, colours_};
  InfoArea infoArea_{*this, modes_};
  CopyCommands copy_{*this, modes_, *this, copyFormats_};
  AppSettings settings_{*this, modes_, *this, *this, tools_};
  int dpi_ = 96;  // the window's; sizes designed at 96 dpi are scaled by it
  ElementFacts elements_{actions_};
  MainView view_{*this,  modes_,    captureCommands_, infoArea_,
                 picture_, grid_, elements_,        [this] { return ToolBarHeight(); }};
  TickLoop ticks_{*this, modes_, [this] { return view_.Centre(); }, [this](POINT p) { CaptureAndPaint(p); }};
  int readyFlag_ = 0;             // 1: laid out and not laying out, refreshes run
  bool shutDown_ = false;
  bool created_ = false;          // the window was fully created: its state may be saved
  bool savedForSession_ = false;  // saved for an ending session (or the exit)
  bool moveGuard_ = false;
  bool placing_ = false;  // PlaceWindow is setting the bounds the settings file stored
  std::wstring statusMessage_;
  int languageListener_ = 0;

  ToolWindowSet tools_{*this, modes_, *this, *this, *this, copy_, bindings_};
};

}  // namespace zorvik
