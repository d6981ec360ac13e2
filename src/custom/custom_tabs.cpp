/*
 * Lists the customisation window's six tabs in order, each with a factory that makes its page when
 * called. The factories copy `with` and keep `made` by reference; the copy and version pages
 * record themselves in `made` when built. The shortcut page's change callback reaches the version
 * page through `made`.
 */
#include "custom/custom_tabs.h"

#include <memory>
#include <utility>

#include "custom/copy_page.h"
#include "custom/menu_page.h"
#include "custom/settings_page.h"
#include "custom/shortcut_page.h"
#include "custom/toolbar_page.h"
#include "custom/version_page.h"

namespace zorvik {

std::vector<CustomisationWindow::Tab> CustomisationTabs(const CustomisationParts& with, CustomisationPages& made) {
  return {
      {"TabSheet_Option", {"一覧設定", "Settings"},
       [with] { return std::make_unique<SettingsPage>(with.app, with.capture, with.live, with.apiEntries, with.design); }},
      {"tabMenu", {"メニュー", "Menu"}, [with] { return std::make_unique<MenuPage>(with.app, with.parts); }},
      {"tabToolBar", {"ツールバー", "Toolbar"}, [with] { return std::make_unique<ToolBarPage>(with.app, with.parts); }},
      {"tabShortCut", {"ショートカット", "Shortcuts"},
       [with, &made] {
         auto page = std::make_unique<ShortcutPage>(with.app, with.parts);
         // The version page lists the bindings: it follows every change.
         page->onBindingsChanged = [&made] {
           // Null while the version tab has not been built, and then nothing is rebuilt.
           if (made.version) made.version->Rebuild();
         };
         return page;
       }},
      {"tabCopy", {"コピー形式", "Copy Formats"},
       [with, &made] {
         auto page = std::make_unique<CopyFormatPage>(with.app, with.parts);
         // Only a non-owning pointer is kept; the returned unique_ptr owns the page.
         made.copy = page.get();
         return page;
       }},
      {"tabHelp", {"バージョン情報", "About"},
       [with, &made] {
         auto page = std::make_unique<VersionPage>(with.app, with.parts, &with.settingsPlace);
         // From here on, binding changes on the shortcut page rebuild this page.
         made.version = page.get();
         return page;
       }},
  };
}

}  // namespace zorvik
