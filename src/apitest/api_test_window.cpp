/*
 * Runs entries of the API catalogue on a chosen window and shows each run as a declaration line, a
 * three-column grid and a description. The window is built on first use: Make calls Ensure, whose
 * OnCreate makes the ApiValue catalogue and the page, wires the two change handlers and builds the
 * controls, and only then restores the saved layout and lays the controls out. Runs come from the
 * main window's tick (Follow), from picking an entry or target (RunPicked) and from a language
 * change; all of them go through RunOnTarget, which resolves the target window, calls RunAPI and
 * then ShowResults or ShowEmpty. The entry list stores each entry's ApiEntry pointer as item data,
 * and SelectedName and OfferedNames read those pointers back. The saved block and the hidden list
 * wait in saved_ and hiddenList_ until the window exists.
 */
#include "apitest/api_test_window.h"

#include <commctrl.h>

#include <algorithm>
#include <iterator>
#include <cstdint>

#include "commands/action_setup.h"
#include "kit/control_table.h"
#include "kit/grid.h"
#include "inspection/display_info.h"
#include "kit/owner_list.h"
#include "kit/page.h"
#include "kit/splitter.h"
#include "kit/subclass.h"
#include "platform/language.h"
#include "platform/optional_functions.h"
#include "platform/win_text.h"
#include "settings/settings_file.h"

