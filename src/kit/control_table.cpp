/*
 * Builds and runs the Win32 windows of a page table. Build turns each ControlDesc row into a
 * control (a grid, owner list, scroll box or spin edit with its up-down where the row asks) inside
 * the host or a panel, indexes it by name and by window, and records its anchors. Panels use their
 * own window class, whose procedure hands children's notifications up to the parent; the page sees
 * them all and passes them back through Reflect for measuring, drawing, label colours and
 * owner-list commands. Rescale and ShowLanguage redo sizes, fonts and texts from the stored design
 * rectangles, while Relayout, run on a container's WM_SIZE, keeps anchored controls at their
 * recorded distances. A subclass on each built control lets the page see keys first and moves Tab
 * focus through the host.
 */
#include "kit/control_table.h"

#include <commctrl.h>

#include <algorithm>

#include "platform/optional_functions.h"
#include "kit/fonts.h"
#include "kit/grid.h"
#include "kit/owner_list.h"
#include "kit/scroll_box.h"
#include "platform/dpi_sizes.h"
#include "platform/win_dpi.h"
#include "platform/win_text.h"

namespace zorvik::kit {

namespace {

// Control identifiers are kFirstId plus the entry's index over all builds; WM_MEASUREITEM in
// Reflect turns one back into the index.
constexpr UINT kFirstId = 1000;
constexpr UINT_PTR kKeySubclassId = 0x5A4B;  // "ZK"
// A drop-down list's window is its field plus room for this many items (see DropHeight).
constexpr int kComboVisibleItems = 10;
const wchar_t kPanelClass[] = L"ZorvikKitPanel";

// A panel (and a scroll box) passes its children's notifications to its
// parent, so that the page sees every control of its table in one place; a
// scroll box's own bar (no control: lParam 0) and the panel's size are the
// table's.
LRESULT CALLBACK PanelProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  // The table pointer is set by SetUp only after CreateWindowExW returns, so messages sent during
  // creation find none and are only forwarded or defaulted.
  auto* table = reinterpret_cast<ControlTable*>(GetWindowLongPtrW(h, GWLP_USERDATA));
  switch (msg) {
    case WM_SIZE:
    case WM_VSCROLL:
      // WM_SIZE never reaches the parent. A WM_VSCROLL the table does not take (one from a child
      // scroll bar, or before the pointer is set) is forwarded like the notifications below.
      if (table && table->ContainerMessage(h, msg, wp, lp)) return 0;
      if (msg == WM_SIZE) return 0;
      [[fallthrough]];
    case WM_COMMAND:
    case WM_NOTIFY:
    case WM_DRAWITEM:
    case WM_MEASUREITEM:
    case WM_HSCROLL:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
      // Nested panels pass the message up one level each until the host gets it. The parent's
      // result is returned, which the WM_CTLCOLOR messages need for their brush.
      if (HWND parent = GetParent(h)) return SendMessageW(parent, msg, wp, lp);
      break;
    default:
      break;
  }
  return DefWindowProcW(h, msg, wp, lp);
}

void RegisterPanelClass() {
  // The flag is set only when registration succeeds, so a failed registration is tried again on
  // the next Build.
  static bool done = false;
  if (done) return;
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = PanelProc;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  // System colour index plus one is how a class takes a system colour as its background.
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  wc.lpszClassName = kPanelClass;
  done = RegisterClassExW(&wc) != 0;
}

// These kinds take their item height from the font and the row's minItemHeight, in ItemHeight and
// WM_MEASUREITEM.
bool IsListKind(ControlKind k) {
  return k == ControlKind::ListBox || k == ControlKind::CheckList || k == ControlKind::OwnerList ||
         k == ControlKind::ComboBox || k == ControlKind::Grid;
}

// The window class and styles of a row's control (all but the grid, which
// makes its own window).
struct WindowKind {
  const wchar_t* cls = L"STATIC";
  DWORD style = 0, ex = 0;
};

// groupStart matters only for radio buttons. Each other kind starts its own group, so arrow keys
// stay within one control and only a radio group shares WS_GROUP.
WindowKind KindOf(const ControlDesc& d, bool groupStart) {
  const unsigned f = d.flags;
  const DWORD tab = (f & kNoTabStop) ? 0 : WS_TABSTOP;
  const DWORD edge = (f & kNoBorder) ? 0 : WS_EX_CLIENTEDGE;
  WindowKind k;
  k.style = WS_CHILD | ((f & kHidden) ? 0 : WS_VISIBLE) | ((f & kDisabled) ? WS_DISABLED : 0);
  switch (d.kind) {
    case ControlKind::Label:
      // SS_NOTIFY lets a label send clicks to the page.
      k.style |= SS_NOTIFY | ((f & kRightAlign) ? SS_RIGHT : SS_LEFT) | WS_GROUP;
      break;
    case ControlKind::Button:
      k = {L"BUTTON", k.style | ((f & kDefault) ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON) | tab | WS_GROUP, 0};
      break;
    case ControlKind::CheckBox:
      k = {L"BUTTON", k.style | BS_AUTOCHECKBOX | tab | WS_GROUP, 0};
      break;
    case ControlKind::RadioButton:
      // Only the first radio button of a group gets WS_GROUP and a tab stop, so Tab lands once per
      // group and the arrows move within it.
      k = {L"BUTTON", k.style | BS_AUTORADIOBUTTON | (groupStart ? WS_GROUP | tab : 0), 0};
      break;
    case ControlKind::GroupBox:
      k = {L"BUTTON", k.style | BS_GROUPBOX | WS_GROUP, 0};
      break;
    case ControlKind::Edit:
    case ControlKind::SpinEdit:
      k = {L"EDIT", k.style | tab | WS_GROUP | ES_AUTOHSCROLL | ((f & kReadOnly) ? ES_READONLY : 0) |
                        ((f & kRightAlign) || d.kind == ControlKind::SpinEdit ? ES_RIGHT : ES_LEFT),
           edge};
      // A multi-line edit drops horizontal auto-scroll so its lines wrap, and scrolls vertically
      // instead.
      if (f & kMultiLine) k.style = (k.style & ~ES_AUTOHSCROLL) | ES_MULTILINE | ES_AUTOVSCROLL | WS_VSCROLL;
      break;
    case ControlKind::TrackBar:
      k = {TRACKBAR_CLASSW, k.style | TBS_HORZ | TBS_AUTOTICKS | tab | WS_GROUP, 0};
      break;
    case ControlKind::ComboBox:
      // CBS_HASSTRINGS keeps the item texts in an owner-drawn combo box, which DrawComboItem reads
      // back with CB_GETLBTEXT.
      k = {WC_COMBOBOXW, k.style | CBS_DROPDOWNLIST | WS_VSCROLL | tab | WS_GROUP |
                             ((f & kOwnerDraw) ? CBS_OWNERDRAWFIXED | CBS_HASSTRINGS : 0),
           0};
      break;
    case ControlKind::ListBox:
      k = {L"LISTBOX", k.style | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | tab | WS_GROUP, edge};
      break;
    case ControlKind::CheckList:
    case ControlKind::OwnerList:
      k = {L"LISTBOX", k.style | OwnerList::kStyle | WS_VSCROLL | tab | WS_GROUP, edge};
      break;
    case ControlKind::TreeView:
      k = {WC_TREEVIEWW, k.style | TVS_HASLINES | TVS_HASBUTTONS | TVS_LINESATROOT | TVS_SHOWSELALWAYS |
                             TVS_DISABLEDRAGDROP | tab | WS_GROUP,
           edge};
      break;
    case ControlKind::Panel:
    case ControlKind::ScrollBox:
      // WS_EX_CONTROLPARENT lets dialog navigation (GetNextDlgTabItem in KeyProc) descend into the
      // panel's children.
      k = {kPanelClass, k.style | WS_GROUP | (d.kind == ControlKind::ScrollBox ? WS_VSCROLL : 0),
           static_cast<DWORD>(WS_EX_CONTROLPARENT | ((f & kBorder) ? WS_EX_STATICEDGE : 0))};
      break;
    case ControlKind::Grid:
      // Grids never use the returned kind: Create builds them through Grid.
      break;
  }
  return k;
}

}  // namespace

