// Soak: the real program under a long run of random use. For a bounded time
// (ZORVIK_SOAK_SECONDS, 60 s by default) the test runs random commands from
// the command table, types the keys bound to them, turns the wheel, makes
// gestures and moves the pointer over known windows of this process and over
// a real program of the system (charmap, notepad or regedit); it opens and closes the style
// viewer, the API test window and every tab of the customisation window, and
// chooses random entries of the API test window over those windows. Each
// step waits until the program has handled it (it is idle again, or a menu
// or dialog loop of it took what came after), never for a fixed time; only
// the whole run lasts a time. After
// every step the program must answer a guarded WM_NULL; its GDI objects must
// not grow after the warm-up; at the end it closes normally and starts again
// from the settings file it wrote. The seed (ZORVIK_SOAK_SEED, else from the
// clock) is printed at the start and on failure, so that a run can be
// replayed. The figures of the run are printed on one line starting "soak:".
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <deque>
#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "commands/command_table.h"
#include "commands/keys.h"
#include "driver.h"
#include "foreign_windows.h"
#include "platform/activity.h"
#include "platform/private_messages.h"
#include "program_test.h"
#include "settings/settings_file.h"

using namespace e2e;

namespace {

// Commands the soak never runs, by name: each opens a modal dialog of the
// system that only a person could answer (colour, font and file choosers),
// ends the program, or changes the desktop for every program.
const char* const kExcluded[] = {
    "Action_Grid_SelColor",         "Action_Grid_SelSubColor",     "Action_Grid_SelSubElseColor",
    "Action_Test_Brush_Bitmap",     "Action_Test_Brush_SelColor",  "Action_Test_Brush_SelBkColor",
    "Action_Opt_SelFont",           "Action_File_Exit",            "Action_Test_AeroThemeOnOff",
};

// The main window's menu ids of the commands without a stored identifier:
// this base plus the command's place in the table (the main window's
// kUnnumberedCommandBase).
constexpr UINT kFirstUnnumberedMenuId = 40000;

// The six commands that show the customisation window on each of its tabs.
const char* const kTabCommands[] = {"Action_Custom_Setting", "Action_Custom_Menu", "Action_Custom_ToolBar",
                                    "Action_Custom_ShortCut", "Action_Custom_Copy", "Action_Help"};

// Commands whose first use makes objects the program keeps from then on
// (the loupe's and the pause's pictures, the large icons), each run twice in
// the warm-up so that the state stays as it was.
const char* const kFirstUseCommands[] = {"Action_Capture_Lupe", "Action_Capture_Pause", "Action_Opt_LargeIcon",
                                         "Action_Copy_Picture"};

constexpr int kWarmUpPercent = 15;
constexpr int kGuardMs = 2000;  // the WM_NULL every step ends with

bool Excluded(const char* name) {
  for (const char* e : kExcluded)
    if (std::string(e) == name) return true;
  return false;
}

struct SoakCommand {
  const zorvik::CommandDef* def;
  UINT menuId;
};

std::vector<SoakCommand> AllowedCommands() {
  std::vector<SoakCommand> out;
  const zorvik::CommandDef* table = zorvik::CommandTable();
  for (size_t i = 0; i < zorvik::CommandCount(); ++i) {
    const zorvik::CommandDef& d = table[i];
    if (Excluded(d.name)) continue;
    const UINT id = d.id ? d.id : kFirstUnnumberedMenuId + static_cast<UINT>(i);
    out.push_back({&d, id});
  }
  return out;
}

struct SoakKey {
  WORD vk;
  bool alt;
  std::string name;
};

// The keys bound by default to commands the soak runs, the Apps key (the
// main menu) and Alt+F10 (the settings).
std::vector<SoakKey> AllowedKeys() {
  std::vector<SoakKey> out;
  const zorvik::BindingList defaults = zorvik::BindingList::Defaults();
  for (const zorvik::KeyBinding& b : defaults.Items()) {
    if (Excluded(b.command->name)) continue;
    out.push_back({b.key, false, zorvik::KeyTable()[zorvik::KeyRowOf(b.key)].name});
  }
  out.push_back({VK_APPS, false, "Apps"});
  out.push_back({VK_F10, true, "Alt+F10"});
  return out;
}

std::string Utf8(const std::wstring& w) {
  std::string out(w.size() * 3, '\0');
  const int n = WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), out.data(),
                                    static_cast<int>(out.size()), nullptr, nullptr);
  out.resize(static_cast<size_t>(std::max(n, 0)));
  return out;
}