namespace zorvik {

namespace {

// Sizes at 96 dpi; the window scales them to its own.
constexpr int kDesignWidth = 440, kDesignHeight = 400;
constexpr int kEdge = 8;             // left offset of the top controls, and the gaps between them
constexpr int kTargetWidth = 200;    // the target choice
// The hint's starting height; Make scales it to the window's DPI before RestoreLayout may replace
// it with the saved one.
constexpr int kDesignHintHeight = 96;
// Thickness of the splitter bar between the grid and the hint.
constexpr int kSplitterHeight = 3;
// Starting widths of the argument, value and description columns; BuildResultGrid scales them, and
// Make and ShowResults replace the first two later.
constexpr int kDesignColWidths[3] = {100, 240, 240};
constexpr int kVisibleItems = 10;    // of the two drop-down lists
// Inset of drawn text from the cell's or the line's edge, used by both owner-drawn painters.
constexpr int kTextPad = 2;

// Names under which the page registers each control; Control() and page_->Controls() look controls
// up by these.
const char kApiList[] = "ComboBox_APIList";
const char kDeclaration[] = "ListBox_Declaration";
const char kTargetList[] = "ComboBox_TargetWindow";
const char kResult[] = "StringGrid_Result";
const char kHint[] = "Memo_Hint";

const UiText kCaption{"APIテスト", "API Test"};
// Listed in the order of the Target enum, because the combo box index is used directly as a Target
// value.
const UiText kTargetNames[] = {{"キャプチャウィンドウ", "Captured window"},
                                  {"親ウィンドウ", "Parent window"},
                                  {"トップレベルウィンドウ", "Top-level window"},
                                  {"デスクトップウィンドウ", "Desktop window"}};
// Headers written into row 0 of the grid, rewritten on a language change.
const UiText kHeaders[] = {{"引数", "Argument"}, {"値", "Value"}, {"説明", "Description"}};

// The controls; Layout places them for the window's size.
const kit::ControlTableDesc& Design() {
  using K = kit::ControlKind;
  // Built once and kept. Layout moves all five controls afterwards, so these rectangles only give
  // the page its first placement.
  static const kit::ControlTableDesc table = {
      {K::ComboBox, kApiList, "", {kEdge, kEdge, kDesignWidth - 2 * kEdge, 21}, "", kit::kOwnerDraw},
      {K::OwnerList, kDeclaration, "", {kEdge, 37, kDesignWidth - 2 * kEdge, 19}},
      {K::ComboBox, kTargetList, "", {kEdge, 64, kTargetWidth, 21}, "", kit::kOwnerDraw},
      {K::Grid, kResult, "", {0, 94, kDesignWidth, 200}, "", kit::kNoBorder},
      {K::Edit, kHint, "", {0, kDesignHeight - kDesignHintHeight, kDesignWidth, kDesignHintHeight}, "",
       kit::kReadOnly | kit::kMultiLine},
  };
  return table;
}

// Outer height including the frame; for a drop-down combo box this is its closed field.
int HeightOf(HWND w) {
  RECT r{};
  GetWindowRect(w, &r);
  return r.bottom - r.top;
}

// Outer height minus client height, which is both borders together. For example, an outer height
// of 23 and a client height of 19 give 4. It is clamped at 0.
int FrameHeightOf(HWND w) {
  RECT outer{}, inner{};
  GetWindowRect(w, &outer);
  GetClientRect(w, &inner);
  return std::max<LONG>(0, (outer.bottom - outer.top) - inner.bottom);
}

}  // namespace

// Makes no window yet; only the close handler and the language listener are set here.
ApiTestWindow::ApiTestWindow(kit::ToolHost& app, const CaptureState& capture)
    : ToolWindow(L"TApp_ZorvikAPITest", kCaption.Text(), kDesignWidth, kDesignHeight), app_(app), capture_(capture) {
  // Closing only hides the window; the command's check follows.
  onClose = [this] { ActionOf(app_.Actions(), Cmd::Test_APITest).SetChecked(false); };
  languageListener_ = AddLanguageListener([this] { LanguageChanged(); });
}

// The listeners are removed first, so that no tick or language change reaches a window that is
// half torn down.
ApiTestWindow::~ApiTestWindow() {
  RemoveLanguageListener(languageListener_);
  if (tickListener_) app_.RemoveTickListener(tickListener_);
  // The controls go before the objects that serve them.
  if (Handle()) DestroyWindow(Handle());
  splitter_.reset();
  page_.reset();
  api_.reset();  // releases a library an entry loaded
}

// ---------------------------------------------------------------------------
// The settings file

void ApiTestWindow::SetSavedLayout(const StoredApiTest& block, const std::string& hiddenList) {
  // Only stored. RestoreLayout applies it when the window is made, and CurrentLayout leaves it
  // untouched until then.
  saved_ = block;
  hiddenList_ = hiddenList;
}

bool ApiTestWindow::CurrentLayout(StoredApiTest& block, std::string& hiddenList) const {
  if (!Exists()) return false;  // never opened: the block stays as read
  const RECT b = Bounds();
  block.bounds = StoredRect{b.left, b.top, b.right, b.bottom};
  // -1 when no entry is selected, as CB_GETCURSEL reports.
  block.selectedIndex = SelectedIndex();
  block.hintHeight = hintHeight_;
  hiddenList = hiddenList_;
  return true;
}

// ---------------------------------------------------------------------------
// Making and showing

void ApiTestWindow::ActionExecute(bool checked, bool activate) {
  if (!Exists()) {
    if (!checked) return;
    // Holding both Shift and Ctrl on the first show makes the window without the saved bounds,
    // selection and hidden list.
    if (!Make(app_.MainWindow(), app_.Dpi(), AreKeysDown({VK_SHIFT, VK_CONTROL}))) return;
  }
  if (!checked) {
    Hide();
    return;
  }
  // The hint's font is brought up to date before the window becomes visible.
  FollowInfoFont();
  if (activate) {
    Show();
  } else {
    // Shown without taking the focus from the window that has it.
    ShowWindow(Handle(), SW_SHOWNOACTIVATE);
  }
  // Runs at once instead of waiting for the next tick.
  Follow();
}

bool ApiTestWindow::Make(HWND owner, int dpi, bool skipLayout) {
  if (Exists()) return true;
  if (!Ensure(owner, dpi)) return false;  // OnCreate builds the controls
  // Set before RestoreLayout, so that a missing or rejected saved layout keeps the design height.
  hintHeight_ = Scale(kDesignHintHeight);
  if (!skipLayout) RestoreLayout();
  // Set only now, so that resizes caused by Ensure and by SetBounds in RestoreLayout do not lay
  // out half-restored state.
  laidOut_ = true;
  Layout();
  // Column 1 takes half of what the columns occupy beside column 0.
  if (kit::Grid* g = ResultGrid()) {
    int occupied = 0;
    for (int c = 0; c < g->ColCount(); ++c) occupied += g->ColWidth(c) + g->GridLineWidth();
    // Example at 96 dpi with a grid line width of 1: occupied = 101+241+241 = 583. With a client
    // width of 440 this gives (440-100)/2 = 170, and FitResultColumn then gives column 2
    // 440-100-170-3 = 167.
    g->SetColWidth(1, (std::min(occupied, g->ClientWidth()) - g->ColWidth(0)) / 2);
    FitResultColumn();
  }
  FollowInfoFont();
  // From now on every tick of the main window calls Follow.
  tickListener_ = app_.AddTickListener([this] { Follow(); });
  return true;
}

void ApiTestWindow::OnCreate() {
  api_ = std::make_unique<ApiValue>();
  page_ = std::make_unique<kit::Page>("APITest", "APIテスト", Design(), kDesignWidth, kDesignHeight);
  // A new entry runs at once so that its reference text appears.
  page_->OnChange(kApiList, [this] {
    RunPicked();
    FitResultColumn();
  });
  page_->OnChange(kTargetList, [this] {
    // While the capture is paused no tick comes, so the run has to happen here. Otherwise Follow
    // runs on the current capture.
    if (capture_.Paused())
      RunPicked();
    else
      Follow();
  });
  SetPage(page_.get());
  BuildControls();
  // Offers every entry for now; RestoreLayout refills the list with the hidden list applied.
  FillEntryList({});
}

void ApiTestWindow::BuildControls() {
  HWND pageWindow = page_->Handle();
  HWND targets = Control(kTargetList);
  for (const UiText& name : kTargetNames)
    SendMessageW(targets, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(W(name.Text()).c_str()));
  // The captured window is the starting target.
  SendMessageW(targets, CB_SETCURSEL, kCaptureWindow, 0);
  BuildDeclarationLine();
  BuildResultGrid();
  // A one-pixel black line under the top controls; Layout gives it its width and place.
  border_ = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_BLACKRECT, 0, 0, 0, 1, pageWindow, nullptr,
                            GetModuleHandleW(nullptr), nullptr);
  splitter_ = std::make_unique<kit::Splitter>();
  splitter_->Create(pageWindow, kit::Splitter::Orientation::Horizontal, RECT{0, 0, 0, Scale(kSplitterHeight)});
  // The splitter reports the hint's new height, and Layout places everything from it.
  splitter_->onMoved = [this](int size) {
    hintHeight_ = size;
    Layout();
  };
}

