/*
 * Builds a child window from a control table design: Create makes the page font and a window at
 * the design size scaled to the DPI, builds the table, binds its controls to the action list
 * (commands_ unless another list was passed) except those that have an OnClick handler, runs
 * OnCreate and syncs. HandleMessage routes control notifications by the control's design name to
 * the click, change and focus handler maps, falling back to the binder for clicks, and drops them
 * while building_ is set. Keys go through PageKey. DPI and language changes resize the page to its
 * design size and rescale the table while rescaling_ holds back WM_SIZE.
 */
#include "kit/page.h"

#include <commctrl.h>

#include "kit/page_mnemonics.h"
#include "platform/language.h"

namespace zorvik::kit {

Page::Page(std::string name, BiText caption, ControlTableDesc design, int designWidth, int designHeight,
           ActionList* actions)
    : name_(std::move(name)),
      caption_(std::move(caption)),
      design_(std::move(design)),
      designWidth_(designWidth),
      designHeight_(designHeight),
      actions_(actions ? actions : &commands_) {
  // The listener captures this; the destructor removes it first, before the window and font go.
  languageListener_ = AddLanguageListener([this] { FollowLanguage(); });
}

Page::~Page() {
  RemoveLanguageListener(languageListener_);
  // The controls go before the font they draw with.
  if (Handle()) DestroyWindow(Handle());
  if (font_) DeleteObject(font_);
}

bool Page::Create(HWND parent, int dpi) {
  // A second Create does nothing and reports success.
  if (Handle()) return true;
  // A DPI of zero or less takes the parent window's DPI.
  if (dpi <= 0) dpi = WindowDpi(parent);
  font_ = CreatePageFont(dpi);
  const PixelRect size = ScaleRect(DesignRect{0, 0, designWidth_, designHeight_}, dpi);
  if (!Window::Create(L"ZorvikKitPage", L"", WS_CHILD, WS_EX_CONTROLPARENT, 0, 0, size.Width(), size.Height(),
                      parent, nullptr, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1)))
    return false;
  // Notifications arriving during Build, Bind and OnCreate reach no click or change handler while
  // this is set.
  building_ = true;
  table_.onKey = [this](HWND control, UINT msg, WPARAM vk, LPARAM lp) { return PageKey(control, msg, vk, lp); };
  table_.Build(Handle(), design_, dpi, font_);
  // Controls that already have a click handler stay unbound; handlers added later through OnClick
  // unbind their control instead.
  binder_.Bind(table_, *actions_, [this](const ControlDesc& d) { return clicks_.count(d.name) != 0; });
  OnCreate();
  building_ = false;
  // Runs after building_ is cleared, putting the action states into the controls.
  Sync();
  return true;
}

void Page::Sync() { binder_.SyncFromActions(); }

void Page::OnClick(std::string name, std::function<void()> handler) {
  // A control bound to an action is unbound, so its click reaches only this handler.
  if (HWND h = table_.Find(name)) binder_.Unbind(h);
  clicks_[std::move(name)] = std::move(handler);
}

void Page::OnChange(std::string name, std::function<void()> handler) { changes_[std::move(name)] = std::move(handler); }

void Page::OnFocus(std::string name, std::function<void()> handler) { focuses_[std::move(name)] = std::move(handler); }

Action& Page::AddCommand(std::string name, BiText caption, std::function<void()> run, BiText hint) {
  Action& a = commands_.Add(std::move(name));
  a.caption = caption.Text();
  a.hint = hint.Text();
  // Only commands with a caption or hint are remembered, so FollowLanguage can put their texts
  // anew.
  if (!caption.empty() || !hint.empty()) commandTexts_.push_back(OwnCommandText{&a, std::move(caption), std::move(hint)});
  if (run) a.onExecute = [run = std::move(run)](Action&) { run(); };
  return a;
}

PopupMenu& Page::AddMenu(std::string name, const std::vector<MenuRow>& rows) {
  menus_.push_back(std::make_unique<PopupMenu>(std::move(name)));
  // The menu rows draw on the page's own commands_, not on an action list passed to the
  // constructor.
  AddMenuRows(menus_.back()->Root(), rows, commands_);
  return *menus_.back();
}

PopupMenu* Page::Menu(std::string_view name) const {
  for (const auto& m : menus_)
    if (m->Name() == name) return m.get();
  return nullptr;
}

