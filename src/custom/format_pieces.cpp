/*
 * Holds the fixed table of copy-format panels and converts between a slot's stored format string
 * and the literal pieces a panel edits. SplitCopyPanel cuts a stored format into pieces with
 * NextSpecifier, then checks that all its specifiers agree and that their count matches the panel.
 * BuildCopyPanel joins edited pieces back together with the chosen specifier, doubling every
 * percent sign. LoadCopyPanel and ResetCopyPanel wrap these two with the fallback to built-in
 * defaults. The length panel spans slots 22 and 23, so its split and build read and write both
 * slots, and previews expand the stored format on the panel's sample captions, converted by its
 * sample kind.
 */
#include "custom/format_pieces.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "commands/command_table.h"
#include "commands/command_text.h"
#include "inspection/info_text.h"
#include "platform/text.h"

namespace zorvik {

// Control names and captions of the zoom panel's two option boxes; SplitCopyPanel and
// BuildCopyPanel map them to the first and second character of that panel's stored format.
const char kZoomGridCheckName[] = "chkCopy_ZoomGrid";
const UiText kZoomGridCheckCaption{"グリッド・カーソルポイント", "Grid and cursor point"};
const char kZoomInfoCheckName[] = "chkCopy_ZoomInfo";
const UiText kZoomInfoCheckCaption{"情報表示欄", "Information area"};

namespace {

using K = CopyPanelKind;
using S = SampleKind;
// The one caption shared by every check box that switches a panel between its checked specifier
// "%x" and its unchecked one "%d".
constexpr UiText kHex{"16進", "Hex"};

// The samples that are words, and the word in English (the role and state
// texts as an English system gives them).
constexpr UiText16 kSampleWords[] = {
    {u"サンプル", u"Sample"}, {u"プッシュ ボタン", u"push button"}, {u"フォーカス可能", u"focusable"}};

// name, group, slot, title, kind, specifiers, checked / unchecked specifier,
// check box and caption, samples.
const CopyPanelDef kPanels[] = {
    {"Zoom", "Zoom", 0, {"ズーム画像", "Zoom picture"}, K::kOptions, 0, nullptr, nullptr, nullptr, {}, S::kDecimal, {}},
    {"ColorRGB", "Color", 1, {"RGB (赤, 緑, 青)", "RGB (red, green, blue)"}, K::kPieces, 3, u"%x", u"%d", "chkCopy_ColorRGBHex", kHex,
     S::kDecimal, {u"255", u"255", u"255"}},
    {"ColorRGBRed", "Color", 2, {"RGB - 赤", "RGB - red"}, K::kPieces, 1, u"%x", u"%d", "chkCopy_ColorRGBRedHex", kHex,
     S::kDecimal, {u"255"}},
    {"ColorRGBGreen", "Color", 3, {"RGB - 緑", "RGB - green"}, K::kPieces, 1, u"%x", u"%d", "chkCopy_ColorRGBGreenHex", kHex,
     S::kDecimal, {u"255"}},
    {"ColorRGBBlue", "Color", 4, {"RGB - 青", "RGB - blue"}, K::kPieces, 1, u"%x", u"%d", "chkCopy_ColorRGBBlueHex", kHex,
     S::kDecimal, {u"255"}},
    {"ColorHTML", "Color", 5, {"HTML", "HTML"}, K::kPieces, 1, u"%.6x", nullptr, nullptr, {}, S::kHex, {u"FFFFFF"}},
    {"ColorCOLORREF", "Color", 6, {"COLORREF", "COLORREF"}, K::kPieces, 1, u"%.6x", u"%d", "chkCopy_ColorCOLORREFHex", kHex,
     S::kDecimal, {u"16777215"}},
    {"ColorHSV", "Color", 7, {"HSV (色相, 彩度, 明度)", "HSV (hue, saturation, value)"}, K::kPieces, 3, u"%d", nullptr, nullptr, {},
     S::kDecimal, {u"180", u"50", u"50"}},
    {"ColorHLS", "Color", 11, {"HLS (色相, 彩度, 輝度)", "HLS (hue, lightness, saturation)"}, K::kPieces, 3, u"%d", nullptr, nullptr, {},
     S::kDecimal, {u"180", u"50", u"50"}},
    {"ColorHLSWin", "Color", 15, {"HLS Windows (色あい, 鮮やかさ, 明るさ)", "HLS Windows (hue, luminosity, saturation)"}, K::kPieces, 3, u"%d", nullptr, nullptr,
     {}, S::kDecimal, {u"120", u"120", u"120"}},
    {"ColorOKLCH", "Color", 56, {"OKLCH (L, C, H)", "OKLCH (L, C, H)"}, K::kPieces, 3, u"%s", nullptr, nullptr, {}, S::kText,
     {u"62.80", u"0.2577", u"29.23"}},
    {"ColorLab", "Color", 57, {"Lab (L, a, b)", "Lab (L, a, b)"}, K::kPieces, 3, u"%s", nullptr, nullptr, {}, S::kText,
     {u"54.29", u"80.80", u"69.89"}},
    {"ColorP3", "Color", 59, {"Display P3 (R, G, B)", "Display P3 (R, G, B)"}, K::kPieces, 3, u"%s", nullptr, nullptr, {}, S::kText,
     {u"0.9175", u"0.2003", u"0.1386"}},
    {"PosScreen", "Pos", 19, {"スクリーン座標 (X, Y)", "Screen position (X, Y)"}, K::kPieces, 2, u"%d", nullptr, nullptr, {}, S::kDecimal,
     {u"1024", u"768"}},
    {"PosMonitor", "Pos", 20, {"モニター座標 (X, Y)", "Monitor position (X, Y)"}, K::kPieces, 2, u"%d", nullptr, nullptr, {}, S::kDecimal,
     {u"1024", u"768"}},
    {"PosClient", "Pos", 21, {"クライアント座標 (X, Y)", "Client position (X, Y)"}, K::kPieces, 2, u"%d", nullptr, nullptr, {},
     S::kDecimal, {u"320", u"240"}},
    {"PosUser", "Pos", 22, {"長さ (幅, 高さ, 原点X, 原点Y)", "Length (width, height, origin X, origin Y)"}, K::kLength, 4, u"%d", nullptr, "chkCopy_PosUserOrigin",
     {"長さの原点を含める", "Include the origin"}, S::kDecimal, {u"100", u"100", u"100", u"100"}},
    {"PosLogical", "Pos", 66, {"論理座標 (X, Y)", "Logical position (X, Y)"}, K::kPieces, 2, u"%s", nullptr, nullptr, {}, S::kText,
     {u"200", u"100.67"}},
    {"WinInfoHandle", "WinInfo", 24, {"ハンドル", "Handle"}, K::kPieces, 1, u"%x", u"%d", "chkCopy_WinInfoHandleHex", kHex,
     S::kDecimal, {u"16777215"}},
    {"WinInfoClassName", "WinInfo", 25, {"クラス名", "Class name"}, K::kPieces, 1, u"%s", nullptr, nullptr, {}, S::kText,
     {u"TPanel"}},
    {"WinInfoText", "WinInfo", 26, {"ウィンドウテキスト", "Window text"}, K::kPieces, 1, u"%s", nullptr, nullptr, {}, S::kText,
     {u"サンプル"}},
    {"WinInfoWindowSize", "WinInfo", 27, {"ウィンドウサイズ (Left, Top, Width, Height)", "Window size (Left, Top, Width, Height)"}, K::kPieces, 4, u"%d",
     nullptr, nullptr, {}, S::kDecimal, {u"100", u"100", u"640", u"480"}},
    {"WinInfoClientSize", "WinInfo", 28, {"クライアントサイズ (Width, Height)", "Client size (Width, Height)"}, K::kPieces, 2, u"%d", nullptr,
     nullptr, {}, S::kDecimal, {u"320", u"240"}},
    {"WinInfoRect", "WinInfo", 29, {"RECT (Left, Top, Right, Bottom)", "RECT (Left, Top, Right, Bottom)"}, K::kPieces, 4, u"%d", nullptr, nullptr,
     {}, S::kDecimal, {u"0", u"0", u"1024", u"768"}},
    {"WinInfoControlID", "WinInfo", 30, {"コントロールID", "Control ID"}, K::kPieces, 1, u"%d", nullptr, nullptr, {},
     S::kDecimal, {u"1"}},
    {"WinInfoStyle", "WinInfo", 31, {"ウィンドウスタイル", "Window style"}, K::kPieces, 1, u"%x", u"%d", "chkCopy_WinInfoStyleHex",
     kHex, S::kDecimal, {u"16777215"}},
    {"WinInfoStyleEx", "WinInfo", 32, {"拡張ウィンドウスタイル", "Extended window style"}, K::kPieces, 1, u"%x", u"%d",
     "chkCopy_WinInfoStyleExHex", kHex, S::kDecimal, {u"16777215"}},
    {"WinInfoPID", "WinInfo", 35, {"プロセスID", "Process ID"}, K::kPieces, 1, u"%x", u"%d", "chkCopy_WinInfoPIDHex", kHex,
     S::kDecimal, {u"16777215"}},
    {"WinInfoExeName", "WinInfo", 36, {"実行ファイル名", "Executable"}, K::kPieces, 1, u"%1:s", u"%0:s",
     "chkCopy_WinInfoExeNameFileName", {"ファイル名のみ", "File name only"}, S::kPath, {u"C:\\Windows\\calc.exe"}},
    {"WinInfoFileVersion", "WinInfo", 37, {"ファイルバージョン", "File version"}, K::kPieces, 1, u"%s", nullptr, nullptr, {},
     S::kText, {u"2.1.5.96"}},
    {"WinInfoAccName", "WinInfo", 60, {"UI要素 - 名前", "UI element - name"}, K::kPieces, 1, u"%s", nullptr, nullptr, {}, S::kText,
     {u"OK"}},
    {"WinInfoAccRole", "WinInfo", 61, {"UI要素 - ロール", "UI element - role"}, K::kPieces, 1, u"%s", nullptr, nullptr, {}, S::kText,
     {u"プッシュ ボタン"}},
    {"WinInfoAccValue", "WinInfo", 62, {"UI要素 - 値", "UI element - value"}, K::kPieces, 1, u"%s", nullptr, nullptr, {}, S::kText,
     {u"https://example.com/"}},
    {"WinInfoAccState", "WinInfo", 63, {"UI要素 - 状態", "UI element - state"}, K::kPieces, 1, u"%s", nullptr, nullptr, {}, S::kText,
     {u"フォーカス可能"}},
    {"WinInfoAccRect", "WinInfo", 64, {"UI要素 - 領域 (Left, Top, Right, Bottom)", "UI element - rectangle (Left, Top, Right, Bottom)"}, K::kPieces, 4, u"%d", nullptr,
     nullptr, {}, S::kDecimal, {u"100", u"100", u"180", u"124"}},
    {"WinInfoFramework", "WinInfo", 65, {"UIフレームワーク", "UI framework"}, K::kPieces, 1, u"%s", nullptr, nullptr, {},
     S::kText, {u"WPF"}},
};

// Slot 22 holds the length format itself and slot 23 the origin half; no table row has slot 23, so
// CopyPanelOfSlot maps 23 to 22.
constexpr int kLengthSlot = 22;
constexpr int kOriginSlot = 23;

// Folds case for ASCII only: A to Z are lowered, so "%X" equals "%x", while every other character
// must match exactly and strings of different length never match.
bool SameIgnoringCase(std::u16string_view a, std::u16string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char16_t x = a[i], y = b[i];
    if (x >= u'A' && x <= u'Z') x = static_cast<char16_t>(x - u'A' + u'a');
    if (y >= u'A' && y <= u'Z') y = static_cast<char16_t>(y - u'A' + u'a');
    if (x != y) return false;
  }
  return true;
}

// A whole format split by NextSpecifier: literal pieces and the specifiers
// between them (pieces.size() == specifiers.size() + 1).
struct Split {
  // Starts with one empty piece, so the literal before the first specifier has a place and pieces
  // outnumber specifiers by one even for an empty format.
  std::vector<std::u16string> pieces{std::u16string()};
  std::vector<std::u16string> specifiers;
};

// Each NextSpecifier call takes text off the front of format, so the loop relies on it shortening
// format; its literal joins the current last piece, and a found specifier opens a new piece.
// Example: "(%d, %d)" gives pieces "(", ", ", ")" and two specifiers. Errors from NextSpecifier
// propagate to the caller.
Split SplitAll(std::u16string format, const std::vector<std::u16string>& allowed) {
  Split s;
  while (!format.empty()) {
    SpecifierSplit next = NextSpecifier(format, &allowed);
    s.pieces.back() += next.literal;
    if (next.HasSpecifier()) {
      s.specifiers.push_back(std::move(next.specifier));
      s.pieces.emplace_back();
    }
  }
  return s;
}

// The panel shows one choice for all its specifiers and a fixed number of
// them; anything else it cannot show is reported like a specifier that is
// not allowed (naming the first specifier that differs, or the count).
void RequireShape(const Split& s, size_t count, const std::vector<std::u16string>& allowed) {
  // Every specifier is compared with the first, so one "%x" among "%d" fails on that "%x"; with no
  // specifiers the loop does nothing and the count check decides.
  for (const std::u16string& specifier : s.specifiers)
    if (!SameIgnoringCase(specifier, s.specifiers.front())) throw EFormatTypeError(allowed, specifier);
  // A count mismatch reports all the found specifiers run together, such as "%d%d" for a
  // three-specifier panel, or "-" when there are none.
  if (s.specifiers.size() != count) {
    std::u16string found;
    for (const std::u16string& specifier : s.specifiers) found += specifier;
    throw EFormatTypeError(allowed, found.empty() ? std::u16string(u"-") : found);
  }
}

// A missing character counts as on, so an empty or one-character zoom format turns the missing
// options on; only the character '0' turns an option off.
bool OptionOn(const std::u16string& options, size_t i) { return i >= options.size() || options[i] != u'0'; }

// Joins pieces from..to inclusive with the specifier between each pair and escapes each piece, but
// not the specifier. Example: "(", ",", ")" with "%d" give "(%d,%d)".
std::u16string Join(const std::vector<std::u16string>& pieces, size_t from, size_t to, std::u16string_view specifier) {
  std::u16string out;
  for (size_t i = from; i <= to; ++i) {
    if (i > from) out += specifier;
    out += EscapePercent(pieces[i]);
  }
  return out;
}

// The copy command of the panel's slot, looked up by name; it may be null, and both text helpers
// below then fall back to the panel title.
const CommandDef* CopyCommandOf(const CopyPanelDef& panel) { return CommandByName(CopyCommandOfSlot(panel.slot)); }

}  // namespace

