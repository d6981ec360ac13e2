/*
 * Turns one DisplayInfo snapshot into text. InfoFiguresOf derives the colour models, colour name,
 * positions and contrast ratios once. LineValue and CopyItemValue expand a slot's display or copy
 * format with the arguments LineArguments or CopyArguments pick for that slot. The kItems table
 * ties each line item to its display slots, the menu item that switches it and the slots it can
 * copy; its order sets the order of lines and of Copy All. CollectInfoText routes a copy command
 * to CopyAllText or to the single slot it names.
 */
#include "inspection/info_text.h"

#include <iterator>
#include <string>

#include "platform/language.h"
#include "platform/text.h"

namespace zorvik {
namespace {

// Widens each byte to one UTF-16 unit, so it suits only ASCII text.
std::u16string Ascii(const std::string& s) { return std::u16string(s.begin(), s.end()); }

// Each copy slot list ends at its first -1. The window size and rect rows fill all five places
// with no -1. The enabled and parent rows list no copy slots at all, and CopyArguments has no case
// for 33 or 34.
constexpr InfoLineItem kItems[] = {
    {1, -1, "MenuItem_Color_RGB", {1, 2, 3, 4, -1}, false},
    {5, -1, "MenuItem_Color_HTML", {5, -1}, false},
    {6, -1, "MenuItem_Color_ColorRef", {6, -1}, false},
    {7, -1, "MenuItem_Color_HSV", {7, 8, 9, 10, -1}, false},
    {11, -1, "MenuItem_Color_HLS", {11, 12, 13, 14, -1}, false},
    {15, -1, "MenuItem_Color_HLSWin", {15, 16, 17, 18, -1}, false},
    {56, -1, "MenuItem_Color_OKLCH", {56, -1}, true},
    {57, -1, "MenuItem_Color_Lab", {57, -1}, true},
    {58, -1, "MenuItem_Color_Contrast", {58, -1}, true},
    {59, -1, "MenuItem_Color_P3", {59, -1}, true},
    {19, -1, "MenuItem_Pos_Screen", {19, 48, 49, -1}, false},
    {20, -1, "MenuItem_Pos_Monitor", {20, 50, 51, -1}, false},
    {21, -1, "MenuItem_Pos_Client", {21, 52, 53, -1}, false},
    {22, -1, "MenuItem_Pos_Length", {22, 54, 55, -1}, false, true},
    {66, -1, "MenuItem_Pos_Logical", {66, -1}, true},
    {24, -1, "MenuItem_WinInfo_Handle", {24, -1}, false},
    {25, -1, "MenuItem_WinInfo_ClassName", {25, -1}, false},
    {26, -1, "MenuItem_WinInfo_Text", {26, -1}, false},
    {27, -1, "MenuItem_WinInfo_WindowSize", {27, 38, 39, 40, 41}, false},
    {28, -1, "MenuItem_WinInfo_ClientSize", {28, 42, 43, -1}, false},
    {29, -1, "MenuItem_WinInfo_Rect", {29, 44, 45, 46, 47}, false},
    {30, -1, "MenuItem_WinInfo_ControlID", {30, -1}, false},
    {31, 32, "MenuItem_WinInfo_Style", {31, 32, -1}, false},
    {33, -1, "MenuItem_WinInfo_Enabled", {-1}, false},
    {34, -1, "MenuItem_WinInfo_ParentWindow", {-1}, false},
    {35, -1, "MenuItem_WinInfo_PID", {35, -1}, false},
    {36, -1, "MenuItem_WinInfo_ExeName", {36, -1}, false},
    {37, -1, "MenuItem_WinInfo_FileVersion", {37, -1}, false},
    {60, -1, "MenuItem_WinInfo_AccName", {60, -1}, true},
    {61, -1, "MenuItem_WinInfo_AccRole", {61, -1}, true},
    {62, -1, "MenuItem_WinInfo_AccValue", {62, -1}, true},
    {63, -1, "MenuItem_WinInfo_AccState", {63, -1}, true},
    {64, -1, "MenuItem_WinInfo_AccRect", {64, -1}, true},
    {65, -1, "MenuItem_WinInfo_Framework", {65, -1}, true},
};

// Widens the three components (h, s and the third) to int32_t arguments in that order.
FormatArgs Triple(const ColourTriple& t) { return {int32_t{t.h}, int32_t{t.s}, int32_t{t.third}}; }
// Converts the three ASCII texts of a colour into UTF-16 arguments.
FormatArgs Texts(const ColourTexts& t) { return {Ascii(t.first), Ascii(t.second), Ascii(t.third)}; }

// Packs the colour as 0xRRGGBB. Example: R = 0x12, G = 0x34, B = 0x56 gives 0x123456, the same
// value SetColour stores in Html.
uint32_t HtmlOf(const DisplayInfo& d) { return static_cast<uint32_t>(d.R) << 16 | d.G << 8 | d.B; }

}  // namespace

// contrastCache stays empty unless a cached colour is passed. LineArguments later uses that
// emptiness to leave out the cache part of the contrast line.
InfoFigures InfoFiguresOf(const DisplayInfo& info, const MonitorLayout& monitors, const DisplayInfo* cachedColour) {
  InfoFigures f;
  f.hsv = RgbToHsv(info.R, info.G, info.B, kHueScale, kPercentScale, kPercentScale);
  f.hls = RgbToHls(info.R, info.G, info.B, kHueScale, kPercentScale, kPercentScale);
  // The same HLS conversion, with the Windows scale constants for all three components.
  f.hlsWin = RgbToHls(info.R, info.G, info.B, kWinScale, kWinScale, kWinScale);
  const std::string_view name = ColorName(HtmlOf(info));
  f.colourName.assign(name.begin(), name.end());  // ASCII
  f.pos = PositionFiguresOf(info, monitors);
  f.okLch = OkLchTexts(RgbToOkLch(info.R, info.G, info.B));
  f.lab = LabTexts(RgbToLab(info.R, info.G, info.B));
  f.p3 = DisplayP3Texts(RgbToDisplayP3(info.R, info.G, info.B));
  // Logical coordinates come from the monitor-relative position and the DPI of the monitor under
  // the point.
  f.logicalX = LogicalCoordinateText(f.pos.monitor.x, info.MonitorDpi);
  f.logicalY = LogicalCoordinateText(f.pos.monitor.y, info.MonitorDpi);
  f.scalePercent = ScalePercent(info.MonitorDpi);
  f.contrastWhite = Ascii(ContrastText(ContrastRatio(HtmlOf(info), 0xFFFFFF)));
  f.contrastBlack = Ascii(ContrastText(ContrastRatio(HtmlOf(info), 0x000000)));
  if (cachedColour) f.contrastCache = Ascii(ContrastText(ContrastRatio(HtmlOf(info), HtmlOf(*cachedColour))));
  return f;
}

const InfoLineItem* InfoLineItems() { return kItems; }
int InfoLineItemCount() { return static_cast<int>(std::size(kItems)); }

// Picks arguments for display slots only. Any other slot gets an empty list.
FormatArgs LineArguments(int slot, const DisplayInfo& d, const InfoFigures& f) {
  const PositionFigures& p = f.pos;
  switch (slot) {
    case 1: return {int32_t{d.R}, int32_t{d.G}, int32_t{d.B}};
    case 5: return {d.Html, f.colourName};
    case 6: return {d.ColorRef, 0, f.colourName};
    case 7: return Triple(f.hsv);
    case 11: return Triple(f.hls);
    case 15: return Triple(f.hlsWin);
    case 19: return {p.screen.x, p.screen.y};
    case 20: return {p.monitor.x, p.monitor.y, p.monitor.number};
    case 21: return {p.client.x, p.client.y, p.clientOrigin.x, p.clientOrigin.y};
    case 22: return {p.length.width, p.length.height, p.lengthOrigin.x, p.lengthOrigin.y};
    case 24: return {FormatArg::Handle(d.Handle)};
    case 25: return {d.ClassName};
    case 26: return {d.Text};
    case 27: return {d.PosWidth, d.PosHeight, d.PosLeft, d.PosTop};
    case 28: return {d.ClientWidth, d.ClientHeight};
    case 29: return {d.RectLeft, d.RectTop, d.RectRight, d.RectBottom};
    case 30: return {d.ControlId};
    case 31: return {d.Style};
    case 32: return {d.ExStyle};
    case 33: return {d.Enabled ? u"True" : u"False"};
    case 34: return {FormatArg::Handle(d.ParentHandle), d.ParentClassName, d.ParentText};
    case 35: return {d.ProcessId};
    case 36: return {d.Executable};
    case 37: return {d.FileVersion};
    case 56: return Texts(f.okLch);
    case 57: return Texts(f.lab);
    // The cache part is the localized word, the ratio, then ":1". Example: a ratio text of "4.5"
    // adds " Cache 4.5:1" in English, and nothing when no cache colour is held.
    case 58: return {f.contrastWhite, f.contrastBlack, f.contrastCache.empty() ? u"" : UiText16{u" ｷｬｯｼｭ ", u" Cache "}.Text() + f.contrastCache + u":1"};
    case 59: return Texts(f.p3);
    case 60: return {d.AccName};
    case 61: return {d.AccRole};
    case 62: return {d.AccValue};
    case 63: return {d.AccState};
    case 64: return {d.AccLeft, d.AccTop, d.AccRight, d.AccBottom};
    case 65: return {d.Framework};
    case 66: return {Ascii(f.logicalX), Ascii(f.logicalY), f.scalePercent};
    // An unknown slot yields no arguments, so its format expands with nothing substituted.
    default: return {};
  }
}

// Copy slots include single components that have no display line of their own, such as 2–4, 8–18
// and 38–55.
FormatArgs CopyArguments(int slot, const DisplayInfo& d, const InfoFigures& f) {
  const PositionFigures& p = f.pos;
  switch (slot) {
    case 1: return {int32_t{d.R}, int32_t{d.G}, int32_t{d.B}};
    case 2: return {int32_t{d.R}};
    case 3: return {int32_t{d.G}};
    case 4: return {int32_t{d.B}};
    case 5: return {d.Html};
    case 6: return {d.ColorRef, f.colourName};
    case 7: return Triple(f.hsv);
    case 8: return {int32_t{f.hsv.h}};
    case 9: return {int32_t{f.hsv.s}};
    case 10: return {int32_t{f.hsv.third}};
    case 11: return Triple(f.hls);
    case 12: return {int32_t{f.hls.h}};
    case 13: return {int32_t{f.hls.s}};
    case 14: return {int32_t{f.hls.third}};
    case 15: return Triple(f.hlsWin);
    case 16: return {int32_t{f.hlsWin.h}};
    case 17: return {int32_t{f.hlsWin.s}};
    case 18: return {int32_t{f.hlsWin.third}};
    case 19: return {p.screen.x, p.screen.y};
    case 20: return {p.monitor.x, p.monitor.y};
    case 21: return {p.client.x, p.client.y};
    case 22: return {p.length.width, p.length.height, p.lengthOrigin.x, p.lengthOrigin.y};
    case 24: return {FormatArg::Handle(d.Handle)};
    case 25: return {d.ClassName};
    case 26: return {d.Text};
    // The two trailing empty strings fill places the copy format may reference.
    case 27: return {d.PosLeft, d.PosTop, d.PosWidth, d.PosHeight, u"", u""};
    case 28: return {d.ClientWidth, d.ClientHeight};
    case 29: return {d.RectLeft, d.RectTop, d.RectRight, d.RectBottom};
    case 30: return {d.ControlId};
    case 31: return {d.Style};
    case 32: return {d.ExStyle};
    case 35: return {d.ProcessId};
    case 36: return {d.Executable, FileNameOnly(d.Executable)};
    case 37: return {d.FileVersion};
    case 38: return {d.PosLeft};
    case 39: return {d.PosTop};
    case 40: return {d.PosWidth};
    case 41: return {d.PosHeight};
    case 42: return {d.ClientWidth};
    case 43: return {d.ClientHeight};
    case 44: return {d.RectLeft};
    case 45: return {d.RectTop};
    case 46: return {d.RectRight};
    case 47: return {d.RectBottom};
    case 48: return {p.screen.x};
    case 49: return {p.screen.y};
    case 50: return {p.monitor.x};
    case 51: return {p.monitor.y};
    case 52: return {p.client.x};
    case 53: return {p.client.y};
    case 54: return {p.length.width};
    case 55: return {p.length.height};
    case 56: return Texts(f.okLch);
    case 57: return Texts(f.lab);
    case 58: return {f.contrastWhite, f.contrastBlack, f.contrastCache};
    case 59: return Texts(f.p3);
    case 60: return {d.AccName};
    case 61: return {d.AccRole};
    case 62: return {d.AccValue};
    case 63: return {d.AccState};
    case 64: return {d.AccLeft, d.AccTop, d.AccRight, d.AccBottom};
    case 65: return {d.Framework};
    case 66: return {Ascii(f.logicalX), Ascii(f.logicalY), f.scalePercent};
    default: return {};
  }
}

// While the accessibility answer is missing, every accessible slot shows the waiting text whole
// instead of its formatted value.
bool ShowsAccessibleWaiting(int slot, const DisplayInfo& info) {
  return slot >= kFirstAccessibleSlot && slot <= kLastAccessibleSlot && !info.AccWaiting.empty();
}

std::u16string LineValue(int slot, const DisplayInfo& info, const InfoFigures& figures) {
  const std::u16string& format = DisplayFormat(slot);
  // Slot 0 is the zoom caption's format, so it is never treated as an information line here.
  if (slot <= 0 || format.empty()) return {};
  if (ShowsAccessibleWaiting(slot, info)) return info.AccWaiting;
  return ExpandFormat(format, LineArguments(slot, info, figures), FormatMode::kLenient);
}

std::u16string CopyItemValue(int slot, const CopyFormats& formats, const DisplayInfo& info,
                             const InfoFigures& figures) {
  // What the element's line shows, the waiting texts included.
  if (ShowsAccessibleWaiting(slot, info)) return info.AccWaiting;
  // Each slot has its own expansion mode for copy formats, while display lines always expand
  // leniently.
  return ExpandFormat(formats.CopyFormat(slot), CopyArguments(slot, info, figures), CopyFormatMode(slot));
}

std::u16string CopyAllText(const DisplayInfo& info, const InfoFigures& figures, const InfoLineShown& shown) {
  std::u16string all;
  bool first = true;
  auto add = [&](int slot) {
    // Lines are joined by CRLF, with none before the first line.
    if (!first) all += u"\r\n";
    first = false;
    all += LineValue(slot, info, figures);
  };
  for (int i = 0; i < InfoLineItemCount(); ++i) {
    const InfoLineItem& item = kItems[i];
    // Rows flagged to copy only when shown are left out unless a callback is given and reports the
    // item as shown.
    if (item.copyAllOnlyWhenShown && !(shown && shown(i))) continue;
    add(item.lineSlot);
    if (item.secondLineSlot >= 0) add(item.secondLineSlot);
  }
  // Trimming also drops empty lines at the end, such as a final value that expanded to nothing.
  return TrimTrailingBlanks(all);
}

std::u16string CollectInfoText(std::string_view command, const CopyFormats& formats, const DisplayInfo& info,
                               const InfoFigures& figures, const InfoLineShown& shown) {
  // Copy All is matched by the command's name before any slot lookup.
  if (command == CommandOf(Cmd::Copy_All).name) return CopyAllText(info, figures, shown);
  const int slot = SlotOfCommand(command);
  // Slot 0 is the picture and negative values are not value items, so both copy nothing.
  if (slot <= 0) return {};  // not a value item (the picture is slot 0)
  for (const InfoLineItem& item : kItems)
    for (int s : item.copySlots) {
      // A -1 ends the item's list, and later entries in that item are not checked.
      if (s < 0) break;
      // Only a slot some item lists can be copied; any other slot gives an empty string.
      if (s == slot) return TrimTrailingBlanks(CopyItemValue(slot, formats, info, figures));
    }
  return {};
}

std::u16string TrimTrailingBlanks(std::u16string_view text) {
  // Any code unit at or below a space counts as blank, including tab, CR and LF. Example: u"12
  // \r\n" becomes u"12".
  size_t n = text.size();
  while (n > 0 && text[n - 1] <= u' ') --n;
  return std::u16string(text.substr(0, n));
}

// Display format 0 is the zoom caption's template, and the zoom factor is its only argument.
std::u16string ZoomCaption(int zoom) { return ExpandFormat(DisplayFormat(0), {zoom}, FormatMode::kLenient); }

std::u16string StatusCaption(int zoom, int sampleSize, VisionType vision) {
  std::u16string caption = ZoomCaption(zoom);
  // Example: a sample size of 3 appends " 3×3". A size of 1 or less appends nothing.
  if (sampleSize > 1) {
    const std::u16string side = FromUtf8(std::to_string(sampleSize));
    caption += u" " + side + u"×" + side;
  }
  // Any simulated vision type other than normal appends its short name.
  if (vision != VisionType::Normal) caption += u" " + FromUtf8(VisionShortName(vision));
  return caption;
}

std::u16string CopiedMessage(std::u16string_view caption, std::u16string_view text) {
  // The localized template takes the caption and the copied text as its two %s arguments, in that
  // order.
  return ExpandFormat(UiText16{u"%sをコピー %s", u"Copied %s %s"}.Text(), {caption, text}, FormatMode::kLenient);
}

std::u16string FileNameOnly(std::u16string_view path) {
  // Cuts at the last backslash, slash or colon. Example: u"C:\\a\\b.exe" and u"C:b.exe" both give
  // u"b.exe".
  const size_t cut = path.find_last_of(u"\\/:");
  return std::u16string(cut == std::u16string_view::npos ? path : path.substr(cut + 1));
}

}  // namespace zorvik
