// End-to-end: settings written at exit in the file's byte layout, read back
// at the next start; damaged files fall back to defaults, and a file that
// could not be read is kept as zorvik.bin.bak.
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "commands/command_table.h"
#include "../shared/foreground.h"
#include "magnifier_fixture.h"
#include "settings/settings_file.h"

using namespace e2e;

namespace {
int32_t I32(const std::vector<uint8_t>& b, size_t o) {
  return static_cast<int32_t>(b[o] | (b[o + 1] << 8) | (b[o + 2] << 16) | (static_cast<uint32_t>(b[o + 3]) << 24));
}
uint16_t U16(const std::vector<uint8_t>& b, size_t o) { return static_cast<uint16_t>(b[o] | (b[o + 1] << 8)); }

void SendKey(WORD vk, bool up) {
  INPUT in{};
  in.type = INPUT_KEYBOARD;
  in.ki.wVk = vk;
  in.ki.wScan = static_cast<WORD>(MapVirtualKeyW(vk, MAPVK_VK_TO_VSC));
  in.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
  SendInput(1, &in, sizeof in);
}

// Keys held down for a start. Keys typed while no window has the focus are
// dropped (so under Wine), so a window of ours takes the focus first: one of
// a thread that takes no messages once it has it. Under Wine the thread that
// gets the X server's notice of the new focus lets go of every key the X
// server does not see held, which keys sent by SendInput never are; that
// notice comes a moment after the focus changed, and a thread that takes no
// messages never acts on it.
class KeysHeld {
public:
  explicit KeysHeld(std::initializer_list<WORD> keys) : keys_(keys) {
    thread_ = std::thread([this] {
      focus_ = CreateWindowExW(0, L"STATIC", L"keys", WS_POPUP | WS_VISIBLE, 700, 620, 60, 30, nullptr, nullptr,
                               GetModuleHandleW(nullptr), nullptr);
      testsupport::RequestForeground(focus_);
      WaitUntil([this] { return GetForegroundWindow() == focus_; }, kHangLimitMs, "the keys window in front");
      SetEvent(ready_);
      WaitForSingleObject(release_, INFINITE);
      DestroyWindow(focus_);
    });
    WaitForSingleObject(ready_, kHangLimitMs);
    for (WORD k : keys_) SendKey(k, false);
    // A notice of the focus change that another thread of this process acts
    // on late can still let a key go: a key found up is pressed again, as a
    // held key repeats.
    WaitUntil(
        [this] {
          bool held = true;
          for (WORD k : keys_)
            if (!(GetAsyncKeyState(k) & 0x8000)) {
              held = false;
              SendKey(k, false);
            }
          return held;
        },
        kHangLimitMs, "the keys held");
  }
  // Lets the keys go where the keyboard now goes, and waits until that
  // window has taken them.
  void Release() {
    if (released_) return;
    released_ = true;
    for (auto it = keys_.rbegin(); it != keys_.rend(); ++it) KeyUp(*it);
  }
  ~KeysHeld() {
    if (!released_)
      for (auto it = keys_.rbegin(); it != keys_.rend(); ++it) SendKey(*it, true);
    SetEvent(release_);
    thread_.join();
    CloseHandle(release_);
    CloseHandle(ready_);
    PumpPending();
  }

private:
  std::vector<WORD> keys_;
  HANDLE ready_ = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  HANDLE release_ = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  HWND focus_ = nullptr;
  std::thread thread_;
  bool released_ = false;
};

class SettingsTest : public MagnifierTest {
protected:
  void SetUp() override {
    dir_ = Zorvik::NewDir();
    MagnifierTest::SetUp();
  }
  void TearDown() override {
    MagnifierTest::TearDown();
    for (const wchar_t* f : {L"zorvik.exe", L"zorvik.bin", L"zorvik.bin.tmp", L"zorvik.bin.bak", L"zorvik.bin.bak.tmp"})
      DeleteFileW((dir_ + f).c_str());
    RemoveDirectoryW(dir_.c_str());
  }
  void Restart() { RestartIn(dir_); }
  // Restarts and returns the milliseconds from starting the process to its
  // first picture with the start-up work done (the driver's copying of the
  // program included).
  double TimedRestart() {
    app_.reset();
    LARGE_INTEGER f, t0, t1;
    QueryPerformanceFrequency(&f);
    QueryPerformanceCounter(&t0);
    app_ = std::make_unique<Zorvik>(dir_);
    QueryPerformanceCounter(&t1);
    return 1000.0 * static_cast<double>(t1.QuadPart - t0.QuadPart) / static_cast<double>(f.QuadPart);
  }
  // Restarts with keys held (KeysHeld below); they are let go once the
  // program is in front.
  void RestartHolding(std::initializer_list<WORD> keys) {
    KeysHeld held(keys);
    for (WORD k : keys) EXPECT_TRUE(GetAsyncKeyState(k) & 0x8000);
    Restart();
    held.Release();
  }
  void CloseWithAltF4() {
    BringToFront(app_->hwnd());
    Tap(VK_F4, {VK_MENU});
    WaitUntil([this] { return !app_->Running(); }, kHangLimitMs, "the program to end");
    EXPECT_FALSE(app_->Running());
  }
  // The centre cell comes to show the screen pixel at p.
  void ExpectCentre(int zoom, bool grid, POINT p) {
    const auto g = Geometry(zoom, grid);
    const int in = grid ? 1 : 0;
    const COLORREF want = pattern_->ScreenColour(p.x, p.y);
    const Shot s = ViewWhere([&](const Shot& s) { return s.At(g.CursorCellX + in, g.CursorCellY + in) == want; });
    EXPECT_EQ(Hex(s.At(g.CursorCellX + in, g.CursorCellY + in)), Hex(want));
  }
  std::wstring dir_;
};

// The fixture's first start already happened in its own folder; start again in ours.
TEST_F(SettingsTest, ChangesSurviveARestartAndTheFileHoldsTheLayout) {
  Restart();
  Tap(VK_PRIOR);                      // 8x
  ASSERT_TRUE(app_->Command("Action_Grid_Disp"));           // grid off
  ASSERT_TRUE(app_->Command("Action_Color_HSV"));           // HSV line on
  ASSERT_TRUE(app_->Command("Action_Test_FlipHorizontal"));  // mirror
  ASSERT_TRUE(app_->Command("Action_Test_FlipHorizontal"));  // (still mirrored: a radio choice)
  Tap('F');                           // fixed at the cursor
  CloseWithAltF4();
  const std::vector<uint8_t> b = ReadAll(dir_ + L"zorvik.bin");
  ASSERT_GE(b.size(), 343u);
  EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "ZRVK");
  EXPECT_EQ(b[4], 1);
  EXPECT_EQ(b[5], 2);
  const size_t g = 22;
  EXPECT_EQ(b[g + 16], 5);                  // zoom index: 8x
  EXPECT_EQ(U16(b, g + 17), 2);             // grid off, two sub-grid colours on
  EXPECT_EQ(U16(b, g + 33), 1 | 2 | 8);     // RGB, HTML, HSV
  EXPECT_EQ(U16(b, g + 35), 1);             // screen position
  EXPECT_EQ(U16(b, g + 55), 2);             // fixed point
  EXPECT_EQ(I32(b, g + 57), cursor_.x);
  EXPECT_EQ(I32(b, g + 61), cursor_.y);
  EXPECT_EQ(U16(b, 87 + 4 * 54 + 2), 1090);  // PgUp row: zoom up
  EXPECT_EQ(U16(b, 335), 8001);              // gesture up: stay on top
  EXPECT_EQ(GetFileAttributesW((dir_ + L"zorvik.bin.tmp").c_str()), INVALID_FILE_ATTRIBUTES);