const CopyPanelDef* CopyPanels() { return kPanels; }
size_t CopyPanelCount() { return std::size(kPanels); }

const CopyPanelDef* CopyPanelByName(std::string_view name) {
  for (const CopyPanelDef& p : kPanels)
    if (name == p.name) return &p;
  return nullptr;
}

// Slot 23 is redirected first because only the length panel's row, slot 22, covers it.
const CopyPanelDef* CopyPanelOfSlot(int slot) {
  if (slot == kOriginSlot) slot = kLengthSlot;
  for (const CopyPanelDef& p : kPanels)
    if (p.slot == slot) return &p;
  return nullptr;
}

// Names number pieces from 1: piece 0 of ColorRGB gives "edtCopy_ColorRGB1", and piece 0 of the
// control ID panel gives "edtCopy_WinInfoControlIDEdit1".
std::string PieceBoxName(const CopyPanelDef& panel, int piece) {
  // The control identifier's boxes carry "Edit" in their names.
  const char* infix = std::string_view(panel.name) == "WinInfoControlID" ? "Edit" : "";
  return std::string("edtCopy_") + panel.name + infix + std::to_string(piece + 1);
}
std::string ResetActionName(const CopyPanelDef& panel) { return std::string("actCopy_") + panel.name + "Reset"; }
std::string PreviewLabelName(const CopyPanelDef& panel) { return std::string("lblCopy_") + panel.name + "Disp"; }

