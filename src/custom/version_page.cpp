#include "custom/version_page.h"

#include <shellapi.h>

#include <algorithm>
#include <cwchar>
#include <string>
#include <vector>

#include "commands/gestures.h"
#include "commands/icons.h"
#include "commands/toolbar.h"
#include "help/help_page.h"
#include "kit/tool_host.h"
#include "settings/editable_parts.h"
#include "kit/control_table.h"
#include "kit/fonts.h"
#include "kit/layout_math.h"
#include "kit/owner_list.h"
#include "kit/subclass.h"
#include "platform/general.h"
#include "settings/settings_place.h"
#include "platform/language.h"
#include "platform/message_dialog.h"
#include "platform/optional_functions.h"
#include "platform/win_dpi.h"
#include "platform/win_text.h"

namespace zorvik {

namespace {

const wchar_t kTitle[] = L"Zorvik";
// The help page of the current language, beside the program.
std::wstring HelpRelative() {
  const std::string name = HelpPageFileName();  // ASCII
  return L"help\\" + std::wstring(name.begin(), name.end());
}
const UiText16 kHelpMissing{u"ヘルプファイルが見つかりません\r", u"The help file was not found\r"};
const UiText16 kHelpUnopened{u"ヘルプファイルを開けません\r", u"The help file cannot be opened\r"};
const kit::BiText kShowHelp{"オンラインヘルプを表示", "Show the online help"};
const kit::BiText kSettingsPlaceHint{"設定を保存するファイル", "The file the settings are saved in"};
const UiText16 kSettingsFile{u"設定ファイル: ", u"Settings file: "};
const UiText16 kSettingsInUserPlace{u" (ユーザーごとの場所)", u" (your user folder)"};
const UiText16 kSettingsNotSaved{u"(保存しません)", u"(not saved)"};
constexpr int kCommandIconHeight = 16;  // the list's lines are as high as a command icon at 96 dpi
constexpr int kIconPixels = 32;

// Columns: kind, name, caption, 96-dpi rectangle, parent, flags, hint, command.
// OnResize places everything from the fitted heights; the rectangles are the
// design size's layout. The label spells the path with "/": the page's
// Japanese fonts draw a backslash as a yen sign.
kit::ControlTableDesc VersionPageTable() {
  using kit::ControlKind;
  return {
      {ControlKind::Label, "lblHelp_Ver", "", {48, 8, 444, 16}},
      {ControlKind::Label, "lblHelp_Text", {"プログラマ向けデスクトップ拡大鏡", "Desktop magnifier for programmers"},
       {48, 28, 444, 16}},
      {ControlKind::OwnerList, "lstHelp_ShortCutKey", "", {8, 68, 484, 222}, "", 0, "", "", 0, 100,
       kCommandIconHeight},
      {ControlKind::Panel, "pnlHelp_Bottom", "", {0, 294, 500, 36}},
      {ControlKind::Label, "Label_Help_URL", {"help/zorvik-help.html", "help/zorvik-help-en.html"}, {8, 10, 300, 16},
       "pnlHelp_Bottom", 0, kShowHelp},
      {ControlKind::Button, "Button_Close", {"閉じる", "Close"}, {416, 6, 76, 24}, "pnlHelp_Bottom", 0, "", "actFile_Close"},
      // Added later, last so that the others keep their control ids.
      {ControlKind::Label, "lblHelp_Settings", "", {48, 48, 444, 16}, "", 0, kSettingsPlaceHint},
  };
}

int WindowHeight(HWND w) {
  RECT r{};
  GetWindowRect(w, &r);
  return r.bottom - r.top;
}

int WindowWidth(HWND w) {
  RECT r{};
  GetWindowRect(w, &r);
  return r.right - r.left;
}

void Place(HWND w, int x, int y, int width, int height) {
  if (w) SetWindowPos(w, nullptr, x, y, std::max(0, width), std::max(0, height), SWP_NOZORDER | SWP_NOACTIVATE);
}

// Viewers just started by the shell, brought forward once they are ready.
// Polled from a thread timer, so that the user-interface thread never waits
// for another program.
struct Launched {
  HANDLE process;
  DWORD started;
};
std::vector<Launched> g_launched;
UINT_PTR g_launchTimer = 0;
constexpr DWORD kForwardWaitMs = 3000;

HWND FirstVisibleWindowOf(DWORD pid) {
  struct Find {
    DWORD pid;
    HWND found;
  } find{pid, nullptr};
  EnumWindows(
      [](HWND h, LPARAM lp) -> BOOL {
        auto* f = reinterpret_cast<Find*>(lp);
        DWORD owner = 0;
        GetWindowThreadProcessId(h, &owner);
        if (owner != f->pid || !IsWindowVisible(h)) return TRUE;
        f->found = h;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&find));
  return find.found;
}

void CALLBACK ForwardLaunched(HWND, UINT, UINT_PTR, DWORD) {
  const DWORD now = GetTickCount();
  for (auto it = g_launched.begin(); it != g_launched.end();) {
    // Ready: idle with a window; given up after a while (a viewer that
    // hands the page to a running copy of itself never shows one).
    HWND w = WaitForInputIdle(it->process, 0) == 0 ? FirstVisibleWindowOf(GetProcessId(it->process)) : nullptr;
    if (w || now - it->started > kForwardWaitMs) {
      if (w) SetForegroundWindow(w);
      CloseHandle(it->process);
      it = g_launched.erase(it);
    } else {
      ++it;
    }
  }
  if (g_launched.empty() && g_launchTimer) {
    KillTimer(nullptr, g_launchTimer);
    g_launchTimer = 0;
  }
}

// 0 when the shell took the file; else the system's error code.
DWORD ShellOpen(const std::wstring& path) {
  SHELLEXECUTEINFOW info{};
  info.cbSize = sizeof info;
  info.fMask = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_FLAG_NO_UI;
  info.lpVerb = L"open";
  info.lpFile = path.c_str();
  info.nShow = SW_SHOWNORMAL;
  // The viewer may come forward by itself too.
  AllowSetForegroundWindow(ASFW_ANY);
  if (!ShellExecuteExW(&info)) {
    const DWORD error = GetLastError();
    return error ? error : ERROR_NO_ASSOCIATION;
  }
  if (info.hProcess) {
    g_launched.push_back(Launched{info.hProcess, GetTickCount()});
    if (!g_launchTimer) g_launchTimer = SetTimer(nullptr, 0, 100, ForwardLaunched);
    if (!g_launchTimer) {  // no timer: leave the viewer where it is
      for (const Launched& l : g_launched) CloseHandle(l.process);
      g_launched.clear();
    }
  }
  return 0;
}

// The system's words for an error, on one line; "" where it has none.
std::wstring SystemErrorText(DWORD error) {
  wchar_t* text = nullptr;
  const DWORD n = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                     FORMAT_MESSAGE_IGNORE_INSERTS | FORMAT_MESSAGE_MAX_WIDTH_MASK,
                                 nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::wstring out = n && text ? std::wstring(text, n) : L"";
  if (text) LocalFree(text);
  while (!out.empty() && (out.back() == L' ' || out.back() == L'\r' || out.back() == L'\n')) out.pop_back();
  return out;
}

// Drive, backslash and more ("C:\...") or a UNC path ("\\server\...").
bool IsAbsolutePath(const std::wstring& path) {
  if (path.size() >= 3 && path[1] == L':' && (path[2] == L'\\' || path[2] == L'/') &&
      ((path[0] >= L'A' && path[0] <= L'Z') || (path[0] >= L'a' && path[0] <= L'z')))
    return true;
  return path.size() >= 3 && (path[0] == L'\\' || path[0] == L'/') && (path[1] == L'\\' || path[1] == L'/');
}

}  // namespace

std::wstring HelpFileBeside(const std::wstring& modulePath) {
  if (!IsAbsolutePath(modulePath)) return L"";  // never resolved against the current folder
  const size_t slash = modulePath.find_last_of(L"\\/");
  const std::wstring folder = slash == std::wstring::npos ? std::wstring() : modulePath.substr(0, slash + 1);
  return folder + HelpRelative();
}

std::wstring VersionLabelText(const std::wstring& modulePath) {
  std::wstring version;
  // version.dll comes from the system directory, loaded by full path.
  const OptionalFunctions& f = Optional();
  DWORD handle = 0;
  const DWORD size = f.GetFileVersionInfoSizeW && f.GetFileVersionInfoW && f.VerQueryValueW
                         ? f.GetFileVersionInfoSizeW(modulePath.c_str(), &handle)
                         : 0;
  std::vector<unsigned char> block(size);
  struct Translation {
    WORD language, codePage;
  };
  Translation* translations = nullptr;
  UINT length = 0;
  if (size != 0 && f.GetFileVersionInfoW(modulePath.c_str(), 0, size, block.data()) &&
      f.VerQueryValueW(block.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translations),
                       &length) &&
      translations && length >= sizeof(Translation)) {
    wchar_t query[64];
    swprintf(query, 64, L"\\StringFileInfo\\%04x%04x\\FileVersion", translations[0].language,
             translations[0].codePage);
    wchar_t* value = nullptr;
    length = 0;
    if (f.VerQueryValueW(block.data(), query, reinterpret_cast<void**>(&value), &length) && value && length > 0)
      version = TextInVersionBlock(block, value, length);
  }
  return std::wstring(kTitle) + L":Ver " + version;
}

