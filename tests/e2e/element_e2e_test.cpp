// End-to-end: the accessible element under the cursor in the real program,
// asked of a window of this test's process. While that window's thread does
// not answer for eight seconds the program keeps answering at once, its lines
// say it waits and then that no answer came, and the real answer follows
// when the thread answers again. The new lines survive a restart.
#include <windows.h>

#include <chrono>
#include <set>
#include <string>
#include <thread>

#include "magnifier_fixture.h"
#include "settings/my_settingfile.h"

using namespace e2e;

namespace {

constexpr UINT kHang = WM_APP + 78;

// A top-level window with a button "Press me", on a thread of its own that
// answers until it is told to hang (it then waits for `release`).
class ButtonThread {
public:
  explicit ButtonThread(POINT at) {
    thread_ = std::thread([this, at] {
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
      wc.lpszClassName = L"ZorvikE2eElement";
      wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
      RegisterClassW(&wc);
      top_ = CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, wc.lpszClassName, L"element", WS_POPUP | WS_VISIBLE,
                             at.x, at.y, 160, 60, nullptr, nullptr, wc.hInstance, nullptr);
      button_ = CreateWindowExW(0, L"BUTTON", L"Press me", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 10, 10, 120, 36,
                                top_, nullptr, wc.hInstance, nullptr);
      threadId_ = GetCurrentThreadId();
      SetEvent(ready_);
      MSG m;
      while (GetMessageW(&m, nullptr, 0, 0) > 0) {
        TranslateMessage(&m);
        DispatchMessageW(&m);
      }
      DestroyWindow(top_);
    });
    WaitForSingleObject(ready_, kHangLimitMs);
  }
  ~ButtonThread() {
    SetEvent(release_);
    PostThreadMessageW(threadId_, WM_QUIT, 0, 0);
    thread_.join();
    for (HANDLE h : {ready_, hanging_, release_}) CloseHandle(h);
  }
  // Returns once the thread stopped answering.
  void Hang() {
    PostMessageW(top_, kHang, reinterpret_cast<WPARAM>(hanging_), reinterpret_cast<LPARAM>(release_));
    WaitForSingleObject(hanging_, kHangLimitMs);
  }
  void Release() { SetEvent(release_); }
  POINT ButtonCentre() const {
    RECT r;
    GetWindowRect(button_, &r);
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  }

private:
  std::thread thread_;
  HANDLE ready_ = CreateEventW(nullptr, TRUE, FALSE, nullptr), hanging_ = CreateEventW(nullptr, TRUE, FALSE, nullptr),
         release_ = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  DWORD threadId_ = 0;
  HWND top_ = nullptr, button_ = nullptr;
};

class ElementTest : public MagnifierTest {
protected:
  std::wstring CopyBy(const char* command) {
    ClearClipboard();
    EXPECT_TRUE(app_->Command(command));
    return ClipboardUnicode();
  }
  // The element's name as its line shows it, once it is `want`.
  bool NameBecomes(const std::wstring& want) {
    return WaitUntil([&] { return CopyBy("Action_Copy_WinInfoAccName") == want; }, kHangLimitMs, "the element's name");
  }
};

TEST_F(ElementTest, AHungWindowNeverHoldsTheProgramAndItsLinesSayWhy) {
  ASSERT_TRUE(app_->Command("Action_WinInfo_AccName"));
  ASSERT_TRUE(app_->Command("Action_WinInfo_AccRole"));
  ASSERT_TRUE(app_->Command("Action_WinInfo_Text"));  // the window text line off
  ButtonThread window(POINT{300, 600});
  const POINT button = window.ButtonCentre();
  SetCursorPos(button.x, button.y);
  ASSERT_TRUE(app_->WaitCaptureAt(button));
  ASSERT_TRUE(NameBecomes(L"Press me"));

  // The thread stops answering; a new point is asked of it.
  window.Hang();
  SetCursorPos(button.x + 1, button.y);
  ASSERT_TRUE(app_->WaitCaptureAt(POINT{button.x + 1, button.y}));
  std::set<std::wstring> shown;
  int probes = 0, late = 0;
  const auto start = std::chrono::steady_clock::now();
  // The hang lasts eight seconds: the time is what this test is about.
  while (std::chrono::steady_clock::now() - start < std::chrono::seconds(8)) {
    DWORD_PTR result = 0;
    const auto before = std::chrono::steady_clock::now();
    const bool answered =
        SendMessageTimeoutW(app_->hwnd(), WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 200, &result) != 0;
    const auto took = std::chrono::steady_clock::now() - before;
    ++probes;
    if (!answered || took >= std::chrono::milliseconds(200)) ++late;
    shown.insert(CopyBy("Action_Copy_WinInfoAccName"));
  }
  window.Release();
  EXPECT_GT(probes, 8);
  EXPECT_EQ(late, 0) << "of " << probes << " guarded WM_NULL probes";
  EXPECT_EQ(shown.count(L"(応答待ち)"), 1u);
  EXPECT_EQ(shown.count(L"(応答なし)"), 1u);
  EXPECT_EQ(shown.count(L"Press me"), shown.size() - 2) << "nothing else was shown";
  ASSERT_TRUE(NameBecomes(L"Press me")) << "the real answer after the hang";
}

// The lines switched on are kept by the settings extension; switched off
// again, the file is as the program always wrote it.
TEST_F(ElementTest, ARestartKeepsTheNewLines) {
  const std::wstring dir = Zorvik::NewDir();
  RestartIn(dir);
  app_.reset();
  const std::vector<uint8_t> untouched = ReadAll(dir + L"zorvik.bin");
  RestartIn(dir);
  for (const char* command : {"Action_WinInfo_AccName", "Action_WinInfo_Framework", "Action_Pos_Logical"})
    ASSERT_TRUE(app_->Command(command)) << command;
  const int height = app_->ClientSize().cy;
  app_.reset();
  const std::vector<uint8_t> bytes = ReadAll(dir + L"zorvik.bin");
  const zorvik::SettingsReadResult r = zorvik::ReadSettings(bytes.data(), bytes.size());
  ASSERT_TRUE(r.accepted);
  EXPECT_EQ(r.data.extraInfoLines, zorvik::kInfoLineAccName | zorvik::kInfoLineFramework | zorvik::kInfoLineLogical);
  RestartIn(dir);
  EXPECT_EQ(app_->ClientSize().cy, height);
  const std::wstring all = CopyBy("Action_Copy_All");
  EXPECT_NE(all.find(L"Win32"), std::wstring::npos) << "the framework line is in the copy-all text while shown";
  for (const char* command : {"Action_WinInfo_AccName", "Action_WinInfo_Framework", "Action_Pos_Logical"})
    ASSERT_TRUE(app_->Command(command)) << command;
  app_.reset();
  EXPECT_EQ(ReadAll(dir + L"zorvik.bin"), untouched);
  Zorvik::RemoveDir(dir);
}

}  // namespace
