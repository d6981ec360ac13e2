#include "magnifier/main_window.h"

#include <windowsx.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <stdexcept>

#include "commands/action_setup.h"
#include "commands/icons.h"
#include "commands/menu_table.h"
#include "inspection/window_info.h"
#include "commands/command_table.h"
#include "magnifier/capture_math.h"
#include "platform/general.h"
#include "platform/screen_size.h"
#include "platform/message_dialog.h"
#include "platform/modal_loops.h"
#include "platform/optional_functions.h"
#include "platform/text.h"
#include "platform/win_text.h"
#include "platform/private_messages.h"
#include "platform/activity.h"
#include "settings/my_settingfile.h"
#include "custom/copy_page.h"
#include "custom/custom_tabs.h"
#include "kit/subclass.h"

namespace zorvik {

namespace {
constexpr wchar_t kClassName[] = L"TApp_Zorvik";
constexpr wchar_t kTitle[] = L"Zorvik";
constexpr int kRulerMargin = 7;
// The least view the layout pass leaves when the window could not grow.
constexpr int kMinViewHeight = 50;

constexpr wchar_t kNoMemoryMessage[] = L"メモリ不足のため拡大画像を表示できません";

// Window size that gives the wanted client size with the current frame.
void SetClientSize(HWND hwnd, int cw, int ch) {
  RECT wr, cr;
  GetWindowRect(hwnd, &wr);
  GetClientRect(hwnd, &cr);
  const int fw = (wr.right - wr.left) - cr.right, fh = (wr.bottom - wr.top) - cr.bottom;
  SetWindowPos(hwnd, nullptr, 0, 0, cw + fw, ch + fh, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

// ---------------------------------------------------------------------------
// Creation and destruction

TApp_Zorvik::TApp_Zorvik() {
  kit::SetExceptionHandler([this](const std::exception& e) { HandleException(e); });
  pipeline_.onCopied = [this] {
    if (onCaptured) onCaptured();
  };
}

TApp_Zorvik::~TApp_Zorvik() {
  FormDestroy();
  if (font_) DeleteObject(font_);
}

UINT TApp_Zorvik::MenuCommandOf(const kit::Action& a) const {
  if (a.id) return a.id;
  const int i = actions_.IndexOf(&a);
  return i < 0 ? 0 : kUnnumberedCommandBase + static_cast<UINT>(i);
}

kit::Action* TApp_Zorvik::ActionOfMenuCommand(UINT cmd) const {
  if (cmd >= kUnnumberedCommandBase && cmd < kUnnumberedCommandBase + actions_.Count()) {
    kit::Action& a = actions_.At(cmd - kUnnumberedCommandBase);
    return a.id == 0 ? &a : nullptr;
  }
  if (cmd > 0xFFFF) return nullptr;
  return actions_.FindById(static_cast<uint16_t>(cmd));
}

bool TApp_Zorvik::CreateMainWindow() {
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

void TApp_Zorvik::On(Cmd c, std::function<void(kit::Action&)> handler) { Act(c).onExecute = std::move(handler); }

void TApp_Zorvik::BuildActions() {
  PopulateActions(actions_);
  for (int i = 0; i < kZoomStepCount; ++i) modes_.ZoomCommand(i).onExecute = [this](kit::Action& a) { ActionZoom(a); };
  // The raster operations and the flips: each family's rows, first to last.
  for (size_t i = IndexOf(Cmd::Test_Rop_SRCCOPY); i <= IndexOf(Cmd::Test_Rop_WHITENESS); ++i)
    actions_.At(i).onExecute = [this](kit::Action& act) {
      act.SetChecked(true);
      modes_.Snapshot().RasterOp = static_cast<uint32_t>(act.tag);
      RefreshView();
    };
  for (size_t i = IndexOf(Cmd::Test_FlipNone); i <= IndexOf(Cmd::Test_Rotate180); ++i)
    actions_.At(i).onExecute = [this](kit::Action& act) {
      act.SetChecked(true);
      modes_.Snapshot().FlipMode = static_cast<uint8_t>(act.tag);
      RefreshView();
    };
  captureCommands_.Bind();
  infoArea_.BindLineCommands();
  copy_.Bind();
  On(Cmd::Zoom_Up, [this](kit::Action&) { StepZoom(+1); });
  On(Cmd::Zoom_Down, [this](kit::Action&) { StepZoom(-1); });

  grid_.Bind();
  brush_.Bind();
  On(Cmd::Opt_StayOnTop, [this](kit::Action&) {
    ApplyStayOnTop();
    RefreshView();
  });
  On(Cmd::Opt_TitleBar, [this](kit::Action&) { ApplyTitleBar(); });
  On(Cmd::Opt_ToolBar, [this](kit::Action&) { ApplyToolBar(); });
  On(Cmd::Opt_LargeIcon, [this](kit::Action&) { ApplyToolBarIcons(); });
  On(Cmd::Opt_SelFont, [this](kit::Action&) {
    if (HFONT f = ChooseScreenFont(Handle(), font_)) {
      ReplaceFont(f);
      ApplyFont();
    }
  });
  On(Cmd::File_Minimize, [this](kit::Action&) { ShowWindow(Handle(), SW_MINIMIZE); });
  On(Cmd::File_Exit, [this](kit::Action&) { PostMessageW(Handle(), WM_CLOSE, 0, 0); });
  On(Cmd::Move_Monitor, [this](kit::Action&) { MoveToMonitor(); });
  On(Cmd::Test_AeroThemeOnOff, [](kit::Action&) {
    const bool before = IsCompositionEnabled();
    if (!SetComposition(!before) && IsCompositionEnabled() == before) MessageBeep(MB_OK);
  });
}

void TApp_Zorvik::BuildCustomisation() {
  custom_ = std::make_unique<TApp_ZorvikCustom>(
      *this, CustomisationTabs(CustomisationParts{*this, modes_, *this, *this, tools_.ApiTest(), designState_}, customPages_));
  const struct {
    Cmd command;
    const char* tab;
  } commands[] = {{Cmd::Custom_Setting, "TabSheet_Option"}, {Cmd::Custom_Menu, "tabMenu"},
                  {Cmd::Custom_ToolBar, "tabToolBar"},      {Cmd::Custom_ShortCut, "tabShortCut"},
                  {Cmd::Custom_Copy, "tabCopy"},            {Cmd::Help, "tabHelp"}};
  for (const auto& c : commands) {
    const std::string tab = c.tab;
    On(c.command, [this, tab](kit::Action& a) {
      // Disabled while the page is made, so that a second request waits.
      a.SetEnabled(false);
      struct Enable {
        kit::Action& a;
        ~Enable() { a.SetEnabled(true); }
      } enable{a};
      custom_->ShowCustomisation(tab);
      // A copy command run with Shift held opens the page on its own format.
      if (const kit::Action* from = copy_.FormatsRequester(); from && tab == "tabCopy" && customPages_.copy)
        customPages_.copy->SelectCaption(from->caption, true);
    });
  }
}

void TApp_Zorvik::FormCreate() {
  HWND hwnd = Handle();
  // Design-time state of everything the user customises.
  CreateToolBar();
  for (size_t i = 0; i < DefaultToolBarCount(); ++i) toolbar_.AppendToolButton(actions_.Find(DefaultToolBar()[i]));
  menus_.SnapshotMenuDefaults();
  toolbar_.RecordDefaultToolBar();
  defaultBindings_ = BindingList::Defaults();
  defaultGestures_ = GestureBindings::Defaults();
  bindings_ = defaultBindings_;
  gestures_ = defaultGestures_;
  actions_.onChange = [this](kit::Action&) { toolbar_.SyncStates(); };
  // Open on the monitor under the cursor, 75 pixels in from its corner.
  POINT cur{0, 0};
  CursorPos(cur);
  RECT mon = ScreenSize().MonitorRectAt(cur);
  if (mon.right == mon.left) mon = RECT{0, 0, 0, 0};
  SetWindowPos(hwnd, nullptr, mon.left + 75, mon.top + 75, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);

  modes_.WriteCache() = T_DispInfo{};
  modes_.SetZoomIndex(kDefaultZoomIndex);
  geom_.ZoomFactor = modes_.ZoomFactor();
  grid_.Reset();
  idleRefresh_ = kIdleRefreshRest;

  // System menu: no maximise; the two extra commands on top.
  if (HMENU sys = GetSystemMenu(hwnd, FALSE)) {
    DeleteMenu(sys, SC_MAXIMIZE, MF_BYCOMMAND);
    InsertMenuW(sys, 0, MF_BYPOSITION | MF_SEPARATOR, 0, nullptr);
    InsertMenuW(sys, 0, MF_BYPOSITION | MF_STRING, syscmd::kMoveMonitor, W(Act(Cmd::Move_Monitor).caption).c_str());
    InsertMenuW(sys, 0, MF_BYPOSITION | MF_STRING, syscmd::kCustomSetting, W(Act(Cmd::Custom_Setting).caption).c_str());
  }

  RECT cr;
  GetClientRect(hwnd, &cr);
  font_ = CreateFontW(-Scale(12), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET, OUT_DEFAULT_PRECIS,
                      CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FIXED_PITCH | FF_MODERN, L"ＭＳ ゴシック");
  back_.Resize(cr.right, std::max<LONG>(1, cr.bottom - ToolBarHeight()));
  SelectObject(back_.dc, font_);
  SetBkMode(back_.dc, TRANSPARENT);
  pipeline_.Fit(geom_);
  infoRect_ = RECT{0, cr.bottom, cr.right, cr.bottom};

  Act(Cmd::Test_AeroThemeOnOff).SetVisible(CanSetComposition());
  modes_.Snapshot().RasterOp = SRCCOPY;

  infoArea_.PlaceDividerForFont(back_.dc);

  // The keys held while the program starts, read once before anything else.
  const bool shiftHeld = startShift >= 0 ? startShift != 0 : IsKeyDown(VK_SHIFT);
  const bool ctrlHeld = startCtrl >= 0 ? startCtrl != 0 : IsKeyDown(VK_CONTROL);
  tools_.Bind([this] { return created_; });
  BuildCustomisation();
  designState_.Record(actions_, modes_.ZoomIndex());  // before the settings file changes anything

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
  StartTimer(kTimerMain, kMainInterval, [this] { Timer_MainTimer(); });
  ShowWindow(hwnd, SW_SHOWNORMAL);
  if (!Act(Cmd::Opt_StayOnTop).Checked()) {
    SetWindowPos(hwnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_SHOWWINDOW | SWP_NOMOVE | SWP_NOSIZE);
    SetWindowPos(hwnd, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  }
  SetForegroundWindow(hwnd);
  // The capture options take effect once (layering for no-self-capture).
  for (Cmd c : {Cmd::Capture_NoSelfCapture, Cmd::Capture_SmoothCapture}) Act(c).Execute();
  RefreshView();
  // The API test window comes back when it was shown at exit.
  if (Act(Cmd::Test_APITest).Checked()) tools_.ApiTest().ActionExecute(true, false);
  if (!settings_.LoadMessage().empty()) ShowStatusMessage(settings_.LoadMessage());
  created_ = true;  // from here on the live state is worth saving
}

void TApp_Zorvik::SaveOnce() {
  // A start that failed half-way holds no state of the user's: never let it
  // replace the file.
  if (!created_ || savedForSession_) return;
  savedForSession_ = true;
  settings_.Save();
  if (onSaveSettings) onSaveSettings();
}

void TApp_Zorvik::FormDestroy() {
  // Runs once: the end of the session and the window's destruction both ask.
  if (shutDown_) return;
  shutDown_ = true;
  readyFlag_ = 0;
  StopTimer(kTimerMain);
  HWND hwnd = Handle();
  if (hwnd) {
    // The bounds are saved as a restored window has them.
    if (IsIconic(hwnd) || IsZoomed(hwnd)) ShowWindow(hwnd, SW_SHOWNORMAL);
    ShowWindow(hwnd, SW_HIDE);
  }
  SaveOnce();
  back_.Free();
  pipeline_.Free();
}

void TApp_Zorvik::CreateToolBar() {
  RECT cr;
  GetClientRect(Handle(), &cr);
  strip_.Create(Handle(), cr.right, dpi_);
  modes_.MovePanel().Create(Handle(), Scale(14));
  infoArea_.CreateIcons(Scale(kInfoIconSize));
}

int TApp_Zorvik::ToolBarHeight() const { return Act(Cmd::Opt_ToolBar).Checked() ? strip_.Height() : 0; }

// ---------------------------------------------------------------------------
// Window options

void TApp_Zorvik::ApplyStayOnTop() {
  SetWindowPos(Handle(), Act(Cmd::Opt_StayOnTop).Checked() ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
               SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE);
}

void TApp_Zorvik::ApplyTitleBar() {
  const bool wanted = Act(Cmd::Opt_TitleBar).Checked();
  LONG_PTR style = GetWindowLongPtrW(Handle(), GWL_STYLE);
  const bool hasCaption = (style & WS_BORDER) && (style & WS_DLGFRAME);
  if (wanted && !hasCaption)
    style |= WS_CAPTION | WS_THICKFRAME;
  else if (!wanted && hasCaption)
    style &= ~static_cast<LONG_PTR>(WS_CAPTION);
  SetWindowLongPtrW(Handle(), GWL_STYLE, style);
  if (readyFlag_ == 1)
    SetWindowPos(Handle(), nullptr, 0, 0, 0, 0,
                 SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  FormResize();
}

void TApp_Zorvik::ApplyToolBarIcons() {
  RECT cr;
  GetClientRect(Handle(), &cr);
  strip_.SetIcons(Act(Cmd::Opt_LargeIcon).Checked(), dpi_, cr.right);
  FormResize();
}

// Moved to a monitor of another DPI (or its DPI changed): the font keeps its
// size in points, the toolbar, icons and buttons grow or shrink with it, and
// the window takes the rectangle the system suggests. The magnified pixels
// stay z x z screen pixels at any DPI.
void TApp_Zorvik::OnDpiChanged(int dpi, const RECT* suggested) {
  if (dpi < 96 || dpi > 960 || dpi == dpi_) return;
  const int old = dpi_;
  dpi_ = dpi;
  LOGFONTW lf{};
  GetObjectW(font_, sizeof lf, &lf);
  lf.lfHeight = MulDiv(lf.lfHeight, dpi, old);
  if (HFONT f = CreateFontIndirectW(&lf)) ReplaceFont(f);
  infoArea_.CreateIcons(Scale(kInfoIconSize));
  infoArea_.ScaleDivider(dpi, old);
  modes_.MovePanel().SetSide(Scale(14));
  if (suggested)
    SetWindowPos(Handle(), nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                 suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
  ApplyToolBarIcons();
  ApplyFont();
}

void TApp_Zorvik::ApplyFont() {
  RECT cr;
  GetClientRect(Handle(), &cr);
  infoArea_.Measure(back_.dc, geom_.ZoomFactor, cr.right);
  FormResize();
}

void TApp_Zorvik::MoveToMonitor() {
  ScreenSize().Refresh();
  const bool shift = KeyHeld(VK_SHIFT);
  const int n = ScreenSize().MonitorNumberOfWindow(Handle());
  const Pt target = ScreenSize().Layout().MonitorMoveTarget(n, shift);
  SetWindowPos(Handle(), nullptr, target.x, target.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TApp_Zorvik::ReplaceFont(HFONT f) {
  if (back_.dc) SelectObject(back_.dc, f);
  if (font_) DeleteObject(font_);
  font_ = f;
}

// ---------------------------------------------------------------------------
// Layout and painting

void TApp_Zorvik::FormResize() {
  if (kit::Terminating() || readyFlag_ == 0 || !Handle() || IsIconic(Handle())) return;
  readyFlag_ = 0;
  HWND hwnd = Handle();
  const int h = infoArea_.Height();
  RECT cr;
  GetClientRect(hwnd, &cr);
  int cw = cr.right, ch = cr.bottom;
  ch += h - (infoRect_.bottom - infoRect_.top);
  if (ch - h < 50) ch = h + 50;
  if (cw < 50) cw = 50;
  const int wantedHeight = ch;
  if (cw != cr.right || ch != cr.bottom) {
    const bool grows = ch > cr.bottom;
    RECT before;
    GetWindowRect(hwnd, &before);
    SetClientSize(hwnd, cw, ch);
    // (A lens may hang its information area below the screen on purpose.)
    if (grows && !modes_.Loupe()) KeepGrownWindowInWorkArea(before);
    // The system may have limited the size: the rest is laid out from what
    // the window really has.
    GetClientRect(hwnd, &cr);
    cw = cr.right;
    ch = cr.bottom;
  }
  const int tb = ToolBarHeight();
  strip_.SetWidth(cw);
  infoRect_.left = 0;
  infoRect_.right = cw;
  infoRect_.bottom = ch - tb;
  infoRect_.top = infoRect_.bottom - h;
  // A window kept smaller than asked still shows a view; the information
  // area then shows the lines that fit.
  if (ch < wantedHeight) infoRect_.top = std::max<int>(infoRect_.top, std::min<int>(kMinViewHeight, infoRect_.bottom));
  modes_.MovePanel().Place(cw, tb + infoRect_.top + 1);
  const int divider = infoArea_.DividerX();
  splitterRect_ = RECT{divider - 2, tb + infoRect_.top + infoArea_.LineHeight(), divider + 2, tb + infoRect_.bottom};
  const bool grid = Act(Cmd::Grid_Disp).Checked();
  const int margin = grid ? kRulerMargin : 0;
  // A bitmap that cannot be had (zoom 1 on a huge window) keeps its old size:
  // then the picture is not drawn at all, and the status row says why.
  const bool backOk = back_.Resize(cw, std::max(1, ch - tb)) && back_.width == cw;
  SelectObject(back_.dc, font_);
  geom_ = ComputeViewGeometry(cw - margin, infoRect_.top - margin, modes_.ZoomFactor(), grid, margin, margin);
  const bool squareOk = pipeline_.Fit(geom_);
  picturePossible_ = backOk && squareOk;
  if (grid && picturePossible_) DrawRuler(back_, geom_, infoRect_.top);
  readyFlag_ = 1;
  statusMessage_.clear();
  StopTimer(kTimerInfomation);
  if (!picturePossible_) {
    PatBlt(back_.dc, 0, 0, back_.width, back_.height, WHITENESS);
    statusMessage_ = kNoMemoryMessage;
  }
  InvalidateRect(hwnd, nullptr, FALSE);
  RefreshView();
}

// A window grown by the layout pass moves up just enough to end at the
// bottom of its monitor's work area, never above the work area's top; a
// window still taller than the work area is cut to it (but never below the
// height it had before it grew), and the pass lays out what is left. A
// window that lay outside the work area before it grew (kept off screen on
// purpose at start-up) is left where it is.
void TApp_Zorvik::KeepGrownWindowInWorkArea(const RECT& before) {
  HWND hwnd = Handle();
  RECT wr, overlap;
  if (!GetWindowRect(hwnd, &wr)) return;
  const RECT work = WorkAreaOf(MonitorFromWindow(hwnd, MONITOR_DEFAULTTONEAREST));
  if (wr.bottom <= work.bottom || !IntersectRect(&overlap, &before, &work)) return;
  const int up = std::max(0L, std::min(wr.bottom - work.bottom, wr.top - work.top));
  const int top = wr.top - up;
  const int height =
      std::max<int>(std::min<int>(wr.bottom - wr.top, work.bottom - top), before.bottom - before.top);
  SetWindowPos(hwnd, nullptr, wr.left, top, wr.right - wr.left, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

void TApp_Zorvik::FormPaint(HDC dc) {
  if (!back_.dc) return;
  RECT cr;
  GetClientRect(Handle(), &cr);
  const int tb = ToolBarHeight();
  BitBlt(dc, 0, tb, cr.right, cr.bottom - tb, back_.dc, 0, 0, SRCCOPY);
  activity::Count(activity::kPresents);
}

// ---------------------------------------------------------------------------
// The tick

void TApp_Zorvik::RefreshView() {
  if (readyFlag_ != 1) return;
  lastCaptureTick_ = 0;
  Timer_MainTimer();
  idleRefresh_ = 100;
}

void TApp_Zorvik::Timer_MainTimer() {
  if (kit::Terminating()) {
    StopTimer(kTimerMain);
    return;
  }
  if (!kit::ProcessMessages() || shutDown_ || !Handle()) return;
  if (tickBusy_) return;
  tickBusy_ = true;
  // An exception thrown by a capture must not leave the view frozen.
  struct BusyReset {
    bool& busy;
    ~BusyReset() { busy = false; }
  } busyReset{tickBusy_};

  POINT p{0, 0};
  if (modes_.Loupe()) {
    RECT cr;
    GetClientRect(Handle(), &cr);
    POINT origin{0, 0};
    ClientToScreen(Handle(), &origin);
    const int tb = ToolBarHeight();
    p.x = origin.x - 1 + geom_.ViewLeft + static_cast<int>(std::lround((cr.right - geom_.ViewLeft) / 2.0));
    p.y = origin.y - 1 + tb + geom_.ViewTop +
          static_cast<int>(std::lround((cr.bottom - tb - geom_.ViewTop - infoArea_.Height()) / 2.0));
  } else if (modes_.Fixed() || modes_.Paused()) {
    // A stored point may lie anywhere (an old file, another screen layout).
    const Pt q = ClampToVirtual(Pt{modes_.CapturePoint().x, modes_.CapturePoint().y}, ScreenSize().Layout().Virtual());
    p = POINT{q.x, q.y};
  } else {
    CaptureCursorPos(p);
  }
  DWORD now = GetTickCount();
  const bool same = p.x == modes_.CapturePoint().x && p.y == modes_.CapturePoint().y;
  const long elapsed = std::labs(static_cast<long>(static_cast<int32_t>(now - lastCaptureTick_)));
  if (same && lastCaptureTick_ != 0 && elapsed <= idleRefresh_ && !modes_.Smooth()) return;
  CaptureAndPaint(p);
  lastCaptureTick_ = now ? now : 1;
  if (idleRefresh_ != kIdleRefreshRest) idleRefresh_ = Clamp(kIdleRefreshRest, 1, 60000);
}

void TApp_Zorvik::CaptureAndPaint(POINT p) {
  if (!back_.bits || !pipeline_.HasSquare()) return;
  T_DispInfo& info = modes_.Snapshot();
  info.InspectedX = p.x;
  info.InspectedY = p.y;
  if (picturePossible_ && pipeline_.Fits(geom_)) {
    ++captureCount_;
    activity::Count(activity::kCaptures);
    PictureRequest r{p,           modes_.Source(), info.RasterOp, info.FlipMode, brush_.Brush(), brush_.HatchBackColour(),
                     grid_.Style()};
    const ColourSample sample = pipeline_.Run(geom_, r, back_.View(), infoRect_.top);
    info.SetColour(sample.colour);
    info.CursorCellX = sample.cellX;
    info.CursorCellY = sample.cellY;
    PhaseClock clock;
    modes_.GatherFacts(p, r.source);  // from the window snapshot while paused
    clock.Lap(profile_.facts);
    infoArea_.Paint(back_.dc, infoRect_, statusMessage_);
    clock.Lap(profile_.info);
    Present();
    GdiFlush();
    clock.Lap(profile_.present);
    // Tool windows that follow the capture (a listener may remove itself).
    const auto listeners = tickListeners_;
    for (const auto& l : listeners) l.second();
  } else {
    // No bitmaps that match the view: only the information area is drawn.
    infoArea_.Paint(back_.dc, infoRect_, statusMessage_);
    Present();
  }
}

void TApp_Zorvik::Present() {
  HDC dc = GetDC(Handle());
  FormPaint(dc);
  ReleaseDC(Handle(), dc);
}

// ---------------------------------------------------------------------------
// Zoom

void TApp_Zorvik::ActionZoom(kit::Action& a) {
  modes_.TakeZoomCommand(a);
  geom_.ZoomFactor = modes_.ZoomFactor();
  ApplyFont();  // the zoom caption's width moves the state icons
}

void TApp_Zorvik::StepZoom(int direction) {
  if (modes_.ActualSizeHeld()) return;
  const int next = StepZoomIndex(modes_.ZoomIndex(), direction);
  if (next < 0) return;
  modes_.ZoomCommand(next).Execute();
}

void TApp_Zorvik::OnWheel(int delta) {
  const bool up = delta > 0;
  if (GetKeyState(VK_MENU) < 0) {
    Act(up ? Cmd::Move_Left : Cmd::Move_Right).Execute();
  } else if (GetKeyState(VK_CONTROL) < 0) {
    Act(up ? Cmd::Move_Up : Cmd::Move_Down).Execute();
  } else {
    const bool zoomIn = Act(Cmd::Opt_ZoomWheel).Checked() ? !up : up;
    StepZoom(zoomIn ? +1 : -1);
  }
  kit::ProcessMessages();
}

void TApp_Zorvik::BeginActualSize() {
  if (!modes_.HoldActualSize()) return;
  lastCaptureTick_ = 0;
  FormResize();
}

void TApp_Zorvik::EndActualSize() {
  if (!modes_.ReleaseActualSize()) return;
  lastCaptureTick_ = 0;
  FormResize();
}

void TApp_Zorvik::HandleException(const std::exception& e) {
  Act(Cmd::Opt_StayOnTop).SetChecked(false);
  if (Handle()) ApplyStayOnTop();
  ShowNotice(W(e.what()));
}

// ---------------------------------------------------------------------------
// What the roles ask of the window

void TApp_Zorvik::ShowStatusMessage(const std::wstring& text) {
  statusMessage_ = text;
  if (!TimerRunning(kTimerInfomation))
    StartTimer(kTimerInfomation, 2000, [this] {
      statusMessage_.clear();
      StopTimer(kTimerInfomation);
      RefreshView();
    });
  RefreshView();
}

void TApp_Zorvik::SetCapturePoint(POINT p) {
  modes_.MoveCapturePoint(p, false);
  RefreshView();
}

void TApp_Zorvik::SetLengthOrigin(POINT p) {
  modes_.Snapshot().LengthOriginX = p.x;
  modes_.Snapshot().LengthOriginY = p.y;
  RefreshView();
}

void TApp_Zorvik::SetZoomIndex(int index) {
  modes_.SetZoomIndex(index);
  geom_.ZoomFactor = modes_.ZoomFactor();
}

void TApp_Zorvik::ApplyGrid() {
  grid_.Apply();
  RefreshView();
}

void TApp_Zorvik::ApplyCaptureMode() { captureCommands_.ApplyCaptureMode(); }

void TApp_Zorvik::SetFlipMode(int mode) {
  modes_.Snapshot().FlipMode = static_cast<uint8_t>(mode & 0xFF);
  RefreshView();
}

void TApp_Zorvik::SetInfoFont(const std::wstring& face, int points) {
  LOGFONTW lf{};
  GetObjectW(font_, sizeof lf, &lf);
  lf.lfHeight = -MulDiv(points, dpi_, 72);
  lstrcpynW(lf.lfFaceName, face.c_str(), LF_FACESIZE);
  if (HFONT f = CreateFontIndirectW(&lf)) ReplaceFont(f);
}

void TApp_Zorvik::SetDividerX(int x) {
  RECT cr;
  GetClientRect(Handle(), &cr);
  infoArea_.SetDividerX(x, cr.right);
}

RECT TApp_Zorvik::WindowBounds() const {
  RECT wr{};
  GetWindowRect(Handle(), &wr);
  wr.bottom -= infoRect_.bottom - infoRect_.top;
  return wr;
}

void TApp_Zorvik::PlaceWindow(int x, int y, int width, int height, bool ensureOnScreen) {
  SetWindowPos(Handle(), nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
  // The bounds leave out the information area, which the layout adds back.
  infoRect_.top = infoRect_.bottom;
  if (ensureOnScreen) ScreenSize().EnsureOnScreen(Handle());
}

HBITMAP TApp_Zorvik::CopyOfView(bool withInfoArea) const {
  if (!back_.dc) return nullptr;
  const int w = back_.width;
  int h = back_.height;
  if (!withInfoArea) h -= infoRect_.bottom - infoRect_.top;
  if (h < 1) h = 1;
  HDC screen = GetDC(nullptr);
  HBITMAP bmp = CreateCompatibleBitmap(screen, w, h);
  HDC mem = CreateCompatibleDC(screen);
  HGDIOBJ old = SelectObject(mem, bmp);
  BitBlt(mem, 0, 0, w, h, back_.dc, 0, 0, SRCCOPY);
  SelectObject(mem, old);
  DeleteDC(mem);
  ReleaseDC(nullptr, screen);
  return bmp;
}

void TApp_Zorvik::RunTicks(bool run) {
  if (run) StartTimer(kTimerMain, kMainInterval, [this] { Timer_MainTimer(); });
  else StopTimer(kTimerMain);
}

void TApp_Zorvik::SuspendTicks(bool suspend) {
  if (suspend) {
    if (ticksHeld_++ == 0) {
      ticksWereRunning_ = TimerRunning(kTimerMain);
      StopTimer(kTimerMain);
    }
  } else if (ticksHeld_ > 0 && --ticksHeld_ == 0 && ticksWereRunning_ && !shutDown_) {
    StartTimer(kTimerMain, kMainInterval, [this] { Timer_MainTimer(); });
  }
}

int TApp_Zorvik::AddTickListener(std::function<void()> listener) {
  tickListeners_.emplace_back(nextTickListener_, std::move(listener));
  return nextTickListener_++;
}

void TApp_Zorvik::RemoveTickListener(int id) {
  tickListeners_.erase(std::remove_if(tickListeners_.begin(), tickListeners_.end(),
                                      [id](const auto& l) { return l.first == id; }),
                       tickListeners_.end());
}

void TApp_Zorvik::ApplyToolBar() {
  strip_.Show(Act(Cmd::Opt_ToolBar).Checked());
  FormResize();
}

// ---------------------------------------------------------------------------
// Messages

LRESULT TApp_Zorvik::HandleMessage(UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(Handle(), &ps);
      FormPaint(dc);
      EndPaint(Handle(), &ps);
      return 0;
    }
    case WM_ERASEBKGND:
      return 1;
    case WM_SIZE:
      if (wp != SIZE_MINIMIZED) FormResize();
      return 0;
    case WM_MOUSEWHEEL:
      OnWheel(GET_WHEEL_DELTA_WPARAM(wp));
      return 0;
    case WM_COMMAND:
      if (HIWORD(wp) == 0 || HIWORD(wp) == 1) {
        if (kit::Action* a = ActionOfMenuCommand(LOWORD(wp))) a->Trigger();
        return 0;
      }
      break;
    case WM_SYSCOMMAND: {
      const UINT cmd = static_cast<UINT>(wp);
      if ((cmd & 0xFFF0) == SC_MAXIMIZE) return 0;  // also the caption double click
      if (cmd == syscmd::kIconClick) {  // our menu instead of the system menu
        ShowMainMenuAtClientOrigin();
        return 0;
      }
      if (cmd == syscmd::kCustomSetting) {
        Act(Cmd::Custom_Setting).Trigger();
        return 0;
      }
      if (cmd == syscmd::kMoveMonitor) {
        Act(Cmd::Move_Monitor).Trigger();
        return 0;
      }
      break;
    }
    case msg::kCountGdiObjects:  // read-only, for leak checks from outside
      return static_cast<LRESULT>(CountGdiObjects());
    case msg::kActivity:  // read-only, for watchers that wait for the program
      if (wp == activity::kStateBits)
        return static_cast<LRESULT>((modes_.Paused() ? activity::kStatePaused : 0) |
                                    (modes_.Fixed() ? activity::kStateFixed : 0) |
                                    (modes_.Loupe() ? activity::kStateLoupe : 0));
      if (wp == activity::kCapturePoint)
        return static_cast<LRESULT>(activity::PackPoint(modes_.CapturePoint().x, modes_.CapturePoint().y));
      if (wp == activity::kLastMouseMove) return static_cast<LRESULT>(activity::LastMouseMove());
      return wp <= UINT_MAX ? static_cast<LRESULT>(activity::Read(static_cast<unsigned>(wp))) : 0;
    case WM_LBUTTONDOWN:
      OnLeftDown(POINT{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)}, wp);
      return 0;
    case WM_MOUSEMOVE:
      OnMouseMove(POINT{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)});
      return 0;
    case WM_LBUTTONUP:
      OnLeftUp(POINT{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)}, wp);
      return 0;
    case WM_LBUTTONDBLCLK:
      OnDoubleClick();
      return 0;
    case WM_SETCURSOR:
      if (LOWORD(lp) == HTCLIENT && OnSetCursor()) return TRUE;
      break;
    case WM_RBUTTONDOWN:
      gestureStart_ = POINT{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
      return 0;
    case WM_RBUTTONUP:
      OnRightButtonUp(POINT{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)});
      return 0;
    case WM_CONTEXTMENU:
      return 0;  // menus open from the right-button and key handlers
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      keysDown_.set(wp & 0xFF);
      if (OnKeyDown(static_cast<UINT>(wp))) return 0;
      break;
    case WM_KEYUP:
    case WM_SYSKEYUP: {
      // A release whose press went elsewhere (the Esc that closed a menu, a
      // key pressed in another window just before ours took the focus) runs
      // nothing.
      const bool pressedHere = keysDown_.test(wp & 0xFF);
      keysDown_.reset(wp & 0xFF);
      if (OnKeyUp(static_cast<UINT>(wp), pressedHere)) return 0;
      break;
    }
    case WM_KILLFOCUS:
      keysDown_.reset();
      break;
    case WM_NOTIFY:
      return strip_.Notify(reinterpret_cast<const NMHDR*>(lp));
    case WM_MOVE: {
      if (!moveGuard_) {
        moveGuard_ = true;
        const bool refresh = modes_.Loupe();
        if (refresh) RefreshView();
        moveGuard_ = false;
        if (refresh) return 0;
      }
      return 1;
    }
    case WM_DPICHANGED:
      OnDpiChanged(HIWORD(wp), reinterpret_cast<const RECT*>(lp));
      return 0;
    case WM_DISPLAYCHANGE:
      if (!modes_.Paused()) ScreenSize().Refresh();
      break;
    case WM_DWMCOMPOSITIONCHANGED:
      captureCommands_.CheckComposition(std::nullopt);
      return 0;
    case WM_ACTIVATEAPP:
      if (!wp) EndActualSize();
      RefreshView();
      break;
    case WM_QUERYENDSESSION:
      // Another program may still cancel the end of the session: save now,
      // but keep running until it really ends.
      SaveOnce();
      return TRUE;
    case WM_ENDSESSION:
      if (wp) {
        FormDestroy();
      } else {
        savedForSession_ = false;  // cancelled: what changes from now on is saved at exit
      }
      return 0;
    case WM_CLOSE:
      FormDestroy();
      DestroyWindow(Handle());
      return 0;
    case WM_DESTROY:
      FormDestroy();
      PostQuitMessage(0);
      return 0;
    default:
      break;
  }
  return kit::Window::HandleMessage(msg, wp, lp);
}

}  // namespace zorvik
