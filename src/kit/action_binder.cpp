/*
 * Connects page controls to actions. Bind pairs each bindable button, check box or radio button
 * with its action and gives the control the action's texts. BindList fills an owner-drawn check
 * list with one row per action. Click, and the list's check handler, run the action. After each
 * such run, SyncFromActions copies check and enabled states from the actions back into all bound
 * controls and list rows, so controls that share an action or an exclusive group stay in step.
 * ShowLanguage writes the same texts again after a language switch.
 */
#include "kit/action_binder.h"

#include "kit/control_table.h"
#include "kit/owner_list.h"
#include "platform/text.h"
#include "platform/win_text.h"

namespace zorvik::kit {

// Strips the accelerator markers first, then doubles each literal "&" that remains, so the button
// shows it instead of underlining the next letter.
std::wstring ButtonCaption(std::string_view caption) {
  const std::wstring plain = W(CaptionWithoutAccelerator(caption));
  std::wstring out;
  out.reserve(plain.size());
  for (wchar_t c : plain) {
    out += c;
    if (c == L'&') out += L'&';
  }
  return out;
}

void ActionBinder::Bind(ControlTable& table, ActionList& actions,
                        const std::function<bool(const ControlDesc&)>& hasOwnHandler) {
  for (size_t i = 0; i < table.Count(); ++i) {
    const ControlDesc& d = table.DescAt(i);
    HWND h = table.At(i);
    // Skips rows without a window, kinds that take no command and controls already bound, so a
    // second Bind over a grown table adds only the new controls.
    if (!h || !IsBindable(d.kind) || ActionOf(h)) continue;
    if (hasOwnHandler && hasOwnHandler(d)) continue;
    // The row's own action name wins; otherwise the naming rule applies, e.g.
    // CheckBox_Capture_Pause looks up Action_Capture_Pause. Rows whose name finds no action stay
    // unbound.
    Action* a = actions.Find(d.action.empty() ? BoundActionName(d.name) : d.action);
    if (!a) continue;
    bound_.push_back(Binding{h, a, d.kind});
    ShowTexts(table, Binding{h, a, d.kind});
  }
  SyncFromActions();
}

void ActionBinder::ShowTexts(ControlTable& table, const Binding& b) const {
  const ControlDesc* d = table.DescOf(b.control);
  if (!d) return;
  // Uses the row's caption in the current language when it has one, else the action's caption. The
  // hint is only taken from the action when the row gives none.
  SetWindowTextW(b.control, ButtonCaption(d->caption.empty() ? b.action->caption : d->caption.Text()).c_str());
  if (d->hint.empty() && !b.action->hint.empty()) table.SetHint(b.control, W(b.action->hint));
}

void ActionBinder::ShowLanguage(ControlTable& table) const {
  for (const Binding& b : bound_)
    if (IsWindow(b.control)) ShowTexts(table, b);
  for (const ListBinding& l : lists_) {
    if (!l.list->Handle()) continue;
    for (size_t row = 0; row < l.actions.size() && static_cast<int>(row) < l.list->Count(); ++row) {
      ListItem item = l.list->Item(static_cast<int>(row));
      item.text = W(CaptionWithoutAccelerator(l.actions[row]->caption));
      l.list->Set(static_cast<int>(row), item);
    }
  }
}

void ActionBinder::Unbind(HWND control) {
  for (auto it = bound_.begin(); it != bound_.end(); ++it) {
    if (it->control == control) {
      bound_.erase(it);
      return;
    }
  }
}

void ActionBinder::BindList(OwnerList& list, std::vector<Action*> actions, std::function<void(Action&)> after) {
  // A list bound before is dropped and refilled, so each list keeps a single binding.
  for (auto it = lists_.begin(); it != lists_.end(); ++it)
    if (it->list == &list) {
      lists_.erase(it);
      break;
    }
  list.Clear();
  for (Action* a : actions) list.Add(ListItem{W(CaptionWithoutAccelerator(a->caption)), a->imageIndex, a->Checked()});
  lists_.push_back(ListBinding{&list, actions});
  // The handler captures this binder and the list by reference and the action vector by value;
  // rows outside that vector are ignored.
  list.onCheck = [this, &list, actions, after](int row) {
    if (row < 0 || static_cast<size_t>(row) >= actions.size()) return;
    Action& a = *actions[static_cast<size_t>(row)];
    a.SetChecked(list.Checked(row));
    // Execute, not Trigger: the row's new check was just copied onto the action, and an auto-check
    // toggle would undo it.
    a.Execute();
    if (after) after(a);
    // Other controls bound to the same action, or to members of its exclusive group, follow the
    // new check.
    SyncFromActions();
  };
}

Action* ActionBinder::ActionOf(HWND control) const {
  for (const Binding& b : bound_)
    if (b.control == control) return b.action;
  return nullptr;
}

bool ActionBinder::Click(HWND control) {
  Action* a = ActionOf(control);
  if (!a) return false;
  a->Trigger();
  SyncFromActions();
  return true;
}

void ActionBinder::SyncFromActions() const {
  for (const Binding& b : bound_) {
    if (!IsWindow(b.control)) continue;
    if (b.kind != ControlKind::Button) {
      // Push buttons carry no check. Check boxes and radio buttons get BM_SETCHECK only when their
      // shown state differs from the action's.
      const WPARAM state = b.action->Checked() ? BST_CHECKED : BST_UNCHECKED;
      if (SendMessageW(b.control, BM_GETCHECK, 0, 0) != static_cast<LRESULT>(state))
        SendMessageW(b.control, BM_SETCHECK, state, 0);
    }
    if ((IsWindowEnabled(b.control) != FALSE) != b.action->Enabled()) EnableWindow(b.control, b.action->Enabled());
  }
  for (const ListBinding& l : lists_) {
    if (!l.list->Handle()) continue;
    for (size_t row = 0; row < l.actions.size() && static_cast<int>(row) < l.list->Count(); ++row)
      l.list->SetChecked(static_cast<int>(row), l.actions[row]->Checked());
  }
}

}  // namespace zorvik::kit
