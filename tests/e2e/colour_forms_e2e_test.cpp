// End-to-end: the colour forms of style sheets and the contrast ratio in the
// real program: their lines (off by default, the contrast line also against
// the write cache's colour), their copy commands, the copy-page panels of
// OKLCH, Lab and Display P3, and what the settings file keeps of them (and
// of the sample size and the simulation) across a restart.
#include <windows.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "inspection/colour_models.h"
#include "magnifier_fixture.h"
#include "settings/settings_file.h"

using namespace e2e;

namespace {

std::wstring Ascii(const std::string& s) { return std::wstring(s.begin(), s.end()); }

uint32_t Html(COLORREF c) { return static_cast<uint32_t>(GetRValue(c)) << 16 | GetGValue(c) << 8 | GetBValue(c); }

// The Display P3 channels of a screen colour between `before` and `after`,
// `between` each two.
std::wstring P3Of(COLORREF c, const std::wstring& before, const std::wstring& after,
                  const std::wstring& between = L" ") {
  const zorvik::ColourTexts t = zorvik::DisplayP3Texts(zorvik::RgbToDisplayP3(GetRValue(c), GetGValue(c), GetBValue(c)));
  return before + Ascii(t.first) + between + Ascii(t.second) + between + Ascii(t.third) + after;
}

// The values the program shows for a screen colour, in the default forms.
struct Forms {
  std::wstring okLch, lab, white, black, p3;
};
Forms FormsOf(COLORREF c) {
  const zorvik::ColourTexts o = zorvik::OkLchTexts(zorvik::RgbToOkLch(GetRValue(c), GetGValue(c), GetBValue(c)));
  const zorvik::ColourTexts l = zorvik::LabTexts(zorvik::RgbToLab(GetRValue(c), GetGValue(c), GetBValue(c)));
  return {L"oklch(" + Ascii(o.first) + L"% " + Ascii(o.second) + L" " + Ascii(o.third) + L")",
          L"lab(" + Ascii(l.first) + L"% " + Ascii(l.second) + L" " + Ascii(l.third) + L")",
          Ascii(zorvik::ContrastText(zorvik::ContrastRatio(Html(c), 0xFFFFFF))),
          Ascii(zorvik::ContrastText(zorvik::ContrastRatio(Html(c), 0x000000))),
          P3Of(c, L"color(display-p3 ", L")")};
}

bool Contains(const std::wstring& text, const std::wstring& part) { return text.find(part) != std::wstring::npos; }

class ColourFormsTest : public MagnifierTest {
protected:
  void SetUp() override {
    dir_ = Zorvik::NewDir();
    MagnifierTest::SetUp();
    if (HasFatalFailure()) return;
    Restart();  // in a folder of our own, so that a restart finds the settings
  }
  void TearDown() override {
    MagnifierTest::TearDown();
    Zorvik::RemoveDir(dir_);
  }
  void Restart() { RestartIn(dir_); }
  std::wstring CopyBy(const char* command) {
    ClearClipboard();
    EXPECT_TRUE(app_->Command(command));
    return ClipboardUnicode();
  }
  zorvik::SettingsReadResult StoredFile() const {
    const std::vector<uint8_t> b = ReadAll(dir_ + L"zorvik.bin");
    return zorvik::ReadSettings(b.data(), b.size());
  }
  COLORREF Under(POINT p) const { return pattern_->ScreenColour(p.x, p.y); }
  // A window that covered the cursor went away: the still cursor would keep
  // the old sample for up to a second (the idle skip), so it steps aside and
  // back, and the view samples the pattern again.
  void Recapture() {
    SetCursorPos(cursor_.x + 1, cursor_.y);
    EXPECT_TRUE(app_->WaitCaptureAt(POINT{cursor_.x + 1, cursor_.y}));
    SetCursorPos(cursor_.x, cursor_.y);
    EXPECT_TRUE(app_->WaitCaptureAt(cursor_));
  }
  std::wstring dir_;
};

TEST_F(ColourFormsTest, LinesShowTheFormsOfThePixelAndTheContrastWithTheCache) {
  const Forms f = FormsOf(Under(cursor_));
  const int h0 = app_->ClientSize().cy;
  const std::wstring before = CopyBy("Action_Copy_All");
  ASSERT_FALSE(before.empty());
  EXPECT_FALSE(Contains(before, L"oklch("));  // off by default, and not in the copy-all text then

  ASSERT_TRUE(app_->Command("Action_Color_OKLCH"));
  const int line = app_->ClientSize().cy - h0;
  ASSERT_GT(line, 8);
  ASSERT_TRUE(app_->Command("Action_Color_Lab"));
  ASSERT_TRUE(app_->Command("Action_Color_Contrast"));
  EXPECT_EQ(app_->ClientSize().cy, h0 + 3 * line);
  ASSERT_TRUE(app_->Settle());  // the lines on screen for the picture
  SaveBmp(ReadScreen(app_->ClientOnScreen()), ExeDir() + L"shot-colour-forms.bmp");

  // The shown lines join the copy-all text after the Windows HLS line's
  // place (here: after HTML), everything else as it was.
  const std::wstring added = f.okLch + L"\r\n" + f.lab + L"\r\n白 " + f.white + L":1 黒 " + f.black + L":1\r\n";
  const std::wstring all = CopyBy("Action_Copy_All");
  const size_t at = all.find(added);
  ASSERT_NE(at, std::wstring::npos) << "copy-all: " << std::string(all.begin(), all.end()).substr(0, 200);
  EXPECT_EQ(all.substr(0, at) + all.substr(at + added.size()), before);

  EXPECT_EQ(CopyBy("Action_Copy_ColorOKLCH"), f.okLch);
  EXPECT_EQ(CopyBy("Action_Copy_ColorLab"), f.lab);
  EXPECT_EQ(CopyBy("Action_Copy_ColorContrast"), f.white + L":1 " + f.black + L":1");

  // Cache this colour, move to another: the contrast line adds the ratio to it.
  const COLORREF cached = Under(cursor_);
  ASSERT_TRUE(app_->Command("Action_Write_InfoCash"));
  POINT other = cursor_;
  for (int dx = 1; dx < 100 && Under(other) == cached; ++dx) other.x = cursor_.x + dx;
  ASSERT_NE(Under(other), cached);
  SetCursorPos(other.x, other.y);
  ASSERT_TRUE(app_->WaitCaptureAt(other));
  const Forms g = FormsOf(Under(other));
  const std::wstring ratio = Ascii(zorvik::ContrastText(zorvik::ContrastRatio(Html(Under(other)), Html(cached))));
  const std::wstring withCache = CopyBy("Action_Copy_All");
  EXPECT_TRUE(Contains(withCache, L"白 " + g.white + L":1 黒 " + g.black + L":1 ｷｬｯｼｭ " + ratio + L":1\r\n"));
  ASSERT_TRUE(app_->Settle());
  SaveBmp(ReadScreen(app_->ClientOnScreen()), ExeDir() + L"shot-colour-forms-cache.bmp");
  ASSERT_TRUE(app_->Command("Action_Write_ClearCash"));
  EXPECT_FALSE(Contains(CopyBy("Action_Copy_All"), L"ｷｬｯｼｭ"));
  SetCursorPos(cursor_.x, cursor_.y);
  EXPECT_TRUE(app_->WaitCaptureAt(cursor_));
}

// The colour group's all on/off takes the four lines too.
TEST_F(ColourFormsTest, TheColourGroupSwitchTakesTheNewLines) {
  const int h0 = app_->ClientSize().cy;
  ASSERT_TRUE(app_->Command("Action_Color_InfoOnOff"));  // RGB and HTML were on: all ten on
  EXPECT_TRUE(Contains(CopyBy("Action_Copy_All"), FormsOf(Under(cursor_)).lab));
  EXPECT_TRUE(Contains(CopyBy("Action_Copy_All"), FormsOf(Under(cursor_)).p3));
  const int all = app_->ClientSize().cy;
  ASSERT_TRUE(app_->Command("Action_Color_InfoOnOff"));  // all off
  const int none = app_->ClientSize().cy;
  EXPECT_EQ(all - none, 10 * (h0 - none) / 2);  // ten lines against the two of the start
  EXPECT_FALSE(Contains(CopyBy("Action_Copy_All"), L"lab("));
  EXPECT_FALSE(Contains(CopyBy("Action_Copy_All"), L"display-p3"));
}

// The Display P3 line: off by default and not in the copy-all text then;
// shown, one line more, and in the copy-all text after the Windows HLS
// line's place; its copy is the pixel's channels.
TEST_F(ColourFormsTest, TheDisplayP3LineAndCopyShowThePixel) {
  const std::wstring p3 = FormsOf(Under(cursor_)).p3;
  const int h0 = app_->ClientSize().cy;
  const std::wstring before = CopyBy("Action_Copy_All");
  ASSERT_FALSE(before.empty());
  EXPECT_FALSE(Contains(before, L"display-p3"));
  ASSERT_TRUE(app_->Command("Action_Color_P3"));
  EXPECT_GT(app_->ClientSize().cy, h0);
  const std::wstring all = CopyBy("Action_Copy_All");
  const size_t at = all.find(p3 + L"\r\n");
  ASSERT_NE(at, std::wstring::npos);
  EXPECT_EQ(all.substr(0, at) + all.substr(at + p3.size() + 2), before);
  // The six lines of the older colour forms come first, shown or not.
  int lines = 0;
  for (size_t i = all.find(L"\r\n"); i < at; i = all.find(L"\r\n", i + 2)) ++lines;
  EXPECT_EQ(lines, 6);
  EXPECT_EQ(CopyBy("Action_Copy_ColorP3"), p3);
  ASSERT_TRUE(app_->Command("Action_Color_P3"));
  EXPECT_EQ(app_->ClientSize().cy, h0);
  EXPECT_EQ(CopyBy("Action_Copy_All"), before);
}

// The P3 panel shows its sample in the default form and edits the format;
// the sample size and the simulation chosen from their commands, the P3
// line and its format survive a restart in the file's extension, which
// leaves everything before it as the program always wrote it.
TEST_F(ColourFormsTest, TheP3PanelAndARestartKeepTheChoices) {
  ASSERT_TRUE(app_->Command("Action_Custom_Copy"));
  HWND custom = WaitForCustomWindow(app_->pid());
  ASSERT_NE(custom, nullptr);
  app_->WaitIdle();
  ASSERT_NE(CopyPageControl(custom, "pnlCopy_ColorP3"), nullptr);
  auto sample = [&](const std::wstring& want) {
    WaitUntil([&] { return TextOf(CopyPageControl(custom, "lblCopy_ColorP3Disp")) == want; }, kHangLimitMs,
              "the P3 sample");
    EXPECT_EQ(TextOf(CopyPageControl(custom, "lblCopy_ColorP3Disp")), want);
  };
  sample(L"color(display-p3 0.9175 0.2003 0.1386)");
  EXPECT_EQ(TextOf(CopyPageControl(custom, "lblCopy_ColorP3Title")), L"Display P3 (R, G, B)");
  const std::vector<std::wstring> choices = ComboItems(CopyPageControl(custom, "ComboBox_Copy_FmtSel"));
  EXPECT_NE(std::find(choices.begin(), choices.end(), L"カラー情報/Display P3"), choices.end());
  for (const auto& [box, text] : {std::pair<const char*, const wchar_t*>{"edtCopy_ColorP31", L"p3("},
                                  {"edtCopy_ColorP32", L", "},
                                  {"edtCopy_ColorP33", L", "}}) {
    DWORD_PTR ignored = 0;
    AskOrSay(CopyPageControl(custom, box), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text), ignored);
    app_->WaitIdle();
  }
  sample(L"p3(0.9175, 0.2003, 0.1386)");
  PostMessageW(custom, WM_CLOSE, 0, 0);
  ASSERT_TRUE(WaitUntil([&] { return CustomWindow(app_->pid()) == nullptr; }, kHangLimitMs, "the window to close"));
  Recapture();
  EXPECT_EQ(CopyBy("Action_Copy_ColorP3"), P3Of(Under(cursor_), L"p3(", L")", L", "));

