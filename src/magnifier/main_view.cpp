/*
 * Draws the magnified view and information area into one back buffer, copies that buffer to the
 * window just below the toolbar strip, and turns mouse presses into splitter drags, pans, window
 * drags or point moves. Create must run first. LayOut then sizes the buffer, the geometry and the
 * pipeline, and records in picturePossible_ whether a picture can be drawn. Refresh reads that
 * flag. When it is set, Refresh runs the pipeline into the buffer and then gathers the facts,
 * paints the lines, presents and notifies listeners, in that order. When it is not, only the
 * information area is painted. The mouse handlers share the press points and the pan and splitter
 * flags, all of which are set on the left press.
 */
#include "magnifier/main_view.h"

#include <windowsx.h>

#include <algorithm>
#include <cmath>

#include "kit/window.h"
#include "magnifier/window_frame.h"
#include "platform/activity.h"
#include "platform/optional_functions.h"
#include "platform/private_messages.h"

namespace zorvik {

namespace {
// Pixels kept for the ruler along the top and left when it is shown; they come off the view's size
// and serve as its offset.
constexpr int kRulerMargin = 7;
// The least view the layout pass leaves when the window could not grow.
constexpr int kMinViewHeight = 50;
}  // namespace

MainView::MainView(kit::ToolHost& app, CaptureModes& modes, CaptureCommands& commands, InfoArea& info,
                   const TestMenuPicture& test, const GridChoices& grid, ElementFacts& elements,
                   std::function<int()> stripHeight)
    : app_(app), modes_(modes), commands_(commands), info_(info), test_(test), grid_(grid), elements_(elements),
      stripHeight_(std::move(stripHeight)) {
  // onCaptured is checked when the pipeline calls back, so it may be set after construction.
  pipeline_.onCopied = [this] {
    if (onCaptured) onCaptured();
  };
}

MainView::~MainView() {
  // Freeing the buffer first means its DC no longer has the font selected when the font is
  // deleted.
  Free();  // the font goes once no canvas holds it
  if (font_) DeleteObject(font_);
}

void MainView::Create(int width, int height, HFONT font) {
  // The buffer starts below the strip; the max keeps a one-row bitmap when the strip takes the
  // whole height.
  back_.Resize(width, std::max(1, height - stripHeight_()));
  SetFont(font);
  SetBkMode(back_.dc, TRANSPARENT);
  pipeline_.Fit(geom_);
  // A zero-height information area at the bottom until the first LayOut.
  infoRect_ = RECT{0, height, width, height};
}

void MainView::Free() {
  back_.Free();
  pipeline_.Free();
}

void MainView::SetFont(HFONT font) {
  // The new font is selected before the old one is deleted, so the DC never holds a deleted font.
  if (back_.dc) SelectObject(back_.dc, font);
  if (font_) DeleteObject(font_);
  font_ = font;
}

void MainView::ScaleFont(int newDpi, int oldDpi) {
  LOGFONTW lf{};
  GetObjectW(font_, sizeof lf, &lf);
  // MulDiv keeps the sign: -16 at 96 moved to 144 DPI becomes -24.
  lf.lfHeight = MulDiv(lf.lfHeight, newDpi, oldDpi);
  if (HFONT f = CreateFontIndirectW(&lf)) SetFont(f);
}

void MainView::SetFontFace(const std::wstring& face, int points, int dpi) {
  LOGFONTW lf{};
  GetObjectW(font_, sizeof lf, &lf);
  // A negative height asks for the character height: 10 points at 96 DPI gives -MulDiv(10, 96, 72)
  // = -13.
  lf.lfHeight = -MulDiv(points, dpi, 72);
  lstrcpynW(lf.lfFaceName, face.c_str(), LF_FACESIZE);
  if (HFONT f = CreateFontIndirectW(&lf)) SetFont(f);
}

// ---------------------------------------------------------------------------
// Layout and painting

bool MainView::LayOut(int width, int height, int infoHeight, bool cut, bool ruler) {
  const int tb = stripHeight_();
  // Buffer coordinates, without the strip: height 500, strip 30 and infoHeight 100 give top 370,
  // bottom 470.
  infoRect_ = RECT{0, height - tb - infoHeight, width, height - tb};
  // A window kept smaller than asked still shows a view; the information
  // area then shows the lines that fit.
  if (cut) infoRect_.top = std::max<int>(infoRect_.top, std::min<int>(kMinViewHeight, infoRect_.bottom));
  // The panel sits in client coordinates, so the strip height is added back.
  modes_.MovePanel().Place(width, tb + infoRect_.top + 1);
  const int divider = info_.DividerX();
  // Client coordinates, four pixels wide around the divider, starting below the first line.
  splitterRect_ = RECT{divider - 2, tb + infoRect_.top + info_.LineHeight(), divider + 2, tb + infoRect_.bottom};
  const int margin = ruler ? kRulerMargin : 0;
  // A bitmap that cannot be had (zoom 1 on a huge window) keeps its old size:
  // then the picture is not drawn at all.
  const bool backOk = back_.Resize(width, std::max(1, height - tb)) && back_.width == width;
  SelectObject(back_.dc, font_);
  geom_ = ComputeViewGeometry(width - margin, infoRect_.top - margin, modes_.ZoomFactor(), ruler, margin, margin);
  const bool squareOk = pipeline_.Fit(geom_);
  picturePossible_ = backOk && squareOk;
  // The ruler is drawn once per layout; refreshes do not redraw it.
  if (ruler && picturePossible_) DrawRuler(back_, geom_, infoRect_.top);
  if (!picturePossible_) PatBlt(back_.dc, 0, 0, back_.width, back_.height, WHITENESS);
  return picturePossible_;
}

void MainView::SetDividerX(int x) {
  RECT cr;
  GetClientRect(app_.MainWindow(), &cr);
  info_.SetDividerX(x, cr.right);
}

POINT MainView::Centre() const {
  HWND window = app_.MainWindow();
  RECT cr;
  GetClientRect(window, &cr);
  POINT origin{0, 0};
  ClientToScreen(window, &origin);
  const int tb = stripHeight_();
  // Half of the view's width and height, rounded, less one. With cr.right 401 and ViewLeft 7, this
  // gives x = origin.x - 1 + 7 + 197.
  return POINT{origin.x - 1 + geom_.ViewLeft + static_cast<int>(std::lround((cr.right - geom_.ViewLeft) / 2.0)),
               origin.y - 1 + tb + geom_.ViewTop +
                   static_cast<int>(std::lround((cr.bottom - tb - geom_.ViewTop - info_.Height()) / 2.0))};
}

void MainView::Paint(HDC dc) const {
  if (!back_.dc) return;
  RECT cr;
  GetClientRect(app_.MainWindow(), &cr);
  const int tb = stripHeight_();
  // The buffer's row 0 lands at client row tb.
  BitBlt(dc, 0, tb, cr.right, cr.bottom - tb, back_.dc, 0, 0, SRCCOPY);
  activity::Count(activity::kPresents);
}

void MainView::Present() const {
  HDC dc = GetDC(app_.MainWindow());
  Paint(dc);
  ReleaseDC(app_.MainWindow(), dc);
}

HBITMAP MainView::Copy(bool withInfoArea) const {
  if (!back_.dc) return nullptr;
  // Without the information area, only the view rows are copied, at least one. The caller receives
  // the new bitmap and must delete it.
  const int w = back_.width, h = std::max(1, withInfoArea ? back_.height : back_.height - InfoAreaHeight());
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

// ---------------------------------------------------------------------------
// The full refresh

void MainView::Refresh(POINT p, const std::wstring& status) {
  if (!back_.bits || !pipeline_.HasSquare()) return;
  DisplayInfo& info = modes_.Snapshot();
  info.InspectedX = p.x;
  info.InspectedY = p.y;
  // This branch runs when the last layout failed or the pipeline's bitmaps do not fit the current
  // geometry, for example after SetZoomFactor without a new layout.
  if (!picturePossible_ || !pipeline_.Fits(geom_)) {
    // No bitmaps that match the view: only the information area is drawn.
    info_.Paint(back_.dc, infoRect_, status);
    Present();
    return;
  }
  // Counted only when a picture is actually made.
  ++captureCount_;
  activity::Count(activity::kCaptures);
  PictureRequest r{p,           modes_.Source(), test_.RasterOp(), info.FlipMode, test_.Brush(),
                   test_.HatchBackColour(), grid_.Style()};
  r.sampleSize = modes_.SampleSize();
  r.vision = &modes_.Simulation();
  const ColourSample sample = pipeline_.Run(geom_, r, back_.View(), infoRect_.top);
  info.SetColour(sample.colour);
  info.CursorCellX = sample.cellX;
  info.CursorCellY = sample.cellY;
  PhaseClock clock;
  modes_.GatherFacts(p, r.source);  // from the window snapshot while paused
  elements_.Gather(info, modes_.Paused());
  clock.Lap(profile_.facts);
  info_.Paint(back_.dc, infoRect_, status);
  clock.Lap(profile_.info);
  Present();
  GdiFlush();
  clock.Lap(profile_.present);
  // Tool windows that follow the capture (a listener may remove itself).
  const auto listeners = listeners_;
  // Iterating the copy means a listener removed by another listener during this loop still runs
  // once.
  for (const auto& l : listeners) l.second();
}

void MainView::ResetProfile() {
  profile_ = Profile{};
  pipeline_.ResetTimes();
}

int MainView::AddListener(std::function<void()> listener) {
  listeners_.emplace_back(nextListener_, std::move(listener));
  // Ids start at 1 and are never reused, so 0 is never a valid id.
  return nextListener_++;
}

void MainView::RemoveListener(int id) {
  // An id that is not registered removes nothing.
  listeners_.erase(
      std::remove_if(listeners_.begin(), listeners_.end(), [id](const auto& l) { return l.first == id; }),
      listeners_.end());
}

// ---------------------------------------------------------------------------
// The mouse

std::optional<LRESULT> MainView::OnMouseMessage(UINT msg, WPARAM wp, LPARAM lp) {
  const POINT at{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
  switch (msg) {
    case WM_LBUTTONDOWN:
      LeftDown(at, wp);
      return 0;
    case WM_MOUSEMOVE:
      MouseMove();
      return 0;
    case WM_LBUTTONUP:
      LeftUp(at, wp);
      return 0;
    case WM_LBUTTONDBLCLK:
      DoubleClick();
      return 0;
    case WM_SETCURSOR:
      // TRUE only in the client area when a shape was set; otherwise default processing picks the
      // cursor.
      if (LOWORD(lp) == HTCLIENT && SetCursorShape()) return TRUE;
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

void MainView::LeftDown(POINT client, WPARAM keys) {
  HWND window = app_.MainWindow();
  // A press on the splitter takes precedence over panning and window dragging.
  if (PtInRect(&splitterRect_, client)) {
    splitterDrag_ = true;
    SetCapture(window);
    return;
  }
  pressClientPoint_ = client;
  CaptureCursorPos(pressScreenPoint_);
  RECT info = infoRect_;
  // The information rectangle is moved from buffer to client coordinates.
  OffsetRect(&info, 0, stripHeight_());
  if ((modes_.Fixed() || modes_.Paused()) && !PtInRect(&info, client) && !modes_.Loupe()) {
    SetCapture(window);
    panActive_ = true;
    pressCapturePoint_ = modes_.CapturePoint();
    return;
  }
  // The window is dragged unless Ctrl is held or it is maximised; a drag that moved it is followed
  // by a refresh.
  if (!(keys & MK_CONTROL) && !IsZoomed(window) && DragWindowWhileButtonDown(window, syscmd::kDragMoveFromView))
    app_.RefreshView();
}

void MainView::MouseMove() {
  if (!panActive_ || !IsKeyDown(VK_LBUTTON)) return;
  // The flag is cleared while Pan and ProcessMessages run, so a move message handled inside them
  // returns at once instead of re-entering.
  panActive_ = false;
  POINT p;
  CaptureCursorPos(p);
  commands_.Pan(pressCapturePoint_, pressScreenPoint_, p);
  kit::ProcessMessages();
  panActive_ = true;
}

bool MainView::SetCursorShape() {
  if (panActive_) return false;
  POINT c;
  CursorPosInClient(app_.MainWindow(), c);
  // While dragging, the resize cursor stays even outside the splitter rectangle.
  if (!splitterDrag_ && !PtInRect(&splitterRect_, c)) return false;
  SetCursor(LoadCursorW(nullptr, IDC_SIZEWE));
  return true;
}

void MainView::LeftUp(POINT client, WPARAM keys) {
  ReleaseCapture();
  panActive_ = false;
  if (splitterDrag_) {
    // The divider moves only on release, followed by a full relayout.
    SetDividerX(client.x);
    splitterDrag_ = false;
    app_.Relayout();
    return;
  }
  // A Ctrl click without Shift on a fixed or paused capture acts as a double click.
  if ((modes_.Fixed() || modes_.Paused()) && (keys & MK_CONTROL) && !(keys & MK_SHIFT)) DoubleClick();
}

// This uses the point of the last non-splitter press, because a splitter press returns before
// recording it.
void MainView::DoubleClick() { commands_.GoToPointUnder(pressClientPoint_, geom_, stripHeight_()); }

}  // namespace zorvik
