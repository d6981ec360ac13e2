/*
 * Runs the settings page. OnCreate builds the category tree from SettingNodes, wires each control
 * to its handler, binds the options check list to toggle commands and registers a tick listener
 * that calls Sync while the page is visible. Selecting a tree node goes through ShowNode, which
 * rebinds or refills that panel's check list and brings the node's panel to the front. User edits
 * act outward at once: the zoom bar runs a zoom command, spin edits write into LiveSettings, and
 * API list checks set the hidden entry names. Sync works the other way, pulling live state into
 * the controls with syncing_ set so the change handlers it triggers do not write back.
 */
#include "custom/settings_page.h"

#include <commctrl.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cwchar>

#include "commands/command_text.h"
#include "inspection/display_info.h"
#include "kit/control_table.h"
#include "kit/owner_list.h"
#include "kit/subclass.h"
#include "platform/language.h"
#include "platform/message_dialog.h"
#include "platform/screen_size.h"
#include "platform/win_text.h"
#include "custom/settings_page_design.h"

namespace zorvik {

namespace {

// Control names from SettingPageDesign's table; each must match a name there for the lookups below
// to reach the control.
const char kTree[] = "TreeView_Category";
const char kTrackBar[] = "TrackBar_Zoom";
const char kInfoList[] = "CheckListBox_Info";
const char kOptList[] = "CheckListBox_Opt";
const char kApiList[] = "CheckListBox_APITest";
const char kInfoPanel[] = "Panel_Setting_Info";
const char kApiPanel[] = "Panel_Setting_APITest";
const char kLengthPanel[] = "Panel_Length";
// Matches the category of the cursor position node in SettingNodes; ShowNode shows the length
// origin panel only for that node.
const char kPosCategory[] = "カーソル位置情報";
const char kLengthX[] = "SpinEdit_Pos_LengthOriginX";
const char kLengthY[] = "SpinEdit_Pos_LengthOriginY";
const char kFixedX[] = "SpinEdit_Capture_FixedX";
const char kFixedY[] = "SpinEdit_Capture_FixedY";
// The length origin may lie anywhere the cursor can be, and a little beyond.
constexpr int kLengthRange = 100000;

// The question Reset asks before restoring the design state, in both languages.
const UiText kResetQuestion{"一覧設定の設定値をリセットします\rよろしいですか",
                               "This resets the values of the settings page.\rAre you sure?"};
// The language choice's radio buttons, one per language in Language order.
const char* const kLanguageRadios[kLanguageCount] = {"RadioButton_Language_Japanese", "RadioButton_Language_English"};
// The title of Reset's question box.
const wchar_t kTitle[] = L"Zorvik";

// The whole text of an edit as a number; false for anything else (typed
// letters, an empty field, a number out of int range).
bool ReadNumber(HWND edit, int& value) {
  // GetWindowTextW copies at most 31 characters into this buffer, so a result of 31 may be cut
  // off; it is refused along with an empty field.
  wchar_t text[32] = L"";
  const int n = GetWindowTextW(edit, text, 32);
  if (n <= 0 || n >= 31) return false;
  wchar_t* end = nullptr;
  // errno is cleared first because wcstol sets it only on overflow; a stale value would reject a
  // valid number.
  errno = 0;
  const long v = std::wcstol(text, &end, 10);
  // end == text means no digit was read, e.g. for "abc" or "-".
  if (end == text || errno != 0) return false;
  while (*end == L' ') ++end;
  // Only trailing spaces may follow the digits: "12 " gives 12, while "12a" is refused.
  if (*end != L'\0' || v < INT32_MIN || v > INT32_MAX) return false;
  value = static_cast<int>(v);
  return true;
}

// Sets row i's text to commands[i]'s caption without the accelerator marker; rows or commands
// beyond the shorter count are left alone. Both callers run it right after BindList with the same
// command list.
void PlainRows(kit::OwnerList& list, const std::vector<kit::Action*>& commands) {
  for (size_t i = 0; i < commands.size() && static_cast<int>(i) < list.Count(); ++i) {
    kit::ListItem item = list.Item(static_cast<int>(i));
    item.text = W(CaptionWithoutAccelerator(commands[i]->caption));
    list.Set(static_cast<int>(i), item);
  }
}

// A node's text in the tree, in the current language.
std::wstring NodeText(const SettingNode& n) { return W(n.caption.Text()); }

// The length origin as stored in the capture state's current values; SpinChanged changes one
// coordinate of it and SyncSpinEdits shows it.
POINT LengthOrigin(const CaptureState& capture) {
  return POINT{capture.Current().LengthOriginX, capture.Current().LengthOriginY};
}

}  // namespace

// Only stores references; the controls exist after OnCreate, which Sync checks through Created().
SettingsPage::SettingsPage(kit::ToolHost& app, const CaptureState& capture, LiveSettings& live,
                             ApiEntryChoice& apiEntries, const SettingsDesignState& design)
    : Page("TForm_Setting", {"一覧設定", "Settings"}, SettingPageDesign(), kSettingPageWidth, kSettingPageHeight, &app.Actions()),
      app_(app),
      capture_(capture),
      live_(live),
      apiEntries_(apiEntries),
      design_(design) {}

// The tick listener's lambda captures this, so it is removed here; the check skips removal when
// OnCreate never registered one.
SettingsPage::~SettingsPage() {
  if (tickListener_) app_.RemoveTickListener(tickListener_);
}

void SettingsPage::OnCreate() {
  // The tree is built before the SelectNode call at the end, which walks its items.
  BuildTree();
  ShowCommandCaptions();
  const size_t zooms = ZoomActions(app_.Actions()).size();
  if (HWND bar = Control(kTrackBar)) {
    SendMessageW(bar, TBM_SETRANGEMIN, FALSE, 0);
    // The bar's positions are indexes into ZoomActions: with 10 zoom commands the range is 0 to 9,
    // and with none it is 0 to 0.
    SendMessageW(bar, TBM_SETRANGEMAX, TRUE, zooms > 0 ? static_cast<LPARAM>(zooms - 1) : 0);
    SendMessageW(bar, TBM_SETTICFREQ, 1, 0);
    // The wheel over the bar zooms the main window; the bar follows.
    kit::SubclassControl(bar, [this](HWND, UINT msg, WPARAM wp, LPARAM lp) -> std::optional<LRESULT> {
      // Only the wheel is taken; every other message goes on to the bar. Returning 0 keeps the bar
      // from moving itself, since Sync moves it to the new zoom.
      if (msg != WM_MOUSEWHEEL) return std::nullopt;
      WheelToMainWindow(wp, lp);
      return 0;
    });
  }
  // The length origin spins get a fixed range; the fixed-point spins take the virtual screen's
  // bounds in FixSpinRanges.
  for (const char* name : {kLengthX, kLengthY}) Controls().SetSpinRange(name, -kLengthRange, kLengthRange);
  FixSpinRanges();
  OnChange(kTree, [this] {
    // The selected (caret) item's lParam is the node index that BuildTree stored, so it leads
    // straight to ShowNode.
    HWND tree = Control(kTree);
    TVITEMW item{};
    item.mask = TVIF_PARAM;
    item.hItem = reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_GETNEXTITEM, TVGN_CARET, 0));
    if (item.hItem && SendMessageW(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item)))
      ShowNode(static_cast<int>(item.lParam));
  });
  OnChange(kTrackBar, [this] { ZoomMoved(); });
  // Each spin edit's handler carries its own name, which SpinChanged uses to pick the coordinate.
  for (const char* name : {kLengthX, kLengthY, kFixedX, kFixedY})
    OnChange(name, [this, name] { SpinChanged(name); });
  OnClick("Button_Close", [this] { CloseHost(); });
  OnClick("Button_Reset", [this] { Reset(); });
  // The language acts at once, as every choice of the page does.
  for (int l = 0; l < kLanguageCount; ++l)
    OnClick(kLanguageRadios[l], [l] { SetCurrentLanguage(static_cast<Language>(l)); });
  // The options list's category is fixed, so it is bound once here; the information list is
  // rebound in ShowNode for each node's category.
  if (kit::OwnerList* opt = Controls().List(kOptList)) {
    const std::vector<kit::Action*> commands = ToggleActions(app_.Actions(), "オプション");
    Bindings().BindList(*opt, commands, [this](kit::Action&) { AfterListCheck(); });
    PlainRows(*opt, commands);
  }
  // API rows are not commands: each check rewrites the hidden entry names.
  if (kit::OwnerList* api = Controls().List(kApiList)) api->onCheck = [this](int) { ApiListChecked(); };
  // Runs last, after every handler is in place, so the start node's panel is filled and shown.
  SelectNode(kSettingStartNode);
  // Each tick keeps the page in step with the main window, but only while the page is on screen.
  tickListener_ = app_.AddTickListener([this] {
    if (IsWindowVisible(Handle())) Sync();
  });
}