  SetCursorPos(cursor_.x + 30, cursor_.y + 20);  // the fixed point must not follow
  Restart();
  // Mirrored at 8x without grid, held on the stored point.
  const auto geo = Geometry(8, false);
  const COLORREF centre = pattern_->ScreenColour(cursor_.x, cursor_.y);
  const COLORREF left = pattern_->ScreenColour(cursor_.x - 1, cursor_.y);
  const Shot s = ViewWhere([&](const Shot& s) {
    return s.At(geo.CursorCellX, geo.CursorCellY) == centre && s.At(geo.CursorCellX + 10, geo.CursorCellY + 3) == left;
  });
  EXPECT_EQ(Hex(s.At(geo.CursorCellX, geo.CursorCellY)), Hex(centre));
  EXPECT_EQ(Hex(s.At(geo.CursorCellX + 10, geo.CursorCellY + 3)), Hex(left));
}

TEST_F(SettingsTest, StoredKeysAndCopyFormatsAreUsed) {
  Restart();
  CloseWithAltF4();
  std::vector<uint8_t> b = ReadAll(dir_ + L"zorvik.bin");
  zorvik::SettingsReadResult r = zorvik::ReadSettings(b.data(), b.size());
  ASSERT_TRUE(r.accepted);
  r.data.keyBindings.push_back({0x42, 1091});  // "B": zoom down
  r.data.keyBindings.push_back({0x4E, 9999});  // "N": no such command, ignored
  r.data.copyFormats.push_back({6007, "#%.6x"});  // HTML copy (menu item 6007) with a hash
  r.data.options |= 0x010;                         // no self capture: the window becomes layered
  WriteAll(dir_ + L"zorvik.bin", zorvik::WriteSettings(r.data));
  Restart();
  EXPECT_TRUE(GetWindowLongW(app_->hwnd(), GWL_EXSTYLE) & WS_EX_LAYERED);
  Tap('B');
  ExpectCentre(4, true, cursor_);
  ClearClipboard();
  Tap('H');
  wchar_t want[16];
  const COLORREF c = pattern_->ScreenColour(cursor_.x, cursor_.y);
  swprintf(want, 16, L"#%02X%02X%02X", GetRValue(c), GetGValue(c), GetBValue(c));
  EXPECT_EQ(ClipboardUnicode(), want);
}

