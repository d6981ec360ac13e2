/*
 * An owner-painted grid window. It keeps its text in cells_ as rows of wide strings, and its
 * column widths, row height, top row and client size in geom_, whose helpers map points to cells
 * and rows to pixels. The header row is always painted at the top, and data rows are painted from
 * geom_.topRow on. Every change of size, font or row count clamps topRow into 1..MaxTopRow and
 * updates the scroll bar to match. The selected row (row_) moves by click, keys or SelectRow and
 * is reported through onSelect. Dragging a header border resizes a column, and painting goes
 * through an off-screen bitmap.
 */
#include "kit/grid.h"

#include <windowsx.h>

#include <algorithm>

#include "kit/scroll_box.h"
#include "platform/dpi_sizes.h"
#include "platform/win_text.h"

namespace zorvik::kit {

namespace {

const wchar_t kGridClass[] = L"ZorvikKitGrid";
// Pixels of space between a cell's text and its left and right edges; the header alignment test
// uses it too.
constexpr int kTextPad = 2;
// Rows scrolled for each WHEEL_DELTA of wheel travel.
constexpr int kWheelRows = 3;

// Character height in pixels, taken as the absolute value of lfHeight. Falls back to the stock GUI
// font, and to 12 when neither font can be read.
int FontHeightOf(HFONT font) {
  LOGFONTW lf{};
  if (!font || !GetObjectW(font, sizeof lf, &lf)) {
    if (!GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof lf, &lf)) return 12;
  }
  return lf.lfHeight < 0 ? -lf.lfHeight : lf.lfHeight;
}

}  // namespace

// After creating the window, sets the control ID through GWLP_ID. It measures the row height with
// no font (so the stock GUI font is used) and leaves only the header row.
bool Grid::Create(HWND parent, UINT id, const RECT& r, bool visible, bool border) {
  if (!Window::Create(kGridClass, L"", WS_CHILD | WS_TABSTOP | WS_VSCROLL | (visible ? WS_VISIBLE : 0),
                      border ? WS_EX_CLIENTEDGE : 0, r.left, r.top, r.right - r.left, r.bottom - r.top, parent,
                      nullptr, nullptr, CS_DBLCLKS))
    return false;
  SetWindowLongPtrW(Handle(), GWLP_ID, static_cast<LONG_PTR>(id));
  ApplyFont(nullptr);
  SetRowCount(1);
  return true;
}

// A negative count becomes 0. New columns take defaultColWidth_, and every existing row gains
// empty cells or drops its trailing ones.
void Grid::SetColCount(int count) {
  count = std::max(0, count);
  geom_.colWidths.resize(static_cast<size_t>(count), defaultColWidth_);
  for (auto& row : cells_) row.resize(static_cast<size_t>(count));
  InvalidateRect(Handle(), nullptr, FALSE);
}

// Never fewer than kFixedRows rows. Each row is fitted to the current column count, the selection
// is pulled back inside the grid, and the top row is clamped again.
void Grid::SetRowCount(int count) {
  count = std::max(kFixedRows, count);
  geom_.rowCount = count;
  cells_.resize(static_cast<size_t>(count));
  for (auto& row : cells_) row.resize(geom_.colWidths.size());
  if (row_ >= count) row_ = count - 1;  // 0 when only the header is left
  geom_.topRow = std::clamp(geom_.topRow, 1, geom_.MaxTopRow());
  UpdateScrollBar();
  InvalidateRect(Handle(), nullptr, FALSE);
}

// Out-of-range cells are ignored, and unchanged text causes no repaint. Only the cell's own
// rectangle is invalidated.
void Grid::SetCell(int col, int row, std::wstring_view text) {
  if (col < 0 || col >= ColCount() || row < 0 || row >= RowCount()) return;
  std::wstring& cell = cells_[static_cast<size_t>(row)][static_cast<size_t>(col)];
  if (cell == text) return;
  cell.assign(text);
  const RECT r = CellRect(col, row);
  InvalidateRect(Handle(), &r, FALSE);
}