// Bound controls without a caption of their own show their command's,
// without the accelerator marker.
void SettingsPage::ShowCommandCaptions() {
  // Only controls that are bound to a command and have an empty caption in the table are touched,
  // so captions given in the table stay; OnLanguageChanged runs this again for the new language.
  for (size_t i = 0; i < Controls().Count(); ++i)
    if (const kit::Action* a = Bindings().ActionOf(Controls().At(i)); a && Controls().DescAt(i).caption.empty())
      SetWindowTextW(Controls().At(i),
                     W(CaptionWithoutAccelerator(a->caption, AcceleratorMark::kRemovedForControls)).c_str());
}

void SettingsPage::OnLanguageChanged() {
  ShowCommandCaptions();
  // Tree items are renamed in place through treeItems_, so the selection and expansion stay.
  HWND tree = Control(kTree);
  const std::vector<SettingNode>& nodes = SettingNodes();
  for (size_t i = 0; i < treeItems_.size() && i < nodes.size(); ++i) {
    std::wstring text = NodeText(nodes[i]);
    TVITEMW item{};
    item.mask = TVIF_TEXT;
    item.hItem = treeItems_[i];
    item.pszText = text.data();
    SendMessageW(tree, TVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&item));
  }
  // The check lists of the node in front: their rows are the commands'.
  for (const char* name : {kInfoList, kOptList})
    if (kit::OwnerList* list = Controls().List(name)) InvalidateRect(list->Handle(), nullptr, TRUE);
  // Sync also refreshes the zoom label, whose text is a command caption, and the language radio
  // buttons.
  Sync();
}