// Each percent adds one character, hence the small extra reserve; "50%" becomes "50%%".
std::u16string EscapePercent(std::u16string_view piece) {
  std::u16string out;
  out.reserve(piece.size() + 4);
  for (char16_t c : piece) {
    out += c;
    if (c == u'%') out += u'%';
  }
  return out;
}

CopyPanelState SplitCopyPanel(const CopyPanelDef& panel, const CopyFormats& formats) {
  CopyPanelState state;
  const std::u16string& stored = formats.CopyFormat(panel.slot);
  // The zoom format is not parsed for specifiers: character 0 is the grid option and character 1
  // the information area.
  if (panel.kind == K::kOptions) {
    state.checked = OptionOn(stored, 0);
    state.infoArea = OptionOn(stored, 1);
    return state;
  }
  // Specifiers the slot does not allow throw inside SplitAll, before any shape check runs.
  const std::vector<std::u16string> allowed = AllowedSpecifiers(panel.slot);
  Split s = SplitAll(stored, allowed);
  if (panel.kind == K::kLength) {
    // With the origin on, slot 22 holds all four specifiers and the origin
    // pieces in use; with it off, two, and slot 23 keeps the origin pieces.
    RequireShape(s, s.specifiers.size() == 4 ? 4 : 2, allowed);
    // Four specifiers mean the origin is on; RequireShape above has already rejected any count
    // other than 2 or 4, since a count of 3 is checked against 2.
    state.checked = s.specifiers.size() == 4;
    if (state.checked) {
      state.pieces = std::move(s.pieces);
    } else {
      // With the origin off, the first two pieces of slot 23 become pieces 2 and 3 and the
      // trailing piece of slot 22 stays last, so the state always holds five pieces.
      Split origin = SplitAll(formats.CopyFormat(kOriginSlot), AllowedSpecifiers(kOriginSlot));
      RequireShape(origin, 2, allowed);
      // Slot 23 is only ever written here, as piece3 %d piece4 %d.
      if (!origin.pieces[2].empty()) throw EFormatTypeError(allowed, origin.pieces[2]);
      state.pieces = {s.pieces[0], s.pieces[1], origin.pieces[0], origin.pieces[1], s.pieces[2]};
    }
    return state;
  }
  // checked is true only when the panel offers a choice and the common specifier equals the
  // checked one; for a panel without a choice it stays false.
  RequireShape(s, static_cast<size_t>(panel.specifiers), allowed);
  // Case is ignored: "%X" and "%x" give the same upper-case digits.
  state.checked = panel.HasChoice() && SameIgnoringCase(s.specifiers.front(), panel.checkedSpecifier);
  state.pieces = std::move(s.pieces);
  return state;
}