  ASSERT_TRUE(app_->Command("Action_Color_P3"));
  ASSERT_TRUE(app_->Command("Action_Color_Sample5"));
  ASSERT_TRUE(app_->Command("Action_Color_VisionDeutan"));
  const int height = app_->ClientSize().cy;
  app_.reset();

  const zorvik::SettingsReadResult r = StoredFile();
  ASSERT_TRUE(r.accepted);
  EXPECT_TRUE(r.Has(zorvik::kSectionExtension));
  EXPECT_EQ(r.data.extraColourLines, zorvik::kColorLineP3);
  EXPECT_EQ(r.data.sampleSize, 5);
  EXPECT_EQ(r.data.visionType, 2);
  const zorvik::StoredCopyFormat format{6063, "p3(%s, %s, %s)"};
  EXPECT_NE(std::find(r.data.copyFormats.begin(), r.data.copyFormats.end(), format), r.data.copyFormats.end());
  zorvik::SettingsData base = r.data;
  base.extraColourLines = 0;
  base.sampleSize = 1;
  base.visionType = 0;
  base.copyFormats.erase(std::remove(base.copyFormats.begin(), base.copyFormats.end(), format), base.copyFormats.end());
  const std::vector<uint8_t> file = ReadAll(dir_ + L"zorvik.bin"), baseBytes = zorvik::WriteSettings(base);
  ASSERT_GT(file.size(), baseBytes.size());
  EXPECT_TRUE(std::equal(baseBytes.begin(), baseBytes.end(), file.begin()));