int WindowDpi(HWND window) { return DpiOf(window); }

HFONT CreatePageFont(int dpi) { return CreateProgramFont(FontFace::kPage, ScaledFontHeight(dpi)); }

// Entries are held by unique_ptr, so the Entry pointers in byName_ and byHwnd_ stay valid while
// entries_ grows.
struct ControlTable::Entry {
  ControlDesc desc;
  HWND hwnd = nullptr;
  HWND upDown = nullptr;
  HWND container = nullptr;
  std::wstring hint;
  std::unique_ptr<OwnerList> list;
  std::unique_ptr<Grid> grid;
  std::unique_ptr<ScrollBox> scroll;
  bool alert = false;  // a preview label showing an error
  // Anchors: the rectangle after creation and its distances to the
  // container's right and bottom edges.
  RECT placed{};
  int rightGap = 0, bottomGap = 0;
  int dropHeight = 0;  // drop-down list: field and list
  DesignRect design;   // at 96 dpi in its container, as PlaceControls put it
};

ControlTable::ControlTable() = default;
ControlTable::~ControlTable() = default;

int ControlTable::Scale(int designPixels) const { return ScaleToDpi(designPixels, dpi_); }

HWND ControlTable::At(size_t i) const { return entries_[i]->hwnd; }

const ControlDesc& ControlTable::DescAt(size_t i) const { return entries_[i]->desc; }