void Page::SetPageMenu(std::string_view menu, bool rightClick) {
  // An unknown name gives null, which turns the page menu off.
  pageMenu_ = Menu(menu);
  rightClickMenu_ = rightClick;
}

void Page::SetControlMenu(std::string_view control, std::string_view menu) {
  // An unknown menu name leaves the control's earlier menu in place.
  if (PopupMenu* m = Menu(menu)) controlMenus_[std::string(control)] = m;
}

void Page::ShowMenu(PopupMenu& menu, POINT screen, HWND control) {
  OnMenuOpening(menu, control);
  // Item ids are the command's index in commands_ plus one, so none is 0; the third command gets
  // id 3.
  menu.Popup(GetAncestor(Handle(), GA_ROOT), screen.x, screen.y,
             [this](const Action& a) { return static_cast<UINT>(commands_.IndexOf(&a) + 1); });
}

bool Page::OpenControlMenu(HWND control, POINT screen) {
  const ControlDesc* d = control ? table_.DescOf(control) : nullptr;
  auto it = d ? controlMenus_.find(d->name) : controlMenus_.end();
  // A control with no design entry or no assigned menu gives false, so callers fall back to the
  // page menu.
  if (it == controlMenus_.end()) return false;
  ShowMenu(*it->second, screen, control);
  return true;
}

bool Page::OnPopupMenu(POINT screen, HWND) {
  if (!pageMenu_) return false;
  ShowMenu(*pageMenu_, screen);
  return true;
}

// Closes the window that hosts the page, never the page itself.
void Page::CloseHost(HWND keepOpen) {
  if (!Handle()) return;
  HWND top = GetAncestor(Handle(), GA_ROOT);
  // Posted, so the host closes after the current message; a page that is its own top window, or a
  // top window equal to keepOpen, stays open.
  if (top && top != Handle() && top != keepOpen) PostMessageW(top, WM_CLOSE, 0, 0);
}

void Page::OnDpiChanged(int dpi) {
  if (!Handle() || dpi <= 0) return;
  HFONT old = font_;
  font_ = CreatePageFont(dpi);
  const PixelRect size = ScaleRect(DesignRect{0, 0, designWidth_, designHeight_}, dpi);
  // The page's own layout waits until its table is at the new DPI: laid out
  // in between, it would measure the new size with the old DPI's sizes.
  rescaling_ = true;
  SetWindowPos(Handle(), nullptr, 0, 0, size.Width(), size.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  // The table rescales while the page has its design size at the new DPI.
  table_.Rescale(dpi, font_);
  rescaling_ = false;
  // Windows the page made itself with its font take the new one too.
  struct Swap {
    HFONT from, to;
  } swap{old, font_};
  EnumChildWindows(
      Handle(),
      [](HWND child, LPARAM lp) -> BOOL {
        const auto* s = reinterpret_cast<const Swap*>(lp);
        // Only children still drawing with the old font are switched, so a control given another
        // font keeps it.
        if (reinterpret_cast<HFONT>(SendMessageW(child, WM_GETFONT, 0, 0)) == s->from)
          SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(s->to), TRUE);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&swap));
  // Deleted only after no child holds it any more.
  if (old) DeleteObject(old);
  RECT client{};
  GetClientRect(Handle(), &client);
  // Called directly, since the WM_SIZE sent during the rescaling was swallowed.
  OnResize(client.right, client.bottom);
}

