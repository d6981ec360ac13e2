/*
 * Loads optional system functions by full path from the system directory into one shared table,
 * and wraps each so that a missing function gives a neutral result instead of a call.
 * LoadOptionalFunctions must run before the wrappers find anything; until then, and after
 * ReleaseOptionalFunctions, every pointer is null and the wrappers take their fallbacks. COM start
 * and stop share one flag, so a start is balanced by one stop. Cursor, monitor, key and DPI
 * helpers sit alongside and fall back to the older calls where the newer ones are absent.
 */
#include "platform/optional_functions.h"

#include <objbase.h>

#include <vector>

namespace zorvik {

namespace {
// The one table every wrapper reads; zero-initialised, so its pointers are null until
// LoadOptionalFunctions fills them.
OptionalFunctions g_optional;
// Set only by a successful CoInitializeEx in StartCom, so StopCom calls CoUninitialize at most
// once per start.
bool g_comStarted = false;

template <typename T>
void Lookup(HMODULE lib, const char* name, T& out) {
  // A null library gives a null pointer, so a missing DLL leaves every function looked up in it
  // null.
  out = lib ? reinterpret_cast<T>(reinterpret_cast<void*>(GetProcAddress(lib, name))) : nullptr;
}

HMODULE LoadSystemLibrary(const wchar_t* name) {
  const std::wstring dir = SystemDirectory();
  if (dir.empty()) return nullptr;  // never load a library by bare name
  // The directory already ends with a backslash, so the name appends directly.
  return LoadLibraryW((dir + name).c_str());
}

// Parallel lists in enumeration order: index i of handles and of rects is the same monitor.
struct MonitorCollect {
  std::vector<HMONITOR> handles;
  std::vector<RECT> rects;
};
BOOL CALLBACK CollectMonitor(HMONITOR m, HDC, LPRECT r, LPARAM p) {
  auto* c = reinterpret_cast<MonitorCollect*>(p);
  c->handles.push_back(m);
  c->rects.push_back(*r);
  // TRUE keeps the enumeration going over every monitor.
  return TRUE;
}
}  // namespace

OptionalFunctions& Optional() { return g_optional; }

std::wstring SystemDirectory() {
  // Called with no buffer, it returns the size needed including the terminating null.
  const UINT n = GetSystemDirectoryW(nullptr, 0);
  if (n == 0) return L"";
  std::wstring buf(n, L'\0');
  const UINT got = GetSystemDirectoryW(buf.data(), n);
  // The second call returns the length without the null; a value as large as the buffer means it
  // was too small, and the empty result makes callers load nothing.
  if (got == 0 || got >= n) return L"";
  buf.resize(got);
  return buf + L"\\";
}

void LoadOptionalFunctions() {
  OptionalFunctions& f = g_optional;
  f.psapi = LoadSystemLibrary(L"Psapi.dll");
  Lookup(f.psapi, "GetProcessImageFileNameW", f.GetProcessImageFileNameW);
  f.dwmapi = LoadSystemLibrary(L"Dwmapi.dll");
  Lookup(f.dwmapi, "DwmEnableComposition", f.DwmEnableComposition);
  Lookup(f.dwmapi, "DwmIsCompositionEnabled", f.DwmIsCompositionEnabled);
  Lookup(f.dwmapi, "DwmGetWindowAttribute", f.DwmGetWindowAttribute);
  Lookup(f.dwmapi, "DwmFlush", f.DwmFlush);
  f.user32 = LoadSystemLibrary(L"User32.dll");
  Lookup(f.user32, "GetPhysicalCursorPos", f.GetPhysicalCursorPos);
  Lookup(f.user32, "LogicalToPhysicalPoint", f.LogicalToPhysicalPoint);
  Lookup(f.user32, "GetLayeredWindowAttributes", f.GetLayeredWindowAttributes);
  Lookup(f.user32, "SetLayeredWindowAttributes", f.SetLayeredWindowAttributes);
  Lookup(f.user32, "GetDpiForWindow", f.GetDpiForWindow);
  Lookup(f.user32, "SystemParametersInfoForDpi", f.SystemParametersInfoForDpi);
  Lookup(f.user32, "SetWindowDisplayAffinity", f.SetWindowDisplayAffinity);
  Lookup(f.user32, "GetWindowDisplayAffinity", f.GetWindowDisplayAffinity);
  Lookup(f.user32, "AdjustWindowRectExForDpi", f.AdjustWindowRectExForDpi);
  Lookup(f.user32, "SetDialogDpiChangeBehavior", f.SetDialogDpiChangeBehavior);
  Lookup(f.user32, "SetDialogControlDpiChangeBehavior", f.SetDialogControlDpiChangeBehavior);
  f.version = LoadSystemLibrary(L"Version.dll");
  Lookup(f.version, "GetFileVersionInfoSizeW", f.GetFileVersionInfoSizeW);
  Lookup(f.version, "GetFileVersionInfoW", f.GetFileVersionInfoW);
  Lookup(f.version, "VerQueryValueW", f.VerQueryValueW);
  f.ole32 = LoadSystemLibrary(L"Ole32.dll");
  Lookup(f.ole32, "CoInitializeEx", f.CoInitializeEx);
  Lookup(f.ole32, "CoUninitialize", f.CoUninitialize);
  f.shcore = LoadSystemLibrary(L"Shcore.dll");
  Lookup(f.shcore, "GetDpiForMonitor", f.GetDpiForMonitor);
  f.imm32 = LoadSystemLibrary(L"Imm32.dll");
  Lookup(f.imm32, "ImmAssociateContextEx", f.ImmAssociateContextEx);
}

void ReleaseOptionalFunctions() {
  OptionalFunctions& f = g_optional;
  // COM is stopped first, while CoUninitialize is still reachable in the loaded Ole32.
  StopCom();
  for (HMODULE* lib : {&f.psapi, &f.user32, &f.dwmapi, &f.version, &f.ole32, &f.shcore, &f.imm32}) {
    if (*lib) FreeLibrary(*lib);
    *lib = nullptr;
  }
  // Every function pointer goes back to null, so later wrapper calls take their fallbacks.
  f = OptionalFunctions{};
}

DllSearch RestrictDllSearch() {
  // Looked up by name: Windows 7 has it only with its update; kernel32 is
  // always loaded, so no search happens here.
  HMODULE kernel = GetModuleHandleW(L"kernel32.dll");
  using SetDefault_t = BOOL(WINAPI*)(DWORD);
  using SetDirectory_t = BOOL(WINAPI*)(LPCWSTR);
  SetDefault_t setDefault = nullptr;
  SetDirectory_t setDirectory = nullptr;
  Lookup(kernel, "SetDefaultDllDirectories", setDefault);
  Lookup(kernel, "SetDllDirectoryW", setDirectory);
  if (setDefault && setDefault(0x00000800)) return DllSearch::SystemOnly;  // LOAD_LIBRARY_SEARCH_SYSTEM32
  if (setDirectory && setDirectory(L"")) return DllSearch::NoCurrentDir;
  return DllSearch::Unrestricted;
}

bool StartCom() {
  if (g_comStarted) return true;
  if (!g_optional.CoInitializeEx) return false;
  // S_FALSE (already started on this thread) must be balanced too.
  const HRESULT hr = g_optional.CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
  // SUCCEEDED counts S_OK and S_FALSE; a failure, such as a different apartment mode already set,
  // leaves the flag false and nothing to balance.
  g_comStarted = SUCCEEDED(hr);
  return g_comStarted;
}

void StopCom() {
  if (g_comStarted && g_optional.CoUninitialize) g_optional.CoUninitialize();
  g_comStarted = false;
}

HRESULT EnableComposition(bool flag) {
  // E_NOTIMPL tells a caller the function is absent, apart from a refusal by the system.
  if (!g_optional.DwmEnableComposition) return E_NOTIMPL;
  return g_optional.DwmEnableComposition(flag ? 1 : 0);
}

bool CanSetComposition() { return g_optional.DwmEnableComposition != nullptr; }

bool IsCompositionEnabled() {
  if (!g_optional.dwmapi || !g_optional.DwmIsCompositionEnabled) return false;
  BOOL on = FALSE;
  if (g_optional.DwmIsCompositionEnabled(&on) != S_OK) return false;
  return on != FALSE;
}

bool SetComposition(bool enable) {
  if (IsCompositionEnabled() == enable) return true;
  // After a successful call the state is read back, since only what the system then reports
  // counts; a failed call reads as off.
  const bool now = EnableComposition(enable) == S_OK ? IsCompositionEnabled() : false;
  return now == enable;
}

bool CanLayerWindows() { return g_optional.SetLayeredWindowAttributes != nullptr; }

bool ProbeCaptureExclusion(HWND window) {
  if (!window || !g_optional.SetWindowDisplayAffinity || !g_optional.GetWindowDisplayAffinity) return false;
  // Systems before Windows 10 version 2004 refuse 0x11; some take it and
  // keep another value, so only what reads back counts.
  if (!g_optional.SetWindowDisplayAffinity(window, kExcludeFromCapture)) return false;
  DWORD now = 0;
  const bool kept = g_optional.GetWindowDisplayAffinity(window, &now) && now == kExcludeFromCapture;
  // The probe always restores the window to no affinity, whatever it read back.
  g_optional.SetWindowDisplayAffinity(window, 0);  // WDA_NONE
  return kept;
}

bool SetCaptureExclusion(HWND window, bool exclude) {
  if (!window || !g_optional.SetWindowDisplayAffinity) return false;
  return g_optional.SetWindowDisplayAffinity(window, exclude ? kExcludeFromCapture : 0) != FALSE;
}

void FlushComposition() {
  if (g_optional.DwmFlush && IsCompositionEnabled()) g_optional.DwmFlush();
}

bool GetLayeredAttributes(HWND window, COLORREF* key, BYTE* alpha, DWORD* flags) {
  if (!g_optional.GetLayeredWindowAttributes) return false;
  return g_optional.GetLayeredWindowAttributes(window, key, alpha, flags) != FALSE;
}

RECT ExtendedFrameRect(HWND window) {
  RECT r{0, 0, 0, 0};
  HRESULT hr = E_NOTIMPL;
  if (g_optional.DwmGetWindowAttribute) hr = g_optional.DwmGetWindowAttribute(window, 9, &r, sizeof r);
  // Without the DWM query, or when it fails, the plain window rectangle is the result.
  if (hr != S_OK) GetWindowRect(window, &r);
  return r;
}

bool IsCloaked(HWND window) {
  if (!g_optional.DwmGetWindowAttribute) return false;
  constexpr DWORD kDwmCloaked = 14;  // DWMWA_CLOAKED: a DWORD of the reasons, 0 when shown
  DWORD cloaked = 0;
  // A failed query counts as shown.
  if (g_optional.DwmGetWindowAttribute(window, kDwmCloaked, &cloaked, sizeof cloaked) != S_OK) return false;
  return cloaked != 0;
}

RECT WindowRectOf(HWND window) {
  // With composition off the DWM frame query is skipped and the window rectangle is used directly.
  if (IsCompositionEnabled()) return ExtendedFrameRect(window);
  RECT r{0, 0, 0, 0};
  GetWindowRect(window, &r);
  return r;
}

bool LogicalToPhysical(HWND window, POINT& point) {
  if (!g_optional.LogicalToPhysicalPoint) return false;
  return g_optional.LogicalToPhysicalPoint(window, &point) != FALSE;
}

bool PhysicalWindowRectOf(HWND window, RECT& rect) {
  rect = WindowRectOf(window);
  POINT tl{rect.left, rect.top}, br{rect.right, rect.bottom};
  // The corners convert separately; if the second fails, the top-left is already converted and the
  // result is false.
  bool ok = LogicalToPhysical(window, tl);
  if (ok) {
    ok = LogicalToPhysical(window, br);
    rect.left = tl.x;
    rect.top = tl.y;
    if (ok) {
      rect.right = br.x;
      rect.bottom = br.y;
    }
  }
  return ok;
}

bool TakeNoImeInput(HWND window) {
  if (!window || !g_optional.ImmAssociateContextEx) return false;
  // The window itself, then its children (IACE_CHILDREN reaches only those
  // on some systems).
  constexpr DWORD kChildren = 0x0001;  // IACE_CHILDREN
  const bool own = g_optional.ImmAssociateContextEx(window, nullptr, 0) != FALSE;
  const bool children = g_optional.ImmAssociateContextEx(window, nullptr, kChildren) != FALSE;
  // True only when both associations succeed.
  return own && children;
}

RECT WindowRectForClientAtDpi(const RECT& client, DWORD style, DWORD exStyle, int dpi) {
  RECT r = client;
  // The system's own call computes the frame at dpi when present.
  if (g_optional.AdjustWindowRectExForDpi &&
      g_optional.AdjustWindowRectExForDpi(&r, style, FALSE, exStyle, static_cast<UINT>(dpi)))
    return r;
  r = client;
  // If even the plain call fails, the client rectangle comes back unchanged.
  if (!AdjustWindowRectEx(&r, style, FALSE, exStyle)) return client;
  const int screen = DpiOf(nullptr);
  // Each border is the frame at the screen DPI scaled to dpi: a left border of 8 at 96 becomes
  // MulDiv(8, 144, 96) = 12 at 144.
  return RECT{client.left - MulDiv(client.left - r.left, dpi, screen), client.top - MulDiv(client.top - r.top, dpi, screen),
              client.right + MulDiv(r.right - client.right, dpi, screen),
              client.bottom + MulDiv(r.bottom - client.bottom, dpi, screen)};
}

void LayOutDialogOwnDpi(HWND dialog) {
  if (!dialog) return;
  constexpr int kDisableAll = 1;                  // DDC_DISABLE_ALL
  constexpr int kControlsAsTheyAre = 0x1 | 0x2;  // DCDC_DISABLE_FONT_UPDATE | DCDC_DISABLE_RELAYOUT
  if (g_optional.SetDialogDpiChangeBehavior) g_optional.SetDialogDpiChangeBehavior(dialog, kDisableAll, kDisableAll);
  // Only children that exist now are covered, so this runs after the dialog's controls are made,
  // and again whenever they are made anew.
  if (g_optional.SetDialogControlDpiChangeBehavior)
    for (HWND c = GetWindow(dialog, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
      g_optional.SetDialogControlDpiChangeBehavior(c, kControlsAsTheyAre, kControlsAsTheyAre);
}

bool CursorPos(POINT& point) { return GetCursorPos(&point) != FALSE; }

bool PhysicalCursorPos(POINT& point) {
  // Falls back to the logical position where the physical call is absent.
  if (g_optional.GetPhysicalCursorPos) return g_optional.GetPhysicalCursorPos(&point) != FALSE;
  return GetCursorPos(&point) != FALSE;
}

void CaptureCursorPos(POINT& point) {
  point = POINT{0, 0};
  // A failed read leaves the origin rather than a partial value.
  if (!PhysicalCursorPos(point)) point = POINT{0, 0};
}

void CursorPosInClient(HWND window, POINT& point) {
  GetCursorPos(&point);
  ScreenToClient(window, &point);
}

int MonitorIndexAt(POINT point) {
  MonitorCollect c;
  EnumDisplayMonitors(nullptr, nullptr, CollectMonitor, reinterpret_cast<LPARAM>(&c));
  // Index in enumeration order of the first monitor containing the point; -1 when none does.
  for (size_t i = 0; i < c.rects.size(); ++i)
    if (PtInRect(&c.rects[i], point)) return static_cast<int>(i);
  return -1;
}

HMONITOR MonitorAt(POINT point) {
  MonitorCollect c;
  EnumDisplayMonitors(nullptr, nullptr, CollectMonitor, reinterpret_cast<LPARAM>(&c));
  // No monitor enumerated: the system picks the primary one.
  if (c.handles.empty()) return MonitorFromPoint(point, MONITOR_DEFAULTTOPRIMARY);
  int i = -1;
  for (size_t k = 0; k < c.rects.size(); ++k)
    if (PtInRect(&c.rects[k], point)) { i = static_cast<int>(k); break; }
  // A point outside every monitor falls back to the first enumerated one.
  if (i < 0) i = 0;
  return c.handles[static_cast<size_t>(i)];
}

namespace {
// The key states name the physical buttons; the program means the logical ones.
int PhysicalKey(int vk) {
  // With swapped buttons the logical left button is the physical right one, and the reverse.
  if (GetSystemMetrics(SM_SWAPBUTTON) != 0) {
    if (vk == VK_LBUTTON) return VK_RBUTTON;
    if (vk == VK_RBUTTON) return VK_LBUTTON;
  }
  return vk;
}
}  // namespace

// GetAsyncKeyState reads the state at this moment; the high bit set makes the value at least
// 32768, while the low bit alone (1) stays below 256.
bool IsKeyDown(int vk) { return static_cast<unsigned short>(GetAsyncKeyState(PhysicalKey(vk))) >= 256; }

// GetKeyState reads the state as of the messages this thread has taken so far; a negative value
// means down.
bool KeyHeld(int vk) { return GetKeyState(PhysicalKey(vk)) < 0; }

int DpiOf(HWND window) {
  // A value outside 96 to 960 is ignored and the screen's DPI is used instead.
  if (window && Optional().GetDpiForWindow)
    if (const UINT dpi = Optional().GetDpiForWindow(window); dpi >= 96 && dpi <= 960) return static_cast<int>(dpi);
  HDC screen = GetDC(nullptr);
  const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSY) : 96;
  if (screen) ReleaseDC(nullptr, screen);
  // Without a screen DC, or with an out-of-range value, the result is 96.
  return dpi >= 96 && dpi <= 960 ? dpi : 96;
}

int MonitorDpiAt(POINT point) {
  if (Optional().GetDpiForMonitor)
    if (HMONITOR monitor = MonitorFromPoint(point, MONITOR_DEFAULTTONEAREST)) {
      UINT x = 0, y = 0;
      constexpr int kEffectiveDpi = 0;
      // Only the horizontal effective DPI is used, within the same range as DpiOf.
      if (SUCCEEDED(Optional().GetDpiForMonitor(monitor, kEffectiveDpi, &x, &y)) && x >= 96 && x <= 960)
        return static_cast<int>(x);
    }
  // Otherwise the screen's DPI.
  return DpiOf(nullptr);
}

bool NonClientMetricsForDpi(NONCLIENTMETRICSW& metrics, int dpi) {
  metrics = NONCLIENTMETRICSW{};
  metrics.cbSize = sizeof metrics;
  // The system's per-DPI call gives metrics already at dpi.
  if (dpi > 0 && Optional().SystemParametersInfoForDpi &&
      Optional().SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, static_cast<UINT>(dpi)))
    return true;
  metrics = NONCLIENTMETRICSW{};
  metrics.cbSize = sizeof metrics;
  if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) return false;
  const int screenDpi = DpiOf(nullptr);  // what the system's metrics are for
  // The plain metrics are for the screen DPI, so only the five font heights are scaled: a height
  // of -12 at 96 becomes -18 at 144; the other metrics stay at the screen DPI.
  if (dpi > 0 && dpi != screenDpi)
    for (LOGFONTW* f : {&metrics.lfCaptionFont, &metrics.lfSmCaptionFont, &metrics.lfMenuFont, &metrics.lfStatusFont,
                        &metrics.lfMessageFont})
      f->lfHeight = MulDiv(f->lfHeight, dpi, screenDpi);
  return true;
}

bool AreKeysDown(std::initializer_list<int> keys) {
  // An empty list counts as all down.
  for (int k : keys)
    if (!IsKeyDown(k)) return false;
  return true;
}

}  // namespace zorvik