bool ControlTable::Build(HWND host, const ControlTableDesc& table, int dpi, HFONT font) {
  host_ = host;
  // A DPI of zero or less falls back to the design DPI.
  dpi_ = dpi > 0 ? dpi : kDesignDpi;
  font_ = font;
  RegisterPanelClass();
  const std::vector<Placement> places = PlaceControls(table);
  // Build may run again on the same table: new rows are appended, and the row-relative container
  // indexes are offset by `first`.
  const size_t first = entries_.size();
  for (size_t i = 0; i < table.size(); ++i) {
    entries_.push_back(std::make_unique<Entry>());
    Entry& e = *entries_.back();
    e.desc = table[i];
    e.hint = W(table[i].hint.Text());
    const int c = places[i].container;
    // A container whose window failed to be created hands its children to the host instead.
    e.container = c >= 0 && entries_[first + c]->hwnd ? entries_[first + c]->hwnd : host;
    // Radio buttons in a row of the table form one group (auto radio buttons
    // uncheck the others of their group), each group starting anew.
    const bool groupStart = i == 0 || table[i - 1].kind != ControlKind::RadioButton ||
                            table[i - 1].parent != table[i].parent || (table[i].flags & kNewGroup);
    e.design = places[i].rect;
    // Windows are placed at the row's design rectangle scaled to the DPI; e.design keeps the
    // 96-dpi one for Rescale.
    Create(e, kFirstId + static_cast<UINT>(first + i), ScaleRect(e.design, dpi_), groupStart);
    // A row whose window failed keeps its entry, so indexes and identifiers still match the table,
    // but it is not indexed by name or window.
    if (!e.hwnd) continue;
    if (!e.desc.name.empty()) byName_.emplace(e.desc.name, &e);
    byHwnd_[e.hwnd] = &e;
    // The up-down maps to its spin edit's entry, so hints and lookups by window find it too.
    if (e.upDown) byHwnd_[e.upDown] = &e;
    if (c >= 0 && e.desc.kind == ControlKind::Panel) AttachToScrollBox(*entries_[first + c]);
  }
  // Anchors are taken once every window exists, from their actual rectangles.
  for (size_t i = first; i < entries_.size(); ++i)
    if (entries_[i]->hwnd) RecordAnchors(*entries_[i]);
  for (size_t i = first; i < entries_.size(); ++i)
    if (entries_[i]->scroll) entries_[i]->scroll->ScrollTo(0);
  // The controls are built even when the table has problems; the result tells only whether
  // CheckTable found none.
  return CheckTable(table).empty();
}

void ControlTable::Create(Entry& e, UINT id, const PixelRect& r, bool groupStart) {
  const ControlDesc& d = e.desc;
  const unsigned f = d.flags;
  if (d.kind == ControlKind::Grid) {
    e.grid = std::make_unique<Grid>();
    if (!e.grid->Create(e.container, id, RECT{r.left, r.top, r.right, r.bottom}, !(f & kHidden), !(f & kNoBorder)))
      return;
    e.hwnd = e.grid->Handle();
    // Grid::Create gives no tab-stop option, so kNoTabStop is applied to its style afterwards.
    if (f & kNoTabStop) SetWindowLongW(e.hwnd, GWL_STYLE, GetWindowLongW(e.hwnd, GWL_STYLE) & ~WS_TABSTOP);
    if (f & kDisabled) EnableWindow(e.hwnd, FALSE);
    Fit(e);
    SetWindowSubclass(e.hwnd, KeyProc, kKeySubclassId, reinterpret_cast<DWORD_PTR>(this));
  } else {
    const WindowKind k = KindOf(d, groupStart);
    // A spin edit starts without text; its up-down (UDS_SETBUDDYINT) writes the number into it.
    const std::wstring caption = d.kind == ControlKind::SpinEdit ? std::wstring() : W(d.caption.Text());
    e.dropHeight = DropHeight(e, r.Height());
    // A combo box's window is made dropHeight high, which includes its list; the field keeps the
    // row's height.
    e.hwnd = CreateWindowExW(k.ex, k.cls, caption.c_str(), k.style, r.left, r.top, r.Width(), e.dropHeight,
                             e.container, reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)),
                             GetModuleHandleW(nullptr), nullptr);
    if (!e.hwnd) return;
    SetWindowSubclass(e.hwnd, KeyProc, kKeySubclassId, reinterpret_cast<DWORD_PTR>(this));
    SetUp(e);
    Fit(e);
  }
}

