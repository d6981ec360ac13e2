#include "inspection/info_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text.h"

namespace zorvik {
namespace {

std::string U8(const std::u16string& s) { return ToUtf8(s); }

// Pure red under the cursor, over a 640x480 window at (100, 100) on the
// second of two monitors.
class InfoTextTest : public testing::Test {
protected:
  InfoTextTest() : monitors_({Rc{0, 0, 1920, 1080}, Rc{1920, 0, 3840, 1080}}) {
    d_.SetColour(0x0000FF);
    d_.InspectedX = 2070;
    d_.InspectedY = 160;
    d_.ClientOriginX = 2000;
    d_.ClientOriginY = 100;
    d_.LengthOriginX = 2060;
    d_.LengthOriginY = 165;
    d_.Handle = 0xA0B0C;
    d_.ClassName = u"TPanel";
    d_.Text = u"サンプル";
    d_.PosLeft = 100;
    d_.PosTop = 100;
    d_.PosWidth = 640;
    d_.PosHeight = 480;
    d_.ClientWidth = 620;
    d_.ClientHeight = 440;
    d_.RectLeft = 2020;
    d_.RectTop = 60;
    d_.RectRight = 2660;
    d_.RectBottom = 540;
    d_.ControlId = 1;
    d_.Style = 0x14CF0000;
    d_.ExStyle = 0x100;
    d_.Enabled = true;
    d_.ParentHandle = 0x10010;
    d_.ParentClassName = u"#32769";
    d_.ProcessId = 4242;
    d_.Executable = u"C:\\Windows\\calc.exe";
    d_.FileVersion = u"2.1.5.96";
  }
  InfoFigures Figures() const { return InfoFiguresOf(d_, monitors_); }