VersionPage::VersionPage(kit::ToolHost& app, EditableParts& parts, const SettingsPlace* place)
    : kit::Page("TForm_VersionInfo", {"バージョン情報 - Zorvik", "About - Zorvik"}, VersionPageTable(), kDesignWidth,
                kDesignHeight),
      app_(app),
      parts_(parts),
      place_(place) {
  AddCommand("actFile_Close", {"閉じる", "Close"}, [this] { CloseHost(app_.MainWindow()); }, {"閉じる", "Close"});
  AddCommand("actScroll_Up", "↑", [this] { ScrollLines(-1); });
  AddCommand("actScroll_Down", "↓", [this] { ScrollLines(1); });
  AddCommand("actHelp_OnlineHelp", {"オンラインヘルプ", "Online Help"}, [this] { OpenHelp(); }, kShowHelp);
  AddCommand("actHelp_Update", {"作成", "Update"}, [this] { Rebuild(); });
  AddCommand("actMenu_Popup", {"メニュー表示", "Show Menu"}, [this] { OpenPopupMenu(GetFocus()); });
  AddMenu("mnuHelp", {{"mniHelp_OnlineHelp", "actHelp_OnlineHelp"}, {"mniHelp_Line1"}, {"mniFile_Close", "actFile_Close"}});
  SetPageMenu("mnuHelp", true);

  helpFile_ = HelpFileBeside(OwnModulePath());
  helpBeside_ = true;
  open = ShellOpen;
  notify = [](const std::wstring& message) {
    const std::wstring title = kTitle;
    ShowNotice(message, &title);
  };
}

