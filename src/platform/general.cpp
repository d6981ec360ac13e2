/*
 * Helpers shared by many windows. They test for a top-level window of this process and keep a
 * mutex-guarded multiset of component names that acts as a process-wide registry. They also test
 * list membership, convert text to the system code page and measure it, and read a file's
 * ProductName through version functions loaded on demand. They find the program's own path and
 * count its GDI objects. Every registry function takes the same lock, so the names can be used
 * from any thread.
 */
#include "platform/general.h"
#include "platform/optional_functions.h"

#include <algorithm>
#include <cwchar>
#include <mutex>
#include <set>

namespace zorvik {

bool FormExists(HWND window) {
  if (window == nullptr || !IsWindow(window)) return false;
  // Child windows are rejected by style.
  if (GetWindowLongPtrW(window, GWL_STYLE) & WS_CHILD) return false;
  // A message-only window's parent is not the desktop, so it fails here as well.
  if (GetAncestor(window, GA_PARENT) != GetDesktopWindow()) return false;  // child or message-only
  DWORD pid = 0;
  GetWindowThreadProcessId(window, &pid);
  return pid == GetCurrentProcessId();
}

namespace {

struct NameRegistry {
  std::mutex lock;
  // A multiset, so a name registered twice stays registered until it is unregistered twice.
  std::multiset<std::wstring> names;
};

NameRegistry& Names() {
  // A function-local static is built on first use, with its initialisation guarded by the
  // language.
  static NameRegistry registry;
  return registry;
}

}  // namespace

void RegisterComponentName(const std::wstring& name) {
  NameRegistry& r = Names();
  std::lock_guard<std::mutex> guard(r.lock);
  r.names.insert(name);
}

void UnregisterComponentName(const std::wstring& name) {
  NameRegistry& r = Names();
  std::lock_guard<std::mutex> guard(r.lock);
  auto it = r.names.find(name);
  // Erasing by iterator removes one copy only, while erase(name) would drop every copy.
  if (it != r.names.end()) r.names.erase(it);
}

bool ComponentNameRegistered(const std::wstring& name) {
  NameRegistry& r = Names();
  std::lock_guard<std::mutex> guard(r.lock);
  return r.names.count(name) != 0;
}

std::wstring UniqueComponentName(const std::wstring& base, int* used) {
  NameRegistry& r = Names();
  std::lock_guard<std::mutex> guard(r.lock);
  // With Form_0 and Form_1 registered, base "Form" gives Form_2 and *used = 2. The loop ends
  // because the registry holds only finitely many names.
  for (int n = 0;; ++n) {
    std::wstring candidate = base + L"_" + std::to_wstring(n);
    if (r.names.count(candidate) == 0) {
      if (used) *used = n;
      return candidate;
    }
  }
}

std::wstring DerivedComponentName(const std::wstring& prefix, const std::wstring& name) {
  const size_t us = name.find(L'_');
  // A name with no underscore is kept whole: "Panel" with prefix "Action" gives "Action_Panel".
  return prefix + L"_" + (us == std::wstring::npos ? name : name.substr(us + 1));
}

bool ContainsText(const std::wstring& text, const std::vector<std::wstring>& list) {
  // Explicit lengths are passed, so the whole strings are compared rather than stopping at a NUL.
  for (const std::wstring& item : list)
    if (CompareStringW(LOCALE_USER_DEFAULT, NORM_IGNORECASE, text.c_str(), static_cast<int>(text.size()),
                       item.c_str(), static_cast<int>(item.size())) == CSTR_EQUAL)
      return true;
  return false;
}

bool ContainsExact(const std::wstring& text, const std::vector<std::wstring>& list) {
  for (const std::wstring& item : list)
    if (item == text) return true;
  return false;
}

std::string ToAnsi(const std::wstring& text) {
  if (text.empty()) return {};
  const int len = static_cast<int>(text.size());
  // The first call, with a null buffer, returns the byte count. With an explicit length no
  // terminating NUL is counted, so `out` holds exactly the converted bytes.
  const int n = WideCharToMultiByte(CP_ACP, WC_COMPOSITECHECK, text.c_str(), len, nullptr, 0, nullptr, nullptr);
  if (n <= 0) return {};
  std::string out(static_cast<size_t>(n), '\0');
  WideCharToMultiByte(CP_ACP, WC_COMPOSITECHECK, text.c_str(), len, out.data(), n, nullptr, nullptr);
  return out;
}

int TextWidthIn(HFONT font, const std::wstring& text, int extraSpacing) {
  HDC dc = CreateCompatibleDC(nullptr);
  if (!dc) return 0;
  // A null font measures in the stock DEFAULT_GUI_FONT. The old selection is put back before the
  // DC is deleted.
  HGDIOBJ old = SelectObject(dc, font ? static_cast<HGDIOBJ>(font) : GetStockObject(DEFAULT_GUI_FONT));
  SetTextCharacterExtra(dc, extraSpacing);
  const std::string ansi = ToAnsi(text);
  SIZE size{0, 0};
  // Text that converts to nothing leaves the size at 0, so the width is 0.
  if (!ansi.empty()) GetTextExtentPoint32A(dc, ansi.c_str(), static_cast<int>(ansi.size()), &size);
  SelectObject(dc, old);
  DeleteDC(dc);
  return size.cx;
}

std::wstring RepeatChar(wchar_t c, int count) {
  return count > 0 ? std::wstring(static_cast<size_t>(count), c) : std::wstring();
}

std::wstring ProductNameOfFile(const std::wstring& path) {
  // version.dll is not a known system DLL: its functions come from the copy
  // in the system directory, loaded by full path.
  const OptionalFunctions& f = Optional();
  // If any of the three functions could not be loaded, the result is empty.
  if (!f.GetFileVersionInfoSizeW || !f.GetFileVersionInfoW || !f.VerQueryValueW) return {};
  DWORD handle = 0;
  const DWORD size = f.GetFileVersionInfoSizeW(path.c_str(), &handle);
  if (size == 0) return {};
  std::vector<unsigned char> block(size);
  if (!f.GetFileVersionInfoW(path.c_str(), 0, size, block.data())) return {};
  // Matches the pairs of WORDs in the Translation value. Only the first pair is used.
  struct Translation {
    WORD language, codePage;
  };
  Translation* translations = nullptr;
  UINT length = 0;
  if (!f.VerQueryValueW(block.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translations),
                      &length) ||
      translations == nullptr || length < sizeof(Translation))
    return {};
  wchar_t query[64];
  // Forms the hex key language+code page, for example 0x0409 and 0x04B0 give "040904b0".
  swprintf(query, 64, L"\\StringFileInfo\\%04x%04x\\ProductName", translations[0].language,
           translations[0].codePage);
  wchar_t* value = nullptr;
  length = 0;
  if (!f.VerQueryValueW(block.data(), query, reinterpret_cast<void**>(&value), &length) || value == nullptr ||
      length == 0)
    return {};
  // The pointer returned by the system is bounded by the block through TextInVersionBlock.
  return TextInVersionBlock(block, value, length);
}

