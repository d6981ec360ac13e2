// Entries that ask the system about one window: relations, rectangles,
// states, class and window data, scroll bars and title bar.
#include <cwchar>

#include "apitest/api_handlers.h"
#include "platform/optional_functions.h"
#include "platform/win_text.h"

namespace zorvik {

namespace {

// Calls query once per argument against the target window and adds each result in the order of the
// list, so the output rows follow the order of the initializer list.
void AddWindows(ApiValue& api, HWND (*query)(HWND, UINT), std::initializer_list<UINT> args) {
  for (UINT a : args) api.AddWindowResult(query(api.TargetWindow(), a));
}
// Ancestor and Related give GetAncestor and GetWindow the plain function shape AddWindows takes.
HWND Ancestor(HWND w, UINT f) { return GetAncestor(w, f); }
HWND Related(HWND w, UINT c) { return GetWindow(w, c); }

// Every Run function does nothing more when Begin refuses the entry; here the three results come
// in the order parent, root, root owner.
void RunGetAncestor(ApiValue& api, const ApiEntryInfo& e) {
  if (api.Begin(e)) AddWindows(api, Ancestor, {GA_PARENT, GA_ROOT, GA_ROOTOWNER});
}

// GetNextWindow is answered through GetWindow with the next and previous relations, two results in
// that order.
void RunGetNextWindow(ApiValue& api, const ApiEntryInfo& e) {
  if (api.Begin(e)) AddWindows(api, Related, {GW_HWNDNEXT, GW_HWNDPREV});
}

// Seven relations, so seven window results in the order listed.
void RunGetWindow(ApiValue& api, const ApiEntryInfo& e) {
  if (api.Begin(e))
    AddWindows(api, Related, {GW_CHILD, GW_ENABLEDPOPUP, GW_HWNDFIRST, GW_HWNDLAST, GW_HWNDNEXT, GW_HWNDPREV, GW_OWNER});
}

void RunGetParent(ApiValue& api, const ApiEntryInfo& e) {
  if (api.Begin(e)) api.AddWindowResult(GetParent(api.TargetWindow()));
}

void RunGetTopWindow(ApiValue& api, const ApiEntryInfo& e) {
  if (api.Begin(e)) api.AddWindowResult(GetTopWindow(api.TargetWindow()));
}

// lp carries the address of the std::vector<HWND> the caller passes; returning TRUE keeps the
// enumeration going, so every window reached is collected.
BOOL CALLBACK Collect(HWND w, LPARAM lp) {
  reinterpret_cast<std::vector<HWND>*>(lp)->push_back(w);
  return TRUE;
}

void RunEnumChildWindows(ApiValue& api, const ApiEntryInfo& e) {
  if (!api.Begin(e)) return;
  // Cleared first so windows from an earlier run are not listed again.
  api.EnumList.clear();
  // For the desktop window, null is passed as parent; EnumChildWindows then walks the top-level
  // windows.
  HWND parent = api.TargetWindow() == GetDesktopWindow() ? nullptr : api.TargetWindow();
  // The success flag is added before the windows, so it comes first among the results.
  AddBool(api, EnumChildWindows(parent, Collect, reinterpret_cast<LPARAM>(&api.EnumList)) != FALSE);
  for (HWND w : api.EnumList) api.AddWindowResult(w);
}

void RunEnumThreadWindows(ApiValue& api, const ApiEntryInfo& e) {
  if (!api.Begin(e)) return;
  api.EnumList.clear();
  // Only the thread of the window is wanted here; the process id is not asked for.
  const DWORD thread = GetWindowThreadProcessId(api.TargetWindow(), nullptr);
  AddHex(api, thread);
  AddBool(api, EnumThreadWindows(thread, Collect, reinterpret_cast<LPARAM>(&api.EnumList)) != FALSE);
  for (HWND w : api.EnumList) api.AddWindowResult(w);
}

void RunGetWindowThreadProcessId(ApiValue& api, const ApiEntryInfo& e) {
  if (!api.Begin(e)) return;
  DWORD pid = 0;
  // The call returns the thread id and writes the process id through the pointer. The process id
  // starts at 0 and is printed first, then the thread id.
  const DWORD thread = GetWindowThreadProcessId(api.TargetWindow(), &pid);
  AddHex(api, pid);
  AddHex(api, thread);
}

void RunGetWindowPlacement(ApiValue& api, const ApiEntryInfo& e) {
  if (!api.Begin(e)) return;
  WINDOWPLACEMENT wp{};
  // The length must hold the structure size before the call; on failure the value-initialised
  // fields are printed as zeros and ok is false.
  wp.length = sizeof wp;
  const bool ok = GetWindowPlacement(api.TargetWindow(), &wp) != FALSE;
  AddInt(api, wp.length);
  AddPoint(api, wp.ptMinPosition);
  AddPoint(api, wp.ptMaxPosition);
  AddRect(api, wp.rcNormalPosition);
  AddBool(api, ok);
}

// One body for every BOOL(HWND, LPRECT) query; kHandlers instantiates it for GetWindowRect and
// GetClientRect. The rectangle is printed even when the call fails, as all zeros.
template <BOOL(WINAPI* Query)(HWND, LPRECT)>
void RunRect(ApiValue& api, const ApiEntryInfo& e) {
  if (!api.Begin(e)) return;
  RECT r{0, 0, 0, 0};
  const bool ok = Query(api.TargetWindow(), &r) != FALSE;
  AddRect(api, r);
  AddBool(api, ok);
}

// One body for every BOOL(HWND) predicate, giving a single boolean result.
template <BOOL(WINAPI* Query)(HWND)>
void RunState(ApiValue& api, const ApiEntryInfo& e) {
  if (api.Begin(e)) AddBool(api, Query(api.TargetWindow()) != FALSE);
}

void RunDwmGetWindowAttribute(ApiValue& api, const ApiEntryInfo& e) {
  if (!api.Begin(e)) return;
  // The DWM function is looked up at run time and may be null; get then returns E_NOTIMPL without
  // a call, so each row shows that code and a zero value.
  const auto dwm = Optional().DwmGetWindowAttribute;
  auto get = [&](DWORD attribute, void* value, DWORD size) -> HRESULT {
    return dwm ? dwm(api.TargetWindow(), attribute, value, size) : E_NOTIMPL;
  };
  // Each row is the result's name, a space, then the value read, so a failure is visible next to
  // the value.
  auto prefix = [](HRESULT hr) { return HResultName(hr) + " "; };
  BOOL on = FALSE;
  // 4 is the byte size of BOOL, the type read here.
  HRESULT hr = get(1, &on, 4);  // DWMWA_NCRENDERING_ENABLED
  api.AddText(prefix(hr) + BoolForm(on != FALSE));
  // Both attributes are read into a RECT each and printed as a rectangle.
  for (DWORD attribute : {5u, 9u}) {  // DWMWA_CAPTION_BUTTON_BOUNDS, DWMWA_EXTENDED_FRAME_BOUNDS
    RECT r{0, 0, 0, 0};
    hr = get(attribute, &r, sizeof r);
    api.AddText(prefix(hr) + RectForm(r.left, r.top, r.right, r.bottom));
  }
  BOOL cloak = FALSE;
  hr = get(13, &cloak, 4);  // DWMWA_CLOAK
  api.AddText(prefix(hr) + BoolForm(cloak != FALSE));
  DWORD cloaked = 0;
  hr = get(14, &cloaked, 4);  // DWMWA_CLOAKED
  api.AddText(prefix(hr) + HexForm(cloaked));
}

void RunGetLayeredWindowAttributes(ApiValue& api, const ApiEntryInfo& e) {
  if (!api.Begin(e)) return;
  HWND w = api.TargetWindow();
  COLORREF key = 0;
  BYTE alpha = 0;
  DWORD flags = 0;
  // Also looked up at run time and may be null; a null function or a failing call both go to the
  // style check below.
  const auto get = Optional().GetLayeredWindowAttributes;
  if (get && get(w, &key, &alpha, &flags)) {
    const char* unset = UiText{"指定無し", "Not set"}.Text();
    // The colour key and the alpha are shown only when their bit is set in flags; otherwise the
    // not-set text in the current language is shown.
    api.AddText((flags & LWA_COLORKEY) ? ColourForm(key) : unset);
    api.AddText((flags & LWA_ALPHA) ? IntForm(alpha) : unset);
    // Only 1 (LWA_COLORKEY alone) and 2 (LWA_ALPHA alone) get a name; any other value, such as 3
    // with both bits set, shows the error text followed by the hex value.
    const char* name = flags == 1 ? "LWA_COLORKEY" : flags == 2 ? "LWA_ALPHA" : UiText{"エラー", "Error"}.Text();
    api.AddText(std::string(name) + " " + HexForm(flags));
    AddBool(api, true);
    return;
  }
  // Reached when the attributes could not be read; the extended style decides the text of the
  // rows.
  const LONG ex = GetWindowLongW(w, GWL_EXSTYLE);
  // Only both bits together give the error text; any other style gives the not-layered text.
  const bool clickThrough = (ex & WS_EX_LAYERED) && (ex & WS_EX_TRANSPARENT);
  // Three rows, like the colour key, alpha and flags rows of the success branch, so both branches
  // give the same number of results.
  for (int i = 0; i < 3; ++i)
    api.AddText(clickThrough ? UiText{"エラー", "Error"}.Text() : UiText{"レイヤードウィンドウではありません", "Not a layered window"}.Text());
  AddBool(api, false);
}

// A class's menu name may be an integer resource id instead of a string: it
// is then shown as a number, never read as text.
void AddNameOrId(ApiValue& api, LPCWSTR name, bool ok) {
  // A failed call, a null pointer or an integer id (IS_INTRESOURCE) is printed as the raw pointer
  // value in hex.
  if (!ok || !name || IS_INTRESOURCE(name)) {
    AddHex(api, Bits(name));
    return;
  }
  // wcsnlen stops at 256 characters, so a name with no terminator within that range is cut there.
  api.AddResult(std::wstring(name, wcsnlen(name, 256)));
}

void RunGetClassInfoEx(ApiValue& api, const ApiEntryInfo& e) {
  if (!api.Begin(e)) return;
  HWND w = api.TargetWindow();
  // The window's instance handle is the module under which the class is looked up.
  HINSTANCE hinst = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(w, GWLP_HINSTANCE));
  wchar_t cls[256] = L"";
  // n counts the characters copied, without the terminator, and is 0 on failure; with a
  // 256-character buffer, n is at most 255, so the index on the next line stays in range.
  const int n = GetClassNameW(w, cls, 256);
  cls[n > 0 ? n : 0] = 0;
  WNDCLASSEXW wc{};
  // cbSize must hold the structure size before the call; fields are printed even on failure and
  // are then zero apart from cbSize.
  wc.cbSize = sizeof wc;
  const bool ok = GetClassInfoExW(hinst, cls, &wc) != FALSE;
  AddHex(api, Bits(hinst));
  api.AddResult(cls);
  AddInt(api, wc.cbSize);
  AddHex(api, wc.style);
  AddHex(api, Bits(reinterpret_cast<const void*>(wc.lpfnWndProc)));
  AddHex(api, static_cast<uint32_t>(wc.cbClsExtra));
  AddHex(api, static_cast<uint32_t>(wc.cbWndExtra));
  AddHex(api, Bits(wc.hInstance));
  AddHex(api, Bits(wc.hIcon));
  AddHex(api, Bits(wc.hCursor));
  AddHex(api, Bits(wc.hbrBackground));
  // Menu name and class name may be integers rather than strings, so both go through AddNameOrId.
  AddNameOrId(api, wc.lpszMenuName, ok);
  AddNameOrId(api, wc.lpszClassName, ok);
  AddHex(api, Bits(wc.hIconSm));
  AddBool(api, ok);
  // After the field rows, the whole structure is also shown as raw bytes.
  api.AddHexDump(&wc, sizeof wc, false);
}

void RunGetClassLong(ApiValue& api, const ApiEntryInfo& e) {
  if (!api.Begin(e)) return;
  HWND w = api.TargetWindow();
  // Numbers are read as 32 bits; handles and addresses in full.
  const struct {
    // The index passed to the class query.
    int index;
    // True for handle and address values, read through GetClassLongPtrW.
    bool pointer;
  } rows[] = {{GCW_ATOM, false},          {GCL_CBCLSEXTRA, false}, {GCL_CBWNDEXTRA, false},
              {GCLP_HBRBACKGROUND, true}, {GCLP_HCURSOR, true},    {GCLP_HICON, true},
              {GCLP_HICONSM, true},       {GCLP_HMODULE, true},    {GCLP_MENUNAME, true},
              {GCL_STYLE, false},         {GCLP_WNDPROC, true}};
  // One hex row per entry, eleven in all, in table order.
  for (const auto& r : rows)
    AddHex(api, r.pointer ? Bits(static_cast<LONG_PTR>(GetClassLongPtrW(w, r.index)))
                          : static_cast<uint32_t>(GetClassLongW(w, r.index)));
}

void RunGetWindowInfo(ApiValue& api, const ApiEntryInfo& e) {
  if (!api.Begin(e)) return;
  WINDOWINFO wi{};
  // cbSize must be set before the call; on failure the zeroed fields are still printed.
  wi.cbSize = sizeof wi;
  const bool ok = GetWindowInfo(api.TargetWindow(), &wi) != FALSE;
  AddInt(api, wi.cbSize);
  AddRect(api, wi.rcWindow);
  AddRect(api, wi.rcClient);
  AddHex(api, wi.dwStyle);
  AddHex(api, wi.dwExStyle);
  AddHex(api, wi.dwWindowStatus);
  AddInt(api, wi.cxWindowBorders);
  AddInt(api, wi.cyWindowBorders);
  AddHex(api, wi.atomWindowType, 4);
  AddInt(api, wi.wCreatorVersion);
  AddBool(api, ok);
}

void RunGetWindowLong(ApiValue& api, const ApiEntryInfo& e) {
  if (!api.Begin(e)) return;
  HWND w = api.TargetWindow();
  // The 32-bit values are read with GetWindowLongW and printed as unsigned; pointer-sized values
  // use GetWindowLongPtrW and are shown in full.
  AddHex(api, static_cast<uint32_t>(GetWindowLongW(w, GWL_EXSTYLE)));
  AddHex(api, static_cast<uint32_t>(GetWindowLongW(w, GWL_STYLE)));
  AddHex(api, Bits(GetWindowLongPtrW(w, GWLP_WNDPROC)));
  AddHex(api, Bits(GetWindowLongPtrW(w, GWLP_HINSTANCE)));
  // The GWLP_HWNDPARENT value is shown as a window, like the relation queries.
  api.AddWindowResult(reinterpret_cast<HWND>(GetWindowLongPtrW(w, GWLP_HWNDPARENT)));
  AddHex(api, static_cast<uint32_t>(GetWindowLongW(w, GWL_ID)));
  AddHex(api, Bits(GetWindowLongPtrW(w, GWLP_USERDATA)));
}

void RunGetClassName(ApiValue& api, const ApiEntryInfo& e) {
  if (!api.Begin(e)) return;
  char name[256] = "";
  // The ANSI query: n is the number of bytes copied, without the terminator, and 0 on failure,
  // which leaves the name empty.
  const int n = GetClassNameA(api.TargetWindow(), name, 256);
  std::wstring wide;
  if (n > 0) {
    wchar_t buf[256];
    // Passing n rather than -1 converts no terminator, so m is the exact wide length; a failed
    // conversion gives m 0 and an empty result.
    const int m = MultiByteToWideChar(CP_ACP, 0, name, n, buf, 256);
    wide.assign(buf, m > 0 ? m : 0);
  }
  api.AddResult(wide);
  // n is the ANSI byte count, which can be larger than the wide length for names with multibyte
  // characters.
  AddInt(api, n);
}

void RunRealGetWindowClass(ApiValue& api, const ApiEntryInfo& e) {
  if (!api.Begin(e)) return;
  wchar_t name[256] = L"";
  // n counts the characters copied; the clamp to 255 keeps the string inside the 256-character
  // buffer.
  const UINT n = RealGetWindowClassW(api.TargetWindow(), name, 256);
  api.AddResult(std::wstring(name, n < 256 ? n : 255));
  AddInt(api, n);
}

void RunGetScrollBarInfo(ApiValue& api, const ApiEntryInfo& e) {
  if (!api.Begin(e)) return;
  HWND w = api.TargetWindow();
  // The six texts follow the order of SCROLLBARINFO's rgstate entries, indexed in step with them
  // below.
  static const UiText parts[] = {{"スクロールバー", "scroll bar"},
                                    {"↑または→ボタン", "up or right arrow"},
                                    {"ページアップエリア", "page up area"},
                                    {"つまみ", "thumb"},
                                    {"ページダウンエリア", "page down area"},
                                    {"↓または←ボタン", "down or left arrow"}};
  // Three objects: the control's own bar, then the horizontal and vertical bars. Each gives eleven
  // rows: the flag, the rectangle, three numbers and six part states.
  for (LONG object : {static_cast<LONG>(OBJID_CLIENT), static_cast<LONG>(OBJID_HSCROLL), static_cast<LONG>(OBJID_VSCROLL)}) {
    SCROLLBARINFO sbi{};
    sbi.cbSize = sizeof sbi;
    // The control's own bar is asked with a message the system sends
    // without a time-out: only a window that answers is asked.
    const bool ok = (object != static_cast<LONG>(OBJID_CLIENT) || api.Answers(w)) && GetScrollBarInfo(w, object, &sbi);
    AddBool(api, ok);
    AddRect(api, sbi.rcScrollBar);
    AddInt(api, sbi.dxyLineButton);
    AddInt(api, sbi.xyThumbTop);
    AddInt(api, sbi.xyThumbBottom);
    for (int i = 0; i < 6; ++i) api.AddText(ScrollPartState(sbi.rgstate[i], parts[i].Text()));
  }
}

void RunGetScrollInfo(ApiValue& api, const ApiEntryInfo& e) {
  if (!api.Begin(e)) return;
  HWND w = api.TargetWindow();
  // SB_CTL is asked only of a window that answers, as for the scroll bar info; when it is skipped,
  // ok is false and the zero fields are printed.
  for (int bar : {SB_CTL, SB_HORZ, SB_VERT}) {
    SCROLLINFO si{};
    si.cbSize = sizeof si;
    // SIF_ALL asks for range, page, position and track position in one call.
    si.fMask = SIF_ALL;
    const bool ok = (bar != SB_CTL || api.Answers(w)) && GetScrollInfo(w, bar, &si);
    AddBool(api, ok);
    AddInt(api, si.nMin);
    AddInt(api, si.nMax);
    AddInt(api, si.nPage);
    AddInt(api, si.nPos);
    AddInt(api, si.nTrackPos);
  }
}

void RunGetScrollPos(ApiValue& api, const ApiEntryInfo& e) {
  if (!api.Begin(e)) return;
  HWND w = api.TargetWindow();
  // A skipped SB_CTL prints 0, the same as a real position of 0.
  for (int bar : {SB_CTL, SB_HORZ, SB_VERT}) AddInt(api, bar != SB_CTL || api.Answers(w) ? GetScrollPos(w, bar) : 0);
}

void RunGetScrollRange(ApiValue& api, const ApiEntryInfo& e) {
  if (!api.Begin(e)) return;
  HWND w = api.TargetWindow();
  for (int bar : {SB_CTL, SB_HORZ, SB_VERT}) {
    int lo = 0, hi = 0;
    // lo and hi stay 0 when the query is skipped or fails.
    const bool ok = (bar != SB_CTL || api.Answers(w)) && GetScrollRange(w, bar, &lo, &hi);
    AddBool(api, ok);
    AddInt(api, lo);
    AddInt(api, hi);
  }
}

void RunGetTitleBarInfo(ApiValue& api, const ApiEntryInfo& e) {
  if (!api.Begin(e)) return;
  // The six texts follow the order of TITLEBARINFO's rgstate entries.
  static const UiText parts[] = {{"タイトルバー", "title bar"},         {"予備", "reserved"},
                                    {"最小化ボタン", "Minimize button"},  {"最大化ボタン", "Maximize button"},
                                    {"ヘルプボタン", "Help button"},      {"閉じるボタン", "Close button"}};
  TITLEBARINFO ti{};
  ti.cbSize = sizeof ti;
  // cbSize was set above; on failure the zero rectangle and states are printed before the false
  // flag.
  const bool ok = GetTitleBarInfo(api.TargetWindow(), &ti) != FALSE;
  AddInt(api, ti.cbSize);
  AddRect(api, ti.rcTitleBar);
  for (int i = 0; i < 6; ++i) api.AddText(TitlePartState(ti.rgstate[i], parts[i].Text()));
  AddBool(api, ok);
}

// System function names mapped to their handlers; the template entries bind the system function at
// compile time.
const ApiHandlerName kHandlers[] = {
    {"GetAncestor", RunGetAncestor},
    {"GetNextWindow", RunGetNextWindow},
    {"GetParent", RunGetParent},
    {"GetTopWindow", RunGetTopWindow},
    {"GetWindow", RunGetWindow},
    {"EnumChildWindows", RunEnumChildWindows},
    {"EnumThreadWindows", RunEnumThreadWindows},
    {"GetWindowThreadProcessId", RunGetWindowThreadProcessId},
    {"GetWindowPlacement", RunGetWindowPlacement},
    {"GetWindowRect", RunRect<GetWindowRect>},
    {"GetClientRect", RunRect<GetClientRect>},
    {"IsWindowEnabled", RunState<IsWindowEnabled>},
    {"IsWindowUnicode", RunState<IsWindowUnicode>},
    {"IsZoomed", RunState<IsZoomed>},
    {"DwmGetWindowAttribute", RunDwmGetWindowAttribute},
    {"GetLayeredWindowAttributes", RunGetLayeredWindowAttributes},
    {"GetClassInfoEx", RunGetClassInfoEx},
    {"GetClassLong", RunGetClassLong},
    {"GetWindowInfo", RunGetWindowInfo},
    {"GetWindowLong", RunGetWindowLong},
    {"GetClassName", RunGetClassName},
    {"RealGetWindowClass", RunRealGetWindowClass},
    {"GetScrollBarInfo", RunGetScrollBarInfo},
    {"GetScrollInfo", RunGetScrollInfo},
    {"GetScrollPos", RunGetScrollPos},
    {"GetScrollRange", RunGetScrollRange},
    {"GetTitleBarInfo", RunGetTitleBarInfo},
};

}  // namespace

// Finds the handler of a system function name in kHandlers.
ApiHandler FindWindowCallHandler(std::string_view name) { return FindHandler(kHandlers, name); }

}  // namespace zorvik