void Grid::SetCell(int col, int row, std::string_view utf8) { SetCell(col, row, std::wstring_view(W(utf8))); }

// Out of range, this returns a static empty string, so the returned reference is valid for every
// input.
const std::wstring& Grid::Cell(int col, int row) const {
  static const std::wstring empty;
  if (col < 0 || col >= ColCount() || row < 0 || row >= RowCount()) return empty;
  return cells_[static_cast<size_t>(row)][static_cast<size_t>(col)];
}

// Widths below 0 become 0. The whole client area is repainted because the columns to the right
// shift.
void Grid::SetColWidth(int col, int width) {
  if (col < 0 || col >= ColCount()) return;
  geom_.colWidths[static_cast<size_t>(col)] = std::max(0, width);
  InvalidateRect(Handle(), nullptr, FALSE);
}

int Grid::ColWidth(int col) const {
  return col >= 0 && col < ColCount() ? geom_.colWidths[static_cast<size_t>(col)] : 0;
}

// Re-applies the current font so that the row height is worked out again with the new minimum.
void Grid::SetMinimumRowHeight(int minimum) {
  minRowHeight_ = minimum;
  ApplyFont(font_);
}

void Grid::ApplyFont(HFONT font) {
  font_ = font;
  // The row height decides how many rows fit, so the top row is clamped again and the scroll bar
  // refreshed.
  geom_.rowHeight = HeightForFont(FontHeightOf(font_), minRowHeight_, ItemHeightFactor);
  geom_.topRow = std::clamp(geom_.topRow, 1, geom_.MaxTopRow());
  UpdateScrollBar();
  InvalidateRect(Handle(), nullptr, FALSE);
}

void Grid::SelectRow(int row) {
  // Clamped into 0..RowCount-1, which gives 0 when only the header is left. A data row is scrolled
  // into view even when it is already selected.
  row = RowCount() > 1 ? std::clamp(row, 0, RowCount() - 1) : 0;
  if (row > 0) Scroll(geom_.TopRowShowing(row));
  // An unchanged selection stops here, so onSelect fires only on a change.
  if (row == row_) return;
  // The strips of the old and the new row, each including its grid line, are repainted.
  const RECT before = CellRect(-1, row_), after = CellRect(-1, row);
  row_ = row;
  InvalidateRect(Handle(), &before, FALSE);
  InvalidateRect(Handle(), &after, FALSE);
  if (onSelect) onSelect(row_);
}

void Grid::SetTopRow(int row) { Scroll(row); }

void Grid::Scroll(int topRow) {
  // Only a real change of the top row updates the bar and repaints.
  topRow = std::clamp(topRow, 1, geom_.MaxTopRow());
  if (topRow == geom_.topRow) return;
  geom_.topRow = topRow;
  UpdateScrollBar();
  InvalidateRect(Handle(), nullptr, FALSE);
}

// Both out-pointers are optional. Returns false when geom_ finds no column or no row under the
// point.
bool Grid::CellAt(POINT p, int* col, int* row) const {
  const int c = geom_.ColumnAt(p.x), r = geom_.RowAt(p.y);
  if (c < 0 || r < 0) return false;
  if (col) *col = c;
  if (row) *row = r;
  return true;
}

RECT Grid::CellRect(int col, int row) const {
  // col -1: the whole row across the client area.
  const int top = geom_.RowTop(row);
  // The strip covers the grid line below the row so that a repaint clears it; a single cell's
  // rectangle leaves the line out.
  if (col < 0) return RECT{0, top, geom_.clientWidth, top + geom_.rowHeight + geom_.lineWidth};
  const int left = geom_.ColLeft(col);
  return RECT{left, top, left + ColWidth(col), top + geom_.rowHeight};
}

void Grid::UpdateScrollBar() {
  if (!Handle()) return;
  SCROLLINFO si{};
  si.cbSize = sizeof si;
  si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
  si.nMin = 1;
  // The range covers the data rows only, and is never empty. For example, a header plus 9 rows
  // with 4 fully visible gives a range of 1..9 and a page of 4.
  si.nMax = std::max(1, RowCount() - 1);
  si.nPage = static_cast<UINT>(geom_.FullyVisibleRows());
  si.nPos = geom_.topRow;
  SetScrollInfo(Handle(), SB_VERT, &si, TRUE);
}