VersionPage::~VersionPage() {
  // The controls (and the icon window) go before what they draw with and
  // what their handlers use.
  if (Handle()) DestroyWindow(Handle());
  if (iconImage_) DestroyIcon(iconImage_);
  if (statusIcons_) ImageList_Destroy(statusIcons_);
  if (fixedFont_) DeleteObject(fixedFont_);
  if (linkFont_) DeleteObject(linkFont_);
}

// The fixed font of the version line and the list, and the underlined one
// the help label shows under the pointer, at `dpi`.
void VersionPage::MakeFonts(int dpi) {
  for (HFONT* f : {&fixedFont_, &linkFont_})
    if (*f) DeleteObject(*f);
  const int fontHeight = kit::ScaledFontHeight(dpi);
  fixedFont_ = kit::CreateProgramFont(kit::FontFace::kFixed, fontHeight);
  linkFont_ = kit::CreateProgramFont(kit::FontFace::kPage, fontHeight, true);
}

// The program's icon (32 x 32 at 96 dpi) and the status row's icons, as
// large as the information area draws them, at `dpi`.
void VersionPage::MakeIcons(int dpi) {
  const int iconSize = kit::ScaleToDpi(kIconPixels, dpi);
  HICON oldIcon = iconImage_;
  iconImage_ = static_cast<HICON>(
      LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1), IMAGE_ICON, iconSize, iconSize, LR_DEFAULTCOLOR));
  if (!iconImage_) iconImage_ = static_cast<HICON>(CopyImage(LoadIconW(nullptr, IDI_APPLICATION), IMAGE_ICON,
                                                             iconSize, iconSize, 0));
  if (icon_) {
    SendMessageW(icon_, STM_SETICON, reinterpret_cast<WPARAM>(iconImage_), 0);
    Place(icon_, kit::ScaleToDpi(8, dpi), kit::ScaleToDpi(8, dpi), iconSize, iconSize);
  }
  if (oldIcon) DestroyIcon(oldIcon);

  if (statusIcons_) ImageList_Destroy(statusIcons_);
  HIMAGELIST drawn = ImageList_Create(kInfoIconSize, kInfoIconSize, ILC_COLOR32 | ILC_MASK, 0, kInfoIconCount);
  FillInfoIcons(drawn);
  const int statusSize = kit::ScaleToDpi(kInfoIconSize, dpi);
  statusIcons_ = statusSize == kInfoIconSize ? drawn : ScaledImageList(drawn, statusSize);
  if (statusIcons_ != drawn) ImageList_Destroy(drawn);
}