void SettingsPage::BuildTree() {
  HWND tree = Control(kTree);
  const std::vector<SettingNode>& nodes = SettingNodes();
  std::vector<HTREEITEM>& items = treeItems_;
  // A child looks up its parent's handle in items, which is why SettingNodes must list parents
  // first.
  items.assign(nodes.size(), nullptr);
  for (size_t i = 0; i < nodes.size(); ++i) {
    const std::wstring text = NodeText(nodes[i]);
    TVINSERTSTRUCTW ins{};
    ins.hParent = nodes[i].parent >= 0 ? items[static_cast<size_t>(nodes[i].parent)] : TVI_ROOT;
    ins.hInsertAfter = TVI_LAST;
    ins.item.mask = TVIF_TEXT | TVIF_PARAM;
    ins.item.pszText = const_cast<wchar_t*>(text.c_str());
    // The node index rides in lParam; the tree's change handler and SelectNode read it back.
    ins.item.lParam = static_cast<LPARAM>(i);
    items[i] = reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&ins)));
  }
  // Every item is expanded, which also lets SelectNode's walk over visible items reach the
  // children.
  for (HTREEITEM item : items)
    if (item) SendMessageW(tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(item));
}

bool SettingsPage::SelectNode(std::string_view caption) {
  const std::vector<SettingNode>& nodes = SettingNodes();
  HWND tree = Control(kTree);
  // Walk the tree in display order; the item's parameter is its node.
  for (auto item = reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_GETNEXTITEM, TVGN_ROOT, 0)); item;
       item = reinterpret_cast<HTREEITEM>(
           SendMessageW(tree, TVM_GETNEXTITEM, TVGN_NEXTVISIBLE, reinterpret_cast<LPARAM>(item)))) {
    TVITEMW it{};
    it.mask = TVIF_PARAM;
    it.hItem = item;
    if (!SendMessageW(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&it))) continue;
    const auto node = static_cast<size_t>(it.lParam);
    // AnyColumnIs lets either language match, so both "Options" and "オプション" reach the options
    // node.
    if (node >= nodes.size() || !nodes[node].caption.AnyColumnIs(caption)) continue;
    SendMessageW(tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(item));
    if (node_ != static_cast<int>(node)) ShowNode(static_cast<int>(node));  // while building, no notification
    return true;
  }
  return false;
}