// The declaration line: highlighted whenever it has the focus (there is
// nothing to select); a click shows the entry's description.
void ApiTestWindow::BuildDeclarationLine() {
  if (kit::OwnerList* decl = page_->Controls().List(kDeclaration)) {
    decl->onDraw = [](const DRAWITEMSTRUCT& d, const kit::ListItem& item) {
      // The line counts as active only while the list itself has the focus.
      const bool active = GetFocus() == d.hwndItem;
      SetBkColor(d.hDC, GetSysColor(active ? COLOR_HIGHLIGHT : COLOR_WINDOW));
      SetTextColor(d.hDC, GetSysColor(active ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
      // ETO_OPAQUE with no text only fills the item rectangle with the background colour.
      ExtTextOutW(d.hDC, 0, 0, ETO_OPAQUE, &d.rcItem, nullptr, 0, nullptr);
      RECT r = d.rcItem;
      r.left += kTextPad;
      // Transparent so that DrawText does not paint over the fill again.
      SetBkMode(d.hDC, TRANSPARENT);
      DrawTextW(d.hDC, item.text.c_str(), static_cast<int>(item.text.size()), &r,
                DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
      return true;
    };
    kit::SubclassControl(decl->Handle(), [this](HWND h, UINT msg, WPARAM wp, LPARAM lp) -> std::optional<LRESULT> {
      switch (msg) {
        case WM_SETFOCUS:
        case WM_KILLFOCUS: {
          // The default handling runs first so that the focus has really moved before the repaint
          // reads GetFocus.
          const LRESULT r = kit::ControlDefault(h, msg, wp, lp);
          InvalidateRect(h, nullptr, FALSE);  // the highlight follows the focus
          return r;
        }
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK: {
          const LRESULT r = kit::ControlDefault(h, msg, wp, lp);
          // Puts the entry's description back into the hint after the click has been handled.
          ShowDescription();
          return r;
        }
        default:
          return std::nullopt;
      }
    });
  }
}

// The result grid: its three columns; the selected row in highlight colours
// only while the grid has the focus; a description of two lines drawn as
// one; and its rows as its text for other programs.
void ApiTestWindow::BuildResultGrid() {
  if (kit::Grid* g = ResultGrid()) {
    g->SetColCount(3);
    for (int c = 0; c < 3; ++c) {
      g->SetColWidth(c, Scale(kDesignColWidths[c]));
      g->SetCell(c, 0, std::string_view(kHeaders[c].Text()));
    }
    // Row 0 holds the headers and row 1 is a single empty data row; ShowEmpty returns the grid to
    // this state.
    g->SetRowCount(2);
    // The selected row shows in highlight colours only while the grid has the focus.
    g->onDrawCell = [](HDC dc, kit::GridCellPaint& cell) {
      // A selected row in an unfocused grid is drawn in the plain window colours.
      if (!cell.header && cell.selected && !cell.focused) {
        cell.textColour = GetSysColor(COLOR_WINDOWTEXT);
        cell.backColour = GetSysColor(COLOR_WINDOW);
      }
      // Only data cells whose text contains a line break are painted here; any other cell returns
      // false.
      if (cell.header || !cell.text || cell.text->find_first_of(L"\r\n") == std::wstring::npos) return false;
      // A description of two lines reads as one: each line break drawn as a space.
      std::wstring line;
      for (size_t i = 0; i < cell.text->size(); ++i) {
        const wchar_t c = (*cell.text)[i];
        // The CR of a CR LF pair is skipped, so the pair becomes one space. For example, "a\r\nb"
        // is drawn as "a b".
        if (c == L'\r' && i + 1 < cell.text->size() && (*cell.text)[i + 1] == L'\n') continue;
        line += c == L'\r' || c == L'\n' ? L' ' : c;
      }
      SetBkColor(dc, cell.backColour);
      ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &cell.rect, nullptr, 0, nullptr);
      SetTextColor(dc, cell.textColour);
      SetBkMode(dc, TRANSPARENT);
      // Falls back to the stock GUI font when the cell brings none; the old font is selected back
      // afterwards.
      HGDIOBJ old = SelectObject(dc, cell.font ? cell.font : GetStockObject(DEFAULT_GUI_FONT));
      RECT r{cell.rect.left + kTextPad, cell.rect.top, cell.rect.right - kTextPad, cell.rect.bottom};
      DrawTextW(dc, line.c_str(), static_cast<int>(line.size()), &r,
                DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | cell.align);
      SelectObject(dc, old);
      return true;
    };
    // The grid answers WM_GETTEXT with its rows, so that other programs
    // (screen readers, test drivers) can read what it shows.
    kit::SubclassControl(g->Handle(), [this](HWND, UINT msg, WPARAM wp, LPARAM lp) -> std::optional<LRESULT> {
      switch (msg) {
        case WM_GETTEXTLENGTH:
          // The text is rebuilt for every query, so the length always matches what WM_GETTEXT will
          // copy.
          return static_cast<LRESULT>(ResultText().size());
        case WM_GETTEXT: {
          auto* out = reinterpret_cast<wchar_t*>(lp);
          if (!out || wp == 0) return 0;
          const std::wstring text = ResultText();
          // wp counts the terminator. For example, with wp = 5 and a text of 10 characters, 4
          // characters and a NUL are copied and 4 is returned.
          const size_t n = std::min<size_t>(text.size(), static_cast<size_t>(wp) - 1);
          std::copy_n(text.data(), n, out);
          out[n] = L'\0';
          return static_cast<LRESULT>(n);
        }
        default:
          return std::nullopt;
      }
    });
  }
}

void ApiTestWindow::RestoreLayout() {
  const StoredRect& b = saved_.bounds;
  // Computed in 64 bits so that subtracting stored coordinates cannot overflow int.
  const int64_t width = static_cast<int64_t>(b.right) - b.left, height = static_cast<int64_t>(b.bottom) - b.top;
  // A zero width or height, or bounds that SetBounds rejects, places the window beside its owner.
  // The saved hint height is used only when the bounds were taken, and a negative one becomes 0.
  if (width != 0 && height != 0 && SetBounds(RECT{b.left, b.top, b.right, b.bottom}))
    hintHeight_ = std::max(0, saved_.hintHeight);
  else
    PlaceBesideOwner();
  FillEntryList(SplitApiList(hiddenList_));
  // The saved index counts in the filtered list, so the hidden list must be applied before it.
  SendMessageW(Control(kApiList), CB_SETCURSEL, static_cast<WPARAM>(saved_.selectedIndex), 0);
}

void ApiTestWindow::FillEntryList(const std::vector<std::string>& hidden) {
  HWND list = Control(kApiList);
  if (!list || !api_) return;
  SendMessageW(list, CB_RESETCONTENT, 0, 0);
  // Each item keeps the ApiEntry owned by api_ as its item data, so the pointers stay valid only
  // while api_ lives.
  for (ApiEntry* e : api_->SortedEntries()) {
    if (std::find(hidden.begin(), hidden.end(), e->Name) != hidden.end()) continue;
    const LRESULT i = SendMessageW(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(W(e->Name).c_str()));
    // A negative index means the string was not added; no data is set for it then.
    if (i >= 0) SendMessageW(list, CB_SETITEMDATA, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(e));
  }
}

void ApiTestWindow::OnResize(int width, int height) {
  ToolWindow::OnResize(width, height);  // the page fills the client area
  // No layout before Make has finished restoring.
  if (laidOut_) Layout();
}

void ApiTestWindow::Layout() {
  if (!page_ || !page_->Handle()) return;
  RECT client{};
  GetClientRect(page_->Handle(), &client);
  const int w = client.right, h = client.bottom;
  const int edge = Scale(kEdge);
  constexpr UINT kFlags = SWP_NOZORDER | SWP_NOACTIVATE;
  HWND api = Control(kApiList), decl = Control(kDeclaration), target = Control(kTargetList);
  HWND grid = Control(kResult), hint = Control(kHint);
  // If any control is missing, nothing is moved.
  if (!api || !decl || !target || !grid || !hint) return;

  // The top controls: entry list across, the declaration line under it with
  // room for one item, the target choice under that.
  const int wide = std::max(0, w - 2 * edge);
  const int apiField = HeightOf(api);
  // The combo box height includes the open list: field + 10 items + 2. For example, 21 + 10×15 + 2
  // = 173.
  SetWindowPos(api, nullptr, edge, edge, wide, apiField + kVisibleItems * page_->Controls().ItemHeight(kApiList) + 2,
               kFlags);
  const int declTop = edge + apiField + edge;
  // Room for exactly one item plus the list's frame.
  const int declHeight = page_->Controls().ItemHeight(kDeclaration) + 2 + FrameHeightOf(decl);
  SetWindowPos(decl, nullptr, edge, declTop, wide, declHeight, kFlags);
  const int targetTop = declTop + declHeight + edge;
  const int targetField = HeightOf(target);
  SetWindowPos(target, nullptr, edge, targetTop,
               std::min(Scale(kTargetWidth), wide),
               targetField + kVisibleItems * page_->Controls().ItemHeight(kTargetList) + 2, kFlags);
  const int panelBottom = targetTop + targetField + edge;
  SetWindowPos(border_, nullptr, 0, panelBottom, w, 1, kFlags);

  // The hint along the bottom, the splitter over it, the grid in between.
  const int bar = Scale(kSplitterHeight);
  // The grid starts just below the one-pixel border.
  const int gridTop = panelBottom + 1;
  const int room = std::max(0, h - gridTop - bar);
  const int hintShown = std::clamp(hintHeight_, 0, room);
  // Example: h = 400, gridTop = 94 and bar = 3 give room = 303. A hint height of 96 puts the bar
  // at 301, the grid 207 high and the hint from 304 to 400. A hint height over 303 is cut to 303.
  const int barTop = h - hintShown - bar;
  SetWindowPos(grid, nullptr, 0, gridTop, w, std::max(0, barTop - gridTop), kFlags);
  SetWindowPos(splitter_->Handle(), nullptr, 0, barTop, w, bar, kFlags);
  SetWindowPos(hint, nullptr, 0, h - hintShown, w, hintShown, kFlags);
  splitter_->SetPane(hint, kit::Splitter::PaneSide::After, 0, gridTop);
  FitResultColumn();
}

void ApiTestWindow::LanguageChanged() {
  // The caption changes even while the window was never made.
  SetCaption(kCaption.Text());
  if (!Exists() || !page_ || !api_) return;
  HWND targets = Control(kTargetList);
  const LRESULT target = SendMessageW(targets, CB_GETCURSEL, 0, 0);
  for (int i = 0; i < static_cast<int>(std::size(kTargetNames)); ++i) {
    // Each item is deleted and inserted at the same index, so the order, and with it the Target
    // values, stays the same.
    SendMessageW(targets, CB_DELETESTRING, static_cast<WPARAM>(i), 0);
    SendMessageW(targets, CB_INSERTSTRING, static_cast<WPARAM>(i),
                 reinterpret_cast<LPARAM>(W(kTargetNames[i].Text()).c_str()));
  }
  // The index read before the rewrite is selected again, because deleting items clears the
  // selection.
  SendMessageW(targets, CB_SETCURSEL, static_cast<WPARAM>(target), 0);
  kit::Grid* g = ResultGrid();
  if (!g) return;
  for (int c = 0; c < g->ColCount() && c < static_cast<int>(std::size(kHeaders)); ++c)
    g->SetCell(c, 0, std::string_view(kHeaders[c].Text()));
  // The entry's reference text anew, on what the window shows now; the
  // user's row, scroll position and place in the description stay.
  const int row = g->Row(), top = g->TopRow();
  HWND hint = Control(kHint);
  const LRESULT hintLine = SendMessageW(hint, EM_GETFIRSTVISIBLELINE, 0, 0);
  // With the entry reset and the declaration line empty, the next ShowResults takes its
  // full-refill branch and writes the parameter and description columns in the new language.
  api_->ResetEntry();
  SetDeclaration(L"");
  RunOnTarget(reinterpret_cast<HWND>(capture_.Current().Handle), capture_.CapturePoint());
  // The old row is restored only if it is still a data row.
  if (row > 0 && row < g->RowCount()) g->SelectRow(row);
  g->SetTopRow(top);
  // The hint was just rewritten from its top, so scrolling by the old first visible line brings
  // the reader back to where they were.
  SendMessageW(hint, EM_LINESCROLL, 0, hintLine);
}

// ---------------------------------------------------------------------------
// Running

void ApiTestWindow::Follow() {
  if (!api_ || !Visible()) return;
  // A list being browsed is not disturbed.
  if (SendMessageW(Control(kApiList), CB_GETDROPPEDSTATE, 0, 0) ||
      SendMessageW(Control(kTargetList), CB_GETDROPPEDSTATE, 0, 0))
    return;
  // The hint's font follows the main window's font on each tick.
  FollowInfoFont();
  RunOnTarget(reinterpret_cast<HWND>(capture_.Current().Handle), capture_.CapturePoint());
}

void ApiTestWindow::RunOnTarget(HWND window, POINT point) {
  // A guarded send inside an entry may deliver a message sent to us that
  // leads back here while the run is still walking its lists: that nested
  // run is dropped.
  if (!api_ || running_) return;
  running_ = true;
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{running_};
  HWND target = window;
  // With a null window, as RunPicked passes, GetAncestor yields null for the parent and top-level
  // choices, while the desktop choice still gives the desktop window.
  switch (TargetIndex()) {
    case kParentWindow:
      target = GetAncestor(window, GA_PARENT);
      break;
    case kTopLevelWindow:
      target = GetAncestor(window, GA_ROOT);
      break;
    case kDesktopWindow:
      target = GetDesktopWindow();
      break;
    default:
      break;
  }
  // -1 from RunAPI leaves nothing to show, so everything is cleared.
  if (api_->RunAPI(SelectedName(), target, point) == -1) {
    ShowEmpty();
    return;
  }
  ShowResults();
}

void ApiTestWindow::ShowResults() {
  kit::Grid* g = ResultGrid();
  if (!g) return;
  // One row per result, plus the header row.
  const int rows = static_cast<int>(api_->RowCount()) + 1;
  if (!api_->SameDeclaration(DeclarationText())) {
    // Another entry: all three columns anew.
    for (int r = 1; r < g->RowCount(); ++r)
      for (int c = 0; c < g->ColCount(); ++c) g->SetCell(c, r, std::wstring_view());
    g->SetRowCount(rows);
    SetDeclaration(api_->Declaration());
    int widest = 0;
    HDC dc = GetDC(g->Handle());
    // Labels are measured with the grid's own font so that column 0 fits them.
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(g->Handle(), WM_GETFONT, 0, 0)));
    for (size_t i = 0; i < api_->ParamCount(); ++i) {
      const std::wstring& label = api_->ParamName(i);
      g->SetCell(0, static_cast<int>(i) + 1, std::wstring_view(label));
      g->SetCell(2, static_cast<int>(i) + 1, std::wstring_view(api_->ParamDescription(i)));
      SIZE size{};
      GetTextExtentPoint32W(dc, label.c_str(), static_cast<int>(label.size()), &size);
      widest = std::max<int>(widest, size.cx);
    }
    SelectObject(dc, old);
    ReleaseDC(g->Handle(), dc);
    // 4 pixels of slack beyond the widest label.
    g->SetColWidth(0, widest + 4);
    // Selecting the first data row goes with showing the entry's description in the hint.
    g->SelectRow(1);
    ShowDescription();
    FitResultColumn();
  } else if (g->RowCount() != rows) {
    g->SetRowCount(rows);
  }
  // The values; rows without one are empty.
  for (int r = 1; r < rows; ++r) g->SetCell(1, r, std::wstring_view(api_->Result(static_cast<size_t>(r - 1))));
}