int EnvInt(const char* name, int fallback) {
  const char* v = std::getenv(name);
  if (!v || !*v) return fallback;
  char* end = nullptr;
  const long n = std::strtol(v, &end, 10);
  return end && *end == '\0' && n > 0 ? static_cast<int>(n) : fallback;
}

// --- reading the program's process from Linux (under Wine) ---------------

std::string ReadSmallFile(const std::wstring& path) {
  HANDLE f = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0,
                         nullptr);
  if (f == INVALID_HANDLE_VALUE) return {};
  std::string out;
  char buf[4096];
  DWORD n = 0;
  while (out.size() < 65536 && ReadFile(f, buf, sizeof buf, &n, nullptr) && n > 0) out.append(buf, n);
  CloseHandle(f);
  return out;
}

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// The Linux process whose command line names the program's copy in `dir`
// (Wine shows Windows paths there), as its /proc folder; "" when none.
std::wstring LinuxProcFolderOf(const std::wstring& dir) {
  if (!UnderWine()) return {};
  std::wstring name = dir;
  while (!name.empty() && (name.back() == L'\\' || name.back() == L'/')) name.pop_back();
  name = name.substr(name.find_last_of(L"\\/") + 1);
  const std::string want = Lower(Utf8(name)) + "\\zorvik.exe";
  WIN32_FIND_DATAW fd;
  HANDLE find = FindFirstFileW(L"Z:\\proc\\*", &fd);
  if (find == INVALID_HANDLE_VALUE) return {};
  std::wstring found;
  do {
    if (!(fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) || !iswdigit(fd.cFileName[0])) continue;
    const std::wstring folder = std::wstring(L"Z:\\proc\\") + fd.cFileName + L"\\";
    std::string cmd = ReadSmallFile(folder + L"cmdline");
    std::replace(cmd.begin(), cmd.end(), '\0', ' ');
    if (Lower(cmd).find(want) != std::string::npos) found = folder;
  } while (found.empty() && FindNextFileW(find, &fd));
  FindClose(find);
  return found;
}

// VmRSS in kB of a /proc folder; -1 when it cannot be read.
long RssKb(const std::wstring& procFolder) {
  if (procFolder.empty()) return -1;
  const std::string status = ReadSmallFile(procFolder + L"status");
  const size_t at = status.find("VmRSS:");
  return at == std::string::npos ? -1 : std::strtol(status.c_str() + at + 6, nullptr, 10);
}

// --- the soak ----------------------------------------------------------------

class SoakTest : public ProgramTest {
protected:
  void TearDown() override {
    CloseMenusAndDialogs();
    ProgramTest::TearDown();
  }

  DWORD Pid() const { return app_->pid(); }
  HWND Main() const { return app_->hwnd(); }

  void Log(const std::string& what) {
    std::ostringstream s;
    s << "#" << steps_ << " " << what;
    log_.push_back(s.str());
    if (log_.size() > 40) log_.pop_front();
  }
  std::string Replay() const {
    std::ostringstream s;
    s << "seed " << seed_ << " (replay with ZORVIK_SOAK_SEED=" << seed_ << "), step " << steps_
      << "; the last steps:\n";
    for (const std::string& l : log_) s << "  " << l << "\n";
    return s.str();
  }
  int Rand(int n) { return n <= 0 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(rng_); }

