// Counts the guarded sends of the code under test: while a SendWatch lives,
// every SendMessageTimeoutW/A call this program makes (they all go through
// its import table) is recorded with whether it was answered. A send to a
// thread that does not answer costs one time-out (or nothing, once the
// system calls the thread hung), so "costs at most one time-out" is "at
// most one send went unanswered", whatever the machine's speed.
#pragma once
#include <windows.h>

#include <mutex>
#include <vector>

namespace wintest {

class SendWatch {
public:
  struct Call {
    HWND to;
    UINT msg;
    bool answered;
    DWORD thread;    // the sending thread
    DWORD toThread;  // the thread of `to` when it was sent
  };

  SendWatch() {
    Instance() = this;
    Patch("SendMessageTimeoutW", reinterpret_cast<void*>(&TimeoutW), &realW_);
    Patch("SendMessageTimeoutA", reinterpret_cast<void*>(&TimeoutA), &realA_);
  }
  ~SendWatch() {
    for (const Slot& s : patched_) Write(s.slot, s.original);
    Instance() = nullptr;
  }
  SendWatch(const SendWatch&) = delete;
  SendWatch& operator=(const SendWatch&) = delete;

  // Whether both functions were found in the import table (else nothing is
  // counted and a test should say so).
  bool Watching() const { return realW_ && realA_; }
  std::vector<Call> Calls() const {
    std::lock_guard<std::mutex> lock(m_);
    return calls_;
  }
  // The sends so far that went unanswered (timed out or the thread hung).
  int Unanswered() const {
    std::lock_guard<std::mutex> lock(m_);
    int n = 0;
    for (const Call& c : calls_) n += c.answered ? 0 : 1;
    return n;
  }
  // Unanswered sends to windows of `thread`.
  int UnansweredTo(DWORD thread) const {
    std::lock_guard<std::mutex> lock(m_);
    int n = 0;
    for (const Call& c : calls_) n += !c.answered && c.toThread == thread ? 1 : 0;
    return n;
  }
  void Clear() {
    std::lock_guard<std::mutex> lock(m_);
    calls_.clear();
  }

private:
  using SendW = LRESULT(WINAPI*)(HWND, UINT, WPARAM, LPARAM, UINT, UINT, PDWORD_PTR);
  struct Slot {
    void** slot;
    void* original;
  };
  static SendWatch*& Instance() {
    static SendWatch* instance = nullptr;
    return instance;
  }
  static LRESULT WINAPI TimeoutW(HWND w, UINT msg, WPARAM wp, LPARAM lp, UINT flags, UINT ms, PDWORD_PTR result) {
    SendWatch* self = Instance();
    const LRESULT r = reinterpret_cast<SendW>(self->realW_)(w, msg, wp, lp, flags, ms, result);
    self->Note(w, msg, r != 0);
    return r;
  }
  static LRESULT WINAPI TimeoutA(HWND w, UINT msg, WPARAM wp, LPARAM lp, UINT flags, UINT ms, PDWORD_PTR result) {
    SendWatch* self = Instance();
    const LRESULT r = reinterpret_cast<SendW>(self->realA_)(w, msg, wp, lp, flags, ms, result);
    self->Note(w, msg, r != 0);
    return r;
  }
  void Note(HWND w, UINT msg, bool answered) {
    const DWORD error = GetLastError();  // kept for the caller, who reads it next
    const DWORD toThread = GetWindowThreadProcessId(w, nullptr);
    {
      std::lock_guard<std::mutex> lock(m_);
      calls_.push_back(Call{w, msg, answered, GetCurrentThreadId(), toThread});
    }
    SetLastError(error);
  }
  static void Write(void** slot, void* value) {
    DWORD old = 0;
    VirtualProtect(slot, sizeof(void*), PAGE_READWRITE, &old);
    *slot = value;
    VirtualProtect(slot, sizeof(void*), old, &old);
  }
  // Points every import-table slot of `name` (from user32) at `hook`.
  void Patch(const char* name, void* hook, void** real) {
    void* target = reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), name));
    if (!target) return;
    auto* base = reinterpret_cast<BYTE*>(GetModuleHandleW(nullptr));
    auto* dos = reinterpret_cast<IMAGE_DOS_HEADER*>(base);
    auto* nt = reinterpret_cast<IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& dir = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    if (!dir.VirtualAddress) return;
    for (auto* d = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + dir.VirtualAddress); d->Name; ++d) {
      for (auto* t = reinterpret_cast<void**>(base + d->FirstThunk); *t; ++t) {
        if (*t != target) continue;
        patched_.push_back(Slot{t, *t});
        *real = target;
        Write(t, hook);
      }
    }
  }

  mutable std::mutex m_;
  std::vector<Call> calls_;
  std::vector<Slot> patched_;
  void* realW_ = nullptr;
  void* realA_ = nullptr;
};

}  // namespace wintest
