// The settings file and the live state, through one table of stored fields.
// Written through a temporary file, so a failed write never loses the
// previous settings; a file that is there but cannot be taken (foreign,
// damaged prefix, too large, unreadable) is copied to "<file>.bak" before
// the write replaces it.
#include "settings/app_settings.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "commands/action_setup.h"
#include "commands/command_table.h"
#include "commands/gestures.h"
#include "commands/keys.h"
#include "commands/main_menus.h"
#include "commands/toolbar.h"
#include "format/format_engine.h"
#include "inspection/display_info.h"
#include "platform/activity.h"
#include "platform/language.h"
#include "platform/screen_size.h"
#include "platform/optional_functions.h"
#include "platform/text.h"
#include "platform/win_text.h"
#include "settings/settings_file.h"
#include "kit/window.h"

namespace zorvik {

std::wstring DefaultSettingsFile() {
  std::wstring exe(MAX_PATH, L'\0');
  for (;;) {
    const DWORD n = GetModuleFileNameW(nullptr, exe.data(), static_cast<DWORD>(exe.size()));
    if (n < exe.size()) {
      exe.resize(n);
      break;
    }
    exe.resize(exe.size() * 2);
  }
  return SettingsFileNameFor<wchar_t>(exe);
}

namespace {
// A settings file that could not be taken is kept as "<file>.bak", replacing
// an older copy, before this run writes its own settings over it: from the
// bytes read, or copied when it could not be read at all. False when no copy
// was made.
bool BackUpRejectedFile(const std::wstring& path, const std::wstring& backup, const std::vector<uint8_t>& bytes) {
  SetFileAttributesW(backup.c_str(), FILE_ATTRIBUTE_NORMAL);  // a read-only older copy is replaced as well
  if (!bytes.empty()) return SettingsStore::WriteAtomically(backup, bytes) == 0;
  return CopyFileW(path.c_str(), backup.c_str(), FALSE) != 0;
}

std::wstring FileNameOf(const std::wstring& path) {
  const size_t slash = path.find_last_of(L"\\/:");
  return slash == std::wstring::npos ? path : path.substr(slash + 1);
}
}  // namespace

namespace {

const UiText16 kKeptAside{u"読めない設定を ", u"The unreadable settings were kept as "};
const UiText16 kKeptAsideEnd{u" に保存しました", u""};
const UiText16 kLeftAlone{u"読めない設定ファイルは上書きしません", u"The unreadable settings file is left as it is"};

// What a row of the table works with.
struct Context {
  kit::ToolHost& app;
  const CaptureState& capture;
  EditableParts& parts;
  LiveSettings& live;
  StoredToolWindows& tools;
  bool shiftHeld = false, ctrlHeld = false;
  uint32_t sectionsRead = 0;  // SettingsSection bits of the sections read completely
};

kit::Action& Command(const kit::ToolHost& app, Cmd c) { return ActionOf(app.Actions(), c); }

// The DPI of the monitor a stored window rectangle lands on (its middle's,
// or the nearest monitor's); computed wide, as the rectangle may be anything.
int DpiWhere(const StoredRect& r) {
  const auto middle = [](int32_t a, int32_t b) {
    return static_cast<LONG>(std::clamp<int64_t>((int64_t{a} + b) / 2, INT32_MIN, INT32_MAX));
  };
  return MonitorDpiAt(POINT{middle(r.left, r.right), middle(r.top, r.bottom)});
}

// A stored size in pixels (a hint's height) in proportion at another DPI.
int32_t SizeAtDpi(int32_t size, int fromDpi, int toDpi) {
  return BoundsAtDpi(StoredRect{0, 0, 0, size}, fromDpi, toDpi).bottom;
}

// A flag word whose bits are the checks of commands, or capture modes.
struct Flag {
  uint32_t bit;
  Cmd command;
};
constexpr Flag kColourLines[] = {{kColorLineRgb, Cmd::Color_RGB},           {kColorLineHtml, Cmd::Color_HTML},
                                 {kColorLineColorRef, Cmd::Color_COLORREF}, {kColorLineHsv, Cmd::Color_HSV},
                                 {kColorLineHls, Cmd::Color_HLS},           {kColorLineHlsWin, Cmd::Color_HLSWin}};
constexpr Flag kExtraColourLines[] = {{kColorLineOkLch, Cmd::Color_OKLCH},
                                      {kColorLineLab, Cmd::Color_Lab},
                                      {kColorLineContrast, Cmd::Color_Contrast},
                                      {kColorLineP3, Cmd::Color_P3}};
constexpr Flag kExtraInfoLines[] = {{kInfoLineAccName, Cmd::WinInfo_AccName},     {kInfoLineAccRole, Cmd::WinInfo_AccRole},
                                    {kInfoLineAccValue, Cmd::WinInfo_AccValue},   {kInfoLineAccState, Cmd::WinInfo_AccState},
                                    {kInfoLineAccRect, Cmd::WinInfo_AccRect},     {kInfoLineFramework, Cmd::WinInfo_Framework},
                                    {kInfoLineLogical, Cmd::Pos_Logical}};
constexpr Flag kPosLines[] = {{kPosLineScreen, Cmd::Pos_Screen},
                              {kPosLineMonitor, Cmd::Pos_Monitor},
                              {kPosLineClient, Cmd::Pos_Client},
                              {kPosLineLength, Cmd::Pos_Length}};
constexpr Flag kWinInfoLines[] = {
    {kWinInfoHandle, Cmd::WinInfo_Handle},         {kWinInfoClassName, Cmd::WinInfo_ClassName},
    {kWinInfoText, Cmd::WinInfo_Text},             {kWinInfoWindowSize, Cmd::WinInfo_WindowSize},
    {kWinInfoClientSize, Cmd::WinInfo_ClientSize}, {kWinInfoRect, Cmd::WinInfo_Rect},
    {kWinInfoControlId, Cmd::WinInfo_ControlID},   {kWinInfoStyle, Cmd::WinInfo_Style},
    {kWinInfoParentWindow, Cmd::WinInfo_ParentWindow}, {kWinInfoPid, Cmd::WinInfo_PID},
    {kWinInfoExeName, Cmd::WinInfo_ExeName},       {kWinInfoFileVersion, Cmd::WinInfo_FileVersion},
    {kWinInfoStyleVerbose, Cmd::WinInfo_StyleVerbose}, {kWinInfoEnabled, Cmd::WinInfo_Enabled}};
// No-self-capture and smooth capture are capture modes: set as the mode
// state, which their commands' checks show.
constexpr Flag kOptions[] = {{kOptStayOnTop, Cmd::Opt_StayOnTop},
                             {kOptTitleBar, Cmd::Opt_TitleBar},
                             {kOptToolBar, Cmd::Opt_ToolBar},
                             {kOptNoSelfCapture, Cmd::Capture_NoSelfCapture},
                             {kOptSmoothCapture, Cmd::Capture_SmoothCapture},
                             {kOptApiTest, Cmd::Test_APITest},
                             {kOptZoomWheel, Cmd::Opt_ZoomWheel},
                             {kOptLargeIcon, Cmd::Opt_LargeIcon},
                             {kOptLineTo, Cmd::Opt_LineTo}};
constexpr Flag kGridFlags[] = {{kGridShown, Cmd::Grid_Disp}, {kGridUseSubElseColor, Cmd::Grid_UseSubElseColor}};

bool IsOn(const Context& c, Cmd command) {
  CaptureMode m;
  return ModeOfCommand(command, m) ? c.capture.ModeOn(m) : Command(c.app, command).Checked();
}
void SetOn(Context& c, Cmd command, bool on) {
  if (CaptureMode m; ModeOfCommand(command, m)) c.live.SetCaptureMode(m, on);
  else Command(c.app, command).SetChecked(on);
}

template <size_t N>
void ApplyFlags(Context& c, uint32_t word, const Flag (&flags)[N]) {
  for (const Flag& f : flags) SetOn(c, f.command, (word & f.bit) != 0);
}
template <size_t N>
uint32_t CollectFlags(const Context& c, const Flag (&flags)[N]) {
  uint32_t word = 0;
  for (const Flag& f : flags)
    if (IsOn(c, f.command)) word |= f.bit;
  return word;
}

// A colour of the general block kept in the tag of a command.
struct TagColour {
  GeneralRow row;
  Cmd command;
};
constexpr TagColour kGridColours[] = {{GeneralRow::kGridColor, Cmd::Grid_SelColor},
                                      {GeneralRow::kSubGridColor, Cmd::Grid_SelSubColor},
                                      {GeneralRow::kSubGridElseColor, Cmd::Grid_SelSubElseColor}};

constexpr Cmd kFlipCommands[] = {Cmd::Test_FlipNone, Cmd::Test_FlipHorizontal, Cmd::Test_FlipVertical,
                                 Cmd::Test_FlipNone, Cmd::Test_Rotate90,       Cmd::Test_Rotate180,
                                 Cmd::Test_Rotate270};

// The grid menu's colour choices are stored by their place in the menu: the
// grid colour as the index among all grid items, the sub-grid colour
// counted from the first item after its section line.
struct GridMenu {
  const std::vector<std::unique_ptr<kit::MenuNode>>* items = nullptr;
  int lineGrid = -1, lineSub = -1;