// The key is the caption's first column, the Japanese text; the result is "" before any node has
// been shown.
std::string SettingsPage::SelectedNode() const {
  const std::vector<SettingNode>& nodes = SettingNodes();
  return node_ >= 0 && static_cast<size_t>(node_) < nodes.size()
             ? nodes[static_cast<size_t>(node_)].caption.Key()
             : "";
}

// Tests the panel's own WS_VISIBLE style rather than IsWindowVisible, so the answer holds while
// the page itself is hidden; nodes that share a panel give the same name.
std::string SettingsPage::VisiblePanel() const {
  for (const SettingNode& n : SettingNodes())
    if (HWND panel = Control(n.panel); panel && (GetWindowLongW(panel, GWL_STYLE) & WS_VISIBLE)) return n.panel;
  return {};
}

void SettingsPage::ShowNode(int node) {
  const std::vector<SettingNode>& nodes = SettingNodes();
  // An index out of range leaves the node and the panels as they were.
  if (node < 0 || static_cast<size_t>(node) >= nodes.size()) return;
  node_ = node;
  const SettingNode& n = nodes[static_cast<size_t>(node)];
  const std::string panel = n.panel;
  // The three information nodes share one panel and differ only in category, so the list is
  // rebound to that category's toggle commands each time.
  if (panel == kInfoPanel) {
    if (kit::OwnerList* list = Controls().List(kInfoList)) {
      const std::vector<kit::Action*> commands = ToggleActions(app_.Actions(), n.category);
      Bindings().BindList(*list, commands, [this](kit::Action&) { AfterListCheck(); });
      PlainRows(*list, commands);
    }
    // The length origin group belongs to the cursor position node alone.
    ShowWindow(Control(kLengthPanel), std::string(n.category) == kPosCategory ? SW_SHOWNA : SW_HIDE);
  } else if (panel == kApiPanel) {
    FillApiList();
  }
  // Other nodes' panels are hidden before this one is shown, so only one occupies the shared
  // rectangle; SW_SHOWNA shows it without activating it.
  for (const SettingNode& other : nodes)
    if (other.panel != panel) ShowWindow(Control(other.panel), SW_HIDE);
  ShowWindow(Control(panel), SW_SHOWNA);
  Sync();
}

void SettingsPage::FillApiList() {
  kit::OwnerList* list = Controls().List(kApiList);
  if (!list) return;
  ApiEntryChoice& entries = apiEntries_;
  // apiNames_ keeps the row order so that ApiListChecked can map row i back to its name.
  apiNames_ = entries.CatalogueNames();
  const std::vector<std::string> offered = entries.OfferedNames();
  list->Clear();
  for (const std::string& name : apiNames_) {
    // A row starts checked when its name is among the offered names.
    const bool shown = std::find(offered.begin(), offered.end(), name) != offered.end();
    list->Add(kit::ListItem{W(name), -1, shown});
  }
}

