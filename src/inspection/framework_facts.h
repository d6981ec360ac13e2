// The facts the framework table reads, gathered for a window: its class and
// its top-level window's class, its process's executable and the modules
// loaded by its process and its top-level window's process (read once per
// process, keyed by process id and creation time; never for an elevated
// process; nothing here sends a message or waits for another program).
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

  FrameworkFacts FactsOf(HWND window);
  // FrameworkOf(FactsOf(window)); "" for no window.
  const char* FrameworkOfWindow(HWND window);

private:
  struct ProcessFacts {
    uint64_t created = 0;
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