void ApiTestWindow::ShowEmpty() {
  SetDeclaration(L"");
  if (kit::Grid* g = ResultGrid()) {
    for (int r = 1; r < g->RowCount(); ++r)
      for (int c = 0; c < g->ColCount(); ++c) g->SetCell(c, r, std::wstring_view());
    g->SetRowCount(2);
  }
  SetWindowTextW(Control(kHint), L"");
}

void ApiTestWindow::ShowDescription() {
  if (api_) SetWindowTextW(Control(kHint), api_->Description().c_str());
}

void ApiTestWindow::SetDeclaration(const std::wstring& text) {
  // The declaration list holds at most one item: the first call adds it, later calls replace it.
  kit::OwnerList* decl = page_ ? page_->Controls().List(kDeclaration) : nullptr;
  if (!decl) return;
  kit::ListItem item;
  item.text = text;
  if (decl->Count() == 0)
    decl->Add(std::move(item));
  else
    decl->Set(0, std::move(item));
}

void ApiTestWindow::FitResultColumn() {
  kit::Grid* g = ResultGrid();
  if (!g || g->ColCount() < 3) return;
  // Column 2 takes whatever the client width leaves after columns 0 and 1 and three grid lines.
  g->SetColWidth(2, g->ClientWidth() - g->ColWidth(0) - g->ColWidth(1) - 3 * g->GridLineWidth());
}