  MonitorLayout monitors_;
  DisplayInfo d_;
};

TEST_F(InfoTextTest, DisplayLinesOfEverySlot) {
  const struct {
    int slot;
    const char16_t* value;
  } cases[] = {
      {1, u"R=255 G=0   B=0  "},
      {5, u"#FF0000 Red"},
      {6, u"0x000000FF 255 Red"},
      {7, u"H=  0\" S=100% V=100%"},
      {11, u"H=  0\" S=100% L= 50%"},
      {15, u"E=  0  S=240  L=120"},
      {19, u"X=2070 Y=160"},
      {20, u"X=150 Y=160 (2)"},
      {21, u"X=70 Y=60 (2000,100)"},
      {22, u"W=11 H=6 (2060,165)"},
      {24, u"0x000A0B0C 658188"},
      {25, u"TPanel"},
      {26, u"\"サンプル\""},
      {27, u"L=100 T=100 W=640 H=480"},
      {28, u"W=620 H=440"},
      {29, u"L=2020 T=60 R=2660 B=540"},
      {30, u"0x00000001 1"},
      {31, u"0x14CF0000 349110272"},
      {32, u"0x00000100 256"},
      {33, u"True"},
      {34, u"0x00010010 65552 #32769 \"\""},
      {35, u"0x00001092 4242"},
      {36, u"C:\\Windows\\calc.exe"},
      {37, u"2.1.5.96"},
      {56, u"oklch(62.80% 0.2577 29.23)"},
      {57, u"lab(54.29% 80.80 69.89)"},
      {58, u"白 3.99:1 黒 5.25:1"},  // 3.998 and 5.252, rounded down
      {59, u"color(display-p3 0.9175 0.2003 0.1386)"},
      {66, u"X=150 Y=160 (100%)"},
  };
  const InfoFigures f = Figures();
  for (const auto& c : cases) EXPECT_EQ(U8(LineValue(c.slot, d_, f)), U8(c.value)) << c.slot;
  // Slots without a line.
  for (int slot : {0, 2, 23, 38, 55, 67, -1}) EXPECT_EQ(LineValue(slot, d_, f), u"") << slot;
}

// The element's lines show its answer; while none is there each of them,
// and its copy, is the waiting text whole, whatever the format. The other
// lines are not touched by it.
TEST_F(InfoTextTest, ElementLinesShowTheAnswerOrTheWaitingTextWhole) {
  d_.AccName = u"Press me";
  d_.AccRole = u"プッシュ ボタン";
  d_.AccValue = u"hello";
  d_.AccState = u"フォーカス可能, 既定";
  d_.AccLeft = 10, d_.AccTop = 20, d_.AccRight = 110, d_.AccBottom = 44;
  d_.Framework = u"WPF";
  CopyFormats formats;
  const InfoFigures f = Figures();
  const struct {
    int slot;
    const char16_t *line, *copy;
  } cases[] = {{60, u"\"Press me\"", u"Press me"},       {61, u"プッシュ ボタン", u"プッシュ ボタン"},
               {62, u"\"hello\"", u"hello"},             {63, u"フォーカス可能, 既定", u"フォーカス可能, 既定"},
               {64, u"L=10 T=20 R=110 B=44", u"10,20,110,44"}, {65, u"WPF", u"WPF"}};
  for (const auto& c : cases) {
    EXPECT_EQ(U8(LineValue(c.slot, d_, f)), U8(c.line)) << c.slot;
    EXPECT_EQ(U8(CopyItemValue(c.slot, formats, d_, f)), U8(c.copy)) << c.slot;
  }
  formats.SetCopyFormat(64, u"[%d %d %d %d]");
  d_.AccWaiting = u"(応答待ち)";
  for (int slot = kFirstAccessibleSlot; slot <= kLastAccessibleSlot; ++slot) {
    EXPECT_EQ(U8(LineValue(slot, d_, f)), U8(u"(応答待ち)")) << slot;
    EXPECT_EQ(U8(CopyItemValue(slot, formats, d_, f)), U8(u"(応答待ち)")) << slot;
  }
  EXPECT_EQ(U8(LineValue(65, d_, f)), "WPF");
  EXPECT_EQ(U8(LineValue(25, d_, f)), "TPanel");
}

// At 144 dpi the monitor position (300, 151) reads 200 and 100.67 at 150 %;
// at 120 dpi, 125 %.
TEST_F(InfoTextTest, LogicalCoordinatesDivideByTheMonitorsScale) {
  const struct {
    int dpi, x, y;
    const char16_t *line, *copy;
  } cases[] = {{144, 300, 151, u"X=200 Y=100.67 (150%)", u"200,100.67"},
               {120, 5, 0, u"X=4 Y=0 (125%)", u"4,0"},
               {96, 150, 160, u"X=150 Y=160 (100%)", u"150,160"}};
  for (const auto& c : cases) {
    DisplayInfo d = d_;
    d.MonitorDpi = c.dpi;
    // The fixture's second monitor starts at (1920, 0).
    d.InspectedX = 1920 + c.x;
    d.InspectedY = c.y;
    const InfoFigures f = InfoFiguresOf(d, monitors_);
    EXPECT_EQ(U8(LineValue(66, d, f)), U8(c.line)) << c.dpi;
    EXPECT_EQ(U8(CopyItemValue(66, CopyFormats(), d, f)), U8(c.copy)) << c.dpi;
  }
}

TEST_F(InfoTextTest, ColourLinesOfOtherColours) {
  d_.SetColour(0x996633);  // (51, 102, 153)
  EXPECT_EQ(U8(LineValue(7, d_, Figures())), U8(u"H=210\" S= 67% V= 60%"));
  EXPECT_EQ(U8(LineValue(15, d_, Figures())), U8(u"E=140  S=121  L= 96"));
  // A colour without a name: the COLORREF value ends in a blank.
  d_.SetColour(0x563412);
  EXPECT_EQ(U8(LineValue(6, d_, Figures())), "0x00563412 5649426 ");
  EXPECT_EQ(U8(LineValue(5, d_, Figures())), "#123456 ");
  d_.Enabled = false;
  EXPECT_EQ(LineValue(33, d_, Figures()), u"False");
}

TEST_F(InfoTextTest, CopyItemsWithTheDefaultFormats) {
  const struct {
    const char* command;
    const char16_t* text;
  } cases[] = {
      {"Action_Copy_ColorRGB", u"255 0 0"},
      {"Action_Copy_ColorRGBRed", u"255"},
      {"Action_Copy_ColorHTML", u"FF0000"},
      {"Action_Copy_ColorCOLORREF", u"255"},
      {"Action_Copy_ColorHLSWin", u"0 240 120"},
      {"Action_Copy_ColorHSVValue", u"100"},
      {"Action_Copy_PosScreen", u"2070,160"},
      {"Action_Copy_PosMonitor", u"150,160"},
      {"Action_Copy_PosClientY", u"60"},
      {"Action_Copy_PosLength", u"11,6"},
      {"Action_Copy_WinInfoHandle", u"658188"},
      {"Action_Copy_WinInfoText", u"サンプル"},
      {"Action_Copy_WinInfoWindowSize", u"100,100,640,480"},
      {"Action_Copy_WinInfoRectBottom", u"540"},
      {"Action_Copy_WinInfoStyle", u"14CF0000"},
      {"Action_Copy_WinInfoExeName", u"C:\\Windows\\calc.exe"},
      {"Action_Copy_WinInfoFileVersion", u"2.1.5.96"},
      {"Action_Write_ColorRGB", u"255 0 0"},  // write commands share the slot
      {"Action_Copy_Picture", u""},           // not a text item
      {"Action_Copy_WinInfoStyleVerbose", u""},
      {"Action_Zoom_6", u""},
  };
  const CopyFormats formats;
  const InfoFigures f = Figures();
  for (const auto& c : cases) EXPECT_EQ(U8(CollectInfoText(c.command, formats, d_, f)), U8(c.text)) << c.command;
}

TEST_F(InfoTextTest, EveryDefaultFormatFitsItsArguments) {
  const CopyFormats formats;
  const InfoFigures f = Figures();
  int items = 0;
  for (int i = 0; i < InfoLineItemCount(); ++i)
    for (int slot : InfoLineItems()[i].copySlots) {
      if (slot < 0) break;
      ++items;
      EXPECT_NO_THROW(ExpandFormat(DefaultCopyFormat(slot), CopyArguments(slot, d_, f), FormatMode::kStrict))
          << slot;
    }
  EXPECT_EQ(items, 63);
  // The length origin part is expanded with the origin.
  EXPECT_EQ(ExpandFormat(DefaultCopyFormat(22) + DefaultCopyFormat(23), CopyArguments(22, d_, f)),
            u"11,6,2060,165");
}

TEST_F(InfoTextTest, UserFormatsAndTheirModes) {
  CopyFormats formats;
  const InfoFigures f = Figures();
  formats.SetCopyFormat(36, u"%1:s");
  EXPECT_EQ(CollectInfoText("Action_Copy_WinInfoExeName", formats, d_, f), u"calc.exe");
  // Lenient items: a missing argument gives an empty piece, then trailing
  // blanks go.
  formats.SetCopyFormat(25, u"%s %s\r\n");
  EXPECT_EQ(CollectInfoText("Action_Copy_WinInfoClassName", formats, d_, f), u"TPanel");
  // Strict items raise on a specifier without an argument.
  formats.SetCopyFormat(1, u"%d %d %d %d");
  EXPECT_THROW(CollectInfoText("Action_Copy_ColorRGB", formats, d_, f), EFormatTypeError);
  // ... and even lenient items on a number conversion of a text.
  formats.SetCopyFormat(26, u"%d");
  EXPECT_THROW(CollectInfoText("Action_Copy_WinInfoText", formats, d_, f), EFormatTypeError);
  formats.SetCopyFormat(2, u"[%x]  ");
  EXPECT_EQ(CollectInfoText("Action_Write_ColorRGBRed", formats, d_, f), u"[FF]");
}

TEST_F(InfoTextTest, CopyAllJoinsEveryLineInPaintingOrder) {
  const InfoFigures f = Figures();
  const std::u16string all = CollectInfoText("Action_Copy_All", CopyFormats(), d_, f);
  std::vector<std::u16string> lines;
  for (size_t start = 0;;) {
    const size_t end = all.find(u"\r\n", start);
    lines.push_back(all.substr(start, end - start));
    if (end == std::u16string::npos) break;
    start = end + 2;
  }
  ASSERT_EQ(lines.size(), 24u);  // 23 items, the style item has two lines
  EXPECT_EQ(U8(lines[0]), "R=255 G=0   B=0  ");  // inner lines keep their blanks
  EXPECT_EQ(U8(lines[1]), "#FF0000 Red");
  EXPECT_EQ(U8(lines[13]), "L=100 T=100 W=640 H=480");
  EXPECT_EQ(U8(lines[17]), "0x14CF0000 349110272");
  EXPECT_EQ(U8(lines[18]), "0x00000100 256");
  EXPECT_EQ(U8(lines[23]), "2.1.5.96");

  // Empty values at the end leave no trailing blanks or line breaks.
  d_.Executable.clear();
  d_.FileVersion.clear();
  d_.SetColour(0x563412);
  const std::u16string trimmed = CopyAllText(d_, Figures());
  EXPECT_NE(trimmed.back(), u'\n');
  EXPECT_EQ(U8(trimmed.substr(trimmed.rfind(u"\r\n") + 2)), "0x00001092 4242");
}

// The contrast line and copy measure against the write cache's colour while
// the cache holds one; the copy leaves that ratio empty without it.
TEST_F(InfoTextTest, ContrastAgainstTheCachedColour) {
  d_.SetColour(0xFFFFFF);
  DisplayInfo cache;
  EXPECT_EQ(U8(LineValue(58, d_, InfoFiguresOf(d_, monitors_))), U8(u"白 1.00:1 黒 21.00:1"));
  cache.SetColour(0x000000);
  const InfoFigures withCache = InfoFiguresOf(d_, monitors_, &cache);
  EXPECT_EQ(U8(LineValue(58, d_, withCache)), U8(u"白 1.00:1 黒 21.00:1 ｷｬｯｼｭ 21.00:1"));

  CopyFormats formats;
  EXPECT_EQ(U8(CollectInfoText("Action_Copy_ColorContrast", formats, d_, withCache)), "1.00:1 21.00:1");
  formats.SetCopyFormat(58, u"%s/%s/%s");
  EXPECT_EQ(U8(CollectInfoText("Action_Copy_ColorContrast", formats, d_, withCache)), "1.00/21.00/21.00");
  EXPECT_EQ(U8(CollectInfoText("Action_Copy_ColorContrast", formats, d_, Figures())), "1.00/21.00/");
  // #767676 against a cached white passes 4.5, #777777 does not.
  cache.SetColour(0xFFFFFF);
  d_.SetColour(0x767676);
  EXPECT_EQ(InfoFiguresOf(d_, monitors_, &cache).contrastCache, u"4.54");
  d_.SetColour(0x777777);
  EXPECT_EQ(InfoFiguresOf(d_, monitors_, &cache).contrastCache, u"4.47");
}

TEST_F(InfoTextTest, ColourFormCopiesWithTheirFormats) {
  CopyFormats formats;
  const InfoFigures f = Figures();
  EXPECT_EQ(U8(CollectInfoText("Action_Copy_ColorOKLCH", formats, d_, f)), "oklch(62.80% 0.2577 29.23)");
  EXPECT_EQ(U8(CollectInfoText("Action_Copy_ColorLab", formats, d_, f)), "lab(54.29% 80.80 69.89)");
  formats.SetCopyFormat(56, u"%s %s %s");
  EXPECT_EQ(U8(CollectInfoText("Action_Copy_ColorOKLCH", formats, d_, f)), "62.80 0.2577 29.23");
  // A grey has no chroma and no hue.
  d_.SetColour(0x808080);
  EXPECT_EQ(U8(LineValue(56, d_, Figures())), "oklch(59.99% 0.0000 0.00)");
  EXPECT_EQ(U8(LineValue(57, d_, Figures())), "lab(53.59% 0.00 0.00)");
}

// The P3 line, copy and write of the published reference colours; the copy
// and write follow their format.
TEST_F(InfoTextTest, DisplayP3LineAndCopies) {
  const struct {
    uint32_t rgb;
    const char16_t* line;
  } cases[] = {
      {0xFF0000, u"color(display-p3 0.9175 0.2003 0.1386)"}, {0x00FF00, u"color(display-p3 0.4584 0.9853 0.2983)"},
      {0x0000FF, u"color(display-p3 0.0000 0.0000 0.9596)"}, {0x336699, u"color(display-p3 0.2499 0.3952 0.5840)"},
      {0xFFFFFF, u"color(display-p3 1.0000 1.0000 1.0000)"},
  };
  CopyFormats formats;
  for (const auto& c : cases) {
    // SetColour takes a COLORREF (0x00BBGGRR).
    d_.SetColour((c.rgb & 0xFF) << 16 | (c.rgb & 0xFF00) | c.rgb >> 16);
    const InfoFigures f = Figures();
    EXPECT_EQ(U8(LineValue(59, d_, f)), U8(c.line)) << std::hex << c.rgb;
    EXPECT_EQ(U8(CollectInfoText("Action_Copy_ColorP3", formats, d_, f)), U8(c.line));
  }
  formats.SetCopyFormat(59, u"%s, %s, %s");
  d_.SetColour(0x0000FF);
  EXPECT_EQ(U8(CollectInfoText("Action_Copy_ColorP3", formats, d_, Figures())), "0.9175, 0.2003, 0.1386");
  EXPECT_EQ(U8(CollectInfoText("Action_Write_ColorP3", formats, d_, Figures())), "0.9175, 0.2003, 0.1386");
  formats.SetCopyFormat(59, u"%d %d %d");  // the values are texts
  EXPECT_THROW(CollectInfoText("Action_Copy_ColorP3", formats, d_, Figures()), EFormatTypeError);
}

// Copy-all takes the colour-form lines only while they are shown, in
// painting order after the Windows HLS line; without them the text is what
// it always was (the test above).
TEST_F(InfoTextTest, CopyAllTakesTheColourFormLinesWhileShown) {
  const InfoFigures f = Figures();
  const std::u16string none = CopyAllText(d_, f);
  EXPECT_EQ(CopyAllText(d_, f, [](int) { return false; }), none);
  int okLch = -1, contrast = -1;
  for (int i = 0; i < InfoLineItemCount(); ++i) {
    if (InfoLineItems()[i].lineSlot == 56) okLch = i;
    if (InfoLineItems()[i].lineSlot == 58) contrast = i;
  }
  ASSERT_EQ(okLch, 6);
  ASSERT_EQ(contrast, 8);
  const std::u16string some = CollectInfoText("Action_Copy_All", CopyFormats(), d_, f,
                                              [&](int item) { return item == okLch || item == contrast; });
  const std::u16string hlsWin = u"E=  0  S=240  L=120\r\n";
  const size_t at = some.find(hlsWin);
  ASSERT_NE(at, std::u16string::npos);
  const std::u16string added = u"oklch(62.80% 0.2577 29.23)\r\n白 3.99:1 黒 5.25:1\r\n";
  EXPECT_EQ(U8(some.substr(at + hlsWin.size(), added.size() + 6)), U8(added + u"X=2070"));
  // Every line (shown or not) still counts, so the rest is unchanged.
  EXPECT_EQ(some.size(), none.size() + added.size());

  // Display P3 comes after the contrast line, also only while shown.
  int p3 = -1;
  for (int i = 0; i < InfoLineItemCount(); ++i)
    if (InfoLineItems()[i].lineSlot == 59) p3 = i;
  ASSERT_EQ(p3, contrast + 1);
  const std::u16string withP3 = CopyAllText(d_, f, [&](int item) { return item == contrast || item == p3; });
  const std::u16string p3Added = u"白 3.99:1 黒 5.25:1\r\ncolor(display-p3 0.9175 0.2003 0.1386)\r\n";
  EXPECT_EQ(U8(withP3.substr(at + hlsWin.size(), p3Added.size() + 6)), U8(p3Added + u"X=2070"));
  EXPECT_EQ(withP3.size(), none.size() + p3Added.size());
}

// The status row's text: the zoom caption alone at 1x1 with normal vision,
// else followed by the sample size and the simulation's short name.
TEST(InfoText, StatusCaption) {
  const struct {
    int zoom, sample;
    VisionType vision;
    const char16_t* text;
  } cases[] = {
      {6, 1, VisionType::Normal, u" 6倍"},           {12, 1, VisionType::Normal, u"12倍"},
      {6, 5, VisionType::Normal, u" 6倍 5×5"},       {6, 5, VisionType::Deutan, u" 6倍 5×5 D型"},
      {6, 1, VisionType::Protan, u" 6倍 P型"},       {20, 9, VisionType::Tritan, u"20倍 9×9 T型"},
      {1, 3, VisionType::Achroma, u" 1倍 3×3 全色盲"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(U8(StatusCaption(c.zoom, c.sample, c.vision)), U8(c.text)) << c.zoom << " " << c.sample;
  }
  EXPECT_EQ(StatusCaption(8, 1, VisionType::Normal), ZoomCaption(8));
}

TEST(InfoText, SmallHelpers) {
  EXPECT_EQ(U8(ZoomCaption(6)), U8(u" 6倍"));
  EXPECT_EQ(U8(ZoomCaption(12)), U8(u"12倍"));
  EXPECT_EQ(U8(CopiedMessage(u"カラー情報/RGB", u"255 0 0")), U8(u"カラー情報/RGBをコピー 255 0 0"));
  EXPECT_EQ(TrimTrailingBlanks(u"a b \t\r\n\x01 "), u"a b");
  EXPECT_EQ(TrimTrailingBlanks(u" \r\n"), u"");
  const struct {
    const char16_t* path;
    const char16_t* name;
  } names[] = {{u"C:\\Windows\\calc.exe", u"calc.exe"}, {u"calc.exe", u"calc.exe"}, {u"C:calc.exe", u"calc.exe"},
               {u"/usr/bin/x", u"x"},                  {u"dir\\", u""},            {u"", u""}};
  for (const auto& n : names) EXPECT_EQ(U8(FileNameOnly(n.path)), U8(n.name)) << U8(n.path);
}

TEST(DisplayLines, EveryLineHasALabelAndAFormat) {
  int lines = 0;
  for (int i = 0; i < InfoLineItemCount(); ++i) {
    const InfoLineItem& item = InfoLineItems()[i];
    for (int slot : {item.lineSlot, item.secondLineSlot}) {
      if (slot < 0) continue;
      ++lines;
      EXPECT_FALSE(DisplayLabel(slot).empty()) << slot;
      EXPECT_FALSE(DisplayFormat(slot).empty()) << slot;
    }
  }
  EXPECT_EQ(lines, 35);
  EXPECT_EQ(U8(DisplayLabel(19)), "ｽｸﾘｰﾝ");
  EXPECT_EQ(U8(DisplayLabel(56)), "OKLCH");
  EXPECT_EQ(U8(DisplayLabel(57)), "Lab");
  EXPECT_EQ(U8(DisplayLabel(58)), "ｺﾝﾄﾗｽﾄ");
  EXPECT_EQ(U8(DisplayLabel(59)), "P3");
  EXPECT_EQ(U8(DisplayLabel(34)), "親ｳｨﾝﾄﾞｳ");
  EXPECT_EQ(DisplayLabel(0), u"");
  EXPECT_EQ(U8(DisplayFormat(0)), "%2d倍");
}

}  // namespace
}  // namespace zorvik
