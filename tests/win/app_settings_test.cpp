// The settings against a stand-in main window: what a file applies to the
// live settings and the commands, in the table's order, and that collecting
// the same state writes the same bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "commands/command_table.h"
#include "fake_main_window.h"
#include "platform/optional_functions.h"
#include "platform/text.h"
#include "settings/app_settings.h"
#include "settings/settings_file.h"

namespace zorvik {
namespace {

std::vector<uint8_t> ReadAll(const std::wstring& file) {
  std::vector<uint8_t> bytes(1 << 16);
  DWORD n = 0;
  HANDLE f = CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (f != INVALID_HANDLE_VALUE) {
    ReadFile(f, bytes.data(), static_cast<DWORD>(bytes.size()), &n, nullptr);
    CloseHandle(f);
  }
  bytes.resize(n);
  return bytes;
}

void WriteAll(const std::wstring& file, const std::vector<uint8_t>& bytes) {
  HANDLE f = CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  ASSERT_NE(f, INVALID_HANDLE_VALUE);
  DWORD n = 0;
  WriteFile(f, bytes.data(), static_cast<DWORD>(bytes.size()), &n, nullptr);
  CloseHandle(f);
}

class AppSettingsTest : public ::testing::Test {
protected:
  void SetUp() override {
    wchar_t dir[MAX_PATH];
    GetTempPathW(MAX_PATH, dir);
    file_ = std::wstring(dir) + L"zorvik-app-settings-test.bin";
    DeleteFileW(file_.c_str());
  }
  void TearDown() override { DeleteFileW(file_.c_str()); }

  // Every field away from its default, each in a way the live state can hold.
  static SettingsData Stored() {
    SettingsData s;
    s.bounds = StoredRect{100, 120, 400, 380};
    s.zoomIndex = 3;
    s.gridFlags = kGridUseSubElseColor;  // the grid hidden
    s.gridColorItem = 5;                 // MenuItem_Grid_Invert
    s.subGridColorItem = 2;              // MenuItem_Grid_SubRed
    s.gridColor = 0x123456;
    s.subGridColor = 0x00FF00;
    s.subGridElseColor = 0x0000FF;
    s.colorLines = kColorLineHsv | kColorLineHlsWin;
    s.posLines = kPosLineClient | kPosLineLength;
    s.lengthOriginX = 30;
    s.lengthOriginY = 40;
    s.winInfoLines = kWinInfoPid | kWinInfoStyle;
    s.options = kOptStayOnTop | kOptToolBar | kOptZoomWheel;
    s.captureMode = kCaptureFixed;
    s.fixedPointX = 200;
    s.fixedPointY = 210;
    s.keyBindings.pop_back();
    s.gestures = {s.gestures[3], s.gestures[2], s.gestures[1], s.gestures[0]};
    s.toolBar.resize(s.toolBar.size() / 2);
    s.copyFormats.push_back(StoredCopyFormat{static_cast<uint16_t>(MenuIdOfCopySlot(1)), "<%d>"});
    s.apiList = "GetWindowRect\r\n";  // the API test window's, kept as read
    s.flipMode = 5;
    s.font = StoredFontInfo{"ＭＳ ゴシック", 14, 90};
    return s;
  }