  // The next run starts with them (the line shown, the same height) and
  // writes them back as it found them.
  Restart();
  EXPECT_EQ(app_->ClientSize().cy, height);
  EXPECT_TRUE(Contains(CopyBy("Action_Copy_All"), L"display-p3"));
  app_.reset();
  EXPECT_EQ(ReadAll(dir_ + L"zorvik.bin"), file);
}

// Choosing a sample size and a simulation and going back to 1x1 and normal
// vision, or showing the P3 line and hiding it again, leaves the file as
// the program always wrote it: no extension.
TEST_F(ColourFormsTest, ChoicesTakenBackWriteNoExtension) {
  app_.reset();
  const std::vector<uint8_t> untouched = ReadAll(dir_ + L"zorvik.bin");
  Restart();
  for (const char* command : {"Action_Color_Sample9", "Action_Color_VisionProtan", "Action_Color_P3",
                              "Action_Color_Sample1", "Action_Color_VisionNormal", "Action_Color_P3"})
    ASSERT_TRUE(app_->Command(command)) << command;
  app_.reset();
  const std::vector<uint8_t> file = ReadAll(dir_ + L"zorvik.bin");
  EXPECT_EQ(file, untouched);
  EXPECT_EQ(std::search(file.begin(), file.end(), std::begin("ZRVE"), std::begin("ZRVE") + 4), file.end());
}

