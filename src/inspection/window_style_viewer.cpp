/*
 * Shows the style and extended-style bits of the captured window as an owner-drawn list, with
 * class-specific sections chosen by check boxes. StylePage builds the controls from ViewerTable,
 * registers the commands and the menu, and passes switch clicks, list drawing and selection,
 * splitter moves, keys and list colors to the viewer. On each application tick, OnTick syncs the
 * font and pause state and hands the current capture's facts to ListStyles. ListStyles rebuilds
 * only when the style pair changes, so the code that must force a relist (a mask change, a
 * language change, reopening) resets listed_ first. While the capture is paused, the list takes
 * info colors and a splitter and hint memo appear below it.
 */
#include "inspection/window_style_viewer.h"

#include <algorithm>
#include <functional>
#include <iterator>

#include "commands/action_setup.h"
#include "inspection/display_info.h"
#include "inspection/style_tables.h"
#include "kit/layout_math.h"
#include "kit/owner_list.h"
#include "kit/page.h"
#include "kit/splitter.h"
#include "kit/window.h"
#include "platform/language.h"
#include "platform/win_text.h"

namespace zorvik {

namespace {

// Design-unit sizes, turned into pixels at the current DPI with Scale.
constexpr int kDesignPanelHeight = 26;
constexpr int kDesignSplitter = 4;
constexpr int kDesignHintMinimum = 16;
constexpr int kDesignListMinimum = 32;

// The class switches in the order of their bits; the last two are kept
// hidden (they have no table) but take part in the stored mask.
struct SwitchDef {
  const char* name;
  const char* caption;
  uint32_t bit;
  // Left and width are in design units inside pnlControl; the two hidden switches share left 400
  // because neither is shown.
  int left, width;
  bool hidden;
};
constexpr SwitchDef kSwitches[] = {
    {"chkButton", "&BUTTON", kSwitchButton, 6, 76, false},
    {"chkEdit", "&EDIT", kSwitchEdit, 86, 58, false},
    {"chkStatic", "&STATIC", kSwitchStatic, 148, 70, false},
    {"chkComboBox", "&COMBOBOX", kSwitchComboBox, 222, 90, false},
    {"chkListBox", "&LISTBOX", kSwitchListBox, 316, 80, false},
    {"chkDialog", "&DIALOG", kSwitchDialog, 400, 72, true},
    {"chkScrollBar", "SC&ROLLBAR", kSwitchScrollBar, 400, 92, true},
};
// SetClassMask ands every given mask with this, so bits outside it are dropped.
constexpr uint32_t kAllSwitches = 0x7F;

const UiText kCaption{"ウィンドウスタイル", "Window Styles"};

// The viewer's own commands and the items of its menu, in both languages.
struct CommandText {
  const char* name;
  UiText caption, hint, category;
};
const CommandText kCommandTexts[] = {
    {"actWindowStyle_TextOpen",
     {"開く(&O)", "&Open"},
     {"テキストをクリップボードへコピー", "Copy the text to the clipboard"},
     {"コピー", "Copy"}},
    {"actWindowStyle_TextCopy",
     {"クリップボードへコピー(&C)", "&Copy to Clipboard"},
     {"テキストをクリップボードへコピー", "Copy the text to the clipboard"},
     {"コピー", "Copy"}},
    {"actFile_Close", {"閉じる(&C)", "&Close"}, {nullptr, nullptr}, {nullptr, nullptr}},
    {"actMenu_Popup", {"メニュー表示", "Show Menu"}, {nullptr, nullptr}, {nullptr, nullptr}},
};
struct MenuItemText {
  const char* name;
  UiText caption;
};
const MenuItemText kMenuTexts[] = {
    {"mniWindowStyle_Copy", {"コピー(&C)", "&Copy"}},
    {"mniFile_Close", {"閉じる(&C)\tAlt+F4", "C&lose\tAlt+F4"}},
};
// A null text (as in the pairs left empty in kCommandTexts) becomes "", because action hints and
// categories are assigned from it.
const char* TextOr(const UiText& b) { const char* text = b.Text();
  return text ? text : ""; }

// The panel sits at the top and stretches right, the switches sit inside it, the list fills the
// rest of the design height, and the hint memo overlaps the list's bottom, starting hidden; Layout
// places them for real.
kit::ControlTableDesc ViewerTable() {
  using kit::ControlKind;
  kit::ControlTableDesc t;
  t.push_back({ControlKind::Panel, "pnlControl", "", {0, 0, WindowStyleViewer::kDesignWidth, kDesignPanelHeight},
               "", kit::kStretchRight});
  for (const SwitchDef& s : kSwitches)
    t.push_back({ControlKind::CheckBox, s.name, s.caption, {s.left, 4, s.width, 18}, "pnlControl",
                 s.hidden ? unsigned{kit::kHidden} : 0u});
  t.push_back({ControlKind::OwnerList, "ListBox_Style", "",
               {0, kDesignPanelHeight, WindowStyleViewer::kDesignWidth,
                WindowStyleViewer::kDesignHeight - kDesignPanelHeight},
               "", 0, "", "", 0, 100, WindowStyleViewer::kDesignItemHeight});
  t.push_back({ControlKind::Edit, "Memo_Hint", "",
               {0, WindowStyleViewer::kDesignHeight - WindowStyleViewer::kDesignHintHeight,
                WindowStyleViewer::kDesignWidth, WindowStyleViewer::kDesignHintHeight},
               "", kit::kMultiLine | kit::kReadOnly | kit::kHidden | kit::kNoTabStop});
  return t;
}

}  // namespace

// The client area: the switch bar, the list, and the hint with its splitter;
// the viewer's commands and its menu.
class WindowStyleViewer::StylePage : public kit::Page {
public:
  explicit StylePage(WindowStyleViewer& viewer)
      : kit::Page("WindowStyle", kCaption.Text(), ViewerTable(), kDesignWidth, kDesignHeight), v_(viewer) {
    // Open and Copy both run the same copy.
    AddCommand("actWindowStyle_TextOpen", "", [this] { v_.RunCopy(); });
    AddCommand("actWindowStyle_TextCopy", "", [this] { v_.RunCopy(); });
    AddCommand("actFile_Close", "", [this] { v_.Close(); });
    AddCommand("actMenu_Popup", "", [this] { v_.OpenMenu(); });
    // "mniWindowStyle_Line" has no action.
    AddMenu("mnuWindowStyle", {{"mniWindowStyle_Copy", "actWindowStyle_TextCopy"},
                               {"mniWindowStyle_Line"},
                               {"mniFile_Close", "actFile_Close"}});
    // ShowLanguage runs last so that the commands and menu items already exist when their captions
    // are set.
    SetPageMenu("mnuWindowStyle");
    ShowLanguage();
  }