void ApiTestWindow::FollowInfoFont() {
  HWND hint = Control(kHint);
  // The font is sent only when Follow reports a change, with a redraw requested.
  if (hint && hintFont_.Follow(app_.InfoFont(), app_.Dpi(), Dpi()))
    SendMessageW(hint, WM_SETFONT, reinterpret_cast<WPARAM>(hintFont_.Get()), TRUE);
}

// The page is at the new DPI already; the hint keeps its share of the
// window, the columns theirs, and the hint's font follows.
void ApiTestWindow::OnDpiChanged(int oldDpi) {
  // Example: a hint height of 96 at 96 dpi becomes 144 at 144 dpi.
  hintHeight_ = MulDiv(hintHeight_, Dpi(), oldDpi);
  if (kit::Grid* g = ResultGrid())
    for (int c = 0; c < g->ColCount(); ++c) g->SetColWidth(c, MulDiv(g->ColWidth(c), Dpi(), oldDpi));
  FollowInfoFont();
}

// ---------------------------------------------------------------------------
// The entry list

std::vector<const ApiEntry*> ApiTestWindow::SortedEntries() const {
  std::vector<const ApiEntry*> out;
  if (api_)
    for (const ApiEntry* e : api_->SortedEntries()) out.push_back(e);
  return out;
}