// Pixels on either side of a header border that count as grabbing it: a fifth of the row height,
// at least 2. A row height of 20 gives 4.
int Grid::BorderSlop() const { return std::max(2, geom_.rowHeight / 5); }

void Grid::PaintCell(HDC dc, int col, int row, const RECT& r) const {
  GridCellPaint cell;
  cell.col = col;
  cell.row = row;
  cell.rect = r;
  cell.header = row < kFixedRows;
  // Selected colours are highlight colours only while the grid has focus; without focus the
  // selected row shows button colours.
  cell.selected = !cell.header && row == row_;
  cell.focused = GetFocus() == Handle();
  cell.text = &Cell(col, row);
  cell.font = font_;
  if (cell.header) {
    cell.textColour = GetSysColor(COLOR_BTNTEXT);
    cell.backColour = GetSysColor(COLOR_BTNFACE);
    // Centred, or from the left when the text is wider than the column.
    HGDIOBJ old = SelectObject(dc, font_ ? font_ : GetStockObject(DEFAULT_GUI_FONT));
    SIZE size{};
    GetTextExtentPoint32W(dc, cell.text->c_str(), static_cast<int>(cell.text->size()), &size);
    SelectObject(dc, old);
    // Example: text 80 pixels wide in an 80-pixel column gives 80+4 > 80, so it is drawn from the
    // left and its start stays visible.
    cell.align = size.cx + 2 * kTextPad > r.right - r.left ? DT_LEFT : DT_CENTER;
  } else if (cell.selected) {
    cell.textColour = GetSysColor(cell.focused ? COLOR_HIGHLIGHTTEXT : COLOR_BTNTEXT);
    cell.backColour = GetSysColor(cell.focused ? COLOR_HIGHLIGHT : COLOR_BTNFACE);
  } else {
    cell.textColour = GetSysColor(COLOR_WINDOWTEXT);
    cell.backColour = GetSysColor(COLOR_WINDOW);
  }
  if (onDrawCell) {
    // onDrawCell draws into a saved DC clipped to the cell; returning true skips the default
    // drawing below.
    const int saved = SaveDC(dc);
    IntersectClipRect(dc, r.left, r.top, r.right, r.bottom);
    const bool done = onDrawCell(dc, cell);
    RestoreDC(dc, saved);
    if (done) return;
  }
  SetBkColor(dc, cell.backColour);
  // ETO_OPAQUE with no text fills the rectangle with the background colour.
  ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &r, nullptr, 0, nullptr);
  SetTextColor(dc, cell.textColour);
  SetBkMode(dc, TRANSPARENT);
  HGDIOBJ old = SelectObject(dc, cell.font ? cell.font : GetStockObject(DEFAULT_GUI_FONT));
  RECT text{r.left + kTextPad, r.top, r.right - kTextPad, r.bottom};
  DrawTextW(dc, cell.text->c_str(), static_cast<int>(cell.text->size()), &text,
            DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | cell.align);
  SelectObject(dc, old);
}