  std::wstring file_;
  fakes::FakeMainWindow main_;
  AppSettings settings_{main_, main_, main_, main_, main_};
};

TEST_F(AppSettingsTest, AFileIsAppliedInTableOrderAndCollectedBackToTheSameBytes) {
  const std::vector<uint8_t> bytes = WriteSettings(Stored());
  WriteAll(file_, bytes);
  ASSERT_TRUE(settings_.Load(file_, false, false));

  const std::vector<std::string> expected = {
      "SetZoomIndex 3",
      "ApplyGrid",
      "SetLengthOrigin 30,40",
      "ApplyStayOnTop",
      "ApplyTitleBar",
      "ApplyToolBar",
      "SetCapturePoint 200,210",  // the fixed command was checked first
      "ApplyCaptureMode",
      "PlaceWindow 100,120 300x260 on screen",
      "SetFlipMode 5",
      "SetInfoFont ＭＳ ゴシック 14",
      "SetDividerX 90",
  };
  EXPECT_EQ(main_.calls, expected);
  // The commands' checks and tags, the parts.
  for (const char* on : {"Action_Opt_StayOnTop", "Action_Opt_ZoomWheel", "Action_Capture_Fixed", "Action_Grid_Invert",
                         "Action_Grid_SubRed", "Action_Test_Rotate180", "Action_Color_HSV", "Action_Pos_Length",
                         "Action_WinInfo_PID"})
    EXPECT_TRUE(main_.Checked(on)) << on;
  for (const char* off : {"Action_Opt_TitleBar", "Action_Grid_Disp", "Action_Grid_Gray", "Action_Color_RGB",
                          "Action_Pos_Screen", "Action_WinInfo_Handle", "Action_Capture_Lupe"})
    EXPECT_FALSE(main_.Checked(off)) << off;
  EXPECT_EQ(main_.actions.Find("Action_Grid_SelColor")->tag, 0x123456);
  EXPECT_EQ(main_.formats.CopyFormat(1), u"<%d>");
  EXPECT_EQ(main_.toolbar.Count(), static_cast<int>(Stored().toolBar.size()));
  EXPECT_EQ(main_.bindings.Items().size(), Stored().keyBindings.size());
  EXPECT_EQ(CommandIdOf(main_.gestures.slots[0]), Stored().gestures[0]);

  main_.calls.clear();
  DeleteFileW(file_.c_str());
  settings_.Save();
  EXPECT_TRUE(main_.calls.empty());  // collecting changes nothing
  const std::vector<uint8_t> written = ReadAll(file_);
  EXPECT_TRUE(ReadSettings(written.data(), written.size()).data == Stored());
  EXPECT_TRUE(written == bytes);  // byte for byte
}

// The capture modes the file keeps (loupe or fixed point, no-self-capture,
// smooth capture) are set as the mode state, which the commands' checks
// show, and are collected back from it; a file with both the loupe and the
// fixed bit takes the fixed point, the later of the two.
TEST_F(AppSettingsTest, TheCaptureModesRoundTripThroughTheModeState) {
  const struct {
    uint16_t captureMode;
    uint32_t options;
    bool loupe, fixed, noSelf, smooth;
    uint16_t collected;
  } kCases[] = {
      {kCaptureNormal, 0, false, false, false, false, kCaptureNormal},
      {kCaptureLoupe, kOptNoSelfCapture, true, false, true, false, kCaptureLoupe},
      {kCaptureFixed, kOptSmoothCapture, false, true, false, true, kCaptureFixed},
      {kCaptureLoupe | kCaptureFixed, kOptNoSelfCapture | kOptSmoothCapture, false, true, true, true, kCaptureFixed},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.captureMode) + " " + std::to_string(c.options));
    SettingsData stored;
    stored.captureMode = c.captureMode;
    stored.options = static_cast<uint16_t>(c.options | kOptTitleBar | kOptToolBar | kOptLineTo);
    WriteAll(file_, WriteSettings(stored));
    fakes::FakeMainWindow main;
    AppSettings settings(main, main, main, main, main);
    ASSERT_TRUE(settings.Load(file_, false, false));
    const struct {
      CaptureMode mode;
      bool on;
    } want[] = {{CaptureMode::Loupe, c.loupe},
                {CaptureMode::Fixed, c.fixed},
                {CaptureMode::NoSelfCapture, c.noSelf},
                {CaptureMode::Smooth, c.smooth},
                {CaptureMode::Pause, false}};
    for (const auto& w : want) {
      EXPECT_EQ(main.ModeOn(w.mode), w.on) << static_cast<int>(w.mode);
      EXPECT_EQ(main.actions.Find(CommandOf(CommandOfMode(w.mode)).name)->Checked(), w.on) << static_cast<int>(w.mode);
    }
    const SettingsData collected = settings.Collect();
    EXPECT_EQ(collected.captureMode, c.collected);
    EXPECT_EQ(collected.options, stored.options);
  }
}

// The sample size, the simulation and the P3 line's check from the file's
// extension are set as the colour options' state and the commands' checks
// show them; they are collected back from that state. A file without the
// extension gives 1x1 and normal vision, and is written again without one.
TEST_F(AppSettingsTest, TheColourOptionsRoundTripThroughTheirState) {
  const struct {
    uint8_t side, type;
    uint16_t lines;
    const char* sampleCommand;
    const char* visionCommand;
  } kCases[] = {
      {1, 0, 0, "Action_Color_Sample1", "Action_Color_VisionNormal"},
      {3, 1, kColorLineP3, "Action_Color_Sample3", "Action_Color_VisionProtan"},
      {5, 2, 0, "Action_Color_Sample5", "Action_Color_VisionDeutan"},
      {9, 4, kColorLineP3 | kColorLineLab, "Action_Color_Sample9", "Action_Color_VisionAchroma"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.side) + " " + std::to_string(c.type));
    SettingsData stored;
    stored.sampleSize = c.side;
    stored.visionType = c.type;
    stored.extraColourLines = c.lines;
    WriteAll(file_, WriteSettings(stored));
    fakes::FakeMainWindow main;
    AppSettings settings(main, main, main, main, main);
    ASSERT_TRUE(settings.Load(file_, false, false));
    EXPECT_EQ(main.SampleSize(), c.side);
    EXPECT_EQ(main.Vision(), static_cast<VisionType>(c.type));
    EXPECT_TRUE(main.Checked(c.sampleCommand));
    EXPECT_TRUE(main.Checked(c.visionCommand));
    EXPECT_EQ(main.Checked("Action_Color_P3"), (c.lines & kColorLineP3) != 0);
    const SettingsData collected = settings.Collect();
    EXPECT_EQ(collected.sampleSize, c.side);
    EXPECT_EQ(collected.visionType, c.type);
    EXPECT_EQ(collected.extraColourLines, c.lines);
    // The extension is written exactly when one of them is away from its default.
    const std::vector<uint8_t> written = WriteSettings(collected);
    const char tag[] = "ZRVE";
    const bool extension = std::search(written.begin(), written.end(), tag, tag + 4) != written.end();
    EXPECT_EQ(extension, c.side != 1 || c.type != 0 || c.lines != 0);
  }
}

