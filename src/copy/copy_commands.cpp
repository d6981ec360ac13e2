// Copy commands (picture, one value, all values) and the write menu: a cache
// of the information and writing any of its values into another window.
#include "copy/copy_commands.h"

#include "commands/action_setup.h"
#include "commands/menu_table.h"
#include "copy/clipboard.h"
#include "format/format_engine.h"
#include "inspection/info_area.h"
#include "inspection/info_text.h"
#include "inspection/display_info.h"
#include "inspection/window_info.h"
#include "inspection/window_style_viewer.h"
#include "platform/screen_size.h"
#include "platform/optional_functions.h"
#include "platform/text.h"
#include "platform/win_text.h"

namespace zorvik {

namespace {
// Holds the capture timer while the clipboard is busy.
class TicksHeld {
public:
  explicit TicksHeld(CopyHost& host) : host_(host) { host_.SuspendTicks(true); }
  ~TicksHeld() { host_.SuspendTicks(false); }

private:
  CopyHost& host_;
};
}  // namespace

void CopyCommands::Bind() {
  kit::ActionList& actions = app_.Actions();
  // The two families by their category (the copy and write items of the
  // format slots take their slot from the row); then the commands of their
  // own.
  for (size_t i = 0; i < actions.Count(); ++i) {
    kit::Action& a = actions.At(i);
    const std::string_view category = CategoryKeyOf(a);
    if (category == kCategoryCopy)
      a.onExecute = [this](kit::Action& c) { CopyText(c, nullptr); };
    else if (category == kCategoryWrite)
      a.onExecute = [this](kit::Action& c) { WriteValue(c); };
  }
  ActionOf(actions, Cmd::Copy_Picture).onExecute = [this](kit::Action& c) {
    if (!OpenFormatsInstead(c)) CopyPicture();
  };
  ActionOf(actions, Cmd::Write_InfoCash).onExecute = [this](kit::Action&) { FillWriteCache(); };
  ActionOf(actions, Cmd::Write_ClearCash).onExecute = [this](kit::Action&) { ClearWriteCache(); };
  ActionOf(actions, Cmd::Write_ClipboardText).onExecute = [this](kit::Action&) {
    WriteText(ClipboardText(app_.MainWindow()));
  };
  ActionOf(actions, Cmd::Write_TextClear).onExecute = [this](kit::Action&) { WriteText(std::wstring()); };
}

bool CopyCommands::OpenFormatsInstead(kit::Action& command) {
  if (!KeyHeld(VK_SHIFT)) return false;
  requester_ = &command;
  struct Done {
    const kit::Action*& requester;
    ~Done() { requester = nullptr; }
  } done{requester_};
  ActionOf(app_.Actions(), Cmd::Custom_Copy).Execute();
  return true;
}

void CopyCommands::CopyPicture() {
  HBITMAP bmp = host_.CopyOfView(formats_.InfoAreaOption());
  if (!bmp) return;
  {
    TicksHeld held(host_);
    PutClipboardBitmap(app_.MainWindow(), bmp);
  }
  DeleteObject(bmp);
  host_.ShowStatusMessage(Wide(CopiedMessage(FromUtf8(CommandOf(Cmd::Copy_Picture).Caption()), u"")));
}

void CopyCommands::CopyStyleDetails(const WindowStyleViewer& origin) {
  // As running the command would: nothing while it is disabled.
  kit::Action& details = ActionOf(app_.Actions(), Cmd::Copy_WinInfoStyleVerbose);
  if (!details.Enabled()) return;
  CopyText(details, &origin);
}

void CopyCommands::CopyText(kit::Action& command, const WindowStyleViewer* origin) {
  if (OpenFormatsInstead(command)) return;
  TicksHeld held(host_);
  DisplayInfo info = capture_.Current();
  host_.CompleteForCopy(info, SlotOfCommand(command.name));
  const InfoFigures figures = InfoFiguresOf(info, ScreenSize().Layout(), capture_.CachedColour());
  const kit::ToolHost& app = app_;
  const InfoLineShown shown = [&app](int item) { return InfoLineShownIn(app, item); };
  // A format that does not fit its item throws; the handler shows it.
  std::wstring text = Wide(CollectInfoText(command.name, formats_, info, figures, shown));
  // The style details are the viewer's when one of its text commands runs this copy.
  if (origin) text = Wide(origin->CopyText(info));
  PutClipboardText(app_.MainWindow(), text);
  host_.ShowStatusMessage(Wide(CopiedMessage(FromUtf8(command.caption), std::u16string(text.begin(), text.end()))));
}

// The value commands of the write menu (the items from the RGB value on)
// work only while a cache is held.
void CopyCommands::EnableWriteValueCommands(bool on) {
  bool after = false;
  for (size_t i = 0; i < MenuItemCount(); ++i) {
    const MenuItemDef& m = MenuTable()[i];
    if (std::string(m.name) == "MenuItem_Write_ColorRGB") after = true;
    if (!after || !StartsWith(m.name, "MenuItem_Write_") || !m.command) continue;
    if (kit::Action* a = app_.ActionNamed(m.command)) a->SetEnabled(on);
  }
}

void CopyCommands::FillWriteCache() {
  host_.WriteCache() = capture_.Current();
  EnableWriteValueCommands(true);
  app_.RefreshView();
}

void CopyCommands::ClearWriteCache() {
  host_.WriteCache() = DisplayInfo{};
  EnableWriteValueCommands(false);
  app_.RefreshView();
}

void CopyCommands::WriteValue(kit::Action& command) {
  const DisplayInfo& cache = host_.WriteCache();
  if (cache.Handle == 0) return;
  const InfoFigures figures = InfoFiguresOf(cache, ScreenSize().Layout());
  WriteText(Wide(CollectInfoText(command.name, formats_, cache, figures)));
}

void CopyCommands::WriteText(const std::wstring& text) {
  HWND target = host_.WindowAtCapturePoint();
  if (!target || !IsWindow(target)) return;
  MessageBeep(0);
  LRESULT ignored = 0;
  SendGuarded(target, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()), ignored);
}

}  // namespace zorvik