void SettingsPage::ApiListChecked() {
  kit::OwnerList* list = Controls().List(kApiList);
  if (!list) return;
  // The whole hidden set is rebuilt from the unchecked rows and handed over at once.
  std::vector<std::string> hidden;
  for (int i = 0; i < list->Count() && static_cast<size_t>(i) < apiNames_.size(); ++i)
    if (!list->Checked(i)) hidden.push_back(apiNames_[static_cast<size_t>(i)]);
  apiEntries_.SetHiddenNames(hidden);
}

// A toggled information line or option changes the main window, so it lays out again before
// repainting.
void SettingsPage::AfterListCheck() {
  app_.Relayout();
  app_.RefreshView();
}

void SettingsPage::ZoomMoved() {
  const std::vector<kit::Action*> zooms = ZoomActions(app_.Actions());
  const auto pos = static_cast<int>(SendMessageW(Control(kTrackBar), TBM_GETPOS, 0, 0));
  // A position outside the zoom commands, e.g. while none exist, changes nothing.
  if (pos < 0 || static_cast<size_t>(pos) >= zooms.size()) return;
  const std::wstring caption = W(CaptionWithoutAccelerator(zooms[static_cast<size_t>(pos)]->caption));
  wchar_t shown[64] = L"";
  GetWindowTextW(Control("Label_Zoom"), shown, 64);
  // The label is set only when its text differs, sparing a repaint on every tick's Sync.
  if (caption != shown) SetWindowTextW(Control("Label_Zoom"), caption.c_str());
  // The zoom command runs only for a user's move. During Sync, or when the bar already shows the
  // live zoom, only the label is updated.
  if (!syncing_ && pos != live_.ZoomIndex()) zooms[static_cast<size_t>(pos)]->Execute();
}

void SettingsPage::SpinChanged(const char* name) {
  // Ignored while Sync writes the values, and while the page is hidden.
  if (syncing_ || !IsWindowVisible(Handle())) return;
  int v = 0;
  // Half-typed text such as "-" or an empty field is left alone until it forms a number.
  if (!ReadNumber(Control(name), v)) return;
  const std::string n = name;
  if (n == kLengthX || n == kLengthY) {
    // Out-of-range numbers are clamped, e.g. 250000 becomes 100000; the other coordinate keeps its
    // stored value.
    v = std::clamp(v, -kLengthRange, kLengthRange);
    POINT origin = LengthOrigin(capture_);
    (n == kLengthX ? origin.x : origin.y) = v;
    live_.SetLengthOrigin(origin);
    return;
  }
  // The capture point is only edited while capture is fixed or paused, the same condition under
  // which SyncSpinEdits enables these edits.
  if (!capture_.Fixed() && !capture_.Paused()) return;
  const ScreenMonitors& s = ScreenSize();
  POINT p = capture_.CapturePoint();
  // Clamped to the virtual screen: with left -1920 and width 3840, x runs from -1920 to 1919.
  // max(1, …) keeps the upper bound at or above the lower one for a zero size.
  if (n == kFixedX)
    p.x = std::clamp(v, s.VirtualLeft(), s.VirtualLeft() + std::max(1, s.VirtualWidth()) - 1);
  else
    p.y = std::clamp(v, s.VirtualTop(), s.VirtualTop() + std::max(1, s.VirtualHeight()) - 1);
  // Only a real change reaches LiveSettings.
  if (p.x != capture_.CapturePoint().x || p.y != capture_.CapturePoint().y) live_.SetCapturePoint(p);
}

void SettingsPage::FixSpinRanges() {
  const ScreenMonitors& s = ScreenSize();
  // The same inclusive bounds that SpinChanged clamps to.
  const RECT range{s.VirtualLeft(), s.VirtualTop(), s.VirtualLeft() + std::max(1, s.VirtualWidth()) - 1,
                   s.VirtualTop() + std::max(1, s.VirtualHeight()) - 1};
  // Sync calls this on every tick, so the ranges are set again only when the bounds change.
  if (EqualRect(&range, &fixedRange_)) return;
  fixedRange_ = range;
  Controls().SetSpinRange(kFixedX, range.left, range.right);
  Controls().SetSpinRange(kFixedY, range.top, range.bottom);
}