std::vector<std::pair<int, std::u16string>> BuildCopyPanel(const CopyPanelDef& panel, const CopyPanelState& state) {
  std::vector<std::u16string> pieces = state.pieces;
  // A short state gets empty pieces added and surplus pieces are dropped, so the joins below never
  // index past the panel's pieces.
  pieces.resize(static_cast<size_t>(panel.PieceCount()));
  switch (panel.kind) {
    case K::kOptions:
      // The zoom format is two characters; grid on and information off give "10".
      return {{panel.slot, std::u16string(state.checked ? u"1" : u"0") + (state.infoArea ? u"1" : u"0")}};
    case K::kLength: {
      // Both slots use the length panel's checked specifier. With pieces "W", "x", "(", ",", ")"
      // and "%d", the origin on gives slot 22 "W%dx%d(%d,%d)" and the origin off gives "W%dx%d)";
      // slot 23 gets "(%d,%d" either way, so the origin pieces survive being switched off.
      const std::u16string_view d = panel.checkedSpecifier;
      std::u16string length = Join(pieces, 0, 1, d) + std::u16string(d);
      length += state.checked ? Join(pieces, 2, 4, d) : EscapePercent(pieces[4]);
      std::u16string origin = Join(pieces, 2, 3, d) + std::u16string(d);
      return {{kLengthSlot, std::move(length)}, {kOriginSlot, std::move(origin)}};
    }
    case K::kPieces:
      break;
  }
  // A clear box picks the unchecked specifier; a panel without one always uses the checked
  // specifier.
  const char16_t* specifier = state.checked || !panel.uncheckedSpecifier ? panel.checkedSpecifier
                                                                     : panel.uncheckedSpecifier;
  return {{panel.slot, Join(pieces, 0, pieces.size() - 1, specifier)}};
}