TEST_F(SettingsTest, DamagedOrTruncatedFilesStartWithDefaultsAndAreRewritten) {
  Restart();
  Tap(VK_PRIOR);
  CloseWithAltF4();
  const std::vector<uint8_t> good = ReadAll(dir_ + L"zorvik.bin");
  ASSERT_GE(good.size(), 343u);
  const std::vector<std::vector<uint8_t>> damaged = {
      {'X', 'R', 'V', 'K', 1, 2, 0, 0},                            // wrong magic
      std::vector<uint8_t>(good.begin(), good.begin() + 100),     // cut inside the prefix
      {},                                                          // empty
  };
  for (const auto& d : damaged) {
    WriteAll(dir_ + L"zorvik.bin", d);
    Restart();
    ExpectCentre(6, true, cursor_);  // the defaults
    CloseWithAltF4();
    const std::vector<uint8_t> again = ReadAll(dir_ + L"zorvik.bin");
    EXPECT_TRUE(zorvik::ReadSettings(again.data(), again.size()).accepted);
  }
  // A file cut after the prefix keeps what it holds.
  WriteAll(dir_ + L"zorvik.bin", std::vector<uint8_t>(good.begin(), good.begin() + 350));
  Restart();
  ExpectCentre(8, true, cursor_);
}

// A fixed point far off every monitor (a file from another screen layout,
// or a damaged one) is brought back to the nearest point of the screen.
TEST_F(SettingsTest, AFixedPointOffEveryMonitorIsClampedToTheScreen) {
  Restart();
  CloseWithAltF4();
  zorvik::SettingsReadResult r = zorvik::ReadSettings(ReadAll(app_->SettingsFile()).data(),
                                                      ReadAll(app_->SettingsFile()).size());
  ASSERT_TRUE(r.accepted);
  r.data.captureMode = zorvik::kCaptureFixed;
  r.data.fixedPointX = -2000000000;
  r.data.fixedPointY = 2000000000;
  r.data.bounds = {-2000000000, -2000000000, 2000000000, 2000000000};  // no int holds its width
  WriteAll(app_->SettingsFile(), zorvik::WriteSettings(r.data));
  Restart();
  EXPECT_TRUE(app_->Running());
  RECT w;
  GetWindowRect(app_->hwnd(), &w);
  EXPECT_GT(w.right - w.left, 50);
  EXPECT_LE(w.right - w.left, 32767);
  ClearClipboard();
  ASSERT_TRUE(app_->Command("Action_Copy_PosScreen"));
  const int left = GetSystemMetrics(SM_XVIRTUALSCREEN);
  const int bottom = GetSystemMetrics(SM_YVIRTUALSCREEN) + GetSystemMetrics(SM_CYVIRTUALSCREEN) - 1;
  EXPECT_EQ(ClipboardUnicode(), std::to_wstring(left) + L"," + std::to_wstring(bottom));
}

