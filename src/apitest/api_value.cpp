/*
 * Holds the catalogue of runnable API entries and the state of a single run. Each entry pairs a
 * table record with a handler found by name, and RunAPI passes the matching entry to that handler.
 * A handler calls Begin, which either keeps the parameter rows when the declaration is unchanged
 * or rebuilds them and loads the entry's function. It then adds value rows through AddResult,
 * AddText, AddHexDump and AddWindowResult. Send and SendAnsi remember threads that did not answer,
 * so later sends to them in the same run are skipped.
 */
#include "apitest/api_value.h"

#include <algorithm>
#include <cwchar>

#include "apitest/version_cache.h"
#include "inspection/window_info.h"
#include "platform/language.h"
#include "platform/optional_functions.h"
#include "platform/win_text.h"

namespace zorvik {

ApiValue::ApiValue() {
  for (size_t i = 0; i < ApiEntryCount(); ++i) {
    const ApiEntryInfo& info = ApiEntryAt(i);
    auto e = std::make_unique<ApiEntry>();
    e->Name = info.name;
    e->Group = info.group;
    e->Info = &info;
    // The first finder that returns a handler wins. An entry with no handler stays listed but does
    // nothing when run.
    for (auto find : {FindWindowCallHandler, FindPointCallHandler, FindGraphicCallHandler, FindProcessCallHandler,
                      FindMessageCallHandler})
      if (!e->Handler) e->Handler = find(info.name);
    entries_.push_back(std::move(e));
  }
  // Sorted once after registration; the objects are shared, not copied.
  std::vector<std::unique_ptr<ApiEntry>> sorted;
  // Moves the entries into the order SortedApiEntries gives, so entries_ itself ends up sorted.
  // This relies on that list naming each index exactly once. sorted_ then holds raw pointers to
  // the same objects, valid while entries_ owns them.
  for (size_t i : SortedApiEntries()) sorted.push_back(std::move(entries_[i]));
  entries_ = std::move(sorted);
  for (auto& e : entries_) sorted_.push_back(e.get());
}

ApiValue::~ApiValue() { ResetEntry(); }

int ApiValue::RunAPI(const std::string& name, HWND window, POINT point) {
  // The target is stored before the name is looked up, so it changes even when -1 is returned.
  targetWindow_ = window;
  targetPoint_ = point;
  for (auto& e : entries_) {
    if (e->Name != name) continue;
    // The silence list is reset for each run, so a thread that timed out before is tried again.
    silentThreads_.clear();
    // A matching entry without a handler still returns 0.
    if (e->Handler) e->Handler(*this, *e->Info);
    return 0;
  }
  return -1;
}

bool ApiValue::SameDeclaration(const std::wstring& declaration) {
  // An empty stored declaration never matches, so an entry's first run always rebuilds. A pending
  // SetRebuildOnce also forces a rebuild, and that request is consumed here whatever the answer.
  const bool same = !declaration_.empty() && declaration_ == declaration && !rebuildOnce_;
  rebuildOnce_ = false;
  return same;
}

void ApiValue::ResetEntry() {
  declaration_.clear();
  description_.clear();
  rows_.Reset();
  if (entryLibrary_) FreeLibrary(entryLibrary_);
  entryLibrary_ = nullptr;
  entryFunction_ = nullptr;
}

bool ApiValue::Begin(const ApiEntryInfo& entry, bool withTarget, const wchar_t* library, const char* function) {
  const std::wstring declaration = W(entry.declaration);
  rebuilt_ = !SameDeclaration(declaration);
  if (!rebuilt_) {
    // With the same declaration, the parameter rows stay and only the previous values go.
    ClearResults();
  } else {
    // The previous library is freed before the new one loads, so at most one is held.
    ResetEntry();
    declaration_ = declaration;
    description_ = W(ApiEntryDescription(entry));
    if (library) LoadEntryFunction(library, function);
    for (const ApiRowText& r : ApiEntryRows(entry)) AddParam(W(r.label), W(r.description));
  }
  // The target row is added whether or not the window is valid; the return only tells the handler
  // whether to go on.
  return !withTarget || AddTargetWindow();
}

void ApiValue::AddTableParam(const ApiEntryInfo& entry, std::string_view key) {
  AddParam(W(ApiRowLabel(entry, key)), W(ApiRowDescription(entry, key)));
}

void ApiValue::AddText(std::string_view utf8) { AddResult(W(utf8)); }

void ApiValue::AddHexDump(const void* bytes, size_t n, bool wide) {
  for (const HexDumpLine& line : HexDump(static_cast<const uint8_t*>(bytes), n, wide)) AddResult(HexDumpText(line));
}

bool ApiValue::AddWindowResult(HWND window) {
  // Texts of a thread that already let a message time out are not asked for:
  // each would cost another wait.
  const bool readText = !IsSilent(window);
  bool silent = false;
  // The description row is added even for a null or destroyed handle; validity is reported
  // separately by the return value.
  AddResult(WindowDescription(window, readText, &silent));
  if (silent) NoteSilence(window);
  return window && IsWindow(window);
}

void ApiValue::LoadEntryFunction(const wchar_t* library, const char* function) {
  if (entryLibrary_) FreeLibrary(entryLibrary_);
  entryLibrary_ = nullptr;
  entryFunction_ = nullptr;
  const std::wstring dir = SystemDirectory();  // ends with a backslash
  if (dir.empty()) return;  // never a bare name
  entryLibrary_ = LoadLibraryW((dir + library).c_str());
  // entryFunction_ stays null when the library is missing or lacks the export.
  if (entryLibrary_) entryFunction_ = GetProcAddress(entryLibrary_, function);
}

bool ApiValue::IsSilent(HWND w) const {
  if (!w || silentThreads_.empty()) return false;
  // A destroyed window gives thread 0 and never counts as silent.
  const DWORD thread = GetWindowThreadProcessId(w, nullptr);
  return thread && std::find(silentThreads_.begin(), silentThreads_.end(), thread) != silentThreads_.end();
}

void ApiValue::NoteSilence(HWND w) {
  const DWORD thread = w ? GetWindowThreadProcessId(w, nullptr) : 0;
  // Each thread is listed once, and all windows of a listed thread share its silence.
  if (thread && std::find(silentThreads_.begin(), silentThreads_.end(), thread) == silentThreads_.end())
    silentThreads_.push_back(thread);
}

bool ApiValue::Send(HWND w, UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
  if (IsSilent(w)) return false;
  // The last error is zeroed first, so a failure that sets no error shows as 0 and still counts as
  // silence.
  SetLastError(0);
  if (SendGuarded(w, msg, wp, lp, result)) return true;
  const DWORD e = GetLastError();
  // A thread is marked only while its window still exists, and only on a time-out, an unset error
  // or a hung-window report.
  if (IsWindow(w) && (e == ERROR_TIMEOUT || e == 0 || IsHungAppWindow(w))) NoteSilence(w);
  return false;
}

bool ApiValue::SendAnsi(HWND w, UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
  if (IsSilent(w)) return false;
  SetLastError(0);
  DWORD_PTR r = 0;
  // The ANSI form makes the receiving window treat text in the message as narrow characters.
  if (SendMessageTimeoutA(w, msg, wp, lp, SMTO_ABORTIFHUNG, kMessageTimeoutMs, &r)) {
    result = static_cast<LRESULT>(r);
    return true;
  }
  const DWORD e = GetLastError();
  if (IsWindow(w) && (e == ERROR_TIMEOUT || e == 0 || IsHungAppWindow(w))) NoteSilence(w);
  return false;
}

bool ApiValue::Answers(HWND w) {
  LRESULT r = 0;
  return Send(w, WM_NULL, 0, 0, r);
}

VersionCache& ApiValue::Versions() {
  // Created on first use and kept until the ApiValue is destroyed.
  if (!versions_) versions_ = std::make_unique<VersionCache>();
  return *versions_;
}

bool IsWindowOfClass(HWND w, std::initializer_list<const wchar_t*> classes) {
  if (!w) return false;
  // The class names of the system are short; a longer name is none of them.
  wchar_t buf[96];
  UINT n = RealGetWindowClassW(w, buf, 96);
  if (n == 0) n = static_cast<UINT>(std::max(0, GetClassNameW(w, buf, 96)));
  // GetClassNameW is the fallback when RealGetWindowClassW returns nothing. A length of 95 or more
  // may be a cut name and counts as no match.
  if (n == 0 || n >= 95) return false;
  // A class registered for a version of the common controls may carry it
  // in front ("6.0.0.0!msctls_trackbar32").
  const std::wstring_view full(buf, n);
  const size_t bang = full.rfind(L'!');
  const std::wstring_view name = bang == std::wstring_view::npos ? full : full.substr(bang + 1);
  for (const wchar_t* c : classes)
    if (CompareStringOrdinal(name.data(), static_cast<int>(name.size()), c, -1, TRUE) == CSTR_EQUAL) return true;
  return false;
}

std::wstring WindowDescription(HWND h, bool readText, bool* silent) {
  if (silent) *silent = false;
  wchar_t head[64];
  // Only the low 32 bits of the handle are shown, in hexadecimal and as signed decimal. For
  // example, 0x000A0B2C gives "0x000A0B2C 658220 ".
  const uint32_t bits = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(h));
  swprintf(head, 64, L"0x%08X %d ", bits, static_cast<int32_t>(bits));
  if (!h || !IsWindow(h)) return head + W(UiText{"ウィンドウハンドルが無効です", "Invalid window handle"}.Text());
  std::wstring text = readText ? CatalogueWindowText(h, silent) : L"";
  // Text over 64 UTF-16 units is cut to 64, or to 63 when the 64th is a high surrogate, and then
  // gets an ellipsis.
  if (text.size() > 64) {
    size_t cut = 64;
    if (text[cut - 1] >= 0xD800 && text[cut - 1] <= 0xDBFF) --cut;  // keep a surrogate pair whole
    text = text.substr(0, cut) + L"…";
  }
  return head + ClassNameOf(h) + L" \"" + text + L"\"";
}

