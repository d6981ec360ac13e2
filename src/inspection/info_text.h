// Texts of the information area: the value of each information line and of
// each copy / write item, read from one snapshot, and the "copy all" text.
// The window side only paints these texts and puts them on the clipboard.
// All texts are UTF-16 (see format/format_engine.h).
#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "commands/command_table.h"
#include "format/format_engine.h"
#include "inspection/colour_models.h"
#include "inspection/colour_vision.h"
#include "inspection/display_info.h"
#include "inspection/position_info.h"

namespace zorvik {

// Figures derived from a snapshot, computed once per painting or copy run.
struct InfoFigures {
  ColourTriple hsv;     // 360 / 100 / 100
  ColourTriple hls;     // 360 / 100 / 100
  ColourTriple hlsWin;  // 240 / 240 / 240
  std::u16string colourName;
  PositionFigures pos;
  // The forms of style sheets, as shown and copied: L%, C, H; L%, a, b; and
  // the Display P3 channels.
  ColourTexts okLch, lab, p3;
  // Contrast ratios against white, black and the write cache's colour
  // ("21.00"); the last is empty while the cache holds no colour.
  std::u16string contrastWhite, contrastBlack, contrastCache;
  // The position on its monitor divided by the monitor's scale ("100.67"),
  // and the scale in percent.
  std::string logicalX = "0", logicalY = "0";
  int32_t scalePercent = 100;
};
// `cachedColour`: the write cache while it holds a colour, else null.
InfoFigures InfoFiguresOf(const DisplayInfo& info, const MonitorLayout& monitors,
                          const DisplayInfo* cachedColour = nullptr);

// One item of the information area, in painting order.
struct InfoLineItem {
  int lineSlot;         // slot of its line (label and display format)
  int secondLineSlot;   // the extended style line of the style item; -1 for none
  const char* shownBy;  // menu item whose command's check shows the line while the command is enabled
  int copySlots[5];     // slots of its copy and write items, -1 after the last
  // The copy-all text holds the line only while it is shown (the colour
  // forms added later, so that the text stays as it was while they are off);
  // every other line is always in it.
  bool copyAllOnlyWhenShown;
  // The length line follows its command's check alone, enabled or not.
  bool byCheckAlone = false;
};
const InfoLineItem* InfoLineItems();
int InfoLineItemCount();  // 34

// The slots of the accessible element's lines (name, role, value, state,
// rectangle): while no answer is there, each line and its copy is the
// waiting text (DisplayInfo::AccWaiting) as a whole.
constexpr int kFirstAccessibleSlot = 60, kLastAccessibleSlot = 64;
bool ShowsAccessibleWaiting(int slot, const DisplayInfo& info);

// Whether the line item with this index (into InfoLineItems) is shown.
using InfoLineShown = std::function<bool(int itemIndex)>;

// Arguments of an information line, in the order its display format uses.
FormatArgs LineArguments(int lineSlot, const DisplayInfo& info, const InfoFigures& figures);
// Arguments of a copy or write item.
FormatArgs CopyArguments(int copySlot, const DisplayInfo& info, const InfoFigures& figures);

// The value text of a line: its display format expanded leniently. Empty for
// a slot without a line.
std::u16string LineValue(int lineSlot, const DisplayInfo& info, const InfoFigures& figures);
// The text of a copy or write item, the slot's format expanded in the slot's
// mode, not yet trimmed. Raises the format errors of a format that does not
// fit (format_engine.h).
std::u16string CopyItemValue(int copySlot, const CopyFormats& formats, const DisplayInfo& info,
                             const InfoFigures& figures);

// Every line's value in painting order, shown or not (the lines marked
// copyAllOnlyWhenShown only while `shown` says so; never without it),
// without labels, joined with CR LF, trailing characters up to U+0020 removed.
std::u16string CopyAllText(const DisplayInfo& info, const InfoFigures& figures, const InfoLineShown& shown = {});

// What a command collects: the item's text for a copy or write command of a
// value item, the copy-all text for Cmd::Copy_All, else "". Trailing
// characters up to U+0020 are removed.
std::u16string CollectInfoText(std::string_view command, const CopyFormats& formats, const DisplayInfo& info,
                               const InfoFigures& figures, const InfoLineShown& shown = {});

// Removes trailing characters up to U+0020 (blanks, line breaks, controls).
std::u16string TrimTrailingBlanks(std::u16string_view text);

// The zoom caption of the status row (" 6倍").
std::u16string ZoomCaption(int zoom);
// The status row's text: the zoom caption, then, when the sample is larger
// than one pixel, a space and its size ("5×5"), then, while a simulation is
// on, a space and its short name (" 6倍 5×5 D型"). With neither it is the
// zoom caption alone.
std::u16string StatusCaption(int zoom, int sampleSize, VisionType vision);

// Status message after a copy: "<caption>をコピー <text>".
std::u16string CopiedMessage(std::u16string_view caption, std::u16string_view text);

// The part after the last "\", "/" or ":" (the whole text when there is none).
std::u16string FileNameOnly(std::u16string_view path);

}  // namespace zorvik
