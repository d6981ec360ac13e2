/*
 * Gathers, through Win32 calls, the facts the framework table needs for a window. Both class names
 * come straight from the windows. Each process's executable, loaded module names and whether it
 * owns a TApplication window are read by Process and cached in cache_. FactsOf asks Process about
 * the window's process and, when it differs, about its top-level window's process, adding that
 * one's modules. FrameworkOfWindow feeds the result to FrameworkOf.
 */
#include "inspection/framework_facts.h"

#include <psapi.h>

#include <algorithm>

#include "platform/win_text.h"

namespace zorvik {

namespace {

std::string ClassOf(HWND w) {
  wchar_t buf[257] = L"";
  // A null window or a failed call leaves n at 0, which gives an empty name.
  const int n = w ? GetClassNameW(w, buf, 257) : 0;
  return U8(std::wstring_view(buf, static_cast<size_t>(std::max(n, 0))));
}

std::string FileNameOf(const std::wstring& path) {
  const size_t slash = path.find_last_of(L"\\/");
  return U8(slash == std::wstring::npos ? path : path.substr(slash + 1));
}

uint64_t CreationTime(HANDLE process) {
  FILETIME created{}, exited{}, kernel{}, user{};
  if (!GetProcessTimes(process, &created, &exited, &kernel, &user)) return 0;
  // Returns 0 when the process times cannot be read.
  return (static_cast<uint64_t>(created.dwHighDateTime) << 32) | created.dwLowDateTime;
}

}  // namespace

bool ProcessElevated(HANDLE process) {
  HANDLE token = nullptr;
  if (!OpenProcessToken(process, TOKEN_QUERY, &token)) return true;  // not ours to read
  TOKEN_ELEVATION e{};
  DWORD n = 0;
  // A failed query also counts as elevated, so the modules are then left unread.
  const bool elevated = !GetTokenInformation(token, TokenElevation, &e, sizeof e, &n) || e.TokenIsElevated != 0;
  CloseHandle(token);
  return elevated;
}

namespace {

std::vector<std::string> ModulesOf(HANDLE process) {
  std::vector<HMODULE> mods(256);
  DWORD needed = 0;
  for (;;) {
    const DWORD bytes = static_cast<DWORD>(mods.size() * sizeof(HMODULE));
    if (!EnumProcessModulesEx(process, mods.data(), bytes, &needed, LIST_MODULES_ALL)) return {};
    // needed is the byte size of the whole list; when it fits in the buffer, every handle was
    // returned.
    if (needed <= bytes) break;
    // The count comes from the other process: capped.
    const size_t want = std::min<size_t>(needed / sizeof(HMODULE), kMostModules);
    // Example: with 3000 modules, want = min(3000, 2048) = 2048. After one resize, the next pass
    // finds want no larger than the buffer and stops, keeping the first 2048 handles.
    if (want <= mods.size()) break;
    mods.resize(want);
  }
  // Shrinks the list to the handles actually returned, or to the cap when the process had more.
  mods.resize(std::min<size_t>(needed / sizeof(HMODULE), mods.size()));
  std::vector<std::string> names;
  names.reserve(mods.size());
  for (HMODULE m : mods) {
    wchar_t buf[MAX_PATH] = L"";
    const DWORD n = GetModuleBaseNameW(process, m, buf, MAX_PATH);
    // Modules whose base name cannot be read are left out of the list.
    if (n > 0) names.push_back(U8(std::wstring_view(buf, std::min<DWORD>(n, MAX_PATH - 1))));
  }
  return names;
}

struct ApplicationSearch {
  DWORD pid;
  bool found;
};
BOOL CALLBACK FindApplicationWindow(HWND w, LPARAM p) {
  auto* s = reinterpret_cast<ApplicationSearch*>(p);
  DWORD pid = 0;
  GetWindowThreadProcessId(w, &pid);
  if (pid == s->pid && ClassOf(w) == "TApplication") {
    s->found = true;
    // Returning FALSE stops EnumWindows at the first matching top-level window.
    return FALSE;
  }
  return TRUE;
}

}  // namespace

const FrameworkFinder::ProcessFacts& FrameworkFinder::Process(DWORD pid) {
  static const ProcessFacts kNone;
  // The static empty facts give callers a reference that stays valid without a cache entry.
  // Processes that cannot be opened are never cached, so they are tried again on every call.
  if (pid == 0) return kNone;
  // Opened once for everything a read takes: with the right to read its
  // modules where that is granted, else only to ask of it.
  bool mayRead = true;
  HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION | PROCESS_VM_READ, FALSE, pid);
  if (!process) {
    mayRead = false;
    process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
  }
  if (!process) return kNone;
  const uint64_t created = CreationTime(process);
  const DWORD now = clock();
  auto it = cache_.find(pid);
  // A cache hit needs two things. The creation time must match, so a reused process id gets fresh
  // facts. The age must also be under kReadAgainMs, and the unsigned subtraction stays correct
  // across a tick-count wrap.
  if (it != cache_.end() && it->second.created == created && now - it->second.readAt < kReadAgainMs) {
    CloseHandle(process);
    return it->second;
  }
  // Only a new pid can empty the cache, which holds at most kMostProcessesKept entries. A known
  // pid is overwritten in place.
  if (it == cache_.end() && cache_.size() >= kMostProcessesKept) cache_.clear();
  ProcessFacts f;
  f.created = created;
  f.readAt = now;
  wchar_t path[MAX_PATH * 4] = L"";
  DWORD n = MAX_PATH * 4;
  // n goes in as the buffer size and comes back as the number of characters written.
  if (QueryFullProcessImageNameW(process, 0, path, &n)) f.exe = FileNameOf(std::wstring(path, n));
  // Modules are read only with read rights and a non-elevated process. A null elevated pointer
  // skips the check.
  if (mayRead && (!elevated || !elevated(process))) f.modules = ModulesOf(process);
  CloseHandle(process);
  ApplicationSearch search{pid, false};
  EnumWindows(FindApplicationWindow, reinterpret_cast<LPARAM>(&search));
  f.hasTApplication = search.found;
  return cache_[pid] = std::move(f);
}

FrameworkFacts FrameworkFinder::FactsOf(HWND window) {
  FrameworkFacts facts;
  if (!window || !IsWindow(window)) return facts;
  HWND top = GetAncestor(window, GA_ROOT);
  if (!top) top = window;
  facts.windowClass = ClassOf(window);
  facts.topClass = ClassOf(top);
  DWORD pid = 0, topPid = 0;
  GetWindowThreadProcessId(window, &pid);
  GetWindowThreadProcessId(top, &topPid);
  // The fields are copied out before the second Process call, because that call may clear cache_
  // and leave own dangling.
  const ProcessFacts& own = Process(pid);
  facts.exeName = own.exe;
  facts.modules = own.modules;
  facts.hasTApplication = own.hasTApplication;
  if (topPid != pid) {
    const ProcessFacts& host = Process(topPid);
    // Modules of both processes are concatenated and may repeat. The executable and the
    // TApplication test stay those of the window's own process.
    facts.modules.insert(facts.modules.end(), host.modules.begin(), host.modules.end());
  }
  return facts;
}

const char* FrameworkFinder::FrameworkOfWindow(HWND window) {
  // Returning "" here tells an absent window apart from "Win32", which FrameworkOf gives for a
  // real window that no earlier row names.
  if (!window || !IsWindow(window)) return "";
  return FrameworkOf(FactsOf(window));
}

}  // namespace zorvik