std::wstring CatalogueWindowText(HWND h, bool* silent) { return WindowTextOf(h, kLiveTextLimit, silent); }

std::wstring CatalogueExeFileName(HWND h) {
  const std::wstring exe = ExeFileNameOf(h);
  // The "-" that ExeFileNameOf can return becomes an empty string.
  return exe == L"-" ? L"" : exe;
}

HWND CatalogueWindowFromPoint(POINT p) { return TopWindowFromPoint(p, false, false, nullptr); }

std::wstring HexDumpText(const HexDumpLine& line) {
  std::wstring out = W(line.hex);
  const int n = static_cast<int>(line.sjis.size());
  // Code page 932 is Shift-JIS; this first call only measures the decoded length.
  const int size = MultiByteToWideChar(932, 0, line.sjis.data(), n, nullptr, 0);
  if (size > 0) {
    std::wstring chars(static_cast<size_t>(size), L'\0');
    MultiByteToWideChar(932, 0, line.sjis.data(), n, chars.data(), size);
    out += chars;
  } else {
    // If decoding fails, each byte becomes the UTF-16 unit of the same value.
    for (char c : line.sjis) out += static_cast<wchar_t>(static_cast<unsigned char>(c));
  }
  out += Wide(line.wide);
  return out;
}

}  // namespace zorvik