  // True when the program is running and answers a WM_NULL within kGuardMs.
  bool Answers(int ms = kGuardMs) const {
    if (!app_->Running()) return false;
    DWORD_PTR r = 0;
    return SendMessageTimeoutW(Main(), WM_NULL, 0, 0, SMTO_ABORTIFHUNG, static_cast<UINT>(ms), &r) != 0;
  }
  // What became of a program that did not answer: ended (with its exit
  // code), hung for good, or slow.
  std::string Diagnosis() const {
    if (!app_->Running()) return "it ended (exit code " + std::to_string(app_->Close(0)) + ")";
    const ULONGLONG from = GetTickCount64();
    for (int i = 0; i < 15; ++i)
      if (Answers(2000)) return "it answered again after " + std::to_string(GetTickCount64() - from) + " ms more";
    return "it still did not answer 30 s later";
  }
  // The program's count of its GDI objects; a query it does not answer
  // fails the test (a 0 would pass for a count).
  unsigned GdiObjects() const {
    DWORD_PTR r = 0;
    const bool answered = AskOrSay(Main(), zorvik::msg::kCountGdiObjects, 0, 0, r);
    EXPECT_TRUE(answered) << "the GDI count query got no answer";
    return static_cast<unsigned>(r);
  }

  // Closes the program's popup menus and answers its dialogs: a message
  // dialog with No or OK (which change nothing), anything else with Cancel.
  void CloseMenusAndDialogs() {
    if (!app_ || !app_->hwnd()) return;
    for (int round = 0; round < 8; ++round) {
      HWND menu = VisiblePopupMenu();
      if (menu) {
        PostMessageW(menu, WM_KEYDOWN, VK_ESCAPE, 0);
        PostMessageW(menu, WM_KEYUP, VK_ESCAPE, 0xC0000001);
        app_->WaitIdle();  // the menu loop has taken the keys
      }
      HWND dialog = TopWindow(Pid(), L"#32770");
      if (dialog) {
        const std::wstring text = DialogText(dialog);
        ++dialogs_[Utf8(text.substr(0, 40))];
        Log("answered a dialog");
        if (!Press(dialog, L"いいえ(&N)") && !Press(dialog, L"OK")) {
          auto gone = [dialog] { return !IsWindow(dialog) || !IsWindowVisible(dialog); };
          PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
          app_->WaitIdle();
          if (!gone()) {
            PostMessageW(dialog, WM_CLOSE, 0, 0);
            WaitUntil(gone, kHangLimitMs, "a dialog to close");
            app_->WaitIdle();
          }
        }
      }
      if (!menu && !dialog) return;
    }
  }
  // After a key or click that may open a menu: the program has handled it,
  // and a menu it opened runs its loop.
  void AwaitMenu() { app_->WaitIdle(); }

  void Front() { BringToFront(Main()); }
  // A point in the middle part of the main window's view.
  POINT ViewPoint() const {
    const RECT c = app_->ClientOnScreen();
    return POINT{(c.left + c.right) / 2, c.top + (c.bottom - c.top) / 3};
  }