// Stores every pair BuildCopyPanel returns, so the length panel writes both of its slots.
void StoreCopyPanel(const CopyPanelDef& panel, const CopyPanelState& state, CopyFormats& formats) {
  for (auto& [slot, format] : BuildCopyPanel(panel, state)) formats.SetCopyFormat(slot, std::move(format));
}

CopyPanelLoad LoadCopyPanel(const CopyPanelDef& panel, const CopyFormats& formats) {
  CopyPanelLoad load;
  // Only format errors are caught. The fallback splits a fresh CopyFormats and leaves the caller's
  // formats untouched; the page stores the state afterwards.
  try {
    load.state = SplitCopyPanel(panel, formats);
  } catch (const EFormatError&) {
    CopyFormats defaults;  // every slot at its built-in default
    load.state = SplitCopyPanel(panel, defaults);
    load.fits = false;
    load.notice = MisfitNoticeOf(panel);
  }
  return load;
}

CopyPanelState ResetCopyPanel(const CopyPanelDef& panel, CopyFormats& formats) {
  // The defaults are written before splitting so the returned state matches what is stored; the
  // length panel also resets slot 23 because its split reads that slot when the origin is off.
  formats.SetCopyFormat(panel.slot, DefaultCopyFormat(panel.slot));
  if (panel.kind == K::kLength) formats.SetCopyFormat(kOriginSlot, DefaultCopyFormat(kOriginSlot));
  return SplitCopyPanel(panel, formats);
}