std::wstring TextInVersionBlock(const std::vector<unsigned char>& block, const wchar_t* value, size_t length) {
  const auto* begin = reinterpret_cast<const unsigned char*>(value);
  if (!value || block.empty() || begin < block.data() || begin >= block.data() + block.size()) return L"";
  // Block of 100 bytes with the value at offset 90: room = 5 characters, so a length of 20 becomes
  // 5, and wcsnlen may stop earlier at a NUL.
  const size_t room = static_cast<size_t>(block.data() + block.size() - begin) / sizeof(wchar_t);
  const size_t n = std::min(length, room);
  return std::wstring(value, wcsnlen(value, n));
}

std::wstring OwnModulePath() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    // A result equal to the buffer size means the path was cut, so the buffer doubles (260, 520, …
    // 33280) and the call is tried again.
    const DWORD n = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (n == 0) return {};
    if (n < path.size()) {
      path.resize(n);
      return path;
    }
    // Once the buffer reaches 32768 characters, a path still cut gives up with empty.
    if (path.size() >= 32768) return {};
    path.resize(path.size() * 2);
  }
}

std::wstring ProductNameOf() {
  const std::wstring path = OwnModulePath();
  return path.empty() ? std::wstring() : ProductNameOfFile(path);
}

unsigned CountGdiObjects() {
  // A non-zero answer is returned as it is.
  if (const DWORD n = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS)) return n;
  // Wine reports 0; its GDI handles are 16-bit table indexes in the process.
  unsigned n = 0;
  // Each value 0..0xFFFF is tried as a handle, and a non-zero object type counts as one live
  // object.
  for (ULONG_PTR value = 0; value < 0x10000; ++value)
    if (GetObjectType(reinterpret_cast<HGDIOBJ>(value)) != 0) ++n;
  return n;
}

}  // namespace zorvik
