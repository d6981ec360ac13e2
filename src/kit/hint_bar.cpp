/*
 * Wraps a common-controls status bar in simple mode and drives it from a 100 ms timer set on the
 * bar itself. Create subclasses the bar with this object as reference data, so Proc routes
 * WM_TIMER to Poll and clears hwnd_ at WM_NCDESTROY. Track stores the root and the hint callback
 * and starts the timer only when the bar already exists, so it must follow Create to take effect.
 * SetText caches the text and sends SB_SETTEXTW only when it differs.
 */
#include "kit/hint_bar.h"

#include <commctrl.h>

#include "platform/win_dpi.h"

namespace zorvik::kit {

namespace {
// Identifies this subclass on the bar; the destructor and WM_NCDESTROY remove Proc under the same
// id.
constexpr UINT_PTR kSubclassId = 0x5A48;
constexpr UINT_PTR kTimerId = 1;
// Ten polls a second.
constexpr UINT kPollMs = 100;
}  // namespace

HintBar::~HintBar() {
  if (hwnd_ && IsWindow(hwnd_)) {
    KillTimer(hwnd_, kTimerId);
    RemoveWindowSubclass(hwnd_, Proc, kSubclassId);
  }
}

bool HintBar::Create(HWND parent, HFONT font) {
  hwnd_ = CreateWindowExW(0, STATUSCLASSNAMEW, L"", WS_CHILD | WS_VISIBLE | SBARS_SIZEGRIP, 0, 0, 0, 0, parent,
                          nullptr, GetModuleHandleW(nullptr), nullptr);
  if (!hwnd_) return false;
  // Proc reads this pointer back from the reference data; both the destructor and WM_NCDESTROY
  // remove the subclass, ending Proc's use of it.
  SetWindowSubclass(hwnd_, Proc, kSubclassId, reinterpret_cast<DWORD_PTR>(this));
  // Simple mode shows one pane, which SetText addresses with SB_SIMPLEID.
  SendMessageW(hwnd_, SB_SIMPLE, TRUE, 0);
  SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  FitStatusBar(hwnd_);
  return true;
}

int HintBar::Height() const {
  RECT r{};
  // Its own visibility, not its parent's: the height counts while the window is still hidden.
  if (!hwnd_ || !(GetWindowLongW(hwnd_, GWL_STYLE) & WS_VISIBLE)) return 0;
  GetWindowRect(hwnd_, &r);
  return r.bottom - r.top;
}

void HintBar::SetFont(HFONT font) {
  if (!hwnd_) return;
  SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
  FitStatusBar(hwnd_);
  Layout();
}

void HintBar::Layout() {
  // The status bar places itself along its parent's bottom on WM_SIZE, so the zero size arguments
  // carry nothing.
  if (hwnd_) SendMessageW(hwnd_, WM_SIZE, 0, 0);
}

void HintBar::SetText(std::wstring_view text) {
  // Unchanged text returns early, so the 100 ms poll does not resend and redraw the same hint.
  if (text == text_) return;
  text_.assign(text);
  SendMessageW(hwnd_, SB_SETTEXTW, SB_SIMPLEID, reinterpret_cast<LPARAM>(text_.c_str()));
}

std::wstring HintBar::Text() const { return text_; }

void HintBar::Track(HWND root, std::function<std::wstring(HWND)> hintOf) {
  root_ = root;
  hintOf_ = std::move(hintOf);
  if (hwnd_) SetTimer(hwnd_, kTimerId, kPollMs, nullptr);
}

void HintBar::Poll() {
  if (!root_ || !hintOf_ || !IsWindowVisible(root_)) return;
  // A modal dialog over the window (a message the hinted control opened)
  // ends the hint: the pointer was last over that control, not now.
  if (!IsWindowEnabled(root_)) {
    SetText(L"");
    return;
  }
  POINT p;
  if (!GetCursorPos(&p)) return;
  HWND under = WindowFromPoint(p);
  // Outside root, including over another program's window, the text stays as it was.
  if (!under || (under != root_ && !IsChild(root_, under))) return;
  SetText(hintOf_(under));
}

LRESULT CALLBACK HintBar::Proc(HWND h, UINT msg, WPARAM wp, LPARAM lp, UINT_PTR id, DWORD_PTR ref) {
  auto* self = reinterpret_cast<HintBar*>(ref);
  switch (msg) {
    case WM_TIMER:
      if (wp == kTimerId) {
        self->Poll();
        return 0;
      }
      break;
    // After the bar's last message hwnd_ is null, so Height, SetFont and Layout do nothing and the
    // destructor skips its cleanup.
    case WM_NCDESTROY:
      KillTimer(h, kTimerId);
      RemoveWindowSubclass(h, Proc, id);
      self->hwnd_ = nullptr;
      break;
    default:
      break;
  }
  return DefSubclassProc(h, msg, wp, lp);
}

}  // namespace zorvik::kit