void Grid::Paint(HDC dc) const {
  const RECT client{0, 0, geom_.clientWidth, geom_.clientHeight};
  FillRect(dc, &client, GetSysColorBrush(COLOR_WINDOW));
  // Each row takes rowHeight plus a grid line of lineWidth.
  const int pitch = geom_.rowHeight + geom_.lineWidth;
  const int columnsRight = std::min(geom_.ColumnsWidth(), geom_.clientWidth);
  HBRUSH dataLine = GetSysColorBrush(COLOR_BTNFACE), headerLine = GetSysColorBrush(COLOR_BTNSHADOW);
  // The header row, then the data rows from the top row on.
  for (int row = 0, y = 0; y < geom_.clientHeight; y += pitch) {
    if (row >= RowCount()) break;
    for (int col = 0; col < ColCount(); ++col) {
      const int left = geom_.ColLeft(col);
      if (left >= geom_.clientWidth) break;
      const RECT r{left, y, left + ColWidth(col), y + geom_.rowHeight};
      PaintCell(dc, col, row, r);
      const RECT line{r.right, y, r.right + geom_.lineWidth, y + pitch};
      FillRect(dc, &line, row == 0 ? headerLine : dataLine);
    }
    const RECT below{0, y + geom_.rowHeight, columnsRight, y + pitch};
    FillRect(dc, &below, row == 0 ? headerLine : dataLine);
    // After the header, painting jumps to the top row. With topRow 5, the rows painted are 0, 5,
    // 6, 7 and so on.
    row = row == 0 ? geom_.topRow : row + 1;
  }
  // A focus rectangle marks the selected data row only when RowTop places it below the top edge.
  // It ends at the last column and leaves out the line below.
  if (GetFocus() == Handle() && row_ > 0 && geom_.RowTop(row_) > 0) {
    RECT focus = CellRect(-1, row_);
    focus.right = columnsRight;
    focus.bottom -= geom_.lineWidth;
    DrawFocusRect(dc, &focus);
  }
}

bool Grid::OnMouse(UINT msg, POINT p) {
  // onMouse sees each mouse message first and may consume it.
  if (onMouse && onMouse(msg, p)) return true;
  switch (msg) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
      SetFocus(Handle());
      // A press on the header near a column border starts a drag. The mouse is captured, and the
      // starting x and width are kept.
      if (resizableColumns && geom_.RowAt(p.y) == 0) {
        const int col = geom_.BorderAt(p.x, BorderSlop());
        if (col >= 0) {
          resizing_ = col;
          dragStartX_ = p.x;
          dragStartWidth_ = ColWidth(col);
          SetCapture(Handle());
          return true;
        }
      }
      const int row = geom_.RowAt(p.y);
      // A click on a data row selects it; a header click is consumed without selecting.
      if (row >= kFixedRows) SelectRow(row);
      return true;
    }
    case WM_MOUSEMOVE:
      if (resizing_ >= 0) {
        // The new width is the start width plus the horizontal travel: start 60 and a press at x
        // 100, now at x 130, gives 90. UpdateWindow repaints at once so the column follows the
        // pointer.
        SetColWidth(resizing_, dragStartWidth_ + p.x - dragStartX_);
        UpdateWindow(Handle());
        return true;
      }
      return false;
    case WM_LBUTTONUP:
      if (resizing_ >= 0) {
        const int col = resizing_;
        resizing_ = -1;
        ReleaseCapture();
        // onColResized is reported once, with the final width.
        if (onColResized) onColResized(col, ColWidth(col));
        return true;
      }
      return false;
    default:
      return false;
  }
}

bool Grid::OnKey(UINT vk) {
  GridKey key;
  switch (vk) {
    case VK_UP: key = GridKey::Up; break;
    case VK_DOWN: key = GridKey::Down; break;
    case VK_PRIOR: key = GridKey::PageUp; break;
    case VK_NEXT: key = GridKey::PageDown; break;
    case VK_HOME: key = GridKey::Home; break;
    case VK_END: key = GridKey::End; break;
    default: return false;
  }
  // geom_.Navigate works out the target row from the current one; keys not listed fall to the
  // default handling.
  SelectRow(geom_.Navigate(row_, key));
  return true;
}

// Drawn off screen, then copied: no flicker while scrolling or resizing columns.
void Grid::PaintBuffered() {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(Handle(), &ps);
  // At least 1×1, so a bitmap can be made even at zero client size. If the memory DC or the bitmap
  // fails, painting goes straight to the window.
  const int w = std::max(1, geom_.clientWidth), h = std::max(1, geom_.clientHeight);
  HDC mem = CreateCompatibleDC(dc);
  HBITMAP bmp = CreateCompatibleBitmap(dc, w, h);
  if (mem && bmp) {
    HGDIOBJ old = SelectObject(mem, bmp);
    Paint(mem);
    BitBlt(dc, 0, 0, w, h, mem, 0, 0, SRCCOPY);
    SelectObject(mem, old);
  } else {
    Paint(dc);
  }
  if (bmp) DeleteObject(bmp);
  if (mem) DeleteDC(mem);
  EndPaint(Handle(), &ps);
}

