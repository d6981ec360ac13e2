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

#include "../win/controls_thread.h"
#include "magnifier_fixture.h"
#include "settings/settings_file.h"

using namespace e2e;

namespace {

using wintest::ControlsThread;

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
  ControlsThread window(300, 560);
  const POINT button = ControlsThread::Centre(window.button());
  SetCursorPos(button.x, button.y);
  ASSERT_TRUE(app_->WaitCaptureAt(button));
  ASSERT_TRUE(NameBecomes(L"Press me"));

  // The thread stops answering; a new point is asked of it.
  window.Hang();
  SetCursorPos(button.x + 1, button.y);
  ASSERT_TRUE(app_->WaitCaptureAt(POINT{button.x + 1, button.y}));
  std::set<std::wstring> shown;
  int probes = 0, slow = 0, late = 0;
  const auto start = std::chrono::steady_clock::now();
  // The hang lasts eight seconds: the time is what this test is about.
  while (std::chrono::steady_clock::now() - start < std::chrono::seconds(8)) {
    DWORD_PTR result = 0;
    ++probes;
    // A probe that a busy machine kept from being answered in time is sent
    // again at once: a program held by the hung window would still not
    // answer (the hang lasts seconds), a program that was only slow to be
    // scheduled answers now.
    auto probe = [&] { return SendMessageTimeoutW(app_->hwnd(), WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 200, &result) != 0; };
    if (!probe()) {
      ++slow;
      if (!probe()) ++late;
    }
    shown.insert(CopyBy("Action_Copy_WinInfoAccName"));
  }
  window.Release();
  EXPECT_GT(probes, 8);
  EXPECT_EQ(late, 0) << "of " << probes << " guarded WM_NULL probes (" << slow << " answered only when sent again)";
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