// Fonts and icons first, so that the table fits the labels and the list to
// the new fonts; the help label keeps its underline while the pointer is on it.
void VersionPage::OnDpiChanged(int dpi) {
  if (!Created() || dpi <= 0 || dpi == Dpi()) {
    kit::Page::OnDpiChanged(dpi);
    return;
  }
  HWND label = Control("Label_Help_URL");
  const bool underlined = hover_ && label;
  if (underlined) SendMessageW(label, WM_SETFONT, reinterpret_cast<WPARAM>(Font()), FALSE);
  MakeFonts(dpi);
  SendMessageW(Control("lblHelp_Ver"), WM_SETFONT, reinterpret_cast<WPARAM>(fixedFont_), FALSE);
  if (HWND list = List()) SendMessageW(list, WM_SETFONT, reinterpret_cast<WPARAM>(fixedFont_), FALSE);
  MakeIcons(dpi);
  kit::Page::OnDpiChanged(dpi);
  if (underlined) SendMessageW(label, WM_SETFONT, reinterpret_cast<WPARAM>(linkFont_), TRUE);
  InvalidateRect(Handle(), nullptr, TRUE);
}

void VersionPage::OnCreate() {
  MakeFonts(Dpi());
  HWND ver = Control("lblHelp_Ver");
  SendMessageW(ver, WM_SETFONT, reinterpret_cast<WPARAM>(fixedFont_), FALSE);
  FitLabel(ver);
  SetWindowTextW(ver, VersionLabelText(OwnModulePath()).c_str());
  // A long path loses its middle, not its file name.
  if (HWND settings = Control("lblHelp_Settings")) {
    SetWindowLongPtrW(settings, GWL_STYLE, GetWindowLongPtrW(settings, GWL_STYLE) | SS_PATHELLIPSIS);
    ShowSettingsPlace();
  }

  const int iconSize = Scale(kIconPixels);
  icon_ = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_ICON | SS_REALSIZECONTROL, Scale(8), Scale(8),
                          iconSize, iconSize, Handle(), nullptr, GetModuleHandleW(nullptr), nullptr);
  MakeIcons(Dpi());

  kit::OwnerList* list = Controls().List("lstHelp_ShortCutKey");
  SendMessageW(list->Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(fixedFont_), FALSE);
  list->FitToFont(Scale(kCommandIconHeight));
  list->onDraw = [this](const DRAWITEMSTRUCT& d, const kit::ListItem&) {
    return DrawLine(d, static_cast<int>(d.itemID));
  };
  kit::SubclassControl(list->Handle(), [this](HWND h, UINT msg, WPARAM wp, LPARAM) -> std::optional<LRESULT> {
    switch (msg) {
      case WM_MOUSEWHEEL:  // one line per notch, not the system's three
        HostWheel(GET_WHEEL_DELTA_WPARAM(wp), wp);
        return 0;
      case WM_LBUTTONDOWN:
      case WM_LBUTTONDBLCLK:  // nothing to choose: a click only takes the focus
        SetFocus(h);
        return 0;
      default:
        return std::nullopt;
    }
  });

  // The help label reads as a link: a hand over it, underlined while the pointer is on it.
  kit::SubclassControl(Control("Label_Help_URL"), [this](HWND, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
    switch (msg) {
      case WM_MOUSEMOVE:
        Hover(true);
        break;
      case WM_MOUSELEAVE:
        Hover(false);
        break;
      case WM_SETCURSOR:
        SetCursor(LoadCursorW(nullptr, IDC_HAND));
        return TRUE;
      default:
        break;
    }
    return std::nullopt;
  });
  OnClick("Label_Help_URL", [this] { OpenHelp(); });

  if (HWND sys = GetAncestor(Handle(), GA_ROOT); sys && sys != Handle() && sys != app_.MainWindow())
    if (HMENU m = GetSystemMenu(sys, FALSE)) {
      DeleteMenu(m, SC_RESTORE, MF_BYCOMMAND);
      DeleteMenu(m, SC_MINIMIZE, MF_BYCOMMAND);
      DeleteMenu(m, SC_MAXIMIZE, MF_BYCOMMAND);
    }

  RECT client{};
  GetClientRect(Handle(), &client);
  OnResize(client.right, client.bottom);
  Rebuild();
}