// The window height of a control placed `height` high: a drop-down list's
// is that of its field and its list.
int ControlTable::DropHeight(const Entry& e, int height) const {
  // Field height plus kComboVisibleItems items, each as high as HeightForFont gives for the scaled
  // font and the scaled minItemHeight.
  if (e.desc.kind != ControlKind::ComboBox) return height;
  return height + kComboVisibleItems *
                      HeightForFont(ScaledFontHeight(dpi_), Scale(e.desc.minItemHeight), ItemHeightFactor);
}

// What a control needs beside its window: the up-down of a spin edit, a
// track bar's range, the owner-drawn list, the panel's table.
void ControlTable::SetUp(Entry& e) {
  const ControlDesc& d = e.desc;
  switch (d.kind) {
    case ControlKind::SpinEdit:
      // The up-down is created with zero size; UDM_SETBUDDY with UDS_ALIGNRIGHT then sizes it and
      // sets it inside the edit's right edge.
      e.upDown = CreateWindowExW(0, UPDOWN_CLASSW, L"",
                                 WS_CHILD | ((d.flags & kHidden) ? 0 : WS_VISIBLE) | UDS_SETBUDDYINT |
                                     UDS_ALIGNRIGHT | UDS_ARROWKEYS | UDS_NOTHOUSANDS,
                                 0, 0, 0, 0, e.container, nullptr, GetModuleHandleW(nullptr), nullptr);
      if (!e.upDown) break;
      SendMessageW(e.upDown, UDM_SETBUDDY, reinterpret_cast<WPARAM>(e.hwnd), 0);
      SendMessageW(e.upDown, UDM_SETRANGE32, static_cast<WPARAM>(d.minimum), static_cast<LPARAM>(d.maximum));
      // Starts at 0 held within the range: a range of 5..20 starts at 5, and one of -10..10 at 0.
      SendMessageW(e.upDown, UDM_SETPOS32, 0, std::clamp(0, d.minimum, d.maximum));
      if (d.flags & kDisabled) EnableWindow(e.upDown, FALSE);
      break;
    case ControlKind::TrackBar:
      // The minimum is set without redrawing; setting the maximum redraws once.
      SendMessageW(e.hwnd, TBM_SETRANGEMIN, FALSE, d.minimum);
      SendMessageW(e.hwnd, TBM_SETRANGEMAX, TRUE, d.maximum);
      SendMessageW(e.hwnd, TBM_SETTICFREQ, 1, 0);
      break;
    case ControlKind::CheckList:
    case ControlKind::OwnerList:
      e.list = std::make_unique<OwnerList>();
      e.list->Attach(e.hwnd, d.kind == ControlKind::CheckList);
      break;
    case ControlKind::ScrollBox:
      // A scroll box also gets the panel's table pointer (through the fallthrough), so PanelProc
      // passes its WM_SIZE and its own bar's WM_VSCROLL to ContainerMessage.
      e.scroll = std::make_unique<ScrollBox>(e.hwnd, dpi_);
      [[fallthrough]];
    case ControlKind::Panel:
      SetWindowLongPtrW(e.hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
      break;
    default:
      break;
  }
}

// The first panel inside a scroll box is what it scrolls.
void ControlTable::AttachToScrollBox(Entry& box) {
  // Only the first panel is used; a box that already has content keeps it.
  if (!box.scroll || box.scroll->Content()) return;
  for (auto& p : entries_)
    if (p->hwnd && p->container == box.hwnd && p->desc.kind == ControlKind::Panel) {
      box.scroll->SetContent(p->hwnd);
      return;
    }
}

// The table's font, and every height that follows from it.
void ControlTable::Fit(Entry& e) {
  const ControlDesc& d = e.desc;
  // FALSE: no redraw while the font is set; the sizes below follow from it.
  SendMessageW(e.hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
  switch (d.kind) {
    case ControlKind::Label:
      FitLabel(e.hwnd);
      break;
    case ControlKind::Button:
      FitButton(e.hwnd);
      break;
    case ControlKind::ComboBox:
      FitDropDownList(e.hwnd, Scale(d.minItemHeight));
      // For an owner-drawn combo box, item index -1 sets the height of the selection field to the
      // same item height.
      if (d.flags & kOwnerDraw)
        SendMessageW(e.hwnd, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1),
                     HeightForFont(ScaledFontHeight(dpi_), Scale(d.minItemHeight), ItemHeightFactor));
      break;
    case ControlKind::ListBox:
      FitListBox(e.hwnd, Scale(d.minItemHeight));
      break;
    case ControlKind::CheckList:
    case ControlKind::OwnerList:
      if (e.list) e.list->FitToFont(Scale(d.minItemHeight));
      break;
    case ControlKind::Grid:
      // Grid columns default to 64 design pixels at the table's DPI.
      e.grid->SetDefaultColWidth(Scale(64));
      e.grid->SetMinimumRowHeight(Scale(d.minItemHeight));
      break;
    default:
      break;
  }
}

void ControlTable::Rescale(int dpi, HFONT font) {
  dpi = dpi > 0 ? dpi : kDesignDpi;
  // A scroll box keeps its place in the content, which grows with the DPI.
  std::vector<std::pair<ScrollBox*, int>> scrolled;
  for (auto& p : entries_)
    if (p->scroll) scrolled.emplace_back(p->scroll.get(), p->scroll->Rescaled(dpi));
  dpi_ = dpi;
  font_ = font;
  // In table order, so that a panel has its new size before its controls
  // take theirs; the anchors are taken afresh once all are placed.
  for (auto& p : entries_) {
    Entry& e = *p;
    if (!e.hwnd) continue;
    // Places each window from its design rectangle, not from its anchored rectangle; Relayout
    // moves anchored controls afterwards from the new anchors.
    const PixelRect r = ScaleRect(e.design, dpi_);
    e.dropHeight = DropHeight(e, r.Height());
    SetWindowPos(e.hwnd, nullptr, r.left, r.top, r.Width(), e.dropHeight, SWP_NOZORDER | SWP_NOACTIVATE);
    Fit(e);
    // Setting the buddy again moves the up-down onto the edit's new right edge.
    if (e.upDown) SendMessageW(e.upDown, UDM_SETBUDDY, reinterpret_cast<WPARAM>(e.hwnd), 0);
  }
  for (auto& p : entries_)
    if (p->hwnd) RecordAnchors(*p);
  for (auto& [box, pos] : scrolled) {
    box->SetDpi(dpi_);
    box->ScrollTo(pos);
  }
}

// Rewrites captions and hints in the current language and recomputes each design rectangle.
// Windows are not moved here: the new rectangles take effect when Rescale next places the windows
// from e.design; the result tells whether any changed.
bool ControlTable::ShowLanguage() {
  std::vector<ControlDesc> rows;
  rows.reserve(entries_.size());
  // PlaceControls needs the whole table so that group-box offsets are resolved in the new
  // language.
  for (const auto& p : entries_) rows.push_back(p->desc);
  // Placed as one table, as Build placed it: a group's offset is its own
  // rectangle in the language.
  const std::vector<Placement> places = PlaceControls(rows);
  bool moved = false;
  for (size_t i = 0; i < entries_.size(); ++i) {
    Entry& e = *entries_[i];
    if (!e.hwnd) continue;
    const ControlDesc& d = e.desc;
    // Only what differs between the languages: a text that is no language
    // ("%d", "X") may have been changed by the page since.
    if (!d.hint.SameInEveryLanguage()) e.hint = W(d.hint.Text());
    // A spin edit's text is its number and is left alone.
    if (!d.caption.SameInEveryLanguage() && d.kind != ControlKind::SpinEdit)
      SetWindowTextW(e.hwnd, W(d.caption.Text()).c_str());
    const DesignRect& r = places[i].rect;
    if (r.left != e.design.left || r.top != e.design.top || r.width != e.design.width || r.height != e.design.height) {
      e.design = r;
      moved = true;
    }
  }
  return moved;
}

void ControlTable::RecordAnchors(Entry& e) {
  // Screen coordinates are mapped into the container's client area; the RECT is treated as its two
  // corner points.
  GetWindowRect(e.hwnd, &e.placed);  // of a drop-down list: its field
  MapWindowPoints(nullptr, e.container, reinterpret_cast<POINT*>(&e.placed), 2);
  RECT client{};
  GetClientRect(e.container, &client);
  // The gaps stay fixed; Relayout measures from them whenever the container changes size.
  e.rightGap = client.right - e.placed.right;
  e.bottomGap = client.bottom - e.placed.bottom;
}

// Only controls directly in `container` with an anchor flag move. E.g. placed from 10 to 110 with
// client right 300 gives rightGap 190. When the client widens to 400, kStretchRight makes the
// right edge max(10, 210) = 210, and kMoveRight puts the left edge at 400 − 190 − 100 = 110. The
// max keeps the width from going below zero when the container shrinks.
void ControlTable::Relayout(HWND container) {
  RECT client{};
  if (!GetClientRect(container, &client)) return;
  constexpr unsigned kAnchors = kStretchRight | kStretchBottom | kMoveRight | kMoveBottom;
  for (auto& p : entries_) {
    Entry& e = *p;
    if (!e.hwnd || e.container != container || !(e.desc.flags & kAnchors)) continue;
    const unsigned f = e.desc.flags;
    RECT r = e.placed;
    const int w = r.right - r.left, h = r.bottom - r.top;
    if (f & kMoveRight) r.left = client.right - e.rightGap - w;
    r.right = (f & kStretchRight) ? std::max<LONG>(r.left, client.right - e.rightGap) : r.left + w;
    if (f & kMoveBottom) r.top = client.bottom - e.bottomGap - h;
    r.bottom = (f & kStretchBottom) ? std::max<LONG>(r.top, client.bottom - e.bottomGap) : r.top + h;
    // A drop-down list's window height is that of its field and its list.
    const int height = e.desc.kind == ControlKind::ComboBox ? e.dropHeight : r.bottom - r.top;
    SetWindowPos(e.hwnd, nullptr, r.left, r.top, r.right - r.left, height, SWP_NOZORDER | SWP_NOACTIVATE);
    if (e.upDown) SendMessageW(e.upDown, UDM_SETBUDDY, reinterpret_cast<WPARAM>(e.hwnd), 0);  // realign
  }
}

bool ControlTable::ContainerMessage(HWND container, UINT msg, WPARAM wp, LPARAM lp) {
  ScrollBox* box = nullptr;
  if (const Entry* e = EntryOf(container)) box = e->scroll.get();
  if (msg == WM_SIZE) {
    Relayout(container);
    // Scrolling to the current position again holds it within the range the new size allows.
    if (box) box->ScrollTo(box->Pos());  // held within the new range
    return true;
  }
  // lParam 0 means the scroll box's own bar, not a child scroll bar; anything else is left to
  // PanelProc to forward.
  if (msg == WM_VSCROLL && lp == 0 && box) {
    box->ScrollBar(LOWORD(wp));
    return true;
  }
  return false;
}

ControlTable::Entry* ControlTable::EntryOf(std::string_view name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second;
}

ControlTable::Entry* ControlTable::EntryOf(HWND control) const {
  auto it = byHwnd_.find(control);
  return it == byHwnd_.end() ? nullptr : it->second;
}

HWND ControlTable::Find(std::string_view name) const {
  const Entry* e = EntryOf(name);
  return e ? e->hwnd : nullptr;
}

const ControlDesc* ControlTable::Desc(std::string_view name) const {
  const Entry* e = EntryOf(name);
  return e ? &e->desc : nullptr;
}

const ControlDesc* ControlTable::DescOf(HWND control) const {
  const Entry* e = EntryOf(control);
  return e ? &e->desc : nullptr;
}

OwnerList* ControlTable::List(std::string_view name) const {
  const Entry* e = EntryOf(name);
  return e ? e->list.get() : nullptr;
}

Grid* ControlTable::GridOf(std::string_view name) const {
  const Entry* e = EntryOf(name);
  return e ? e->grid.get() : nullptr;
}

ScrollBox* ControlTable::ScrollBoxOf(std::string_view name) const {
  const Entry* e = EntryOf(name);
  return e ? e->scroll.get() : nullptr;
}

bool ControlTable::Wheel(HWND control, int delta, WPARAM keys, POINT at) {
  const Entry* e = EntryOf(control);
  // Only the control's own window counts, so an up-down (mapped to the same entry) is refused.
  if (!e || e->hwnd != control) return false;
  if (e->scroll) {
    e->scroll->Wheel(delta, keys);
    return true;
  }
  switch (e->desc.kind) {
    case ControlKind::ListBox:
    case ControlKind::CheckList:
    case ControlKind::OwnerList:
    case ControlKind::Grid:
    case ControlKind::TreeView:
      break;
    case ControlKind::Edit:
      if (e->desc.flags & kMultiLine) break;
      // A single-line edit, like the other kinds here, returns false so the caller can route the
      // wheel elsewhere.
      return false;
    default:
      return false;
  }
  // The key state goes in the low word and the signed delta in the high word, as WM_MOUSEWHEEL
  // carries them.
  SendMessageW(control, WM_MOUSEWHEEL, MAKEWPARAM(LOWORD(keys), static_cast<WORD>(static_cast<short>(delta))),
               MAKELPARAM(at.x, at.y));
  return true;
}

void ControlTable::Reveal(HWND control) {
  // Every scroll box is asked, since the control may sit in any of them.
  for (const auto& p : entries_)
    if (p->scroll) p->scroll->Reveal(control);
}

void ControlTable::SetAlert(HWND label, bool alert) {
  // Repaints only on a change; the repaint asks WM_CTLCOLORSTATIC again, where LabelColor picks
  // the alert colour.
  if (Entry* e = EntryOf(label); e && e->alert != alert) {
    e->alert = alert;
    InvalidateRect(label, nullptr, TRUE);
  }
}

HWND ControlTable::UpDownOf(std::string_view name) const {
  const Entry* e = EntryOf(name);
  return e ? e->upDown : nullptr;
}

int ControlTable::SpinValue(std::string_view name) const {
  const Entry* e = EntryOf(name);
  // Unknown names and rows without an up-down read as 0, the same as a real value of 0.
  if (!e || !e->upDown) return 0;
  return static_cast<int>(SendMessageW(e->upDown, UDM_GETPOS32, 0, 0));
}

void ControlTable::SetSpinValue(std::string_view name, int value) {
  if (const Entry* e = EntryOf(name); e && e->upDown) SendMessageW(e->upDown, UDM_SETPOS32, 0, value);
}

void ControlTable::SetSpinRange(std::string_view name, int minimum, int maximum) {
  if (const Entry* e = EntryOf(name); e && e->upDown)
    SendMessageW(e->upDown, UDM_SETRANGE32, static_cast<WPARAM>(minimum), static_cast<LPARAM>(maximum));
}

std::wstring ControlTable::HintOf(HWND control) const {
  const Entry* e = EntryOf(control);
  return e ? e->hint : std::wstring();
}

void ControlTable::SetHint(HWND control, std::wstring hint) {
  if (Entry* e = EntryOf(control)) e->hint = std::move(hint);
}

int ControlTable::ItemHeight(std::string_view name) const {
  const Entry* e = EntryOf(name);
  if (!e || !IsListKind(e->desc.kind)) return 0;
  // Uses the font the control has now, and 0 for unknown names or kinds that are not lists.
  return HeightForFont(ControlFontHeight(e->hwnd), Scale(e->desc.minItemHeight), ItemHeightFactor);
}

// The page passes its messages through here; true means the message is handled and *result holds
// the answer.
bool ControlTable::Reflect(UINT msg, WPARAM wp, LPARAM lp, LRESULT* result) {
  switch (msg) {
    case WM_MEASUREITEM: {
      // Sent while the list is being created: find the row by its identifier.
      auto* m = reinterpret_cast<MEASUREITEMSTRUCT*>(lp);
      // WM_MEASUREITEM can come while CreateWindowExW is still running, before byHwnd_ knows the
      // window, so the row is found from the identifier: CtlID − kFirstId is its index.
      if (m->CtlID < kFirstId || m->CtlID - kFirstId >= entries_.size()) return false;
      const Entry& e = *entries_[m->CtlID - kFirstId];
      if (!IsListKind(e.desc.kind)) return false;
      m->itemHeight = static_cast<UINT>(
          HeightForFont(ScaledFontHeight(dpi_), Scale(e.desc.minItemHeight), ItemHeightFactor));
      *result = TRUE;
      return true;
    }
    case WM_DRAWITEM: {
      const auto* d = reinterpret_cast<const DRAWITEMSTRUCT*>(lp);
      Entry* e = EntryOf(d->hwndItem);
      if (!e) return false;
      // Owner lists draw and measure their own items.
      if (e->list) return e->list->Reflect(msg, wp, lp, result);
      if (d->CtlType != ODT_COMBOBOX) return false;
      *result = TRUE;
      // The page's own drawer goes first; when it declines, the default item is drawn. The result
      // is TRUE either way.
      return (onDrawComboItem && onDrawComboItem(*d)) || DrawComboItem(*d);
    }
    case WM_CTLCOLORSTATIC:
      return LabelColor(reinterpret_cast<HWND>(lp), reinterpret_cast<HDC>(wp), result);
    case WM_COMMAND: {
      Entry* e = EntryOf(reinterpret_cast<HWND>(lp));
      // Commands reach only controls backed by an OwnerList; the rest are left to the page.
      return e && e->list && e->list->Reflect(msg, wp, lp, result);
    }
    default:
      return false;
  }
}

// The default item of an owner-drawn combo box: its text, 2 pixels from the
// left, highlighted when selected.
bool ControlTable::DrawComboItem(const DRAWITEMSTRUCT& d) {
  const bool selected = (d.itemState & ODS_SELECTED) != 0;
  SetBkColor(d.hDC, GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
  SetTextColor(d.hDC, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
  // ETO_OPAQUE with no text fills the whole item with the background colour just set.
  ExtTextOutW(d.hDC, 0, 0, ETO_OPAQUE, &d.rcItem, nullptr, 0, nullptr);
  // itemID is -1 when there is no item to show, so only the background and the focus rectangle are
  // drawn.
  if (d.itemID != static_cast<UINT>(-1)) {
    const LRESULT n = SendMessageW(d.hwndItem, CB_GETLBTEXTLEN, d.itemID, 0);
    std::wstring text(n > 0 ? static_cast<size_t>(n) : 0, L'\0');
    if (n > 0) SendMessageW(d.hwndItem, CB_GETLBTEXT, d.itemID, reinterpret_cast<LPARAM>(text.data()));
    RECT r = d.rcItem;
    r.left += 2;
    DrawTextW(d.hDC, text.c_str(), static_cast<int>(text.size()), &r,
              DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
  }
  if (d.itemState & ODS_FOCUS) DrawFocusRect(d.hDC, &d.rcItem);
  return true;
}

// The colours of a label (LabelColors); false leaves the page's own.
bool ControlTable::LabelColor(HWND label, HDC dc, LRESULT* brush) const {
  const Entry* e = EntryOf(label);
  if (!e || e->desc.kind != ControlKind::Label) return false;
  int back = COLOR_BTNFACE;
  switch (e->desc.colors) {
    case LabelColors::kPlain:
      return false;
    case LabelColors::kBand:
      SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
      back = COLOR_BTNSHADOW;
      break;
    case LabelColors::kField: {
      const bool on = IsWindowEnabled(label) != FALSE;
      SetTextColor(dc, GetSysColor(on ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
      back = on ? COLOR_WINDOW : COLOR_BTNFACE;
      break;
    }
    case LabelColors::kPreview: {
      const COLORREF text = GetSysColor(COLOR_BTNTEXT);
      // A channel sum below 384 (an average below 128) means dark text on a light scheme. Black
      // text (sum 0) then gets dark blue RGB(0, 0, 160); white text (sum 765) gets light blue.
      const bool darkText = GetRValue(text) + GetGValue(text) + GetBValue(text) < 384;
      SetTextColor(dc, e->alert ? (darkText ? RGB(192, 0, 0) : RGB(255, 128, 128))
                                : (darkText ? RGB(0, 0, 160) : RGB(160, 192, 255)));
      break;
    }
  }
  SetBkColor(dc, GetSysColor(back));
  *brush = reinterpret_cast<LRESULT>(GetSysColorBrush(back));
  return true;
}

LRESULT CALLBACK ControlTable::KeyProc(HWND h, UINT msg, WPARAM wp, LPARAM lp, UINT_PTR id, DWORD_PTR ref) {
  auto* self = reinterpret_cast<ControlTable*>(ref);
  switch (msg) {
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
    case WM_CHAR:
      // The page sees each key first and can swallow it.
      if (self->onKey && self->onKey(h, msg, wp, lp)) return 0;
      if (msg == WM_KEYDOWN)  // the cursor keys scroll a focused scroll box
        if (const Entry* e = self->EntryOf(h); e && e->scroll && e->scroll->Key(wp)) return 0;
      if (wp == VK_TAB && (msg == WM_KEYDOWN || msg == WM_CHAR)) {
        // The control's own procedure is asked whether it wants Tab; a multi-line edit that does
        // keeps the key.
        const LRESULT code = DefSubclassProc(h, WM_GETDLGCODE, wp, 0);
        if (!(code & (DLGC_WANTTAB | DLGC_WANTALLKEYS))) {
          if (msg == WM_KEYDOWN) {
            const bool back = GetKeyState(VK_SHIFT) < 0;
            // Shift+Tab steps backwards. The next item is found within the host, so panels marked
            // WS_EX_CONTROLPARENT are entered, and a control inside a scroll box is scrolled into
            // view.
            if (HWND next = GetNextDlgTabItem(self->host_, h, back)) {
              SetFocus(next);
              self->Reveal(next);
            }
          }
          // Both the key-down and the WM_CHAR of Tab are swallowed, so the control never receives
          // a tab character.
          return 0;
        }
      }
      break;
    case WM_NCDESTROY:
      // The subclass is removed when the window is destroyed.
      RemoveWindowSubclass(h, KeyProc, id);
      break;
    default:
      break;
  }
  return DefSubclassProc(h, msg, wp, lp);
}

}  // namespace zorvik::kit