TEST_F(SettingsTest, ShiftAndCtrlAtStartSkipTheFile) {
  Restart();
  Tap(VK_PRIOR);
  CloseWithAltF4();
  RestartHolding({VK_SHIFT, VK_CONTROL});
  ExpectCentre(6, true, cursor_);
}

}  // namespace

namespace {

TEST_F(SettingsTest, ShiftPlacesTheWindowAtTheOriginAndCtrlLeavesItWhereItWasStored) {
  Restart();
  CloseWithAltF4();
  std::vector<uint8_t> b = ReadAll(dir_ + L"zorvik.bin");
  zorvik::SettingsReadResult r = zorvik::ReadSettings(b.data(), b.size());
  ASSERT_TRUE(r.accepted);
  const int w = r.data.bounds.right - r.data.bounds.left, h = r.data.bounds.bottom - r.data.bounds.top;
  r.data.bounds = {5000, 4000, 5000 + w, 4000 + h};  // on no monitor
  WriteAll(dir_ + L"zorvik.bin", zorvik::WriteSettings(r.data));
  auto start = [&](WORD held) {
    if (held) RestartHolding({held});
    else Restart();
    RECT wr;
    GetWindowRect(app_->hwnd(), &wr);
    app_.reset();  // closes and writes the file again
    WriteAll(dir_ + L"zorvik.bin", zorvik::WriteSettings(r.data));
    return POINT{wr.left, wr.top};
  };
  const POINT normal = start(0);  // moved back onto the screen
  EXPECT_EQ(normal.x, 0);
  EXPECT_EQ(normal.y, 0);
  const POINT ctrl = start(VK_CONTROL);
  EXPECT_EQ(ctrl.x, 5000);
  EXPECT_EQ(ctrl.y, 4000);
  r.data.bounds = {300, 200, 300 + w, 200 + h};
  WriteAll(dir_ + L"zorvik.bin", zorvik::WriteSettings(r.data));
  const POINT shift = start(VK_SHIFT);
  EXPECT_EQ(shift.x, 0);
  EXPECT_EQ(shift.y, 0);
  const POINT stored = start(0);
  EXPECT_EQ(stored.x, 300);
  EXPECT_EQ(stored.y, 200);
}

}  // namespace