int VersionPage::BottomPanelHeight() const {
  HWND label = Control("Label_Help_URL");
  HWND button = Control("Button_Close");
  const int byLabel = (label ? WindowHeight(label) : 0) + Scale(16);
  // The close button keeps 3 pixels above and below it.
  return std::max(byLabel, (button ? WindowHeight(button) : 0) + Scale(6));
}

void VersionPage::OnResize(int width, int height) {
  if (!Control("pnlHelp_Bottom")) return;
  const int gap = Scale(8);
  HWND ver = Control("lblHelp_Ver"), text = Control("lblHelp_Text");
  const int textLeft = gap + Scale(kIconPixels) + gap;
  Place(ver, textLeft, gap, width - textLeft - gap, WindowHeight(ver));
  const int textTop = gap + WindowHeight(ver) + Scale(4);
  Place(text, textLeft, textTop, width - textLeft - gap, WindowHeight(text));
  int headBottom = std::max(gap + Scale(kIconPixels), textTop + WindowHeight(text));
  if (HWND settings = Control("lblHelp_Settings"); settings && place_) {
    const int settingsTop = textTop + WindowHeight(text) + Scale(4);
    Place(settings, textLeft, settingsTop, width - textLeft - gap, WindowHeight(settings));
    headBottom = std::max(headBottom, settingsTop + WindowHeight(settings));
  } else if (settings) {
    ShowWindow(settings, SW_HIDE);
  }

  const int panelHeight = BottomPanelHeight();
  HWND panel = Control("pnlHelp_Bottom");
  Place(panel, 0, height - panelHeight, width, panelHeight);
  HWND button = Control("Button_Close"), label = Control("Label_Help_URL");
  const int buttonWidth = WindowWidth(button);
  Place(button, width - gap - buttonWidth, (panelHeight - WindowHeight(button)) / 2, buttonWidth,
        WindowHeight(button));
  // The label as wide as its text (so only the text reacts to the pointer).
  int labelWidth = WindowWidth(label);
  if (HDC dc = GetDC(label)) {
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(label, WM_GETFONT, 0, 0)));
    wchar_t text[256] = L"";
    const int length = GetWindowTextW(label, text, 256);
    SIZE s{};
    GetTextExtentPoint32W(dc, text, length, &s);
    SelectObject(dc, old);
    ReleaseDC(label, dc);
    labelWidth = s.cx + Scale(2);
  }
  labelWidth = std::min(labelWidth, width - gap - buttonWidth - 2 * gap);
  Place(label, gap, (panelHeight - WindowHeight(label)) / 2, labelWidth, WindowHeight(label));

  const int listTop = headBottom + gap;
  Place(List(), gap, listTop, width - 2 * gap, height - panelHeight - listTop);
}