FormatArgs CopyPanelSampleArgs(const CopyPanelDef& panel) {
  FormatArgs args;
  // Reads at most four samples and stops at the first null. The path kind adds two arguments per
  // sample, the full path and then the file name only, which gives the executable panel's two
  // specifiers their two arguments.
  for (int i = 0; i < 4; ++i) {
    const char16_t* sample = CopyPanelSample(panel, i);
    if (!sample) break;
    const std::string text = ToUtf8(sample);
    switch (panel.sampleKind) {
      case S::kDecimal:
        // Decimal captions such as "16777215" become int32 values; the hex kind reads "FFFFFF" in
        // base 16 as a uint32.
        args.emplace_back(static_cast<int32_t>(std::strtol(text.c_str(), nullptr, 10)));
        break;
      case S::kHex:
        args.emplace_back(static_cast<uint32_t>(std::strtoul(text.c_str(), nullptr, 16)));
        break;
      case S::kText:
        args.emplace_back(std::u16string(sample));
        break;
      case S::kPath:
        args.emplace_back(std::u16string(sample));
        args.emplace_back(FileNameOnly(sample));
        break;
    }
  }
  return args;
}

// The zoom panel has no preview. Any format error from the strict expansion becomes the preview
// text, so a broken stored format shows its message in the label instead of throwing.
std::u16string CopyPanelPreview(const CopyPanelDef& panel, const CopyFormats& formats) {
  if (panel.kind == K::kOptions) return {};
  try {
    return ExpandFormat(formats.CopyFormat(panel.slot), CopyPanelSampleArgs(panel), FormatMode::kStrict);
  } catch (const EFormatError& e) {
    return e.Message();
  }
}

// The item named in the hint is the copy command's caption without the accelerator marker, else
// the panel title; it is placed into one sentence per language.
std::string ResetHintOf(const CopyPanelDef& panel) {
  const CommandDef* command = CopyCommandOf(panel);
  const std::string item = command ? CaptionWithoutAccelerator(command->Caption()) : std::string(panel.title.Text());
  return Localized<std::string>{item + "のコピー形式をデフォルトの設定に戻す", "Reset the copy format of " + item + " to the default"}
      .Text();
}

// The notice starts with the command's display text, else the panel title, followed by the
// localized error lines.
std::u16string MisfitNoticeOf(const CopyPanelDef& panel) {
  const CommandDef* command = CopyCommandOf(panel);
  const std::string item = command ? CommandDisplayText(*command) : std::string(panel.title.Text());
  return FromUtf8(item) + UiText16{u"\r/コピー形式文字列にエラーがあります\r初期値に戻します",
                                   u"\r/The copy format has an error\rThe default is restored"}
                              .Text();
}

const char16_t* CopyPanelSample(const CopyPanelDef& panel, int index, Language language) {
  // Indexes outside 0 to 3 give null, the same as the end of the list.
  const char16_t* sample = index >= 0 && index < 4 ? panel.samples[index] : nullptr;
  // A sample that is a word of the table reads in the language asked for.
  if (!sample) return sample;
  // A sample equal to a word's default-language form is swapped for that word in the requested
  // language; numbers and other samples are returned unchanged.
  for (const UiText16& w : kSampleWords)
    if (std::u16string_view(sample) == w.In(kDefaultLanguage)) return w.Effective(language);
  return sample;
}

const char16_t* CopyPanelSample(const CopyPanelDef& panel, int index) {
  return CopyPanelSample(panel, index, CurrentLanguage());
}

}  // namespace zorvik