  // The captions, hints and categories of the commands and menu items in the
  // current language (a menu is built anew each time it opens).
  void ShowLanguage() {
    // Commands or menu items that are not found are skipped.
    for (const CommandText& t : kCommandTexts)
      if (kit::Action* a = PageActions().Find(t.name)) {
        a->caption = t.caption.Text();
        a->hint = TextOr(t.hint);
        a->category = TextOr(t.category);
      }
    if (kit::PopupMenu* menu = Menu("mnuWindowStyle"))
      for (const MenuItemText& t : kMenuTexts)
        if (kit::MenuNode* item = menu->Find(t.name)) item->caption = t.caption.Text();
  }

  kit::OwnerList* StyleList() const { return Controls().List("ListBox_Style"); }
  kit::Splitter splitter;

protected:
  void OnCreate() override {
    // Every switch goes to SwitchClicked, which reads all boxes again rather than the clicked one.
    for (const SwitchDef& s : kSwitches) OnClick(s.name, [this] { v_.SwitchClicked(); });
    if (kit::OwnerList* list = StyleList()) {
      list->onDraw = [this](const DRAWITEMSTRUCT& d, const kit::ListItem& item) { return v_.DrawItem(d, item.text); };
      list->onSelect = [this](int index) { v_.LineSelected(index); };
    }
    // The splitter starts hidden with an empty rectangle; Layout sizes it and shows it only while
    // paused.
    splitter.Create(Handle(), kit::Splitter::Orientation::Horizontal, RECT{0, 0, 0, 0});
    ShowWindow(splitter.Handle(), SW_HIDE);
    // The hint is at least kDesignHintMinimum high, and the list keeps room for the panel plus
    // kDesignListMinimum.
    splitter.SetPane(Control("Memo_Hint"), kit::Splitter::PaneSide::After, Scale(kDesignHintMinimum),
                     Scale(kDesignPanelHeight + kDesignListMinimum));
    // The new size is stored so that Layout and CurrentPlacement use it.
    splitter.onMoved = [this](int size) {
      v_.hintHeight_ = size;
      v_.Layout();
    };
  }
  void OnResize(int, int) override { v_.Layout(); }
  // The main window's shortcuts keep working here: plain key presses and
  // releases go to it first, and a key bound there is not the control's as
  // well. The menu keys, Tab and everything with Alt (Alt+F4 closes this
  // window, not the program) stay here.
  bool OnKey(HWND, UINT msg, WPARAM vk, LPARAM lp) override {
    // Returning false leaves the key to the control as well; true swallows it only when the main
    // window has it bound.
    if (msg != WM_KEYDOWN && msg != WM_KEYUP) return false;
    if (vk == VK_APPS || vk == VK_F10 || vk == VK_TAB || GetKeyState(VK_MENU) < 0) return false;
    HWND main = v_.app_.MainWindow();
    if (!main || !IsWindow(main)) return false;
    SendMessageW(main, msg, vk, lp);
    return v_.isBoundKey_ && v_.isBoundKey_(static_cast<uint16_t>(vk));
  }
  LRESULT HandleMessage(UINT msg, WPARAM wp, LPARAM lp) override {
    // The list's background and text follow the pause state; the returned brush paints the list
    // area that no item covers.
    if (msg == WM_CTLCOLORLISTBOX && StyleList() && reinterpret_cast<HWND>(lp) == StyleList()->Handle()) {
      HDC dc = reinterpret_cast<HDC>(wp);
      SetBkColor(dc, GetSysColor(v_.paused_ ? COLOR_INFOBK : COLOR_WINDOW));
      SetTextColor(dc, GetSysColor(v_.paused_ ? COLOR_INFOTEXT : COLOR_WINDOWTEXT));
      return reinterpret_cast<LRESULT>(v_.ListBrush());
    }
    return kit::Page::HandleMessage(msg, wp, lp);
  }

private:
  WindowStyleViewer& v_;
};

WindowStyleViewer::WindowStyleViewer(kit::ToolHost& app, const CaptureState& capture,
                                               BoundKeyQuery isBoundKey, StyleCopy copyStyleDetails)
    : kit::ToolWindow(L"TApp_ZorvikWindowStyle", kCaption.Text(), kDesignWidth, kDesignHeight),
      app_(app),
      capture_(capture),
      isBoundKey_(std::move(isBoundKey)),
      copyStyleDetails_(std::move(copyStyleDetails)) {
  page_ = std::make_unique<StylePage>(*this);

  // Closing the viewer switches its command off.
  onClose = [this] {
    // With the command unchecked, OnTick returns at once.
    Command().SetChecked(false);
  };
  tickListener_ = app_.AddTickListener([this] { OnTick(); });
  languageListener_ = AddLanguageListener([this] { LanguageChanged(); });
}

// The listeners go first, so no tick or language callback reaches a viewer that is being torn
// down.
WindowStyleViewer::~WindowStyleViewer() {
  RemoveLanguageListener(languageListener_);
  app_.RemoveTickListener(tickListener_);
  SetPage(nullptr);  // the page goes before the window that hosts it
}

// The app's action for this viewer; its checked state decides whether OnTick refreshes.
kit::Action& WindowStyleViewer::Command() const { return ActionOf(app_.Actions(), Cmd::WinInfo_StyleVerbose); }

void WindowStyleViewer::SetSavedPlacement(const Placement& saved) { saved_ = saved; }

WindowStyleViewer::Placement WindowStyleViewer::CurrentPlacement() const {
  Placement p;
  p.bounds = Bounds();
  p.hintHeight = hintHeight_;
  p.classMask = classMask_;
  return p;
}

void WindowStyleViewer::OnCreate() {
  SetPage(page_.get());
  hintHeight_ = Scale(kDesignHintHeight);
  const RECT& b = saved_.bounds;
  // The saved bounds are used only when both width and height are nonzero; the int64_t subtraction
  // cannot overflow, even with right near INT_MAX and a negative left. Otherwise the window is
  // placed beside its owner and the current mask stays.
  if (int64_t{b.right} - b.left != 0 && int64_t{b.bottom} - b.top != 0) {
    SetBounds(b);
    if (saved_.hintHeight > 0) hintHeight_ = saved_.hintHeight;
    classMask_ = saved_.classMask;
  } else {
    PlaceBesideOwner();
  }
  // Checks the boxes to match the mask and resets listed_ before the first listing.
  SetClassMask(classMask_);
  SyncWithApp();
  Layout();
}

// The page is at the new DPI already: the list's font and the splitter's
// limits follow, the hint keeps its share of the window.
void WindowStyleViewer::OnDpiChanged(int oldDpi) {
  // The hint height is rescaled by the DPI ratio, e.g. 80 at 96 dpi becomes 120 at 144 dpi.
  hintHeight_ = MulDiv(hintHeight_, Dpi(), oldDpi);
  if (page_ && page_->Handle())
    page_->splitter.SetPane(page_->Control("Memo_Hint"), kit::Splitter::PaneSide::After, Scale(kDesignHintMinimum),
                            Scale(kDesignPanelHeight + kDesignListMinimum));
  SyncWithApp();
}

void WindowStyleViewer::FollowCommand(bool on) {
  if (kit::Terminating()) return;
  if (!on) {
    Hide();
    return;
  }
  // Ensure has to succeed before anything is shown; when it fails, the command stays on without a
  // window.
  if (!Ensure(app_.MainWindow(), app_.Dpi())) return;
  listed_.reset();  // what is under the capture point now, not what was when it closed
  SyncWithApp();
  Show();
  app_.RefreshView();
}

void WindowStyleViewer::OnTick() {
  if (kit::Terminating() || ticking_) return;
  // Reading the window's texts may let another program's sent message in;
  // the list is not rebuilt inside its own rebuild.
  ticking_ = true;
  // Clears ticking_ on every return path below.
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{ticking_};
  // The viewer refreshes only while its command is both checked and enabled.
  if (const kit::Action& on = Command(); !on.Checked() || !on.Enabled()) return;
  if (!Ensure(app_.MainWindow(), app_.Dpi())) return;
  // Switched on by the settings of the last session: the viewer shows again,
  // leaving the focus where it is.
  if (!Visible()) ShowWindow(Handle(), SW_SHOWNOACTIVATE);
  SyncWithApp();
  const DisplayInfo& d = capture_.Current();
  ListStyles(d.Handle, d.ExStyle, d.Style, d.Text, d.ClassName);
}

void WindowStyleViewer::SyncWithApp() {
  if (!page_ || !page_->Handle()) return;
  kit::OwnerList* list = page_->StyleList();
  // The list font follows the app's info font, converted from the app's DPI to this window's. The
  // item height is refit only when Follow reports a change.
  if (list && listFont_.Follow(app_.InfoFont(), app_.Dpi(), Dpi())) {
    SendMessageW(list->Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(listFont_.Get()), TRUE);
    list->FitToFont(Scale(kDesignItemHeight));
  }
  const bool paused = capture_.Paused();
  // The colors and the layout depend on paused_, so a change re-lays out the window and repaints
  // the whole list.
  if (paused != paused_) {
    paused_ = paused;
    Layout();
    if (list) InvalidateRect(list->Handle(), nullptr, TRUE);
  }
}

void WindowStyleViewer::Layout() {
  if (!page_ || !page_->Handle()) return;
  RECT c{};
  GetClientRect(page_->Handle(), &c);
  const int w = c.right, h = c.bottom;
  RECT panel{};
  GetWindowRect(page_->Control("pnlControl"), &panel);
  // The list starts below the panel's real height, not its design height.
  const int top = panel.bottom - panel.top;
  const int bar = paused_ ? Scale(kDesignSplitter) : 0;
  // When not paused, bar and hint are 0 and the list takes all the space. When paused, the hint
  // height is clamped: with h=400, top=26, bar=4 and an in-range hintHeight_ of 80, the list gets
  // 400-26-4-80=290.
  const int hint = paused_ ? kit::ClampPaneSize(hintHeight_, Scale(kDesignHintMinimum), h - top - bar,
                                                Scale(kDesignListMinimum))
                           : 0;
  const int listHeight = std::max(0, h - top - bar - hint);
  const UINT flags = SWP_NOZORDER | SWP_NOACTIVATE;
  SetWindowPos(List(), nullptr, 0, top, w, listHeight, flags);
  SetWindowPos(page_->splitter.Handle(), nullptr, 0, top + listHeight, w, bar,
               flags | (paused_ ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
  SetWindowPos(HintMemo(), nullptr, 0, top + listHeight + bar, w, hint,
               flags | (paused_ ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
}

void WindowStyleViewer::ListStyles(uintptr_t handle, int32_t exStyle, int32_t style, std::u16string_view text,
                                        std::u16string_view className) {
  if (!Ensure(app_.MainWindow(), app_.Dpi()) || !page_) return;
  // Only style and exStyle are compared, so a different handle, text or class with equal styles
  // leaves the list and listedWindow_ as they are.
  if (listed_ && listed_->first == style && listed_->second == exStyle) return;
  listed_ = std::make_pair(style, exStyle);
  listedWindow_ = Listed{handle, exStyle, style, std::u16string(text), std::u16string(className)};
  ++rebuilds_;
  kit::OwnerList* list = page_->StyleList();
  if (!list) return;
  const std::vector<std::u16string> lines = StyleListing(handle, exStyle, style, text, className, classMask_);
  // Redrawing is off while the list is emptied and refilled, so it is repainted once and not once
  // per line.
  SendMessageW(list->Handle(), WM_SETREDRAW, FALSE, 0);
  list->Clear();
  for (const std::u16string& l : lines) list->Add(kit::ListItem{Wide(l)});
  SendMessageW(list->Handle(), WM_SETREDRAW, TRUE, 0);
  InvalidateRect(list->Handle(), nullptr, TRUE);
  // The rebuild drops the selection, so the old hint no longer applies.
  SetWindowTextW(HintMemo(), L"");
}

void WindowStyleViewer::LanguageChanged() {
  SetCaption(kCaption.Text());
  if (page_) page_->ShowLanguage();
  kit::OwnerList* list = page_ && page_->Handle() ? page_->StyleList() : nullptr;
  if (!list || !listed_) return;
  // The same window listed again in the other language: the selected line,
  // the scroll position and the hint of the selected line stay.
  const int selected = list->Selected();
  const LRESULT top = SendMessageW(list->Handle(), LB_GETTOPINDEX, 0, 0);
  const bool hinted = !HintText().empty();
  const Listed w = listedWindow_;
  // Forces ListStyles to rebuild even though the style pair is unchanged.
  listed_.reset();
  ListStyles(w.handle, w.exStyle, w.style, w.text, w.className);
  if (selected >= 0 && selected < list->Count()) list->Select(selected);
  SendMessageW(list->Handle(), LB_SETTOPINDEX, static_cast<WPARAM>(std::max<LRESULT>(top, 0)), 0);
  // Refills the hint for the same line in the new language.
  if (hinted) LineSelected(selected);
}

void WindowStyleViewer::SetClassMask(uint32_t mask) {
  classMask_ = mask & kAllSwitches;
  listed_.reset();
  // The mask is stored even before the page exists; the boxes are set when it does, the hidden
  // ones included.
  if (!page_) return;
  for (const SwitchDef& s : kSwitches)
    if (HWND box = page_->Control(s.name))
      SendMessageW(box, BM_SETCHECK, (classMask_ & s.bit) ? BST_CHECKED : BST_UNCHECKED, 0);
}

void WindowStyleViewer::SwitchClicked() {
  // The mask is rebuilt from every box, the hidden ones included, so their stored bits survive a
  // click.
  uint32_t mask = 0;
  for (const SwitchDef& s : kSwitches)
    if (HWND box = page_->Control(s.name))
      if (SendMessageW(box, BM_GETCHECK, 0, 0) == BST_CHECKED) mask |= s.bit;
  classMask_ = mask;
  listed_.reset();
  if (Exists()) app_.RefreshView();
}

void WindowStyleViewer::LineSelected(int index) {
  const kit::OwnerList* list = page_ ? page_->StyleList() : nullptr;
  std::wstring hint;
  // An index out of range, such as -1 when nothing is selected, empties the hint.
  if (list && index >= 0 && index < list->Count()) hint = Wide(StyleHint(U16(list->Item(index).text)));
  SetWindowTextW(HintMemo(), hint.c_str());
}

// GetSysColorBrush brushes belong to the system and are never deleted here.
HBRUSH WindowStyleViewer::ListBrush() const { return GetSysColorBrush(paused_ ? COLOR_INFOBK : COLOR_WINDOW); }

bool WindowStyleViewer::DrawItem(const DRAWITEMSTRUCT& d, const std::wstring& text) const {
  const RECT& r = d.rcItem;
  const int w = r.right - r.left, h = r.bottom - r.top;
  // An empty item rectangle counts as drawn; false is returned only when the off-screen DC or
  // bitmap cannot be created.
  if (w <= 0 || h <= 0) return true;
  // Each line is drawn off screen and copied in one piece: no flicker while
  // the list follows the capture.
  HDC mem = CreateCompatibleDC(d.hDC);
  HBITMAP bitmap = CreateCompatibleBitmap(d.hDC, w, h);
  if (!mem || !bitmap) {
    if (bitmap) DeleteObject(bitmap);
    if (mem) DeleteDC(mem);
    return false;
  }
  HGDIOBJ oldBitmap = SelectObject(mem, bitmap);
  HGDIOBJ oldFont = SelectObject(mem, reinterpret_cast<HFONT>(SendMessageW(d.hwndItem, WM_GETFONT, 0, 0)));
  // A line starting with a tab is a section heading: it is drawn on the button face with a shadow
  // line along its top, and it never shows as selected.
  const bool section = !text.empty() && text[0] == L'\t';
  const bool selected = (d.itemState & ODS_SELECTED) != 0;
  int back = paused_ ? COLOR_INFOBK : COLOR_WINDOW, fore = paused_ ? COLOR_INFOTEXT : COLOR_WINDOWTEXT;
  if (section) {
    back = COLOR_BTNFACE;
    fore = COLOR_BTNTEXT;
  } else if (selected) {
    back = COLOR_HIGHLIGHT;
    fore = COLOR_HIGHLIGHTTEXT;
  }
  RECT all{0, 0, w, h};
  FillRect(mem, &all, GetSysColorBrush(back));
  if (section) {
    RECT edge{0, 0, w, 1};
    FillRect(mem, &edge, GetSysColorBrush(COLOR_BTNSHADOW));
  }
  SetBkMode(mem, TRANSPARENT);
  SetTextColor(mem, GetSysColor(fore));
  // The text is inset by 2 design pixels, and tabs are expanded.
  RECT textRect{Scale(2), 0, w, h};
  DrawTextW(mem, text.c_str(), static_cast<int>(text.size()), &textRect,
            DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_EXPANDTABS);
  if (d.itemState & ODS_FOCUS) DrawFocusRect(mem, &all);
  BitBlt(d.hDC, r.left, r.top, w, h, mem, 0, 0, SRCCOPY);
  // The original font and bitmap go back into the DC before the bitmap and DC are deleted.
  SelectObject(mem, oldFont);
  SelectObject(mem, oldBitmap);
  DeleteObject(bitmap);
  DeleteDC(mem);
  return true;
}

// Works from the given facts and the current mask, whatever the list shows at the moment.
std::u16string WindowStyleViewer::CopyText(const DisplayInfo& info) const {
  return StyleDetailsText(StyleListing(info.Handle, info.ExStyle, info.Style, info.Text, info.ClassName, classMask_));
}

void WindowStyleViewer::RunCopy() {
  if (copyStyleDetails_) copyStyleDetails_(*this);
}

void WindowStyleViewer::OpenMenu() {
  // The menu opens for the control that has the focus.
  if (page_ && page_->Handle()) page_->OpenPopupMenu(GetFocus());
}

kit::ActionList& WindowStyleViewer::Actions() { return page_->PageActions(); }
// The menu must exist; the page's constructor creates it.
kit::PopupMenu& WindowStyleViewer::Menu() { return *page_->Menu("mnuWindowStyle"); }

HWND WindowStyleViewer::List() const {
  const kit::OwnerList* list = page_ ? page_->StyleList() : nullptr;
  return list ? list->Handle() : nullptr;
}

HWND WindowStyleViewer::HintMemo() const { return page_ ? page_->Control("Memo_Hint") : nullptr; }

// Null for a bit that is not in kSwitches, or when there is no page.
HWND WindowStyleViewer::Switch(uint32_t bit) const {
  for (const SwitchDef& s : kSwitches)
    if (s.bit == bit) return page_ ? page_->Control(s.name) : nullptr;
  return nullptr;
}

std::vector<std::wstring> WindowStyleViewer::Lines() const {
  std::vector<std::wstring> out;
  if (const kit::OwnerList* list = page_ ? page_->StyleList() : nullptr)
    for (int i = 0; i < list->Count(); ++i) out.push_back(list->Item(i).text);
  return out;
}

std::wstring WindowStyleViewer::HintText() const { return kit::WindowText(HintMemo()); }

}  // namespace zorvik