void VersionPage::Rebuild() {
  const BindingList& bindings = parts_.Bindings();
  const GestureBindings& g = parts_.Gestures();
  GestureCommands gestures{};
  for (int slot = 0; slot < kGestureSlotCount; ++slot) gestures[static_cast<size_t>(slot)] = g.slots[slot];
  lines_ = BuildVersionList(bindings, gestures);
  kit::OwnerList* list = Controls().List("lstHelp_ShortCutKey");
  if (!list) return;
  const int top = TopLine();
  SendMessageW(list->Handle(), WM_SETREDRAW, FALSE, 0);
  list->Clear();
  for (const VersionLine& line : lines_) {
    kit::ListItem item;
    item.text = W(line.Shown());
    item.separator = line.kind == VersionLineKind::kSeparator;
    list->Add(std::move(item));
  }
  SendMessageW(list->Handle(), LB_SETTOPINDEX, static_cast<WPARAM>(std::clamp(top, 0, std::max(0, list->Count() - 1))),
               0);
  SendMessageW(list->Handle(), WM_SETREDRAW, TRUE, 0);
  InvalidateRect(list->Handle(), nullptr, TRUE);
}

std::wstring VersionPage::LineText(int index) const {
  if (index < 0 || index >= static_cast<int>(lines_.size())) return {};
  return W(lines_[static_cast<size_t>(index)].Shown());
}

int VersionPage::TopLine() const {
  HWND list = List();
  return list ? static_cast<int>(SendMessageW(list, LB_GETTOPINDEX, 0, 0)) : 0;
}

void VersionPage::ScrollLines(int steps) {
  HWND list = List();
  if (!list) return;
  for (int i = 0; i < std::abs(steps); ++i)
    SendMessageW(list, WM_VSCROLL, MAKEWPARAM(steps < 0 ? SB_LINEUP : SB_LINEDOWN, 0), 0);
}

void VersionPage::Sync() {
  if (Created()) Rebuild();
  kit::Page::Sync();
}

void VersionPage::OpenHelp() {
  if (helpFile_.empty()) {  // the program's own path could not be read
    if (notify) notify(Wide(kHelpMissing.Text()) + HelpRelative());
    return;
  }
  if (GetFileAttributesW(helpFile_.c_str()) == INVALID_FILE_ATTRIBUTES) {
    if (notify) notify(Wide(kHelpMissing.Text()) + helpFile_);
    return;
  }
  // A file the shell cannot open (no program for it) is said too, with the
  // system's reason, rather than a click that seems to do nothing.
  if (!open) return;
  if (const DWORD error = open(helpFile_); error != 0 && notify) {
    const std::wstring why = SystemErrorText(error);
    notify(Wide(kHelpUnopened.Text()) + (why.empty() ? L"" : why + L"\r") + helpFile_);
  }
}

void VersionPage::SetHelpFile(std::wstring path) {
  helpFile_ = std::move(path);
  helpBeside_ = false;
}

// The help page beside the program is the one of the language; the list
// speaks it too, its top line kept.
std::wstring VersionPage::SettingsPlaceText() const {
  if (!place_) return L"";
  const std::wstring file = place_->SettingsFileInUse();
  if (file.empty()) return Wide(kSettingsFile.Text()) + Wide(kSettingsNotSaved.Text());
  return Wide(kSettingsFile.Text()) + file + (place_->SettingsInUserPlace() ? Wide(kSettingsInUserPlace.Text()) : L"");
}

