// The facts the framework table reads, gathered for a window: its class and
// its top-level window's class, its process's executable and the modules
// loaded by its process and its top-level window's process (kept per
// process, keyed by process id and creation time, and read again after a few
// seconds: a program loads its telling module when it makes the control
// (WebView2), and a first read may fail while the program starts; the
// process is opened once per read; never read for an elevated process;
// nothing here sends a message or waits for another program).
#pragma once
#include <windows.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "inspection/framework.h"

namespace zorvik {

// Whether a process runs elevated (its modules are then never read).
bool ProcessElevated(HANDLE process);

class FrameworkFinder {
public:
  // The elevation check; tests put their own (under Wine every process
  // runs elevated).
  bool (*elevated)(HANDLE process) = ProcessElevated;
  // The clock the facts age by (tests put their own).
  DWORD (*clock)() = GetTickCount;
  // A process's facts are read again once they are this old.
  static constexpr DWORD kReadAgainMs = 3000;

  FrameworkFacts FactsOf(HWND window);
  // FrameworkOf(FactsOf(window)); "" for no window.
  const char* FrameworkOfWindow(HWND window);

private:
  struct ProcessFacts {
    uint64_t created = 0;
    DWORD readAt = 0;  // clock() when read
    std::string exe;
    std::vector<std::string> modules;
    bool hasTApplication = false;
  };
  const ProcessFacts& Process(DWORD pid);
  std::map<DWORD, ProcessFacts> cache_;
};

// The most modules read of one process, and of processes kept.
constexpr size_t kMostModules = 2048;
constexpr size_t kMostProcessesKept = 64;

}  // namespace zorvik
