// Entries about the process that owns a window and its executable file:
// process handle and priority, binary type, attributes, module name and the
// version resource.
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cwchar>
#include <optional>

#include "apitest/api_handlers.h"
#include "apitest/version_cache.h"
#include "platform/optional_functions.h"
#include "platform/version_block.h"
#include "platform/win_text.h"

namespace zorvik {

namespace {

// The most of a version block that is dumped (a dump line per 16 bytes, on
// every tick).
constexpr DWORD kDumpLimit = 64 * 1024;

// pid starts at 0, so a handle that is no window yields process 0.
DWORD ProcessOf(HWND w) {
  DWORD pid = 0;
  GetWindowThreadProcessId(w, &pid);
  return pid;
}

void RunOpenProcess(ApiValue& api, const ApiEntryInfo& e) {
  if (!api.Begin(e)) return;
  const DWORD pid = ProcessOf(api.TargetWindow());
  AddInt(api, pid);
  // Full access is asked only to show whether such a handle can be had; the handle value is shown
  // (0 on failure) and closed at once, so no handle stays open between runs.
  HANDLE process = OpenProcess(PROCESS_ALL_ACCESS, FALSE, pid);
  AddInt(api, static_cast<long long>(reinterpret_cast<intptr_t>(process)));
  if (process) CloseHandle(process);
}

void RunGetPriorityClass(ApiValue& api, const ApiEntryInfo& e) {
  if (!api.Begin(e)) return;
  // Query access is enough for GetPriorityClass; without a handle, PriorityName is given 0.
  HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION, FALSE, ProcessOf(api.TargetWindow()));
  AddInt(api, static_cast<long long>(reinterpret_cast<intptr_t>(process)));
  api.AddText(PriorityName(process ? GetPriorityClass(process) : 0));
  if (process) CloseHandle(process);
}

void RunGetBinaryType(ApiValue& api, const ApiEntryInfo& e) {
  if (!api.Begin(e)) return;
  const std::wstring exe = CatalogueExeFileName(api.TargetWindow());
  AddExePath(api, exe);
  DWORD type = 0;
  // An empty path skips the call, so ok is false and no type row follows.
  const bool ok = !exe.empty() && GetBinaryTypeW(exe.c_str(), &type);
  AddBool(api, ok);
  if (ok) api.AddText(BinaryTypeText(type));
}

void RunGetFileAttributes(ApiValue& api, const ApiEntryInfo& e) {
  if (!api.Begin(e)) return;
  const std::wstring exe = CatalogueExeFileName(api.TargetWindow());
  AddExePath(api, exe);
  const DWORD attributes = GetFileAttributesW(exe.c_str());
  // Shown as a signed value, so INVALID_FILE_ATTRIBUTES (0xFFFFFFFF) appears as -1.
  AddInt(api, static_cast<int32_t>(attributes));
  if (attributes == INVALID_FILE_ATTRIBUTES) return;
  // One row per attribute row that FileAttributeRows builds from the bits.
  for (const std::string& row : FileAttributeRows(attributes)) api.AddText(row);
}

void RunGetWindowModuleFileName(ApiValue& api, const ApiEntryInfo& e) {
  if (!api.Begin(e, true, L"user32.dll", "GetWindowModuleFileNameW")) return;
  using Query_t = UINT(WINAPI*)(HWND, LPWSTR, UINT);
  const auto query = reinterpret_cast<Query_t>(reinterpret_cast<void*>(api.EntryFunction()));
  // The buffer starts empty and wcsnlen reads at most 256 characters, so an absent function or an
  // unterminated result still gives a bounded string.
  wchar_t name[256] = L"";
  const UINT n = query ? query(api.TargetWindow(), name, 256) : 0;
  api.AddResult(std::wstring(name, wcsnlen(name, 256)));
  // The buffer size passed to the call is shown, then the count the call returned (0 when the
  // function is absent).
  AddInt(api, 256);
  AddInt(api, n);
}

void RunGetFileVersionInfoSize(ApiValue& api, const ApiEntryInfo& e) {
  if (!api.Begin(e)) return;
  const std::wstring exe = CatalogueExeFileName(api.TargetWindow());
  AddExePath(api, exe);
  DWORD handle = 0;
  const auto size = Optional().GetFileVersionInfoSizeW;
  // The size is 0 when the optional function is absent or no executable path was found.
  AddInt(api, size && !exe.empty() ? size(exe.c_str(), &handle) : 0);
}

void RunGetFileVersionInfo(ApiValue& api, const ApiEntryInfo& e) {
  if (!api.Begin(e)) return;
  const std::wstring exe = CatalogueExeFileName(api.TargetWindow());
  AddExePath(api, exe);
  DWORD size = 0;
  const auto block = api.Versions().Block(exe, &size);
  AddInt(api, size);
  AddBool(api, !block->empty());
  // The dump is cut at kDumpLimit: 65536 bytes, 4096 lines of 16 bytes.
  if (!block->empty()) api.AddHexDump(block->data(), std::min<size_t>(block->size(), kDumpLimit), true);
}

// The system's name of a language: in the user's language, or in English
// while the program speaks English.
std::string LanguageName(LANGID language) {
  const LCID locale = MAKELCID(language, SORT_DEFAULT);
  const LCTYPE type = Localized<LCTYPE>{LOCALE_SLANGUAGE, LOCALE_SENGLANGUAGE}.Text();
  // The first call with no buffer returns the characters needed, terminator included, which sizes
  // the second call.
  const int n = GetLocaleInfoW(locale, type, nullptr, 0);
  if (n <= 0) return "UnKnown";
  std::wstring name(static_cast<size_t>(n), L'\0');
  const int got = GetLocaleInfoW(locale, type, name.data(), n);
  if (got <= 0) return "UnKnown";
  // Trims the string at its terminator.
  name.resize(wcsnlen(name.c_str(), static_cast<size_t>(got)));
  return U8(name);
}

// How many items of `unit` bytes lie between `p` and the end of the block;
// 0 when `p` is not inside it. A length VerQueryValue gives is never
// trusted beyond that.
size_t RoomIn(const std::vector<BYTE>& block, const void* p, size_t unit) {
  // Example: a 100-byte block, p at offset 90, unit 4 gives (100 - 90) / 4 = 2; a pointer at
  // offset 100 or beyond, or before the block, gives 0.
  const uintptr_t at = reinterpret_cast<uintptr_t>(p), begin = reinterpret_cast<uintptr_t>(block.data());
  if (!p || at < begin || at >= begin + block.size()) return 0;
  return (begin + block.size() - at) / unit;
}

// The rows of a run, built beside the values: the window is given new
// labels only when they differ from the last run's.
struct VersionRows {
  // A reference to the entry, so the rows must not outlive it.
  const ApiEntryInfo& entry;
  std::vector<std::wstring> names, descriptions;
  // The table's row of the Japanese label `key`, in the current language.
  void Table(std::string_view key) { Add(W(ApiRowLabel(entry, key)), W(ApiRowDescription(entry, key))); }
  // names and descriptions grow together, one pair per value row, so their indices match the rows
  // api adds.
  void Add(std::wstring label, std::wstring description) {
    names.push_back(std::move(label));
    descriptions.push_back(std::move(description));
  }
};

// Every rows.Table or rows.Add call is paired with exactly one value row added to api, in the same
// order; breaking the pairing shifts every later label onto the wrong value.
void QueryVersion(ApiValue& api, VersionRows& rows) {
  const ApiEntryInfo& e = rows.entry;
  rows.Table("対象ウィンドウ");
  // Without a target window the rows stop here; the shorter label list then differs from the last
  // one and the window is given new labels.
  if (!api.AddTargetWindow()) return;
  rows.Table("lptstrFilename");
  const std::wstring exe = CatalogueExeFileName(api.TargetWindow());
  AddExePath(api, exe);
  if (exe.empty()) return;
  // Pointers returned by query point into this block, so it must stay held by kept until the last
  // value is read.
  const auto kept = api.Versions().Block(exe);
  const std::vector<BYTE>& block = *kept;
  if (block.empty()) return;
  // The system's VerQueryValue; where it is missing, the block's own reader.
  const auto system = Optional().VerQueryValueW;
  // The lambda has the shape of VerQueryValueW; the fallback turns the reader's offset into a
  // pointer inside the block.
  const auto query = [&block, system](const wchar_t* path, void** value, UINT* length) -> bool {
    if (system) return system(block.data(), path, value, length);
    const std::optional<VersionValue> found = FindVersionValue(block.data(), block.size(), U16(path));
    if (!found) return false;
    *value = const_cast<BYTE*>(block.data()) + found->offset;
    *length = static_cast<UINT>(found->length);
    return true;
  };

  rows.Table("lpSubBlock:\\");
  api.AddBlankResults();
  rows.Table("戻り値");
  rows.Table("puLen");
  static const char* const members[] = {"dwSignature", "dwStrucVersion", "dwFileVersionMS", "dwFileVersionLS",
                                        "dwProductVersionMS", "dwProductVersionLS", "dwFileFlagsMask", "dwFileFlags",
                                        "dwFileOS", "dwFileType", "dwFileSubtype", "dwFileDateMS", "dwFileDateLS"};
  for (const char* m : members) rows.Table(std::string(" VS_FIXEDFILEINFO.") + m);
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT len = 0;
  // The fixed info is used only when the query succeeds, the pointer is set, the reported length
  // covers a VS_FIXEDFILEINFO and the block still holds a whole one from that pointer.
  const bool ok = query(L"\\", reinterpret_cast<void**>(&fixed), &len) && fixed &&
                  len >= sizeof(VS_FIXEDFILEINFO) && RoomIn(block, fixed, sizeof(VS_FIXEDFILEINFO)) >= 1;
  AddBool(api, ok);
  if (ok) {
    AddInt(api, len);
    const VS_FIXEDFILEINFO& f = *fixed;
    AddHex(api, f.dwSignature);
    for (DWORD v : {f.dwStrucVersion, f.dwFileVersionMS, f.dwFileVersionLS, f.dwProductVersionMS, f.dwProductVersionLS})
      api.AddText(HexWordsForm(v));
    AddHex(api, f.dwFileFlagsMask);
    api.AddText(FileFlagsText(f.dwFileFlags));
    api.AddText(FileOsText(f.dwFileOS));
    AddHex(api, f.dwFileType);
    AddHex(api, f.dwFileSubtype);
    api.AddText(HexWordsForm(f.dwFileDateMS));
    api.AddText(HexWordsForm(f.dwFileDateLS));
  } else {
    // 14 blanks: the puLen row and the 13 member rows.
    api.AddBlankResults(14);
  }

  rows.Table("lpSubBlock:\\VarFileInfo\\Translation");
  api.AddBlankResults();
  rows.Table("戻り値");
  rows.Table("puLen");
  DWORD* translations = nullptr;
  len = 0;
  const bool hasList = query(L"\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translations), &len) &&
                       RoomIn(block, translations, sizeof(DWORD)) > 0;
  AddBool(api, hasList);
  if (!hasList) {
    api.AddBlankResults();
    return;
  }
  AddInt(api, len);
  // len is in bytes, four per entry: len 8 gives 2 entries; the list is also capped at 64 and at
  // what the block holds.
  const size_t count = std::min<size_t>({len / 4, 64, RoomIn(block, translations, sizeof(DWORD))});
  static const char* const keys[] = {"Comments",         "CompanyName", "FileDescription", "FileVersion",
                                     "InternalName",     "LegalCopyright", "LegalTrademarks", "OriginalFilename",
                                     "PrivateBuild",     "ProductName", "ProductVersion",  "SpecialBuild"};
  const std::wstring subBlockDescription = W(ApiRowDescription(e, " lpSubBlock:"));
  for (size_t i = 0; i < count; ++i) {
    const DWORD entry = translations[i];
    // The low word is the language and the high word the code page: entry 0x04B00409 gives
    // language 0x0409 and code page 0x04B0 (1200).
    const WORD language = LOWORD(entry), codePage = HIWORD(entry);
    char head[96];
    snprintf(head, sizeof head, "0x%08X %s:0x%04X %u ", static_cast<unsigned>(entry), UiText{"言語", "Language"}.Text(), language,
             language);
    char middle[64];
    snprintf(middle, sizeof middle, "/%s:0x%04X %u ", UiText{"コードページ", "Code page"}.Text(), codePage, codePage);
    rows.Table("言語/コードページ");
    // The code page's description in the file's language (in English while
    // the program speaks English).
    const LANGID described = Localized<LANGID>{language, static_cast<LANGID>(0x0409)}.Text();
    api.AddText(head + LanguageName(language) + middle + api.Versions().CodePageDescription(codePage, described));
    wchar_t path[64];
    // The path takes both as four hex digits, language first, e.g. \StringFileInfo\040904B0\.
    swprintf(path, 64, L"\\StringFileInfo\\%04X%04X\\", language, codePage);
    rows.Add(std::wstring(L" lpSubBlock:") + path, subBlockDescription);
    api.AddBlankResults();
    for (const char* key : keys) {
      const std::wstring item = path + W(key);
      wchar_t* value = nullptr;
      UINT valueLen = 0;
      // A key the file lacks adds no label and no value, so the row count differs from file to
      // file.
      if (!query(item.c_str(), reinterpret_cast<void**>(&value), &valueLen) || !value) continue;
      // valueLen counts characters; the block's end bounds it all the same.
      const size_t room = std::min<size_t>(valueLen, RoomIn(block, value, sizeof(wchar_t)));
      rows.Table(std::string(" ") + key);
      api.AddResult(std::wstring(value, wcsnlen(value, room)));
    }
  }
}

void RunVerQueryValue(ApiValue& api, const ApiEntryInfo& e) {
  // The rows depend on the file. While they stay the same the window only
  // replaces the values, so the user's row and scroll position stay too.
  api.Begin(e, false);
  VersionRows rows{e, {}, {}};
  QueryVersion(api, rows);
  // Labels are compared on every run; new ones are handed over only when the file's rows changed.
  if (rows.names != api.ParamNames()) {
    api.SetParams(std::move(rows.names), std::move(rows.descriptions));
    if (!api.Rebuilt()) api.SetRebuildOnce();
  }
}

const ApiHandlerName kHandlers[] = {
    {"OpenProcess", RunOpenProcess},
    {"GetPriorityClass", RunGetPriorityClass},
    {"GetBinaryType", RunGetBinaryType},
    {"GetFileAttributes", RunGetFileAttributes},
    {"GetWindowModuleFileName", RunGetWindowModuleFileName},
    {"GetFileVersionInfo", RunGetFileVersionInfo},
    {"GetFileVersionInfoSize", RunGetFileVersionInfoSize},
    {"VerQueryValue", RunVerQueryValue},
};

}  // namespace

// Looks up the runner by entry name in the table above.
ApiHandler FindProcessCallHandler(std::string_view name) { return FindHandler(kHandlers, name); }

}  // namespace zorvik