void SettingsPage::SyncSpinEdits() {
  // The fixed-point edits and their up-down buttons work only while capture is fixed or paused,
  // and are switched only when their state differs.
  const bool fixedOn = capture_.Fixed() || capture_.Paused();
  for (const char* name : {kFixedX, kFixedY}) {
    HWND edit = Control(name);
    if ((IsWindowEnabled(edit) != FALSE) != fixedOn) {
      EnableWindow(edit, fixedOn);
      EnableWindow(Controls().UpDownOf(name), fixedOn);
    }
  }
  const POINT origin = LengthOrigin(capture_);
  const POINT capture = capture_.CapturePoint();
  const struct {
    const char* name;
    int value;
  } values[] = {{kLengthX, origin.x}, {kLengthY, origin.y}, {kFixedX, capture.x}, {kFixedY, capture.y}};
  // The focused edit is skipped, as is any edit already showing its value, so typing and the caret
  // are left undisturbed.
  HWND focus = GetFocus();
  for (const auto& v : values) {
    HWND edit = Control(v.name);
    int shown = 0;
    // What the user is typing stays as it is.
    if (edit == focus || (ReadNumber(edit, shown) && shown == v.value)) continue;
    Controls().SetSpinValue(v.name, v.value);
  }
}

void SettingsPage::Sync() {
  // Before OnCreate there are no controls to update.
  if (!Created()) return;
  // syncing_ spans the whole update, so ZoomMoved and SpinChanged, set off by the values written
  // here, do not write them back.
  syncing_ = true;
  Page::Sync();
  const int zoom = live_.ZoomIndex();
  HWND bar = Control(kTrackBar);
  if (SendMessageW(bar, TBM_GETPOS, 0, 0) != zoom) SendMessageW(bar, TBM_SETPOS, TRUE, zoom);
  ZoomMoved();  // the label
  FixSpinRanges();
  SyncSpinEdits();
  // Radio checks are written only when they differ from the current language.
  for (int l = 0; l < kLanguageCount; ++l) {
    const bool on = static_cast<Language>(l) == CurrentLanguage();
    if (HWND radio = Control(kLanguageRadios[l]); radio && (SendMessageW(radio, BM_GETCHECK, 0, 0) == BST_CHECKED) != on)
      SendMessageW(radio, BM_SETCHECK, on ? BST_CHECKED : BST_UNCHECKED, 0);
  }
  syncing_ = false;
}

void SettingsPage::Reset() {
  const std::wstring question = W(kResetQuestion.Text());
  // The ask hook, when set, replaces the message box; only a Yes answer goes on.
  const int answer = ask ? ask(question, kTitle) : AskYesNo(question, kTitle, kButtonYes);
  if (answer != kResultYes) return;
  // Restores the design state through the host and the live settings, then shows it on the page.
  design_.Restore(app_, live_);
  Sync();
}

void SettingsPage::WheelToMainWindow(WPARAM wp, LPARAM lp) {
  // The main window's wheel handling changes the zoom; the bar follows.
  SendMessageW(app_.MainWindow(), WM_MOUSEWHEEL, wp, lp);
  // SendMessageW returns after the main window has handled the wheel, so Sync moves the bar to the
  // new zoom.
  Sync();
}

bool SettingsPage::HostWheel(int delta, WPARAM keys) {
  // Unless the zoom bar has the focus, the wheel goes to the base page.
  if (GetFocus() != Control(kTrackBar)) return Page::HostWheel(delta, keys);
  POINT p{0, 0};
  GetCursorPos(&p);
  // Rebuilds WM_MOUSEWHEEL's parameters: key flags in the low word of wParam, the delta in its
  // high word, and the cursor's screen position in lParam. A delta of -120 becomes the word
  // 0xFF88.
  WheelToMainWindow(MAKEWPARAM(LOWORD(keys), static_cast<WORD>(static_cast<short>(delta))),
                    MAKELPARAM(static_cast<WORD>(p.x), static_cast<WORD>(p.y)));
  return true;
}

}  // namespace zorvik