void VersionPage::ShowSettingsPlace() {
  if (HWND settings = Control("lblHelp_Settings")) SetWindowTextW(settings, SettingsPlaceText().c_str());
}

void VersionPage::OnLanguageChanged() {
  ShowSettingsPlace();
  if (helpBeside_) helpFile_ = HelpFileBeside(OwnModulePath());
  Rebuild();
}

bool VersionPage::DrawLine(const DRAWITEMSTRUCT& d, int index) const {
  if (index < 0 || index >= static_cast<int>(lines_.size())) return false;
  const VersionLine& line = lines_[static_cast<size_t>(index)];
  HDC dc = d.hDC;
  RECT r = d.rcItem;
  const bool heading = line.kind == VersionLineKind::kHeading;
  FillRect(dc, &r, GetSysColorBrush(heading ? COLOR_BTNFACE : COLOR_WINDOW));
  if (line.kind != VersionLineKind::kSeparator) r.left += Scale(8);
  if (line.kind == VersionLineKind::kIcon && statusIcons_) {
    int w = 0, h = 0;
    ImageList_GetIconSize(statusIcons_, &w, &h);
    const int top = r.top + std::max(0, static_cast<int>(r.bottom - r.top - h) / 2);
    ImageList_Draw(statusIcons_, line.icon, dc, r.left, top, ILD_TRANSPARENT);
    r.left += w;
  }
  r.left += Scale(2);
  r.right -= Scale(2);
  if (line.kind == VersionLineKind::kSeparator) {
    const int y = (r.top + r.bottom) / 2;
    RECT rule{r.left, y, r.right, y + std::max(1, Scale(1))};
    FillRect(dc, &rule, GetSysColorBrush(COLOR_BTNSHADOW));
    return true;
  }
  const std::wstring text = W(line.Shown());
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(heading ? COLOR_BTNTEXT : COLOR_WINDOWTEXT));
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
  return true;
}

void VersionPage::Hover(bool on) {
  if (hover_ == on) return;
  hover_ = on;
  HWND label = Control("Label_Help_URL");
  SendMessageW(label, WM_SETFONT, reinterpret_cast<WPARAM>(on ? linkFont_ : Font()), TRUE);
  if (on) {
    TRACKMOUSEEVENT t{sizeof t, TME_LEAVE, label, 0};
    TrackMouseEvent(&t);
  }
}

bool VersionPage::HostWheel(int delta, WPARAM) {
  wheelRest_ += delta;
  const int notches = wheelRest_ / WHEEL_DELTA;
  wheelRest_ -= notches * WHEEL_DELTA;
  ScrollLines(-notches);  // away from the user: up
  return true;
}

bool VersionPage::HostKeyUp(WPARAM vk, LPARAM) {
  return vk == VK_UP || vk == VK_DOWN || vk == VK_PRIOR || vk == VK_NEXT || vk == VK_HOME || vk == VK_END;
}

bool VersionPage::OnKey(HWND, UINT msg, WPARAM vk, LPARAM) {
  if (msg != WM_KEYDOWN && msg != WM_KEYUP) return false;
  const bool down = msg == WM_KEYDOWN;
  HWND list = List();
  auto scroll = [&](WORD code) {
    if (down && list) SendMessageW(list, WM_VSCROLL, MAKEWPARAM(code, 0), 0);
    return true;
  };
  // The list is something to read, not to choose from: the keys move the view.
  switch (vk) {
    case VK_UP: return scroll(SB_LINEUP);
    case VK_DOWN: return scroll(SB_LINEDOWN);
    case VK_PRIOR: return scroll(SB_PAGEUP);
    case VK_NEXT: return scroll(SB_PAGEDOWN);
    case VK_HOME: return scroll(SB_TOP);
    case VK_END: return scroll(SB_BOTTOM);
    case VK_F1:
      if (GetKeyState(VK_SHIFT) < 0 && GetKeyState(VK_CONTROL) >= 0) {
        if (down) OpenHelp();
        return true;
      }
      return false;
    default:
      return false;
  }
}

}  // namespace zorvik