namespace {

bool Exists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// A file the program cannot take is not lost: it survives, byte for byte, as
// zorvik.bin.bak (replacing an older one), and the settings of the run are
// written as usual. Files it can take, an empty file and a start with Shift
// and Ctrl held (which reads nothing) leave no copy.
TEST_F(SettingsTest, AFileThatCannotBeReadIsKeptAsBak) {
  Restart();
  CloseWithAltF4();
  const std::vector<uint8_t> good = ReadAll(dir_ + L"zorvik.bin");
  ASSERT_GE(good.size(), 343u);
  std::vector<uint8_t> foreign = good;  // wrong magic, otherwise a whole file
  foreign[0] = 'X';
  std::vector<uint8_t> formatByte = good;
  formatByte[5] = 3;
  std::vector<uint8_t> noise(5000);
  for (size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<uint8_t>(i * 7 + 1);
  const struct {
    const char* name;
    std::vector<uint8_t> bytes;
  } rejected[] = {
      {"wrong magic", foreign},
      {"wrong format byte", formatByte},
      {"cut inside the prefix", std::vector<uint8_t>(good.begin(), good.begin() + 342)},
      {"foreign bytes", noise},
  };
  const std::wstring bin = dir_ + L"zorvik.bin", bak = dir_ + L"zorvik.bin.bak";
  WriteAll(bak, {'o', 'l', 'd'});  // an older copy is replaced
  for (const auto& c : rejected) {
    SCOPED_TRACE(c.name);
    WriteAll(bin, c.bytes);
    Restart();
    ExpectCentre(6, true, cursor_);  // the defaults
    CloseWithAltF4();
    EXPECT_EQ(ReadAll(bak), c.bytes);
    const std::vector<uint8_t> written = ReadAll(bin);
    EXPECT_TRUE(zorvik::ReadSettings(written.data(), written.size()).accepted);
  }

  DeleteFileW(bak.c_str());
  WriteAll(bin, good);
  Restart();
  CloseWithAltF4();
  EXPECT_FALSE(Exists(bak)) << "a good file";
  WriteAll(bin, {});
  Restart();
  CloseWithAltF4();
  EXPECT_FALSE(Exists(bak)) << "an empty file";
  WriteAll(bin, foreign);
  RestartHolding({VK_SHIFT, VK_CONTROL});
  CloseWithAltF4();
  EXPECT_FALSE(Exists(bak)) << "Shift and Ctrl held";
  const std::vector<uint8_t> written = ReadAll(bin);
  EXPECT_TRUE(zorvik::ReadSettings(written.data(), written.size()).accepted);
}

// Another program holding the file open for reading and writing (an editor,
// a backup tool) does not keep the settings from being read.
TEST_F(SettingsTest, AFileHeldOpenByAnotherProgramIsRead) {
  Restart();
  Tap(VK_PRIOR);  // 8x
  CloseWithAltF4();
  const std::wstring bin = dir_ + L"zorvik.bin";
  HANDLE other = CreateFileW(bin.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                             OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(other, INVALID_HANDLE_VALUE);
  Restart();
  ExpectCentre(8, true, cursor_);
  CloseHandle(other);
}

// A file that another program holds for good (a sync client that does not
// let go) cannot take the settings at exit: they go to the user's own place,
// the next start reads them from there and tells once where they went and
// why, and the first save beside the program again takes them back.
TEST_F(SettingsTest, SettingsThatCannotBeWrittenBesideTheProgramGoToTheUsersPlaceAndComeBack) {
  Restart();
  CloseWithAltF4();
  const std::wstring bin = dir_ + L"zorvik.bin";
  const std::vector<uint8_t> before = ReadAll(bin);
  Restart();
  Tap(VK_PRIOR);  // 8x
  HANDLE other = CreateFileW(bin.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(other, INVALID_HANDLE_VALUE);
  const std::wstring perUser = app_->PerUserSettingsFile();
  CloseWithAltF4();
  CloseHandle(other);
  EXPECT_EQ(ReadAll(bin), before);  // left as it was
  const std::vector<uint8_t> fellBack = ReadAll(perUser);
  ASSERT_GE(fellBack.size(), 343u);
  EXPECT_EQ(fellBack[22 + 16], 5);  // 8x

  Restart();
  HWND notice = WaitForTopWindow(app_->pid(), L"#32770");
  ASSERT_NE(notice, nullptr);
  const std::wstring text = DialogText(notice);
  EXPECT_NE(text.find(bin), std::wstring::npos) << "names the file it could not write";
  EXPECT_NE(text.find(perUser), std::wstring::npos) << "names where the settings went";
  EXPECT_NE(text.find(L"ほかのプログラム"), std::wstring::npos) << "says why";
  ASSERT_TRUE(Press(notice, L"OK"));
  ExpectCentre(8, true, cursor_);  // the settings from the user's own place
  CloseWithAltF4();
  EXPECT_EQ(ReadAll(bin)[22 + 16], 5);
  EXPECT_FALSE(Exists(perUser)) << "an old copy never wins over the file beside the program";

  Restart();  // told once: no dialog now
  ExpectCentre(8, true, cursor_);
  EXPECT_EQ(WaitForTopWindow(app_->pid(), L"#32770", 0), nullptr);
}

// Copy formats stand each on its own: a section cut inside its second record
// still brings the first one.
TEST_F(SettingsTest, ACopyFormatBeforeACutIsUsed) {
  Restart();
  CloseWithAltF4();
  std::vector<uint8_t> b = ReadAll(dir_ + L"zorvik.bin");
  zorvik::SettingsReadResult r = zorvik::ReadSettings(b.data(), b.size());
  ASSERT_TRUE(r.accepted);
  const std::string html = "#%.6x!";
  r.data.copyFormats = {{6007, html}, {6008, "second record, cut"}};  // HTML copy, then another slot
  b = zorvik::WriteSettings(r.data);
  const auto at = std::search(b.begin(), b.end(), html.begin(), html.end());
  ASSERT_NE(at, b.end());
  b.resize(static_cast<size_t>(at - b.begin()) + html.size() + 6);  // inside the second record's text
  WriteAll(dir_ + L"zorvik.bin", b);
  Restart();
  ClearClipboard();
  Tap('H');
  wchar_t want[16];
  const COLORREF c = pattern_->ScreenColour(cursor_.x, cursor_.y);
  swprintf(want, 16, L"#%02X%02X%02X!", GetRValue(c), GetGValue(c), GetBValue(c));
  EXPECT_EQ(ClipboardUnicode(), want);
}

BOOL CALLBACK FindToolBar(HWND h, LPARAM found) {
  wchar_t cls[64];
  if (GetClassNameW(h, cls, 64) && wcscmp(cls, TOOLBARCLASSNAMEW) == 0) {
    *reinterpret_cast<HWND*>(found) = h;
    return FALSE;
  }
  return TRUE;
}

// A toolbar section with 65,535 ids (every command over and over) starts
// about as fast as a normal file, with one button per command. The two are
// timed in the same run, in turns, and the best of three starts of each is
// compared, so that a busy machine slows both alike; their cost differs by
// a few tens of milliseconds, while work for every id, or for every id
// against every other, would take seconds.
TEST_F(SettingsTest, AToolBarOf65535IdsStartsQuickly) {
  Restart();
  CloseWithAltF4();
  const std::wstring bin = dir_ + L"zorvik.bin";
  const std::vector<uint8_t> normal = ReadAll(bin);
  zorvik::SettingsReadResult r = zorvik::ReadSettings(normal.data(), normal.size());
  ASSERT_TRUE(r.accepted);
  std::vector<uint16_t> ids;
  for (size_t i = 0; i < zorvik::CommandCount(); ++i)
    if (zorvik::CommandTable()[i].id != 0) ids.push_back(zorvik::CommandTable()[i].id);
  r.data.toolBar.clear();
  for (size_t i = 0; i < 65535; ++i) r.data.toolBar.push_back(ids[i % ids.size()]);
  const std::vector<uint8_t> many = zorvik::WriteSettings(r.data);

  double normalMs = 1e9, manyMs = 1e9;
  for (int round = 0; round < 3; ++round) {
    app_.reset();  // a program writes its file back at exit: each start gets its file anew
    WriteAll(bin, normal);
    normalMs = std::min(normalMs, TimedRestart());
    ASSERT_TRUE(app_->hwnd());
    app_.reset();
    WriteAll(bin, many);
    manyMs = std::min(manyMs, TimedRestart());
    ASSERT_TRUE(app_->hwnd()) << "no window with 65,535 toolbar ids";
  }
  std::printf("start-up (best of three): normal settings file %.0f ms, 65,535 toolbar ids %.0f ms\n", normalMs, manyMs);
  EXPECT_LT(manyMs, 5 * normalMs);
  HWND toolBar = nullptr;
  EnumChildWindows(app_->hwnd(), FindToolBar, reinterpret_cast<LPARAM>(&toolBar));
  ASSERT_TRUE(toolBar);
  DWORD_PTR buttons = 0;
  AskOrSay(toolBar, TB_BUTTONCOUNT, 0, 0, buttons);
  EXPECT_EQ(buttons, ids.size());

  app_.reset();  // written back with one id per button
  const std::vector<uint8_t> b = ReadAll(bin);
  const size_t menuCount = U16(b, 343), toolBarAt = 343 + 2 + 2 * menuCount;
  ASSERT_GT(b.size(), toolBarAt + 2);
  EXPECT_EQ(U16(b, toolBarAt), ids.size());
}

}  // namespace