void Grid::ScrollBar(WORD code) {
  SCROLLINFO si{};
  si.cbSize = sizeof si;
  si.fMask = SIF_ALL;
  GetScrollInfo(Handle(), SB_VERT, &si);
  // ScrollBarTarget is given the code, the current top row, the fully visible rows, the thumb's
  // track position and the bounds 1 to MaxTopRow; Scroll clamps its result again.
  Scroll(ScrollBarTarget(code, geom_.topRow, 1, geom_.FullyVisibleRows(), si.nTrackPos, 1, geom_.MaxTopRow()));
}

LRESULT Grid::HandleMessage(UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_SETFONT:
      // The grid repaints whatever lParam asks.
      ApplyFont(reinterpret_cast<HFONT>(wp));
      return 0;
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(font_);
    case WM_SIZE:
      geom_.clientWidth = LOWORD(lp);
      geom_.clientHeight = HIWORD(lp);
      // The client size decides how many rows fit, so the top row and the bar are refreshed.
      geom_.topRow = std::clamp(geom_.topRow, 1, geom_.MaxTopRow());
      UpdateScrollBar();
      InvalidateRect(Handle(), nullptr, FALSE);
      return 0;
    case WM_ERASEBKGND:
      // Erasing is skipped because Paint fills the whole client area itself.
      return 1;
    case WM_PAINT:
      PaintBuffered();
      return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      // Repaints so that the selection colours and the focus rectangle follow the focus; the
      // default handling still runs.
      InvalidateRect(Handle(), nullptr, FALSE);
      break;
    case WM_GETDLGCODE:
      return DLGC_WANTARROWS;
    case WM_KEYDOWN:
      if (OnKey(static_cast<UINT>(wp))) return 0;
      break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_MOUSEMOVE:
      if (OnMouse(msg, POINT{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)})) return 0;
      break;
    case WM_CAPTURECHANGED:
      // lp is the window gaining the capture. When another window takes it during a drag, the drag
      // ends and is reported as on button release. onMouse gets WM_CAPTURECHANGED at (0,0).
      if (reinterpret_cast<HWND>(lp) != Handle()) {
        if (resizing_ >= 0) {
          const int col = resizing_;
          resizing_ = -1;
          if (onColResized) onColResized(col, ColWidth(col));
        }
        if (onMouse) onMouse(WM_CAPTURECHANGED, POINT{0, 0});  // a drag of the owner ends too
      }
      break;
    case WM_SETCURSOR:
      if (LOWORD(lp) == HTCLIENT && resizableColumns) {
        POINT p;
        GetCursorPos(&p);
        ScreenToClient(Handle(), &p);
        // The size cursor shows during a drag or over a header border; in all other cases the
        // default cursor handling applies.
        if (resizing_ >= 0 || (geom_.RowAt(p.y) == 0 && geom_.BorderAt(p.x, BorderSlop()) >= 0)) {
          SetCursor(LoadCursorW(nullptr, IDC_SIZEWE));
          return TRUE;
        }
      }
      break;
    case WM_VSCROLL:
      ScrollBar(LOWORD(wp));
      return 0;
    case WM_MOUSEWHEEL:
      // One notch of 120 moves the top row up by 3. Integer division drops deltas smaller than
      // WHEEL_DELTA, so such deltas do not scroll.
      Scroll(geom_.topRow - GET_WHEEL_DELTA_WPARAM(wp) / WHEEL_DELTA * kWheelRows);
      return 0;
    default:
      break;
  }
  // Messages that are unhandled or that fall through go on to Window::HandleMessage.
  return Window::HandleMessage(msg, wp, lp);
}

}  // namespace zorvik::kit