// Shift held at start puts the window at the origin, Ctrl lets it stay off
// the screen; both held take nothing from the file.
TEST_F(AppSettingsTest, TheKeysHeldAtStartChangeWhereTheWindowGoes) {
  WriteAll(file_, WriteSettings(Stored()));
  const struct {
    bool shift, ctrl, applied;
    const char* placed;
  } kCases[] = {
      {false, false, true, "PlaceWindow 100,120 300x260 on screen"},
      {true, false, true, "PlaceWindow 0,0 300x260 on screen"},
      {false, true, true, "PlaceWindow 100,120 300x260"},
      {true, true, false, nullptr},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.shift) + std::to_string(c.ctrl));
    fakes::FakeMainWindow main;
    AppSettings settings(main, main, main, main, main);
    EXPECT_EQ(settings.Load(file_, c.shift, c.ctrl), c.applied);
    std::vector<std::string> placed;
    for (const std::string& call : main.calls)
      if (call.rfind("PlaceWindow", 0) == 0) placed.push_back(call);
    EXPECT_EQ(placed, c.placed ? std::vector<std::string>{c.placed} : std::vector<std::string>{});
    if (!c.applied) EXPECT_TRUE(main.calls.empty());
  }
}

// The tool windows' blocks are rows of the table too: what was read reaches
// them (the defaults of a section the file does not hold complete), a window
// that was made gives back what it shows, and the block of one never made is
// written back as read.
TEST_F(AppSettingsTest, TheToolWindowsTakeTheirBlocksAndGiveThemBackOnceMade) {
  SettingsData stored = Stored();
  stored.styleViewer = StoredStyleViewer{StoredRect{10, 20, 530, 380}, 70, 5};
  stored.styleViewerClasses = 5;
  stored.apiTest = StoredApiTest{StoredRect{300, 60, 760, 560}, 4, 90};
  const std::vector<uint8_t> bytes = WriteSettings(stored);
  // Where the two blocks start: after the prefix, the menu and toolbar lists
  // and the copy formats.
  size_t styleViewerAt = kSettingsPrefixSize + 2 + 2 * stored.hiddenMenuItems.size() + 2 + 2 * stored.toolBar.size() + 2;
  for (const StoredCopyFormat& f : stored.copyFormats) styleViewerAt += 4 + f.text.size();
  const size_t apiTestAt = styleViewerAt + 32, apiListAt = apiTestAt + 32;
  const struct {
    const char* what;
    size_t size;  // of the file
    bool viewerRead, apiRead, listRead;
  } kCases[] = {
      {"whole file", bytes.size(), true, true, true},
      {"cut in the style viewer's block", styleViewerAt + 10, false, false, false},
      {"cut in the API test window's block", apiTestAt + 10, true, false, false},
      {"cut in the API list", apiListAt + 6, true, true, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    WriteAll(file_, std::vector<uint8_t>(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(c.size)));
    fakes::FakeMainWindow main;
    AppSettings settings(main, main, main, main, main);
    ASSERT_TRUE(settings.Load(file_, false, false));
    EXPECT_EQ(main.styleViewerRead.bounds.right, c.viewerRead ? 530 : 0);
    EXPECT_EQ(main.styleViewerRead.hintHeight, c.viewerRead ? 70 : 0);
    EXPECT_EQ(main.styleViewerRead.classMask, c.viewerRead ? 5u : 0u);
    EXPECT_EQ(main.apiTestRead, c.apiRead ? stored.apiTest : StoredApiTest{});
    EXPECT_EQ(main.apiListRead, c.listRead ? stored.apiList : std::string());
  }

  WriteAll(file_, bytes);
  fakes::FakeMainWindow main;
  AppSettings settings(main, main, main, main, main);
  ASSERT_TRUE(settings.Load(file_, false, false));
  SettingsData never = settings.Collect();  // neither window made: as read
  EXPECT_EQ(never.styleViewer, stored.styleViewer);
  EXPECT_EQ(never.styleViewerClasses, 5u);
  EXPECT_EQ(never.apiTest, stored.apiTest);
  EXPECT_EQ(never.apiList, stored.apiList);

  main.styleViewerShown = WindowStyleViewer::Placement{RECT{40, 50, 600, 450}, 80, 3};
  main.apiTestShown = std::make_pair(StoredApiTest{StoredRect{310, 70, 770, 590}, 2, 120}, std::string("GetDC\r\n"));
  const SettingsData made = settings.Collect();
  EXPECT_EQ(made.styleViewer, (StoredStyleViewer{StoredRect{40, 50, 600, 450}, 80, 3}));
  EXPECT_EQ(made.styleViewerClasses, 3u);
  EXPECT_EQ(made.apiTest, (StoredApiTest{StoredRect{310, 70, 770, 590}, 2, 120}));
  EXPECT_EQ(made.apiList, "GetDC\r\n");
}

// Bounds measured at one DPI come back in proportion at another (a user
// changed the scale, or docked a laptop): a main window 417 pixels wide saved
// at 144 dpi opens 278 wide on this 96-dpi screen, and so do the tool
// windows' bounds and hint heights; a file that records no DPI (written
// before, or at 96 dpi) is taken as it is. Each window's DPI goes back out.
TEST_F(AppSettingsTest, BoundsSavedAtAnotherDpiComeBackInProportion) {
  ASSERT_EQ(MonitorDpiAt(POINT{300, 300}), 96) << "this test's screen";
  SettingsData stored = Stored();
  stored.bounds = StoredRect{100, 120, 517, 420};  // 417 x 300 without the information area
  stored.styleViewer = StoredStyleViewer{StoredRect{10, 20, 610, 470}, 90, 5};
  stored.apiTest = StoredApiTest{StoredRect{300, 60, 900, 660}, 4, 120};
  const struct {
    const char* what;
    uint16_t dpi;
    const char* place;
    StoredRect viewer;
    int viewerHint;
    StoredRect api;
    int apiHint;
  } kCases[] = {
      {"saved at 144 dpi", 144, "PlaceWindow 100,120 278x200 on screen", StoredRect{10, 20, 410, 320}, 60,
       StoredRect{300, 60, 700, 460}, 80},
      {"no record", 0, "PlaceWindow 100,120 417x300 on screen", stored.styleViewer.bounds, 90, stored.apiTest.bounds,
       120},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    stored.boundsDpi = stored.styleViewerDpi = stored.apiTestDpi = c.dpi;
    WriteAll(file_, WriteSettings(stored));
    fakes::FakeMainWindow main;
    AppSettings settings(main, main, main, main, main);
    ASSERT_TRUE(settings.Load(file_, false, false));
    EXPECT_NE(std::find(main.calls.begin(), main.calls.end(), c.place), main.calls.end());
    const RECT& v = main.styleViewerRead.bounds;
    EXPECT_EQ((StoredRect{v.left, v.top, v.right, v.bottom}), c.viewer);
    EXPECT_EQ(main.styleViewerRead.hintHeight, c.viewerHint);
    EXPECT_EQ(main.apiTestRead.bounds, c.api);
    EXPECT_EQ(main.apiTestRead.hintHeight, c.apiHint);
  }
  // Collected: the main window's DPI, and each tool window's once made; a
  // window never made keeps the DPI its bounds were read with.
  fakes::FakeMainWindow main;
  main.dpi = 120;
  stored.boundsDpi = stored.styleViewerDpi = stored.apiTestDpi = 144;
  WriteAll(file_, WriteSettings(stored));
  AppSettings settings(main, main, main, main, main);
  ASSERT_TRUE(settings.Load(file_, false, false));
  SettingsData out = settings.Collect();
  EXPECT_EQ(out.boundsDpi, 120);
  EXPECT_EQ(out.styleViewerDpi, 144);
  EXPECT_EQ(out.apiTestDpi, 144);
  main.styleViewerShown = WindowStyleViewer::Placement{RECT{40, 50, 600, 450}, 80, 3};
  main.apiTestShown = std::make_pair(StoredApiTest{StoredRect{310, 70, 770, 590}, 2, 120}, std::string());
  out = settings.Collect();
  EXPECT_EQ(out.styleViewerDpi, 96);
  EXPECT_EQ(out.apiTestDpi, 96);
}

}  // namespace
}  // namespace zorvik
