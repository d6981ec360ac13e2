#include "custom/copy_page.h"

#include <algorithm>
#include <string>

#include "commands/menu_table.h"
#include "custom/copy_page_layout.h"
#include "format/format_engine.h"
#include "kit/tool_host.h"
#include "settings/editable_parts.h"
#include "kit/control_table.h"
#include "kit/scroll_box.h"
#include "platform/language.h"
#include "platform/message_dialog.h"
#include "platform/text.h"
#include "platform/win_text.h"

namespace zorvik {

namespace {

const UiText kResetQuestion{"コピー形式の設定をすべてリセットします\rよろしいですか",
                               "This resets every copy format.\rAre you sure?"};
const char kBox[] = "ScrollBox_Copy";

// One line for a label: the error texts break lines with "\r".
std::wstring OneLine(std::u16string_view text) {
  std::wstring out;
  for (char16_t c : text) out += c == u'\r' || c == u'\n' ? L' ' : static_cast<wchar_t>(c);
  return out;
}

// At most `limit` UTF-16 units, never half a surrogate pair.
std::wstring Clipped(std::wstring text, size_t limit) {
  if (text.size() <= limit) return text;
  size_t n = limit;
  if (n > 0 && text[n - 1] >= 0xD800 && text[n - 1] <= 0xDBFF) --n;
  text.resize(n);
  return text;
}

bool IsChecked(HWND h) { return h && SendMessageW(h, BM_GETCHECK, 0, 0) == BST_CHECKED; }

}  // namespace

CopyFormatPage::CopyFormatPage(kit::ToolHost& app, EditableParts& parts)
    : kit::Page("TForm_Custom_Copy", {"コピーカスタマイズ - Zorvik", "Copy Format Customization - Zorvik"},
                CopyPageTable(), kDesignWidth, kDesignHeight),
      app_(app),
      parts_(parts) {
  ask = [](const std::wstring& message, const std::wstring& title) { return AskYesNo(message, title); };
  notify = [](const std::wstring& message) { ShowNotice(message); };

  for (size_t i = 0; i < CopyPanelCount(); ++i) {
    const CopyPanelDef& panel = CopyPanels()[i];
    // The hint names the command: given again at a change of language.
    AddCommand(ResetActionName(panel), {"リセット", "Reset"}, [this, &panel] { LoadPanel(panel, true); })
        .hint = ResetHintOf(panel);
  }
  AddCommand("actCopy_ResetAll", {"リセット", "Reset"}, [this] { ResetAll(); },
             {"すべてのコピー形式の設定をデフォルトの設定に戻す", "Reset every copy format to the default"});
  AddCommand("actFile_Close", {"閉じる", "Close"}, [this] { CloseHost(app_.MainWindow()); });

  // The chooser's entries: the copy submenu's command items in menu order,
  // without the copy of all values.
  bool inCopy = false;
  for (size_t i = 0; i < MenuItemCount(); ++i) {
    const MenuItemDef& m = MenuTable()[i];
    if (m.depth == 0) {
      inCopy = std::string_view(m.name) == "MenuItem_Copy";
      continue;
    }
    if (!inCopy || m.depth != 1 || !m.command || std::string_view(m.name) == "MenuItem_Copy_All") continue;
    const kit::Action* command = app_.ActionNamed(m.command);
    entries_.push_back({command ? command->caption : std::string(m.command), m.command,
                        CopyPanelOfSlot(SlotOfCommand(m.command))});
  }
}

void CopyFormatPage::OnCreate() {
  Controls().onDrawComboItem = [](const DRAWITEMSTRUCT& d) {
    // Only the open list shows the selection; the closed box is plain.
    const bool selected = (d.itemState & ODS_SELECTED) && !(d.itemState & ODS_COMBOBOXEDIT);
    HDC dc = d.hDC;
    FillRect(dc, &d.rcItem, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    SetTextColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    SetBkMode(dc, TRANSPARENT);
    if (d.itemID != static_cast<UINT>(-1)) {
      const int n = static_cast<int>(SendMessageW(d.hwndItem, CB_GETLBTEXTLEN, d.itemID, 0));
      std::wstring text(n > 0 ? static_cast<size_t>(n) + 1 : 1, L'\0');
      if (n > 0) SendMessageW(d.hwndItem, CB_GETLBTEXT, d.itemID, reinterpret_cast<LPARAM>(text.data()));
      text.resize(n > 0 ? static_cast<size_t>(n) : 0);
      RECT r = d.rcItem;
      r.left += 2;
      DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    }
    if ((d.itemState & ODS_FOCUS) && (d.itemState & ODS_COMBOBOXEDIT)) DrawFocusRect(dc, &d.rcItem);
    return true;
  };

  for (size_t i = 0; i < CopyPanelCount(); ++i) {
    const CopyPanelDef& panel = CopyPanels()[i];
    if (panel.kind == CopyPanelKind::kOptions) {
      OnClick(kZoomGridCheckName, [this, &panel] { Edited(panel); });
      OnClick(kZoomInfoCheckName, [this, &panel] { Edited(panel); });
    } else {
      for (int p = 0; p < panel.PieceCount(); ++p) {
        const std::string box = PieceBoxName(panel, p);
        SendMessageW(Control(box), EM_LIMITTEXT, kMaxPieceLength, 0);
        OnChange(box, [this, &panel] { Edited(panel); });
      }
      if (panel.checkName) OnClick(panel.checkName, [this, &panel] { Edited(panel); });
      // The preview keeps to one line; what does not fit ends in "...".
      if (HWND preview = Control(PreviewLabelName(panel)))
        SetWindowLongW(preview, GWL_STYLE,
                       (GetWindowLongW(preview, GWL_STYLE) & ~SS_TYPEMASK) | SS_LEFTNOWORDWRAP | SS_ENDELLIPSIS);
    }
  }
  for (size_t i = 0; i < CopyPanelCount(); ++i) LoadPanel(CopyPanels()[i], false);

  HWND chooser = Control("ComboBox_Copy_FmtSel");
  for (const Entry& e : entries_) SendMessageW(chooser, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(W(e.caption).c_str()));
  SendMessageW(chooser, CB_SETCURSEL, 0, 0);
  OnChange("ComboBox_Copy_FmtSel", [this] { SelectEntry(SelectedEntry(), false); });
  // A click on the title or a group label moves the focus to the scrolling area.
  for (size_t i = 0; i < Controls().Count(); ++i)
    if (const std::string& name = Controls().DescAt(i).name; name == "Label_Copy_Title" || IsGroupLabelName(name))
      OnClick(name, [this] { SetFocus(ScrollBox()); });
}

void CopyFormatPage::OnLanguageChanged() {
  for (size_t i = 0; i < CopyPanelCount(); ++i)
    if (kit::Action* a = PageActions().Find(ResetActionName(CopyPanels()[i]))) a->hint = ResetHintOf(CopyPanels()[i]);
  Bindings().ShowLanguage(Controls());  // the reset buttons' hints
  // The chooser's entries as the commands now read, the entry kept.
  HWND chooser = Control("ComboBox_Copy_FmtSel");
  const int chosen = SelectedEntry();
  SendMessageW(chooser, CB_RESETCONTENT, 0, 0);
  for (Entry& e : entries_) {
    if (const kit::Action* command = app_.ActionNamed(e.command)) e.caption = command->caption;
    SendMessageW(chooser, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(W(e.caption).c_str()));
  }
  SendMessageW(chooser, CB_SETCURSEL, static_cast<WPARAM>(chosen), 0);
  // The previews on the samples of the language; what the boxes hold is
  // the user's and stays.
  for (size_t i = 0; i < CopyPanelCount(); ++i) UpdatePreview(CopyPanels()[i]);
}

// --- panels -----------------------------------------------------------------

void CopyFormatPage::LoadPanel(const CopyPanelDef& panel, bool fromDefault) {
  if (!Created()) return;
  CopyFormats& formats = parts_.Formats();
  if (fromDefault) {
    Show(panel, ResetCopyPanel(panel, formats));
    return;
  }
  CopyPanelLoad load = LoadCopyPanel(panel, formats);
  if (!load.fits) {
    if (notify) notify(Wide(load.notice));
    Show(panel, ResetCopyPanel(panel, formats));
    return;
  }
  Show(panel, load.state);
}

void CopyFormatPage::Show(const CopyPanelDef& panel, const CopyPanelState& state) {
  ++loading_;
  if (panel.kind == CopyPanelKind::kOptions) {
    SendMessageW(Control(kZoomGridCheckName), BM_SETCHECK, state.checked ? BST_CHECKED : BST_UNCHECKED, 0);
    SendMessageW(Control(kZoomInfoCheckName), BM_SETCHECK, state.infoArea ? BST_CHECKED : BST_UNCHECKED, 0);
  } else {
    for (int p = 0; p < panel.PieceCount(); ++p) {
      const std::u16string& piece = static_cast<size_t>(p) < state.pieces.size() ? state.pieces[p] : std::u16string();
      SetWindowTextW(Control(PieceBoxName(panel, p)), Wide(piece).c_str());
    }
    if (panel.checkName)
      SendMessageW(Control(panel.checkName), BM_SETCHECK, state.checked ? BST_CHECKED : BST_UNCHECKED, 0);
  }
  --loading_;
  Edited(panel);  // the panel's own form of the format goes back into the slot
}

CopyPanelState CopyFormatPage::Read(const CopyPanelDef& panel) {
  CopyPanelState state;
  if (panel.kind == CopyPanelKind::kOptions) {
    state.checked = IsChecked(Control(kZoomGridCheckName));
    state.infoArea = IsChecked(Control(kZoomInfoCheckName));
    return state;
  }
  for (int p = 0; p < panel.PieceCount(); ++p) {
    HWND box = Control(PieceBoxName(panel, p));
    std::wstring text = kit::WindowText(box);
    if (text.size() > static_cast<size_t>(kMaxPieceLength)) {
      // Typing stops at the limit; text set from outside is cut to it too.
      text = Clipped(std::move(text), kMaxPieceLength);
      ++loading_;
      SetWindowTextW(box, text.c_str());
      --loading_;
    }
    state.pieces.push_back(U16(text));
  }
  state.checked = panel.checkName && IsChecked(Control(panel.checkName));
  return state;
}

// The edit step: the format built from the boxes goes into the slot at once.
void CopyFormatPage::Edited(const CopyPanelDef& panel) {
  if (loading_ || !Created()) return;
  const CopyPanelState state = Read(panel);
  StoreCopyPanel(panel, state, parts_.Formats());
  if (panel.kind != CopyPanelKind::kOptions) ShowChoice(panel, state.checked);
  UpdatePreview(panel);
}

// The specifiers between the boxes follow the choice; the length panel's
// origin boxes take part only while the origin is included.
void CopyFormatPage::ShowChoice(const CopyPanelDef& panel, bool checked) {
  const int specifiers = panel.kind == CopyPanelKind::kLength ? 4 : panel.specifiers;
  const wchar_t* shown = reinterpret_cast<const wchar_t*>(
      checked || !panel.uncheckedSpecifier || panel.kind == CopyPanelKind::kLength ? panel.checkedSpecifier
                                                                                   : panel.uncheckedSpecifier);
  for (int s = 0; s < specifiers; ++s) SetWindowTextW(Control(SpecifierLabelName(panel, s)), shown);
  if (panel.kind != CopyPanelKind::kLength) return;
  for (const std::string& name : {PieceBoxName(panel, 2), PieceBoxName(panel, 3), SpecifierLabelName(panel, 2),
                                  SpecifierLabelName(panel, 3), SampleLabelName(panel, 2), SampleLabelName(panel, 3)}) {
    if (HWND h = Control(name); h && (IsWindowEnabled(h) != FALSE) != checked) {
      EnableWindow(h, checked);
      InvalidateRect(h, nullptr, TRUE);
    }
  }
}

std::wstring CopyFormatPage::PreviewText(const CopyPanelDef& panel) const {
  return ControlText(PreviewLabelName(panel));
}

void CopyFormatPage::UpdatePreview(const CopyPanelDef& panel) {
  if (panel.kind == CopyPanelKind::kOptions) return;
  HWND label = Control(PreviewLabelName(panel));
  if (!label) return;
  std::u16string preview;
  bool failed = false;
  try {
    preview = ExpandFormat(parts_.Formats().CopyFormat(panel.slot), CopyPanelSampleArgs(panel), FormatMode::kStrict);
  } catch (const EFormatError& e) {
    preview = e.Message();
    failed = true;
  }
  Controls().SetAlert(label, failed);
  const std::wstring text = OneLine(preview);
  SetWindowTextW(label, text.c_str());
  InvalidateRect(label, nullptr, TRUE);
  Controls().SetHint(label, text);  // the whole text, also when the label is too short
}

void CopyFormatPage::ResetAll() {
  if (!ask || ask(W(kResetQuestion.Text()), L"Zorvik") != kResultYes) return;
  for (size_t i = 0; i < CopyPanelCount(); ++i) LoadPanel(CopyPanels()[i], true);  // the zoom panel first
}

// --- chooser and scrolling --------------------------------------------------

std::wstring CopyFormatPage::EntryText(int entry) const {
  return entry >= 0 && entry < EntryCount() ? W(entries_[static_cast<size_t>(entry)].caption) : std::wstring();
}

int CopyFormatPage::SelectedEntry() const {
  HWND chooser = Control("ComboBox_Copy_FmtSel");
  return chooser ? static_cast<int>(SendMessageW(chooser, CB_GETCURSEL, 0, 0)) : -1;
}

void CopyFormatPage::SelectEntry(int entry, bool fromKey) {
  if (!Created() || entry < 0 || entry >= EntryCount()) return;
  HWND chooser = Control("ComboBox_Copy_FmtSel");
  if (SelectedEntry() != entry) SendMessageW(chooser, CB_SETCURSEL, static_cast<WPARAM>(entry), 0);
  const CopyPanelDef* panel = entries_[static_cast<size_t>(entry)].panel;
  if (!panel) return;
  ScrollTo(PanelTop(*panel));
  if (!fromKey || !IsWindowVisible(Handle())) return;
  HWND first = panel->kind == CopyPanelKind::kOptions ? Control(kZoomInfoCheckName) : Control(PieceBoxName(*panel, 0));
  if (first) SetFocus(first);
}

bool CopyFormatPage::SelectCaption(const std::string& caption, bool fromKey) {
  for (int i = 0; i < EntryCount(); ++i)
    if (entries_[static_cast<size_t>(i)].caption == caption) {
      SelectEntry(i, fromKey);
      return true;
    }
  return false;
}

void CopyFormatPage::StepEntry(int step) {
  const int now = SelectedEntry();
  SelectEntry(std::clamp(now + step, 0, EntryCount() - 1), true);
}

HWND CopyFormatPage::PanelWindow(const CopyPanelDef& panel) const {
  return Control(std::string("pnlCopy_") + panel.name);
}

int CopyFormatPage::PanelTop(const CopyPanelDef& panel) const {
  HWND h = PanelWindow(panel), body = Box() ? Box()->Content() : nullptr;
  if (!h || !body) return 0;
  RECT r{};
  GetWindowRect(h, &r);
  MapWindowPoints(nullptr, body, reinterpret_cast<POINT*>(&r), 2);
  return r.top;
}

kit::ScrollBox* CopyFormatPage::Box() const { return Controls().ScrollBoxOf(kBox); }
int CopyFormatPage::ScrollPos() const { return Box() ? Box()->Pos() : 0; }
int CopyFormatPage::ScrollMax() const { return Box() ? Box()->Max() : 0; }

void CopyFormatPage::ScrollTo(int pos) {
  if (Box()) Box()->ScrollTo(pos);
}

// The wheel scrolls the area while the focus is in it, wherever the pointer is.
bool CopyFormatPage::HostWheel(int delta, WPARAM keys) {
  if (!Box() || !Box()->HasFocus()) return false;
  Box()->Wheel(delta, keys);
  return true;
}

// Page Up and Page Down without Ctrl and Alt (Ctrl+Page Down is the next tab).
bool CopyFormatPage::PageKey(WPARAM vk) {
  return (vk == VK_PRIOR || vk == VK_NEXT) && GetKeyState(VK_CONTROL) >= 0 && GetKeyState(VK_MENU) >= 0;
}

bool CopyFormatPage::HostKeyUp(WPARAM vk, LPARAM) {
  if (!PageKey(vk)) return false;
  StepEntry(vk == VK_PRIOR ? -1 : 1);
  return true;
}

bool CopyFormatPage::OnKey(HWND control, UINT msg, WPARAM vk, LPARAM) {
  if (msg != WM_KEYDOWN && msg != WM_KEYUP) return false;
  HWND chooser = Control("ComboBox_Copy_FmtSel");
  const bool dropped = chooser && SendMessageW(chooser, CB_GETDROPPEDSTATE, 0, 0) != 0;
  if (PageKey(vk) && !(control == chooser && dropped)) {
    // Page Up and Page Down move through the chooser from anywhere.
    if (msg == WM_KEYUP) StepEntry(vk == VK_PRIOR ? -1 : 1);
    return true;
  }
  if (msg == WM_KEYUP && control == chooser && !dropped) {
    // A key that chose an entry there jumps to its panel; the keys that only
    // pass through (Tab into the box, the modifiers) stay.
    if (vk != VK_TAB && vk != VK_SHIFT && vk != VK_CONTROL && vk != VK_MENU && vk != VK_APPS && vk != VK_F10)
      SelectEntry(SelectedEntry(), true);
    return false;
  }
  return false;
}

}  // namespace zorvik