std::vector<std::string> ApiTestWindow::CatalogueNames() {
  // Makes the window hidden, with its saved layout, so that the catalogue exists to be listed.
  if (!Exists()) Make(app_.MainWindow(), app_.Dpi(), false);
  std::vector<std::string> names;
  for (const ApiEntry* e : SortedEntries()) names.push_back(e->Name);
  return names;
}

std::vector<std::string> ApiTestWindow::OfferedNames() const {
  std::vector<std::string> names;
  HWND list = Control(kApiList);
  const LRESULT n = list ? SendMessageW(list, CB_GETCOUNT, 0, 0) : 0;
  for (LRESULT i = 0; i < n; ++i) {
    const auto* e = reinterpret_cast<const ApiEntry*>(SendMessageW(list, CB_GETITEMDATA, static_cast<WPARAM>(i), 0));
    // Items without an entry pointer, or for which CB_GETITEMDATA reports CB_ERR, are skipped.
    if (e && e != reinterpret_cast<const ApiEntry*>(CB_ERR)) names.push_back(e->Name);
  }
  return names;
}

void ApiTestWindow::SetHiddenNames(const std::vector<std::string>& hidden) {
  if (!api_) return;
  // Read before the refill, which loses the selection.
  const std::string selected = SelectedName();
  FillEntryList(hidden);
  const std::vector<std::string> offered = OfferedNames();
  const auto at = std::find(offered.begin(), offered.end(), selected);
  // -1 clears the selection when the old entry is no longer offered or none was selected.
  SendMessageW(Control(kApiList), CB_SETCURSEL,
               at == offered.end() || selected.empty() ? static_cast<WPARAM>(-1)
                                                       : static_cast<WPARAM>(at - offered.begin()),
               0);
  std::vector<std::string> notOffered;
  for (const ApiEntry* e : api_->SortedEntries())
    if (std::find(offered.begin(), offered.end(), e->Name) == offered.end()) notOffered.push_back(e->Name);
  // Built from the catalogue, so hidden names that match no entry are dropped. For example, hiding
  // "X" and "GetWindowRect", when only the second exists, stores just "GetWindowRect".
  hiddenList_ = JoinApiList(notOffered);
}