  // --- the steps ---
  // Posted, not sent: a command that shows a popup menu or a dialog runs
  // its loop, which takes the idle probe posted after the command.
  void RunCommand(const SoakCommand& c) {
    Log(std::string("command ") + c.def->name);
    Post(WM_COMMAND, MAKEWPARAM(c.menuId, 0), 0);
    app_->WaitIdle();
  }
  void Post(UINT m, WPARAM w, LPARAM l) { PostMessageW(Main(), m, w, l); }
  void RunCommandNamed(const char* name) {
    for (const SoakCommand& c : commands_)
      if (std::string(c.def->name) == name) return RunCommand(c);
  }
  void PressKey(const SoakKey& k) {
    Log("key " + k.name);
    Front();
    if (k.alt)
      Tap(k.vk, {VK_MENU});
    else
      Tap(k.vk);
    if (k.vk == VK_F10 || k.vk == VK_APPS) AwaitMenu();
  }
  void TurnWheel() {
    const int clicks = Rand(2) ? 1 : -1;
    Log(clicks > 0 ? "wheel up" : "wheel down");
    Front();
    PointerTo(ViewPoint());
    // The wheel goes to the window with the focus: the program's, which
    // counts it when its thread takes it.
    DWORD pid = 0;
    GetWindowThreadProcessId(GetForegroundWindow(), &pid);
    const uint64_t inputs = app_->Counter(zorvik::activity::kInputs);
    INPUT in{};
    in.type = INPUT_MOUSE;
    in.mi.dwFlags = MOUSEEVENTF_WHEEL;
    in.mi.mouseData = static_cast<DWORD>(clicks * WHEEL_DELTA);
    SendInput(1, &in, sizeof in);
    if (pid == Pid())
      WaitUntil([&] { return app_->Counter(zorvik::activity::kInputs) > inputs || !app_->Running(); }, kHangLimitMs,
                "the program to take the wheel");
    app_->WaitIdle();
  }
  void MovePointer() {
    POINT p{};
    std::string where;
    const int choice = Rand(10);
    HWND over = nullptr;
    if (choice < 5) {
      over = known_->Targets()[static_cast<size_t>(Rand(static_cast<int>(known_->Targets().size())))];
      where = "a known window";
    } else if (choice < 7) {
      over = real_->Window();
      where = "the real program";
    } else if (choice < 8) {
      over = Main();
      where = "the program itself";
    }
    if (over) {
      RECT r{};
      GetWindowRect(over, &r);
      p.x = r.left + 2 + Rand(std::max<int>(1, r.right - r.left - 4));
      p.y = r.top + 2 + Rand(std::max<int>(1, r.bottom - r.top - 4));
    } else {
      p.x = Rand(GetSystemMetrics(SM_CXSCREEN));
      p.y = Rand(GetSystemMetrics(SM_CYSCREEN));
      where = "anywhere";
    }
    Log("pointer to " + where + " (" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")");
    PointerTo(p);
  }
  // Moves the pointer and, while the program follows the cursor, waits
  // until it has captured there (which also runs the API test window's entry
  // on the window under it), else until it is idle. The move message itself
  // is not waited for: under Wine one now and then never reaches the window
  // under the pointer (in this soak the program kept the earlier point), and
  // the pointer goes anywhere here.
  void PointerTo(POINT p) {
    SetCursorPos(p.x, p.y);
    GetCursorPos(&p);  // where the system put it
    PumpPending();  // this process's windows take theirs
    const uint64_t modes = app_->Counter(zorvik::activity::kStateBits);
    const uint64_t fixedModes = zorvik::activity::kStatePaused | zorvik::activity::kStateFixed |
                                zorvik::activity::kStateLoupe;
    if (!(modes & fixedModes))
      app_->WaitCaptureAt(p);
    else
      app_->WaitIdle();
  }
  void Gesture() {
    const POINT from = ViewPoint();
    const int dir = Rand(5);  // up, down, left, right (the four gestures), or a plain click: the menu
    const char* names[] = {"up", "down", "left", "right", "click"};
    const int dx[] = {0, 0, -40, 40, 0}, dy[] = {-40, 40, 0, 0, 0};
    if (dir < zorvik::kGestureSlotCount && Excluded(zorvik::DefaultGestureCommand(dir))) return;
    Log(std::string("right-button gesture ") + names[dir]);
    Front();
    RightDrag(from, POINT{from.x + dx[dir], from.y + dy[dir]});
    if (dir == 4) AwaitMenu();
  }
  void StyleViewerStep() {
    HWND viewer = TopWindow(Pid(), L"TApp_ZorvikWindowStyle");
    if (viewer && Rand(2)) {
      Log("style viewer closed");
      PostMessageW(viewer, WM_CLOSE, 0, 0);
      app_->WaitIdle();
      return;
    }
    RunCommandNamed("Action_WinInfo_StyleVerbose");
  }
  HWND ApiWindow() const { return TopWindow(Pid(), L"TApp_ZorvikAPITest"); }
  void ApiWindowStep() {
    HWND api = ApiWindow();
    if (api && Rand(2)) {
      Log("API test window closed");
      PostMessageW(api, WM_CLOSE, 0, 0);
      app_->WaitIdle();
      return;
    }
    RunCommandNamed("Action_Test_APITest");
  }
  // Chooses a random entry and target in the API test window (opened when
  // it is not shown) and points at a window for it to run on.
  void ApiEntryStep() {
    HWND api = ApiWindow();
    if (!api) {
      RunCommandNamed("Action_Test_APITest");  // handled: shown now, if at all
      api = ApiWindow();
      if (!api) return;
    }
    HWND page = FindWindowExW(api, nullptr, L"ZorvikKitPage", nullptr);
    const std::vector<HWND> combos = Children(page, L"ComboBox", nullptr, false);
    if (combos.size() < 2) return;
    // The entry list is the upper combo box, the target list the lower one.
    HWND entries = combos[0], targets = combos[1];
    RECT a{}, b{};
    GetWindowRect(entries, &a);
    GetWindowRect(targets, &b);
    if (a.top > b.top) std::swap(entries, targets);
    const int n = static_cast<int>(Ask(entries, CB_GETCOUNT));
    if (n <= 0) return;
    const int entry = Rand(n), target = Rand(3) ? 0 : Rand(static_cast<int>(Ask(targets, CB_GETCOUNT)));
    std::wstring name(static_cast<size_t>(std::max<LRESULT>(0, Ask(entries, CB_GETLBTEXTLEN, entry))) + 1, L'\0');
    Ask(entries, CB_GETLBTEXT, static_cast<WPARAM>(entry), reinterpret_cast<LPARAM>(name.data()));
    name.resize(wcslen(name.c_str()));
    Log("API entry " + Utf8(name) + " on target " + std::to_string(target));
    for (const auto& [combo, index] : {std::pair<HWND, int>{targets, target}, std::pair<HWND, int>{entries, entry}}) {
      Ask(combo, CB_SETCURSEL, static_cast<WPARAM>(index));
      Ask(GetParent(combo), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(combo), CBN_SELCHANGE), reinterpret_cast<LPARAM>(combo));
    }
    MovePointer();  // the entry runs on the window under the pointer at each capture
  }
  void CustomStep() {
    HWND custom = TopWindow(Pid(), L"TApp_ZorvikCustom");
    if (custom && Rand(3) == 0) {
      Log("customisation window closed");
      PostMessageW(custom, WM_CLOSE, 0, 0);
      app_->WaitIdle();
      return;
    }
    RunCommandNamed(kTabCommands[Rand(6)]);
  }

  // Every tool window and tab, menus, tooltips and the commands that keep
  // what they make on first use, once each, before the warm-up count.
  void OpenEverythingOnce() {
    for (const char* tab : kTabCommands) {
      RunCommandNamed(tab);
      ASSERT_NE(WaitForTopWindow(Pid(), L"TApp_ZorvikCustom"), nullptr) << "no customisation window for " << tab;
      app_->WaitIdle();
    }
    PostMessageW(TopWindow(Pid(), L"TApp_ZorvikCustom"), WM_CLOSE, 0, 0);
    RunCommandNamed("Action_WinInfo_StyleVerbose");
    ASSERT_NE(WaitForTopWindow(Pid(), L"TApp_ZorvikWindowStyle"), nullptr) << "no style viewer";
    RunCommandNamed("Action_WinInfo_StyleVerbose");
    for (int i = 0; i < 4; ++i) ApiEntryStep();
    ASSERT_NE(ApiWindow(), nullptr) << "no API test window";
    RunCommandNamed("Action_Test_APITest");
    for (const char* name : kFirstUseCommands) {
      RunCommandNamed(name);
      RunCommandNamed(name);
    }
    // A menu shown (drawn as it opens), and the pointer resting on a button
    // of the toolbar until its tooltip shows, then on the view, where the
    // tooltip goes again.
    PressKey(SoakKey{VK_APPS, false, "Apps"});
    ASSERT_TRUE(app_->WaitMenuIdle()) << "the menu did not open";
    CloseMenusAndDialogs();
    const RECT c = app_->ClientOnScreen();
    auto tooltip = [this] { return TopWindow(Pid(), TOOLTIPS_CLASSW) != nullptr; };
    PointerTo(POINT{c.left + 10, c.top + 10});
    EXPECT_TRUE(WaitUntil(tooltip, kHangLimitMs, "the toolbar's tooltip")) << "the toolbar's tooltip did not show";
    PointerTo(ViewPoint());
    EXPECT_TRUE(WaitUntil([&] { return !tooltip(); }, kHangLimitMs, "the tooltip to go"));
    app_->WaitIdle();
    ASSERT_TRUE(Answers()) << Replay();
  }

  void RandomStep() {
    ++steps_;
    const int r = Rand(100);
    if (r < 30) {
      RunCommand(commands_[static_cast<size_t>(Rand(static_cast<int>(commands_.size())))]);
    } else if (r < 44) {
      PressKey(keys_[static_cast<size_t>(Rand(static_cast<int>(keys_.size())))]);
    } else if (r < 51) {
      TurnWheel();
    } else if (r < 68) {
      MovePointer();
    } else if (r < 72) {
      Gesture();
    } else if (r < 76) {
      StyleViewerStep();
    } else if (r < 80) {
      ApiWindowStep();
    } else if (r < 91) {
      ApiEntryStep();
    } else {
      CustomStep();
    }
    CloseMenusAndDialogs();
    if (IsIconic(Main())) {  // the minimise command: back again, as the user would
      ShowWindow(Main(), SW_RESTORE);
      app_->WaitIdle();
    }
  }

  unsigned seed_ = 0;
  int steps_ = 0;
  std::mt19937 rng_;
  std::deque<std::string> log_;
  std::map<std::string, int> dialogs_;
  std::vector<SoakCommand> commands_ = AllowedCommands();
  std::vector<SoakKey> keys_ = AllowedKeys();
  std::unique_ptr<KnownWindows> known_;
  std::unique_ptr<RealProgram> real_;
};