// The two panels show the samples in the default forms; typed pieces change
// the copies at once, and a restart keeps them and the lines that were on.
TEST_F(ColourFormsTest, PanelsEditTheFormatsAndARestartKeepsThemWithTheLines) {
  ASSERT_TRUE(app_->Command("Action_Custom_Copy"));
  HWND custom = WaitForCustomWindow(app_->pid());
  ASSERT_NE(custom, nullptr);
  app_->WaitIdle();
  // A sample label comes to read `want`.
  auto expectSample = [&](const char* label, const std::wstring& want) {
    WaitUntil([&] { return TextOf(CopyPageControl(custom, label)) == want; }, kHangLimitMs, "a sample label");
    EXPECT_EQ(TextOf(CopyPageControl(custom, label)), want) << label;
  };
  ASSERT_NE(CopyPageControl(custom, "pnlCopy_ColorOKLCH"), nullptr);
  ASSERT_NE(CopyPageControl(custom, "pnlCopy_ColorLab"), nullptr);
  expectSample("lblCopy_ColorOKLCHDisp", L"oklch(62.80% 0.2577 29.23)");
  expectSample("lblCopy_ColorLabDisp", L"lab(54.29% 80.80 69.89)");
  EXPECT_EQ(TextOf(CopyPageControl(custom, "edtCopy_ColorOKLCH2")), L"% ");
  const std::vector<std::wstring> choices = ComboItems(CopyPageControl(custom, "ComboBox_Copy_FmtSel"));
  for (const wchar_t* caption : {L"カラー情報/OKLCH", L"カラー情報/Lab", L"カラー情報/コントラスト比"})
    EXPECT_NE(std::find(choices.begin(), choices.end(), caption), choices.end());
  auto type = [&](const char* box, const wchar_t* text) {
    DWORD_PTR ignored = 0;
    AskOrSay(CopyPageControl(custom, box), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text), ignored);
    app_->WaitIdle();
  };
  type("edtCopy_ColorOKLCH2", L" / ");
  type("edtCopy_ColorLab1", L"Lab ");
  type("edtCopy_ColorLab4", L"");
  expectSample("lblCopy_ColorOKLCHDisp", L"oklch(62.80 / 0.2577 29.23)");
  expectSample("lblCopy_ColorLabDisp", L"Lab 54.29% 80.80 69.89");
  // The chooser brings the OKLCH panel to the top of the scrolling area.
  HWND chooser = CopyPageControl(custom, "ComboBox_Copy_FmtSel");
  const auto entry = std::find(choices.begin(), choices.end(), L"カラー情報/OKLCH");
  ASSERT_NE(entry, choices.end());
  Ask(chooser, CB_SETCURSEL, static_cast<WPARAM>(entry - choices.begin()));
  Ask(GetParent(chooser), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(chooser), CBN_SELCHANGE),
      reinterpret_cast<LPARAM>(chooser));
  app_->WaitIdle();
  const RECT area = ClientRectOnScreen(CopyPageControl(custom, "ScrollBox_Copy"));
  RECT panel{};
  WaitUntil([&] { return GetWindowRect(CopyPageControl(custom, "pnlCopy_ColorOKLCH"), &panel) && panel.top == area.top; },
            kHangLimitMs, "the panel at the top");
  EXPECT_EQ(panel.top, area.top);
  SaveBmp(ReadScreen(RECT{0, 0, 1280, 800}), ExeDir() + L"shot-colour-forms-page.bmp");
  PostMessageW(custom, WM_CLOSE, 0, 0);
  ASSERT_TRUE(WaitUntil([&] { return CustomWindow(app_->pid()) == nullptr; }, kHangLimitMs, "the window to close"));
  Recapture();

  const COLORREF c = Under(cursor_);
  const zorvik::ColourTexts o = zorvik::OkLchTexts(zorvik::RgbToOkLch(GetRValue(c), GetGValue(c), GetBValue(c)));
  const std::wstring okLch = L"oklch(" + Ascii(o.first) + L" / " + Ascii(o.second) + L" " + Ascii(o.third) + L")";
  const std::wstring lab = L"Lab " + FormsOf(c).lab.substr(4, FormsOf(c).lab.size() - 5);
  EXPECT_EQ(CopyBy("Action_Copy_ColorOKLCH"), okLch);
  EXPECT_EQ(CopyBy("Action_Copy_ColorLab"), lab);

  ASSERT_TRUE(app_->Command("Action_Color_OKLCH"));
  ASSERT_TRUE(app_->Command("Action_Color_Contrast"));
  const int height = app_->ClientSize().cy;
  app_.reset();  // closes and writes the settings

  const zorvik::SettingsReadResult r = StoredFile();
  ASSERT_TRUE(r.accepted);
  EXPECT_TRUE(r.Has(zorvik::kSectionExtension));
  EXPECT_EQ(r.data.extraColourLines, zorvik::kColorLineOkLch | zorvik::kColorLineContrast);
  const std::vector<zorvik::StoredCopyFormat> forms = {{6060, "oklch(%s / %s %s)"}, {6061, "Lab %s%% %s %s"}};
  EXPECT_TRUE(std::search(r.data.copyFormats.begin(), r.data.copyFormats.end(), forms.begin(), forms.end()) !=
              r.data.copyFormats.end());
  // Up to and including the font the file is what it would be without them.
  zorvik::SettingsData base = r.data;
  base.extraColourLines = 0;
  base.copyFormats.erase(std::remove_if(base.copyFormats.begin(), base.copyFormats.end(),
                                        [](const zorvik::StoredCopyFormat& f) { return f.menuId >= 6060; }),
                         base.copyFormats.end());
  const std::vector<uint8_t> file = ReadAll(dir_ + L"zorvik.bin"), baseBytes = zorvik::WriteSettings(base);
  ASSERT_GT(file.size(), baseBytes.size());
  EXPECT_TRUE(std::equal(baseBytes.begin(), baseBytes.end(), file.begin()));

  Restart();
  EXPECT_EQ(app_->ClientSize().cy, height);
  const std::wstring all = CopyBy("Action_Copy_All");
  EXPECT_TRUE(Contains(all, FormsOf(c).okLch + L"\r\n白 "));  // lines keep their display form
  EXPECT_FALSE(Contains(all, L"lab("));
  EXPECT_EQ(CopyBy("Action_Copy_ColorOKLCH"), okLch);
  EXPECT_EQ(CopyBy("Action_Copy_ColorLab"), lab);
}

// With nothing of them switched on the file has no extension: switching a
// line on and off again leaves the file as the program always wrote it.
TEST_F(ColourFormsTest, NothingSwitchedOnWritesNoExtension) {
  app_.reset();
  const std::vector<uint8_t> untouched = ReadAll(dir_ + L"zorvik.bin");
  Restart();
  ASSERT_TRUE(app_->Command("Action_Color_Lab"));
  ASSERT_TRUE(app_->Command("Action_Color_Lab"));
  app_.reset();
  const std::vector<uint8_t> file = ReadAll(dir_ + L"zorvik.bin");
  const zorvik::SettingsReadResult r = zorvik::ReadSettings(file.data(), file.size());
  ASSERT_TRUE(r.accepted);
  EXPECT_EQ(r.sections, static_cast<uint32_t>(zorvik::kAllSettingsSections));
  EXPECT_EQ(file, untouched);
  EXPECT_EQ(std::search(file.begin(), file.end(), std::begin("ZRVE"), std::begin("ZRVE") + 4), file.end());
}

}  // namespace
