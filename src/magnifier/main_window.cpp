#include "magnifier/main_window.h"

#include <algorithm>
#include <exception>

#include "commands/action_setup.h"
#include "commands/command_table.h"
#include "commands/icons.h"
#include "commands/menu_table.h"
#include "kit/fonts.h"
#include "magnifier/window_frame.h"
#include "platform/language.h"
#include "platform/message_dialog.h"
#include "platform/optional_functions.h"
#include "platform/private_messages.h"
#include "platform/screen_size.h"
#include "platform/win_dpi.h"
#include "platform/win_text.h"

namespace zorvik {

namespace {
constexpr wchar_t kClassName[] = L"TApp_Zorvik";
constexpr wchar_t kTitle[] = L"Zorvik";
const wchar_t* NoMemoryMessage() {
  return UiTextW{L"メモリ不足のため拡大画像を表示できません", L"Not enough memory to show the magnified picture"}.Text();
}
}  // namespace

// ---------------------------------------------------------------------------
// Creation and destruction

MagnifierWindow::MagnifierWindow() {
  kit::SetExceptionHandler([this](const std::exception& e) { HandleException(e); });
  view_.onCaptured = [this] {
    if (onCaptured) onCaptured();
  };
}

MagnifierWindow::~MagnifierWindow() {
  RemoveLanguageListener(languageListener_);
  FormDestroy();
}

bool MagnifierWindow::CreateMainWindow() {
  BuildActions();
  menus_.Build();
  HINSTANCE inst = GetModuleHandleW(nullptr);
  HICON icon = static_cast<HICON>(LoadImageW(inst, MAKEINTRESOURCEW(1), IMAGE_ICON, 0, 0, LR_DEFAULTSIZE));
  const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_THICKFRAME | WS_CLIPCHILDREN;
  dpi_ = DpiOf(nullptr);
  RECT r{0, 0, Scale(kDesignClientWidth), Scale(kDesignClientHeight)};
  AdjustWindowRectEx(&r, style, FALSE, 0);
  if (!Create(kClassName, kTitle, style, 0, CW_USEDEFAULT, CW_USEDEFAULT, r.right - r.left,
              r.bottom - r.top, nullptr, icon, nullptr))
    return false;
  dpi_ = DpiOf(Handle());  // the monitor's, where it differs from the system's
  modes_.AttachWindow(Handle());
  SetClientSize(Handle(), Scale(kDesignClientWidth), Scale(kDesignClientHeight));
  FormCreate();
  return true;
}

// The commands of the window itself; every part binds its own.
void MagnifierWindow::BuildActions() {
  PopulateActions(actions_);
  for (int i = 0; i < kZoomStepCount; ++i) modes_.ZoomCommand(i).onExecute = [this](kit::Action& a) { ActionZoom(a); };
  captureCommands_.Bind();
  // The status row names the sample size and the simulation: measured again.
  // The status row's text changes width; the picture and colour change.
  colour_.Bind([this] { ApplyFont(); });
  infoArea_.BindLineCommands();
  copy_.Bind();
  grid_.Bind();
  picture_.Bind();
  On(Cmd::Zoom_Up, [this](kit::Action&) { StepZoom(+1); });
  On(Cmd::Zoom_Down, [this](kit::Action&) { StepZoom(-1); });
  On(Cmd::Opt_StayOnTop, [this](kit::Action&) {
    ApplyStayOnTop();
    RefreshView();
  });
  On(Cmd::Opt_TitleBar, [this](kit::Action&) { ApplyTitleBar(); });
  On(Cmd::Opt_ToolBar, [this](kit::Action&) { ApplyToolBar(); });
  On(Cmd::Opt_LargeIcon, [this](kit::Action&) { ApplyToolBarIcons(); });
  On(Cmd::Opt_SelFont, [this](kit::Action&) {
    if (HFONT f = ChooseScreenFont(Handle(), view_.Font())) {
      view_.SetFont(f);
      ApplyFont();
    }
  });
  for (int l = 0; l < kLanguageCount; ++l)
    On(CommandOfLanguage(static_cast<Language>(l)), [l](kit::Action&) { SetCurrentLanguage(static_cast<Language>(l)); });
  On(Cmd::File_Minimize, [this](kit::Action&) { ShowWindow(Handle(), SW_MINIMIZE); });
  On(Cmd::File_Exit, [this](kit::Action&) { PostMessageW(Handle(), WM_CLOSE, 0, 0); });
  On(Cmd::Move_Monitor, [this](kit::Action&) { MoveToMonitorCorner(Handle(), KeyHeld(VK_SHIFT)); });
  On(Cmd::Test_AeroThemeOnOff, [](kit::Action&) {
    const bool before = IsCompositionEnabled();
    if (!SetComposition(!before) && IsCompositionEnabled() == before) MessageBeep(MB_OK);
  });
}

void MagnifierWindow::FormCreate() {
  SetUpCustomisableParts();
  // The keys are commands: with the IME on they would start a composition.
  // The window and its strip take none; the edit boxes of the pages and
  // tool windows keep theirs.
  TakeNoImeInput(Handle());
  PlaceOnMonitorUnderCursor(Handle());
  modes_.WriteCache() = DisplayInfo{};
  SetZoomIndex(kDefaultZoomIndex);
  grid_.Reset();
  SetUpSystemMenu(Handle(), syscmd::kCustomSetting, Act(Cmd::Custom_Setting).caption, syscmd::kMoveMonitor,
                  Act(Cmd::Move_Monitor).caption);
  RECT cr;
  GetClientRect(Handle(), &cr);
  view_.Create(cr.right, cr.bottom, kit::CreateProgramFont(kit::FontFace::kFixed, -Scale(12)));
  Act(Cmd::Test_AeroThemeOnOff).SetVisible(CanSetComposition());
  infoArea_.PlaceDividerForFont(view_.Canvas());

  // The keys held while the program starts, read once before anything else.
  const bool shiftHeld = startShift >= 0 ? startShift != 0 : IsKeyDown(VK_SHIFT);
  const bool ctrlHeld = startCtrl >= 0 ? startCtrl != 0 : IsKeyDown(VK_CONTROL);
  tools_.Bind([this] { return created_; });
  // The settings file may choose the language; the settings page and the
  // menu may change it later.
  languageListener_ = AddLanguageListener([this] { ShowLanguage(); });
  ShowLanguage();
  tools_.DesignState().Record(actions_, modes_.ZoomIndex());  // before the settings file changes anything
  if (!settings_.Load(settingsFile, shiftHeld, ctrlHeld)) {
    // Nothing stored: default keys and gestures, and the two-colour sub-grid rule.
    bindings_ = defaultBindings_;
    gestures_ = defaultGestures_;
    grid_.RecomputeSecondColour();
  }
  ApplyFont();
  menus_.CloneSections();
  readyFlag_ = 1;
  ApplyToolBarIcons();
  FormResize();
  ShowAtStart();
  if (!settings_.LoadMessage().empty()) ShowStatusMessage(settings_.LoadMessage());
  created_ = true;  // from here on the live state is worth saving
  // Told from the message loop, once the window is up and ticking.
  PostMessageW(Handle(), msg::kSettingsNotice, 0, 0);
}

// The strip with its default buttons, the menus, keys and gestures as
// designed: what the user customises starts from here.
void MagnifierWindow::SetUpCustomisableParts() {
  strip_.Create(Handle(), dpi_);
  modes_.MovePanel().Create(Handle(), Scale(14));
  infoArea_.CreateIcons(Scale(kInfoIconSize));
  for (size_t i = 0; i < DefaultToolBarCount(); ++i) toolbar_.AppendToolButton(actions_.Find(DefaultToolBar()[i]));
  menus_.SnapshotMenuDefaults();
  toolbar_.RecordDefaultToolBar();
  defaultBindings_ = BindingList::Defaults();
  defaultGestures_ = GestureBindings::Defaults();
  bindings_ = defaultBindings_;
  gestures_ = defaultGestures_;
  actions_.onChange = [this](kit::Action&) { toolbar_.SyncStates(); };
}

// Shown in front once, ticking, with the capture options in effect and the
// API test window back when it was shown at exit.
void MagnifierWindow::ShowAtStart() {
  HWND hwnd = Handle();
  ticks_.OnOutsideChange([this] { return elements_.TakeChange(); });
  ticks_.Run(true);
  ShowWindow(hwnd, SW_SHOWNORMAL);
  if (!Act(Cmd::Opt_StayOnTop).Checked()) {
    SetWindowPos(hwnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_SHOWWINDOW | SWP_NOMOVE | SWP_NOSIZE);
    SetWindowPos(hwnd, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  }
  SetForegroundWindow(hwnd);
  // The capture options take effect once (layering for no-self-capture).
  for (Cmd c : {Cmd::Capture_NoSelfCapture, Cmd::Capture_SmoothCapture}) Act(c).Execute();
  RefreshView();
  if (Act(Cmd::Test_APITest).Checked()) tools_.ApiTest().ActionExecute(true, false);
}

void MagnifierWindow::SaveOnce() {
  // A start that failed half-way holds no state of the user's: never let it
  // replace the file.
  if (!created_ || savedForSession_) return;
  savedForSession_ = true;
  settings_.Save();
  if (onSaveSettings) onSaveSettings();
}

void MagnifierWindow::FormDestroy() {
  // Runs once: the end of the session and the window's destruction both ask.
  if (shutDown_) return;
  shutDown_ = true;
  readyFlag_ = 0;
  ticks_.End();
  HWND hwnd = Handle();
  if (hwnd) {
    // The bounds are saved as a restored window has them.
    if (IsIconic(hwnd) || IsZoomed(hwnd)) ShowWindow(hwnd, SW_SHOWNORMAL);
    ShowWindow(hwnd, SW_HIDE);
  }
  SaveOnce();
  view_.Free();
}

void MagnifierWindow::HandleException(const std::exception& e) {
  Act(Cmd::Opt_StayOnTop).SetChecked(false);
  if (Handle()) ApplyStayOnTop();
  ShowNotice(W(e.what()));
}

// ---------------------------------------------------------------------------
// Window options, font and DPI

void MagnifierWindow::ApplyStayOnTop() {
  SetWindowPos(Handle(), Act(Cmd::Opt_StayOnTop).Checked() ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
               SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE);
}

void MagnifierWindow::ApplyTitleBar() {
  ShowTitleBar(Handle(), Act(Cmd::Opt_TitleBar).Checked(), readyFlag_ == 1);
  FormResize();
}

void MagnifierWindow::ApplyToolBar() {
  strip_.Show(Act(Cmd::Opt_ToolBar).Checked());
  FormResize();
}

void MagnifierWindow::ApplyToolBarIcons() {
  strip_.SetIcons(Act(Cmd::Opt_LargeIcon).Checked(), dpi_);
  FormResize();
}

int MagnifierWindow::ToolBarHeight() const { return Act(Cmd::Opt_ToolBar).Checked() ? strip_.Height() : 0; }

// Moved to a monitor of another DPI (or its DPI changed): the font keeps its
// size in points, the toolbar, icons and buttons grow or shrink with it, and
// the window takes the rectangle the system suggests as it is: the
// information area is measured at the new DPI first and the view takes what
// is left, so that the window's size does not change again afterwards (a
// window that grew after the move could cross back over the monitors' edge).
// A move by the settings at start keeps the size it was given, which is
// already the one for that monitor. The magnified pixels stay z x z screen
// pixels at any DPI.
void MagnifierWindow::OnDpiChanged(int dpi, const RECT* suggested) {
  if (dpi < 96 || dpi > 960 || dpi == dpi_) return;
  const int old = dpi_;
  dpi_ = dpi;
  view_.ScaleFont(dpi, old);
  infoArea_.CreateIcons(Scale(kInfoIconSize));
  infoArea_.ScaleDivider(dpi, old);
  modes_.MovePanel().SetSide(Scale(14));
  RECT cr{};
  GetClientRect(Handle(), &cr);
  infoArea_.Measure(view_.Canvas(), view_.Geometry().ZoomFactor, cr.right);
  if (suggested && !placing_) {
    view_.AssumeInfoArea(infoArea_.Height());
    SetWindowPos(Handle(), nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                 suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
  }
  ApplyToolBarIcons();
  ApplyFont();
}

SIZE MagnifierWindow::WindowSizeAtDpi(int dpi) const {
  RECT cr{}, wr{};
  GetClientRect(Handle(), &cr);
  GetWindowRect(Handle(), &wr);
  if (dpi < 96 || dpi > 960 || dpi == dpi_) return SIZE{wr.right - wr.left, wr.bottom - wr.top};
  // The view in proportion, the information area as its font measures there.
  const int viewPart = std::max(0, static_cast<int>(cr.bottom) - view_.InfoAreaHeight());
  int info = MulDiv(view_.InfoAreaHeight(), dpi, dpi_);
  LOGFONTW lf{};
  if (GetObjectW(view_.Font(), sizeof lf, &lf)) {
    lf.lfHeight = MulDiv(lf.lfHeight, dpi, dpi_);
    if (HFONT font = CreateFontIndirectW(&lf)) {
      if (HDC dc = CreateCompatibleDC(nullptr)) {
        const HGDIOBJ before = SelectObject(dc, font);
        info = infoArea_.HeightFor(dc);
        SelectObject(dc, before);
        DeleteDC(dc);
      }
      DeleteObject(font);
    }
  }
  const RECT client{0, 0, MulDiv(cr.right, dpi, dpi_), MulDiv(viewPart, dpi, dpi_) + info};
  const RECT w = WindowRectForClientAtDpi(client, static_cast<DWORD>(GetWindowLongPtrW(Handle(), GWL_STYLE)),
                                          static_cast<DWORD>(GetWindowLongPtrW(Handle(), GWL_EXSTYLE)), dpi);
  return SIZE{w.right - w.left, w.bottom - w.top};
}

void MagnifierWindow::ShowLanguage() {
  if (!Handle()) return;
  Act(CommandOfLanguage(CurrentLanguage())).SetChecked(true);
  ShowCommandLanguage(actions_);
  menus_.ShowLanguage();
  UpdateSystemMenuItem(Handle(), syscmd::kCustomSetting, Act(Cmd::Custom_Setting).caption);
  UpdateSystemMenuItem(Handle(), syscmd::kMoveMonitor, Act(Cmd::Move_Monitor).caption);
  ApplyFont();  // lays out again, which ends a status message of the other language
}

void MagnifierWindow::ApplyFont() {
  RECT cr;
  GetClientRect(Handle(), &cr);
  infoArea_.Measure(view_.Canvas(), view_.Geometry().ZoomFactor, cr.right);
  FormResize();
}

// ---------------------------------------------------------------------------
// Layout and painting

// The window's height follows the information area: the view keeps its
// height, a window that cannot grow keeps a view of its own.
void MagnifierWindow::FormResize() {
  if (kit::Terminating() || readyFlag_ == 0 || !Handle() || IsIconic(Handle())) return;
  readyFlag_ = 0;
  const int h = infoArea_.Height();
  bool cut = false;
  // (A lens may hang its information area below the screen on purpose.)
  const SIZE client = FitToInformationArea(Handle(), h, view_.InfoAreaHeight(), !modes_.Loupe(), cut);
  strip_.SetWidth(client.cx);
  const bool picture = view_.LayOut(client.cx, client.cy, h, cut, Act(Cmd::Grid_Disp).Checked());
  readyFlag_ = 1;
  statusMessage_.clear();
  StopTimer(kTimerStatusMessage);
  if (!picture) statusMessage_ = NoMemoryMessage();  // the view shows white: the status row says why
  InvalidateRect(Handle(), nullptr, FALSE);
  RefreshView();
}

// ---------------------------------------------------------------------------
// The tick

void MagnifierWindow::RefreshView() {
  if (readyFlag_ == 1) ticks_.Refresh();
}

// ---------------------------------------------------------------------------
// Zoom, and what the roles ask of the window

void MagnifierWindow::ActionZoom(kit::Action& a) {
  modes_.TakeZoomCommand(a);
  view_.SetZoomFactor(modes_.ZoomFactor());
  ApplyFont();  // the zoom caption's width moves the state icons
}

void MagnifierWindow::BeginActualSize() {
  if (!modes_.HoldActualSize()) return;
  ticks_.CaptureNext();
  FormResize();
}

void MagnifierWindow::EndActualSize() {
  if (!modes_.ReleaseActualSize()) return;
  ticks_.CaptureNext();
  FormResize();
}

void MagnifierWindow::SetZoomIndex(int index) {
  modes_.SetZoomIndex(index);
  view_.SetZoomFactor(modes_.ZoomFactor());
}

void MagnifierWindow::ShowStatusMessage(const std::wstring& text) {
  statusMessage_ = text;
  if (!TimerRunning(kTimerStatusMessage))
    StartTimer(kTimerStatusMessage, 2000, [this] {
      statusMessage_.clear();
      StopTimer(kTimerStatusMessage);
      RefreshView();
    });
  RefreshView();
}

void MagnifierWindow::SetCapturePoint(POINT p) {
  modes_.MoveCapturePoint(p, false);
  RefreshView();
}

void MagnifierWindow::SetLengthOrigin(POINT p) {
  modes_.Snapshot().LengthOriginX = p.x;
  modes_.Snapshot().LengthOriginY = p.y;
  RefreshView();
}

void MagnifierWindow::ApplyGrid() {
  grid_.Apply();
  RefreshView();
}

void MagnifierWindow::SetFlipMode(int mode) {
  modes_.Snapshot().FlipMode = static_cast<uint8_t>(mode & 0xFF);
  RefreshView();
}

RECT MagnifierWindow::WindowBounds() const {
  RECT wr{};
  GetWindowRect(Handle(), &wr);
  wr.bottom -= view_.InfoAreaHeight();
  return wr;
}

void MagnifierWindow::PlaceWindow(int x, int y, int width, int height, bool ensureOnScreen) {
  // On a monitor of another DPI the system suggests a size scaled from the
  // one given here: the size given is already the one for that monitor.
  placing_ = true;
  SetWindowPos(Handle(), nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
  placing_ = false;
  // The bounds leave out the information area, which the layout adds back.
  view_.DropInfoArea();
  if (ensureOnScreen) ScreenSize().EnsureOnScreen(Handle());
}

}  // namespace zorvik