TEST_F(SoakTest, RandomUseKeepsTheProgramAnsweringWithoutGrowingItsGdiObjects) {
  const int seconds = EnvInt("ZORVIK_SOAK_SECONDS", 60);
  seed_ = static_cast<unsigned>(EnvInt("ZORVIK_SOAK_SEED", static_cast<int>(GetTickCount() & 0x7FFFFFFF)));
  rng_.seed(seed_);
  std::printf("Soak with seed %u for %d s (replay with ZORVIK_SOAK_SEED=%u)\n", seed_, seconds, seed_);
  std::fflush(stdout);
  ASSERT_GT(commands_.size(), 150u);
  ASSERT_GT(keys_.size(), 10u);

  known_ = std::make_unique<KnownWindows>();
  ASSERT_TRUE(known_->AllMade());
  real_ = std::make_unique<RealProgram>();
  ASSERT_NE(real_->Window(), nullptr) << "no program of the system showed a window";
  SetCursorPos(GetSystemMetrics(SM_CXSCREEN) - 320, 50);  // (960, 50) on a 1280-pixel screen
  StartProgram();
  const std::wstring proc = LinuxProcFolderOf(dir_);

  const ULONGLONG start = GetTickCount64();
  const ULONGLONG end = start + static_cast<ULONGLONG>(seconds) * 1000;
  const ULONGLONG warmUpEnd = start + static_cast<ULONGLONG>(seconds) * 10 * kWarmUpPercent;
  OpenEverythingOnce();
  if (HasFatalFailure()) return;

  unsigned warm = 0, highest = 0;
  long warmRss = -1;
  std::vector<unsigned> samples;
  std::string rssSeries;  // VmRSS in kB every 250 steps
  unsigned previous = GdiObjects();
  const bool trace = EnvInt("ZORVIK_SOAK_TRACE", 0) != 0;  // prints every step that changed the count
  while (GetTickCount64() < end) {
    RandomStep();
    ASSERT_TRUE(app_->Running()) << "the program ended; " << Diagnosis() << "; " << Replay();
    ASSERT_TRUE(Answers()) << "the program did not answer WM_NULL within " << kGuardMs << " ms; " << Diagnosis()
                           << "; " << Replay();
    // Each step's change of the GDI objects goes into the log of steps, so
    // that a growth can be traced to what caused it.
    const unsigned now = GdiObjects();
    if (now != previous && !log_.empty()) {
      log_.back() += " [GDI objects " + std::to_string(previous) + " -> " + std::to_string(now) + "]";
      if (trace) std::printf("%s\n", log_.back().c_str());
    }
    previous = now;
    if (!warm && GetTickCount64() >= warmUpEnd) {
      warm = GdiObjects();
      ASSERT_GT(warm, 0u) << "the program did not count its GDI objects";
      warmRss = RssKb(proc);
      Log("GDI objects after the warm-up: " + std::to_string(warm));
    } else if (warm && steps_ % 25 == 0) {
      samples.push_back(GdiObjects());
      highest = std::max(highest, samples.back());
      if (steps_ % 250 == 0) rssSeries += " " + std::to_string(RssKb(proc));
    }
  }
  CloseMenusAndDialogs();
  app_->WaitIdle();
  const unsigned last = GdiObjects();
  const long rss = RssKb(proc);
  const double elapsed = static_cast<double>(GetTickCount64() - start) / 1000.0;
  ASSERT_GT(warm, 0u);
  // Some slack: what the process holds depends on the state the random steps
  // left it in at each count, and the system keeps what it loads on first use
  // (measured under Wine: a pause keeps 4 objects of its picture, the last
  // picture copied to the clipboard 1, a hatched brush 1 more than a plain
  // one, a system cursor or tooltip shown for the first time 2-3). A leak of
  // one object every few steps passes it within the 60 s of the test command.
  constexpr unsigned kSlack = 16;
  std::string series;
  for (unsigned s : samples) series += " " + std::to_string(s);
  EXPECT_LE(last, warm + kSlack) << "GDI objects grew from " << warm << " to " << last << "; every 25 steps:" << series
                                 << "\n" << Replay();

  // A normal end, with a settings file the next start reads.
  const bool realClosed = real_->Close();
  ASSERT_EQ(app_->Close(5000), 0) << Replay();
  const std::vector<uint8_t> bytes = ReadAll(dir_ + L"zorvik.bin");
  ASSERT_FALSE(bytes.empty()) << "no settings file";
  EXPECT_TRUE(zorvik::ReadSettings(bytes.data(), bytes.size()).accepted);
  StartProgram();
  EXPECT_TRUE(Answers()) << "the program did not come up again from its settings file";
  EXPECT_GT(GdiObjects(), 0u);
  CloseMenusAndDialogs();
  EXPECT_EQ(app_->Close(5000), 0);

  std::printf("GDI objects every 25 steps after the warm-up:%s\n", series.c_str());
  if (!rssSeries.empty()) std::printf("VmRSS in kB every 250 steps:%s\n", rssSeries.c_str());
  std::string dialogs;
  for (const auto& [text, n] : dialogs_) dialogs += " [" + std::to_string(n) + "x " + text + "]";
  std::printf(
      "soak: seed %u, %d steps in %.0f s, GDI objects %u after the warm-up, %u at the end (highest %u), "
      "VmRSS %ld kB after the warm-up, %ld kB at the end, %s %s, dialogs answered:%s\n",
      seed_, steps_, elapsed, warm, last, std::max(highest, last), warmRss, rss,
      Utf8(real_->Name()).c_str(), realClosed ? "closed" : "ended",
      dialogs.empty() ? " none" : dialogs.c_str());
  std::fflush(stdout);
}

}  // namespace