void ApiTestWindow::ChooseEntry(int index) {
  HWND list = Control(kApiList);
  if (!list) return;
  // -1 clears the selection; RunPicked then finds no selected name.
  SendMessageW(list, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
  RunPicked();
  FitResultColumn();
}

// Running, a picked entry runs with no window, so that its reference text
// shows at once; the values follow with the next tick. Paused there is no
// next tick: it runs at once on the window of the paused capture point.
void ApiTestWindow::RunPicked() {
  if (capture_.Paused())
    RunOnTarget(reinterpret_cast<HWND>(capture_.Current().Handle), capture_.CapturePoint());
  else
    RunOnTarget(nullptr, POINT{0, 0});
}

int ApiTestWindow::SelectedIndex() const {
  HWND list = Control(kApiList);
  // -1 also when the window has no list yet.
  return list ? static_cast<int>(SendMessageW(list, CB_GETCURSEL, 0, 0)) : -1;
}

std::string ApiTestWindow::SelectedName() const {
  const int i = SelectedIndex();
  if (i < 0) return {};
  const LRESULT data = SendMessageW(Control(kApiList), CB_GETITEMDATA, static_cast<WPARAM>(i), 0);
  const auto* e = reinterpret_cast<const ApiEntry*>(data);
  // Empty when nothing is selected or the item carries no entry.
  return data == CB_ERR || !e ? std::string() : e->Name;
}

void ApiTestWindow::SetTarget(Target target) {
  SendMessageW(Control(kTargetList), CB_SETCURSEL, static_cast<WPARAM>(target), 0);
}

int ApiTestWindow::TargetIndex() const {
  HWND list = Control(kTargetList);
  // Without the list the captured window is the target.
  return list ? static_cast<int>(SendMessageW(list, CB_GETCURSEL, 0, 0)) : kCaptureWindow;
}

// ---------------------------------------------------------------------------
// What it shows

std::wstring ApiTestWindow::DeclarationText() const {
  const kit::OwnerList* decl = page_ ? page_->Controls().List(kDeclaration) : nullptr;
  // Empty until SetDeclaration has added the line's item.
  return decl && decl->Count() > 0 ? decl->Item(0).text : std::wstring();
}

std::wstring ApiTestWindow::HintText() const { return kit::WindowText(Control(kHint)); }

void ApiTestWindow::SetHintHeight(int height) {
  // Negative heights become 0; Layout then also caps the height at the room available.
  hintHeight_ = std::max(0, height);
  Layout();
}

kit::Grid* ApiTestWindow::ResultGrid() const { return page_ ? page_->Controls().GridOf(kResult) : nullptr; }

HWND ApiTestWindow::Control(const char* name) const { return page_ ? page_->Control(name) : nullptr; }

// Includes the header row. For example, a header row and one data row give
// "Argument\tValue\tDescription\r\n" followed by that row's three cells and CR LF.
std::wstring ApiTestWindow::ResultText() const {
  std::wstring text;
  const kit::Grid* g = ResultGrid();
  if (!g) return text;
  for (int r = 0; r < g->RowCount(); ++r) {
    for (int c = 0; c < g->ColCount(); ++c) {
      if (c) text += L'\t';
      text += g->Cell(c, r);
    }
    text += L"\r\n";
  }
  return text;
}

}  // namespace zorvik