  explicit GridMenu(MainMenus& menus) {
    if (kit::MenuNode* grid = menus.Main().Find("MenuItem_Grid")) {
      items = &grid->children;
      lineGrid = IndexOf("MenuItem_Grid_LineGrid");
      lineSub = IndexOf("MenuItem_Grid_LineSubGrid");
    }
  }
  int Count() const { return items ? static_cast<int>(items->size()) : 0; }
  int IndexOf(const char* name) const {
    for (int i = 0; i < Count(); ++i)
      if ((*items)[static_cast<size_t>(i)]->name == name) return i;
    return -1;
  }
  // The colour command at index, strictly between two lines; null for a
  // separator, another item or a place past the end.
  kit::Action* ColourAt(int index, int after, int before) const {
    if (index <= after || index >= before || index >= Count()) return nullptr;
    kit::Action* a = (*items)[static_cast<size_t>(index)]->action;
    return a && a->groupIndex > 0 ? a : nullptr;
  }
  // The index of the checked colour command between two lines, or fallback.
  int CheckedIndex(int after, int before, int fallback) const {
    for (int i = after + 1; i < std::min(before, Count()); ++i)
      if (const kit::Action* a = ColourAt(i, after, before); a && a->Checked()) return i;
    return fallback;
  }
};

void ApplyGridChoice(Context& c, const SettingsData& s) {
  const GridMenu menu(c.parts.Menus());
  if (!menu.items) return;
  kit::Action* grid = menu.ColourAt(s.gridColorItem, menu.lineGrid, menu.lineSub);
  if (!grid) grid = &Command(c.app, Cmd::Grid_Gray);
  kit::Action* sub = menu.ColourAt(menu.lineSub + 1 + s.subGridColorItem, menu.lineSub, menu.Count());
  if (!sub) sub = &Command(c.app, Cmd::Grid_SubBlue);
  grid->SetChecked(true);
  sub->SetChecked(true);
}

void CollectGridChoice(SettingsData& s, const Context& c) {
  const GridMenu menu(c.parts.Menus());
  if (!menu.items) return;
  const int grid = menu.CheckedIndex(menu.lineGrid, menu.lineSub, menu.IndexOf("MenuItem_Grid_Gray"));
  const int sub = menu.CheckedIndex(menu.lineSub, menu.Count(), menu.IndexOf("MenuItem_Grid_SubBlue"));
  s.gridColorItem = static_cast<uint8_t>(grid);
  s.subGridColorItem = static_cast<uint8_t>(sub - (menu.lineSub + 1));
}

// One stored field (or a few that only make sense together): applied when
// its section was read, in the order of the table; always collected.
struct Field {
  const char* what;
  uint32_t section;
  void (*apply)(Context&, const SettingsData&);
  void (*collect)(SettingsData&, const Context&);
};

// A row of the general block whose bits are the checks of commands.
template <GeneralRow R, auto& Flags>
void ApplyFlagWord(Context& c, const SettingsData& s) {
  ApplyFlags(c, static_cast<uint32_t>(GeneralFieldOf(R).Get(s)), Flags);
}
template <GeneralRow R, auto& Flags>
void CollectFlagWord(SettingsData& s, const Context& c) {
  GeneralFieldOf(R).Set(s, CollectFlags(c, Flags));
}
template <GeneralRow R, auto& Flags>
constexpr Field FlagWord(const char* what) {
  return {what, kSectionPrefix, ApplyFlagWord<R, Flags>, CollectFlagWord<R, Flags>};
}

const Field kFields[] = {
    {"hidden menu items", kSectionMenuLayout,
     [](Context& c, const SettingsData& s) { c.parts.Menus().ApplyHiddenMenuItems(s.hiddenMenuItems); },
     [](SettingsData& s, const Context& c) { s.hiddenMenuItems = c.parts.Menus().CollectHiddenMenuItems(); }},
    {"toolbar buttons", kSectionToolBarLayout,
     [](Context& c, const SettingsData& s) { c.parts.ToolBar().ApplyToolBarLayout(s.toolBar); },
     [](SettingsData& s, const Context& c) { s.toolBar = c.parts.ToolBar().CollectToolBarLayout(); }},
    // Each copy format stands on its own: the complete ones of a cut section
    // count (the reader keeps no others; before the section there are none).
    {"copy formats", 0,
     [](Context& c, const SettingsData& s) {
       for (const StoredCopyFormat& f : s.copyFormats) {
         const int slot = CopySlotOfMenuId(f.menuId);
         if (slot >= 0) c.parts.Formats().SetCopyFormat(slot, FromUtf8(f.text));
       }
     },
     [](SettingsData& s, const Context& c) {
       std::vector<std::string> current, defaults;
       for (int slot = 0; slot < kCopySlotCount; ++slot) {
         current.push_back(ToUtf8(c.parts.Formats().CopyFormat(slot)));
         defaults.push_back(ToUtf8(DefaultCopyFormat(slot)));
       }
       s.copyFormats = ChangedCopyFormats(current, defaults);
     }},
    {"zoom", kSectionPrefix, [](Context& c, const SettingsData& s) { c.live.SetZoomIndex(s.zoomIndex); },
     [](SettingsData& s, const Context& c) { s.zoomIndex = static_cast<uint8_t>(c.live.ZoomIndex()); }},
    FlagWord<GeneralRow::kGridFlags, kGridFlags>("grid switches"),
    {"grid colours", kSectionPrefix,
     [](Context& c, const SettingsData& s) {
       for (const TagColour& t : kGridColours)
         Command(c.app, t.command).tag = static_cast<uint32_t>(GeneralFieldOf(t.row).Get(s)) & 0xFFFFFF;
     },
     [](SettingsData& s, const Context& c) {
       for (const TagColour& t : kGridColours)
         GeneralFieldOf(t.row).Set(s, static_cast<uint32_t>(Command(c.app, t.command).tag) & 0xFFFFFF);
     }},
    {"grid and sub-grid colour choice", kSectionPrefix,
     [](Context& c, const SettingsData& s) {
       ApplyGridChoice(c, s);
       c.live.ApplyGrid();
     },
     CollectGridChoice},
    FlagWord<GeneralRow::kColorLines, kColourLines>("colour lines"),
    // In the extension; a file without one (or with a damaged one) holds the
    // default, all off.
    {"colour form lines", kSectionPrefix,
     [](Context& c, const SettingsData& s) { ApplyFlags(c, s.extraColourLines, kExtraColourLines); },
     [](SettingsData& s, const Context& c) {
       s.extraColourLines = static_cast<uint16_t>(CollectFlags(c, kExtraColourLines));
     }},
    // In the extension: all off without one.
    {"inspection lines added later", kSectionPrefix,
     [](Context& c, const SettingsData& s) { ApplyFlags(c, s.extraInfoLines, kExtraInfoLines); },
     [](SettingsData& s, const Context& c) {
       s.extraInfoLines = static_cast<uint16_t>(CollectFlags(c, kExtraInfoLines));
     }},
    // In the extension too: 1x1 and normal vision without one.
    {"sample size and simulation", kSectionPrefix,
     [](Context& c, const SettingsData& s) {
       c.live.SetSampleSize(s.sampleSize);
       c.live.SetVision(VisionTypeFromByte(s.visionType));
     },
     [](SettingsData& s, const Context& c) {
       s.sampleSize = static_cast<uint8_t>(c.capture.SampleSize());
       s.visionType = static_cast<uint8_t>(c.capture.Vision());
     }},
    // In the extension: Japanese without one. Whoever shows texts listens.
    {"language", kSectionPrefix,
     [](Context&, const SettingsData& s) { SetCurrentLanguage(LanguageFromByte(s.language)); },
     [](SettingsData& s, const Context&) { s.language = StoredByteOf(CurrentLanguage()); }},
    FlagWord<GeneralRow::kPosLines, kPosLines>("position lines"),
    FlagWord<GeneralRow::kWinInfoLines, kWinInfoLines>("window lines"),
    {"length origin", kSectionPrefix,
     [](Context& c, const SettingsData& s) {
       const ScreenMonitors& scr = ScreenSize();
       c.live.SetLengthOrigin(POINT{Clamp(s.lengthOriginX, 0, scr.VirtualWidth()), Clamp(s.lengthOriginY, 0, scr.VirtualHeight())});
     },
     [](SettingsData& s, const Context& c) {
       s.lengthOriginX = c.capture.Current().LengthOriginX;
       s.lengthOriginY = c.capture.Current().LengthOriginY;
     }},
    {"options", kSectionPrefix,
     [](Context& c, const SettingsData& s) {
       ApplyFlagWord<GeneralRow::kOptions, kOptions>(c, s);
       c.live.ApplyStayOnTop();
       c.live.ApplyTitleBar();
       c.live.ApplyToolBar();
     },
     CollectFlagWord<GeneralRow::kOptions, kOptions>},
    // Both modes in turn (they exclude each other), loupe first.
    {"capture mode and fixed point", kSectionPrefix,
     [](Context& c, const SettingsData& s) {
       c.live.SetCaptureMode(CaptureMode::Loupe, (s.captureMode & kCaptureLoupe) == kCaptureLoupe);
       c.live.SetCaptureMode(CaptureMode::Fixed, (s.captureMode & kCaptureFixed) == kCaptureFixed);
       if (c.capture.Fixed()) c.live.SetCapturePoint(POINT{s.fixedPointX, s.fixedPointY});
       c.live.ApplyCaptureMode();
     },
     [](SettingsData& s, const Context& c) {
       s.captureMode = c.capture.ModeOn(CaptureMode::Loupe) ? kCaptureLoupe
                       : c.capture.Fixed()                   ? kCaptureFixed
                                                             : 0;
       s.fixedPointX = c.capture.CapturePoint().x;
       s.fixedPointY = c.capture.CapturePoint().y;
     }},
    // Unknown commands are dropped.
    {"keys", kSectionPrefix,
     [](Context& c, const SettingsData& s) {
       BindingList& bindings = c.parts.Bindings();
       bindings.Clear();
       for (const StoredKeyBinding& b : s.keyBindings)
         if (const CommandDef* def = CommandById(b.command)) bindings.Add(b.key, def);
     },
     [](SettingsData& s, const Context& c) { s.keyBindings = StoredKeyBindingsOf(c.parts.Bindings()); }},
    {"gestures", kSectionPrefix,
     [](Context& c, const SettingsData& s) {
       for (int i = 0; i < 4; ++i) c.parts.Gestures().slots[i] = CommandById(s.gestures[static_cast<size_t>(i)]);
     },
     [](SettingsData& s, const Context& c) {
       for (int i = 0; i < 4; ++i) s.gestures[static_cast<size_t>(i)] = CommandIdOf(c.parts.Gestures().slots[i]);
     }},
    // Stored numbers may be anything: sizes are computed wide, and sizes and
    // places are kept within what a window can have. A stored size of 50
    // pixels or less keeps the current size.
    {"window bounds", kSectionPrefix,
     [](Context& c, const SettingsData& s) {
       constexpr int64_t kLimit = 32767;
       auto side = [&](int32_t from, int32_t to) {
         return static_cast<int>(std::clamp<int64_t>(int64_t{to} - from, 0, kLimit));
       };
       auto place = [&](int32_t v) { return static_cast<int>(std::clamp<int64_t>(v, -kLimit, kLimit)); };
       RECT now{};
       GetWindowRect(c.app.MainWindow(), &now);
       int w = now.right - now.left, h = now.bottom - now.top;
       if (StoredWindowSizeUsable(s.bounds)) {
         // Measured at another DPI: in proportion at the DPI of its monitor.
         const StoredRect b = BoundsAtDpi(s.bounds, s.boundsDpi, DpiWhere(s.bounds));
         w = side(b.left, b.right);
         h = side(b.top, b.bottom);
       }
       c.live.PlaceWindow(c.shiftHeld ? 0 : place(s.bounds.left), c.shiftHeld ? 0 : place(s.bounds.top), w, h,
                         !c.ctrlHeld);
     },
     // Without the information area, which the layout adds back.
     [](SettingsData& s, const Context& c) {
       const RECT b = c.live.WindowBounds();
       s.bounds = StoredRect{b.left, b.top, b.right, b.bottom};
       s.boundsDpi = static_cast<uint16_t>(c.app.Dpi());
     }},
    // The stored value stays even where no command shows it (3).
    {"flip mode", kSectionExtra,
     [](Context& c, const SettingsData& s) {
       const int m = static_cast<int>(s.flipMode & 0xFF);
       c.live.SetFlipMode(m);
       Command(c.app, m <= 6 ? kFlipCommands[m] : Cmd::Test_FlipNone).SetChecked(true);
     },
     [](SettingsData& s, const Context& c) { s.flipMode = c.capture.Current().FlipMode; }},
    {"font and column divider", kSectionFont,
     [](Context& c, const SettingsData& s) {
       if (s.font.name.empty() || s.font.size <= 0 || s.font.size >= 200) return;
       c.live.SetInfoFont(W(s.font.name), s.font.size);
       c.live.SetDividerX(s.font.separatorX);
     },
     [](SettingsData& s, const Context& c) {
       LOGFONTW lf{};
       GetObjectW(c.app.InfoFont(), sizeof lf, &lf);
       s.font.name = U8(lf.lfFaceName);
       s.font.size = MulDiv(lf.lfHeight < 0 ? -lf.lfHeight : lf.lfHeight, 72, c.app.Dpi());
       s.font.separatorX = c.live.DividerX();
     }},
    // The tool windows keep what was read (the defaults for a section not
    // read completely) until their windows are made; the block of a window
    // never made is written back as read.
    {"API test window", 0,
     [](Context& c, const SettingsData& s) {
       StoredApiTest block = (c.sectionsRead & kSectionApiTest) ? s.apiTest : StoredApiTest{};
       const int dpi = DpiWhere(block.bounds);
       block.bounds = BoundsAtDpi(block.bounds, s.apiTestDpi, dpi);
       block.hintHeight = SizeAtDpi(block.hintHeight, s.apiTestDpi, dpi);
       c.tools.SetApiTestLayout(block, (c.sectionsRead & kSectionApiList) ? s.apiList : std::string());
     },
     [](SettingsData& s, const Context& c) {
       if (c.tools.ApiTestLayout(s.apiTest, s.apiList)) s.apiTestDpi = static_cast<uint16_t>(DpiWhere(s.apiTest.bounds));
     }},
    {"style viewer", 0,
     [](Context& c, const SettingsData& s) {
       WindowStyleViewer::Placement p;
       if (c.sectionsRead & kSectionStyleViewer) {
         const int dpi = DpiWhere(s.styleViewer.bounds);
         const StoredRect b = BoundsAtDpi(s.styleViewer.bounds, s.styleViewerDpi, dpi);
         p.bounds = RECT{b.left, b.top, b.right, b.bottom};
         p.hintHeight = SizeAtDpi(s.styleViewer.hintHeight, s.styleViewerDpi, dpi);
         p.classMask = s.styleViewer.classMask;
       }
       c.tools.SetStyleViewerPlacement(p);
     },
     [](SettingsData& s, const Context& c) {
       WindowStyleViewer::Placement p;
       if (!c.tools.StyleViewerPlacement(p)) return;
       s.styleViewer.bounds = StoredRect{p.bounds.left, p.bounds.top, p.bounds.right, p.bounds.bottom};
       s.styleViewer.hintHeight = p.hintHeight;
       s.styleViewer.classMask = p.classMask;
       s.styleViewerClasses = p.classMask;
       s.styleViewerDpi = static_cast<uint16_t>(DpiWhere(s.styleViewer.bounds));
     }},
};
}  // namespace

bool AppSettings::Load(const std::wstring& file, bool shiftHeld, bool ctrlHeld) {
  store_ = SettingsStore(file, file.empty() ? L"" : PerUserSettingsFile(file));
  parts_.Formats().ResetAll();
  if (shiftHeld && ctrlHeld) return false;
  if (file.empty()) return false;
  std::vector<uint8_t> bytes;
  const FileRead read = SettingsStore::ReadBytes(file, bytes);
  SettingsReadResult r;
  if (read == FileRead::kRead) r = ReadSettings(bytes.data(), bytes.size());
  if (read != FileRead::kNone && !r.accepted) {
    // A file we cannot take is not lost to the write at exit: it is copied
    // aside first, or, when that fails, left alone: this run writes its
    // settings to the user's own place instead.
    const std::wstring backup = SettingsBackupFileNameFor<wchar_t>(file);
    if (BackUpRejectedFile(file, backup, bytes)) {
      loadMessage_ = Wide(kKeptAside.Text()) + FileNameOf(backup) + Wide(kKeptAsideEnd.Text());
    } else {
      loadMessage_ = Wide(kLeftAlone.Text());
      store_.KeepBesideFileAsItIs();
    }
  }
  // The user's own file, where an earlier save had to put the settings.
  if (store_.PerUserFileWins(read)) {
    std::vector<uint8_t> own;
    if (SettingsStore::ReadBytes(store_.PerUserFile(), own) == FileRead::kRead) {
      SettingsReadResult fromUser = ReadSettings(own.data(), own.size());
      if (fromUser.accepted) {
        r = std::move(fromUser);
        store_.SetReadFromPerUser(true);
      }
    }
  }
  if (!r.accepted) return false;
  loaded_ = r.data;
  Context c{app_, capture_, parts_, live_, tools_, shiftHeld, ctrlHeld, r.sections};
  // Sections read before any damage are applied; the rest keep their defaults.
  for (const Field& f : kFields)
    if (f.section == 0 || r.Has(f.section)) f.apply(c, r.data);
  return true;
}

SettingsData AppSettings::Collect() const {
  SettingsData s = loaded_;  // the tool windows' blocks and the API list as they were read
  const Context c{app_, capture_, parts_, live_, tools_};
  for (const Field& f : kFields) f.collect(s, c);
  return s;
}

void AppSettings::Save() {
  if (store_.BesideFile().empty()) return;
  // While another program holds the file the window's messages go on.
  const bool saved = store_.Save(WriteSettings(Collect()), [](DWORD ms) {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, ms, QS_ALLINPUT);
    kit::ProcessMessages();
  });
  if (saved) activity::Count(activity::kSettingsWrites);
}

std::optional<std::wstring> AppSettings::TakeSaveNotice() {
  const std::optional<SettingsStore::Notice> notice = store_.TakeNotice();
  if (!notice) return std::nullopt;
  return SettingsStore::NoticeText(*notice);
}

}  // namespace zorvik