void Page::FollowLanguage() {
  // Command texts follow the language even before the window exists.
  for (const OwnCommandText& t : commandTexts_) {
    t.action->caption = t.caption.Text();
    t.action->hint = t.hint.Text();
  }
  if (!Handle()) return;
  if (table_.ShowLanguage()) {
    // Placed anew as at a change of DPI, at the same DPI: the table at the
    // design size, then the page back at its size (the anchors follow).
    RECT client{};
    GetClientRect(Handle(), &client);
    const PixelRect size = ScaleRect(DesignRect{0, 0, designWidth_, designHeight_}, Dpi());
    rescaling_ = true;
    SetWindowPos(Handle(), nullptr, 0, 0, size.Width(), size.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    table_.Rescale(Dpi(), font_);
    rescaling_ = false;
    // Back to the size taken before the rescaling; Relayout and OnResize run explicitly too, so
    // the layout is done whether or not this resize produced a WM_SIZE.
    SetWindowPos(Handle(), nullptr, 0, 0, client.right, client.bottom, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    table_.Relayout(Handle());
    OnResize(client.right, client.bottom);
  }
  // Controls bound to actions take the actions' new captions.
  binder_.ShowLanguage(table_);
  OnLanguageChanged();
  InvalidateRect(Handle(), nullptr, TRUE);
}

bool Page::HostWheel(int delta, WPARAM keys) {
  // Set around table_.Wheel, this makes any nested HostWheel call return false, so a wheel that
  // reaches the page again is not handled twice.
  if (!Handle() || wheeling_) return false;
  POINT at{};
  GetCursorPos(&at);
  // Offers the wheel to the window under the pointer, then to each parent up to the page; the
  // first one the table takes ends the walk, and a pointer outside the page offers it to none.
  for (HWND h = WindowFromPoint(at); h && h != Handle() && IsChild(Handle(), h); h = GetParent(h)) {
    wheeling_ = true;
    const bool taken = table_.Wheel(h, delta, keys, at);
    wheeling_ = false;
    if (taken) return true;
  }
  return false;
}

std::wstring Page::HintAt(HWND window) const {
  // The first non-empty hint on the way up to the page wins, so a control without one shows its
  // container's hint.
  for (HWND h = window; h && h != Handle(); h = GetParent(h)) {
    std::wstring hint = table_.HintOf(h);
    if (!hint.empty()) return hint;
  }
  return {};
}

bool Page::OpenPopupMenu(HWND focus) {
  POINT origin{0, 0};
  // The page's top-left corner, in screen coordinates.
  ClientToScreen(Handle(), &origin);
  return OnPopupMenu(origin, focus);
}

bool Page::PageKey(HWND control, UINT msg, WPARAM vk, LPARAM lp) {
  // Stops at the first that takes the key: the page's own OnKey, then mnemonics, then the menu
  // keys.
  return OnKey(control, msg, vk, lp) || ClickMnemonic(*this, msg, vk) || MenuKey(control, msg, vk, lp);
}

bool Page::MenuKey(HWND from, UINT msg, WPARAM vk, LPARAM lp) {
  const bool released = msg == WM_KEYUP || msg == WM_SYSKEYUP;
  const bool pressed = msg == WM_KEYDOWN || msg == WM_SYSKEYDOWN;
  if (!released && !pressed) return false;
  // Plain F10 opens the page menu, Shift+F10 and the Apps key the control's own menu; with Alt or
  // Ctrl, F10 is left to others.
  bool own = vk == VK_APPS;  // the control's own menu rather than the page's
  if (vk == VK_F10) {
    const bool alt = (HIWORD(lp) & KF_ALTDOWN) != 0 || GetKeyState(VK_MENU) < 0;
    const bool ctrl = GetKeyState(VK_CONTROL) < 0;
    if (alt || ctrl) return false;
    own = GetKeyState(VK_SHIFT) < 0;
  } else if (vk != VK_APPS) {
    return false;
  }
  // Taken on the press as well, so that F10 does not enter the menu mode.
  if (!released) return true;
  POINT corner{0, 0};
  ClientToScreen(from, &corner);
  // Falls back to the page menu when the control has no menu of its own.
  if (!own || !OpenControlMenu(from, corner)) OpenPopupMenu(from);
  return true;
}

// WM_CONTEXTMENU: a control's own menu, else the page menu where a right
// click opens it.
bool Page::ContextMenu(HWND from, LPARAM lp) {
  // An lParam of -1 marks a menu asked for from the keyboard, which then opens at the control's
  // top-left corner.
  const bool keyboard = lp == -1;
  // Cast through short, so positions left of or above the primary monitor stay negative.
  POINT at{static_cast<short>(LOWORD(lp)), static_cast<short>(HIWORD(lp))};
  if (keyboard && from) {
    at = POINT{0, 0};
    ClientToScreen(from, &at);
  }
  if (OpenControlMenu(from, at)) return true;
  // The page menu opens here only when SetPageMenu enabled it for the right click.
  if (!pageMenu_ || !rightClickMenu_) return false;
  if (keyboard) OpenPopupMenu(GetFocus());
  else OnPopupMenu(at, GetFocus());
  return true;
}

void Page::Changed(HWND control, const std::map<std::string, std::function<void()>, std::less<>>& handlers) {
  // Ignored while the page is building, as for clicks.
  if (building_) return;
  const ControlDesc* d = table_.DescOf(control);
  if (!d) return;
  auto it = handlers.find(d->name);
  if (it != handlers.end() && it->second) it->second();
}

LRESULT Page::HandleMessage(UINT msg, WPARAM wp, LPARAM lp) {
  LRESULT result = 0;
  switch (msg) {
    case WM_MEASUREITEM:
    case WM_DRAWITEM:
    case WM_CTLCOLORSTATIC:
      // The table may answer these for its own controls; otherwise the base class handles them.
      if (table_.Reflect(msg, wp, lp, &result)) return result;
      break;
    case WM_COMMAND: {
      // WM_COMMAND without a control handle comes from a menu or accelerator and goes to the base
      // class.
      if (!lp) break;
      if (table_.Reflect(msg, wp, lp, &result)) return result;
      const HWND control = reinterpret_cast<HWND>(lp);
      const ControlDesc* d = table_.DescOf(control);
      if (!d) break;
      const UINT code = HIWORD(wp);
      // BN_CLICKED and STN_CLICKED share the value 0, so a label's click arrives here too.
      if (code == BN_CLICKED && (IsBindable(d->kind) || d->kind == ControlKind::Label)) {
        if (building_) return 0;
        auto it = clicks_.find(d->name);
        // A name registered with an empty handler swallows the click without reaching the binder.
        if (it != clicks_.end()) {
          if (it->second) it->second();
        } else {
          binder_.Click(control);
        }
        return 0;
      }
      if ((code == EN_CHANGE && (d->kind == ControlKind::Edit || d->kind == ControlKind::SpinEdit)) ||
          (code == CBN_SELCHANGE && d->kind == ControlKind::ComboBox) ||
          (code == LBN_SELCHANGE && (d->kind == ControlKind::ListBox || d->kind == ControlKind::CheckList ||
                                     d->kind == ControlKind::OwnerList)))
        Changed(control, changes_);
      const bool list = d->kind == ControlKind::ListBox || d->kind == ControlKind::CheckList ||
                        d->kind == ControlKind::OwnerList;
      const bool edit = d->kind == ControlKind::Edit || d->kind == ControlKind::SpinEdit;
      // Brings a focused edit into view inside its scroll box.
      if (code == EN_SETFOCUS && edit) table_.Reveal(control);  // in its scroll box
      if ((code == LBN_SETFOCUS && list) || (code == EN_SETFOCUS && edit)) Changed(control, focuses_);
      return 0;
    }
    case WM_NOTIFY: {
      const auto* n = reinterpret_cast<const NMHDR*>(lp);
      // A tree view's selection change goes to the change handlers; every other notification goes
      // to the base class.
      if (n->code == TVN_SELCHANGEDW) Changed(n->hwndFrom, changes_);
      break;
    }
    case WM_CONTEXTMENU:
      if (ContextMenu(reinterpret_cast<HWND>(wp), lp)) return 0;
      break;
    case WM_MOUSEWHEEL:
      if (HostWheel(GET_WHEEL_DELTA_WPARAM(wp), wp)) return 0;
      break;
    case WM_HSCROLL:
    case WM_VSCROLL:
      if (lp) {
        const ControlDesc* d = table_.DescOf(reinterpret_cast<HWND>(lp));
        // A track bar's scroll counts as a change of its value; other scroll messages go to the
        // base class.
        if (d && d->kind == ControlKind::TrackBar) {
          Changed(reinterpret_cast<HWND>(lp), changes_);
          return 0;
        }
      }
      break;
    case WM_SIZE:
      // Swallowed while the page stands at its design size for rescaling.
      if (rescaling_) return 0;
      table_.Relayout(Handle());
      OnResize(LOWORD(lp), HIWORD(lp));
      return 0;
    case WM_GETFONT:
      // Answers with the current page font, which OnDpiChanged replaces.
      return reinterpret_cast<LRESULT>(font_);
    case WM_SETFOCUS:
      // Focus on the page passes on to its first tab stop.
      if (HWND first = GetNextDlgTabItem(Handle(), nullptr, FALSE); first && first != Handle()) SetFocus(first);
      return 0;
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
      // Keys sent to the page itself take the same path as those from its controls.
      if (PageKey(Handle(), msg, wp, lp)) return 0;
      break;
    default:
      break;
  }
  return Window::HandleMessage(msg, wp, lp);
}

}  // namespace zorvik::kit
