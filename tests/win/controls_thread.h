// A top-level window with a button "Press me" and an edit "hello", on a
// thread of its own that answers messages until it is told to hang: the
// accessible element's tests look at it from the test's thread and, in the
// end-to-end tests, from the program's.
#pragma once
#include <windows.h>

#include <thread>

namespace wintest {

// The longest the window's thread may take to start or to begin its hang.
constexpr DWORD kControlsThreadLimitMs = 20000;

constexpr UINT kHang = WM_APP + 77;

// A window with a button "Press me" and an edit "hello", on a thread of its
// own that answers messages until it is told to hang (it then waits for
// `release`, answering nothing).
class ControlsThread {
public:
  ControlsThread(int x, int y) {
    thread_ = std::thread([this, x, y] {
      threadId_ = GetCurrentThreadId();
      WNDCLASSW wc{};
      wc.lpfnWndProc = [](HWND h, UINT msg, WPARAM wp, LPARAM lp) -> LRESULT {
        if (msg == kHang) {
          SetEvent(reinterpret_cast<HANDLE>(wp));
          WaitForSingleObject(reinterpret_cast<HANDLE>(lp), INFINITE);
          return 0;
        }
        return DefWindowProcW(h, msg, wp, lp);
      };
      wc.hInstance = GetModuleHandleW(nullptr);
      wc.lpszClassName = L"ZorvikAccessibleTest";
      wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
      RegisterClassW(&wc);
      top_ = CreateWindowExW(WS_EX_TOPMOST, wc.lpszClassName, L"controls", WS_POPUP | WS_VISIBLE, x, y, 240, 100,
                             nullptr, nullptr, wc.hInstance, nullptr);
      button_ = CreateWindowExW(0, L"BUTTON", L"Press me", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 10, 10, 100, 30, top_,
                                nullptr, wc.hInstance, nullptr);
      edit_ = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"hello", WS_CHILD | WS_VISIBLE, 10, 55, 150, 25, top_, nullptr,
                              wc.hInstance, nullptr);
      SetEvent(ready_);
      MSG m;
      while (GetMessageW(&m, nullptr, 0, 0) > 0) {
        TranslateMessage(&m);
        DispatchMessageW(&m);
      }
      DestroyWindow(top_);
    });
    WaitForSingleObject(ready_, kControlsThreadLimitMs);
  }
  ~ControlsThread() {
    Release();
    PostThreadMessageW(threadId_, WM_QUIT, 0, 0);
    thread_.join();
    CloseHandle(release_);
    CloseHandle(ready_);
    CloseHandle(hanging_);
  }
  // Returns once the thread hangs (a question sent before would be answered).
  void Hang() {
    PostMessageW(top_, kHang, reinterpret_cast<WPARAM>(hanging_), reinterpret_cast<LPARAM>(release_));
    WaitForSingleObject(hanging_, kControlsThreadLimitMs);
  }
  void Release() { SetEvent(release_); }
  HWND top() const { return top_; }
  HWND button() const { return button_; }
  HWND edit() const { return edit_; }
  static POINT Centre(HWND w) {
    RECT r;
    GetWindowRect(w, &r);
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  }

private:
  std::thread thread_;
  HANDLE ready_ = CreateEventW(nullptr, TRUE, FALSE, nullptr), hanging_ = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  DWORD threadId_ = 0;
  HWND top_ = nullptr, button_ = nullptr, edit_ = nullptr;
  HANDLE release_ = CreateEventW(nullptr, TRUE, FALSE, nullptr);
};

}  // namespace wintest
