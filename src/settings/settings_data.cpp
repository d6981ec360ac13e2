/*
 * Builds the default key bindings, gestures, hidden menu items and toolbar from the command, menu
 * and key tables, each only once, and then hands out copies. It also turns a live binding list
 * into the stored key table, keeping one row per key. The equality operators let two whole
 * SettingsData values be compared field by field. The last helpers validate a stored DPI and
 * rescale stored window bounds from one DPI to another.
 */
#include "settings/settings_data.h"

#include <algorithm>
#include <string_view>

#include "commands/command_table.h"
#include "commands/keys.h"
#include "commands/menu_table.h"

namespace zorvik {

// The default lists are built once from the tables, which never change:
// every SettingsData starts from them.
std::vector<StoredKeyBinding> DefaultStoredKeyBindings() {
  // The function-local static is built by the lambda on the first call only, and every call
  // returns a copy of it.
  static const std::vector<StoredKeyBinding> kDefaults = [] {
    std::vector<StoredKeyBinding> out;
    const BindingList defaults = BindingList::Defaults();
    for (const KeyBinding& b : defaults.Items()) {
      const uint16_t command = CommandIdOf(b.command);
      // Keys without a row in the key table (KeyRowOf below 0) and commands without an identifier
      // (0) are dropped here.
      if (KeyRowOf(b.key) >= 0 && command != 0) out.push_back({b.key, command});
    }
    // The file keeps one binding per key, in row order.
    std::stable_sort(out.begin(), out.end(), [](const StoredKeyBinding& a, const StoredKeyBinding& b) {
      // stable_sort keeps the bindings of one key in binding order, and unique then keeps the
      // first of them; for a key bound to A and then to B, A stays.
      return KeyRowOf(a.key) < KeyRowOf(b.key);
    });
    out.erase(std::unique(out.begin(), out.end(),
                          [](const StoredKeyBinding& a, const StoredKeyBinding& b) { return a.key == b.key; }),
              out.end());
    return out;
  }();
  return kDefaults;
}

std::vector<StoredKeyBinding> StoredKeyBindingsOf(const BindingList& bindings) {
  std::vector<StoredKeyBinding> out;
  for (const KeyBinding& b : bindings.Items()) {
    // Bindings with no command object are skipped, but a command whose identifier is 0 is still
    // stored, as 0.
    if (!b.command) continue;
    const StoredKeyBinding stored{b.key, CommandIdOf(b.command)};
    // A repeated key overwrites the row it already has in place, so each key keeps the position of
    // its first binding and the value of its last.
    auto same = std::find_if(out.begin(), out.end(), [&](const StoredKeyBinding& k) { return k.key == b.key; });
    if (same == out.end()) out.push_back(stored);
    else *same = stored;
  }
  return out;
}

std::array<uint16_t, 4> DefaultStoredGestures() {
  static const std::array<uint16_t, 4> kDefaults = [] {
    std::array<uint16_t, 4> out{};
    // Only slots 0 up to kGestureSlotCount - 1 are filled; any others keep the zero from out{}.
    for (int i = 0; i < kGestureSlotCount; ++i)
      out[static_cast<size_t>(i)] = CommandIdOf(DefaultGestureCommand(i));
    return out;
  }();
  return kDefaults;
}

std::vector<uint16_t> DefaultHiddenMenuItems() {
  static const std::vector<uint16_t> kDefaults = [] {
    std::vector<uint16_t> out;
    for (size_t i = 0; i < MenuItemCount(); ++i) {
      const MenuItemDef& item = MenuTable()[i];
      // An item is kept only if it is invisible, has a non-zero id and its name does not start
      // with "__".
      if (!item.visible && item.id != 0 && std::string_view(item.name).substr(0, 2) != "__")
        out.push_back(item.id);
    }
    return out;
  }();
  return kDefaults;
}

std::vector<uint16_t> DefaultStoredToolBar() {
  static const std::vector<uint16_t> kDefaults = [] {
    std::vector<uint16_t> out;
    for (size_t i = 0; i < DefaultToolBarCount(); ++i) {
      const uint16_t id = CommandIdOf(DefaultToolBar()[i]);
      // Toolbar commands whose identifier is 0 are left out rather than stored as empty slots.
      if (id != 0) out.push_back(id);
    }
    return out;
  }();
  return kDefaults;
}

bool operator==(const StoredRect& a, const StoredRect& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

bool operator==(const StoredKeyBinding& a, const StoredKeyBinding& b) {
  return a.key == b.key && a.command == b.command;
}

bool operator==(const StoredCopyFormat& a, const StoredCopyFormat& b) {
  return a.menuId == b.menuId && a.text == b.text;
}

bool operator==(const StoredStyleViewer& a, const StoredStyleViewer& b) {
  return a.bounds == b.bounds && a.hintHeight == b.hintHeight && a.classMask == b.classMask;
}

bool operator==(const StoredApiTest& a, const StoredApiTest& b) {
  return a.bounds == b.bounds && a.selectedIndex == b.selectedIndex && a.hintHeight == b.hintHeight;
}

bool operator==(const StoredFontInfo& a, const StoredFontInfo& b) {
  return a.name == b.name && a.size == b.size && a.separatorX == b.separatorX;
}

// 48 to 960 inclusive is taken as it is; for example 96 stays 96, while 0 or 1000 gives 0.
uint16_t StoredDpiFromWord(uint16_t word) { return word >= 48 && word <= 960 ? word : 0; }

StoredRect BoundsAtDpi(const StoredRect& bounds, int fromDpi, int toDpi) {
  // The clamp comes before narrowing so out-of-range ints cannot wrap into the valid range;
  // without it, 65632 would narrow to 96.
  if (StoredDpiFromWord(static_cast<uint16_t>(std::clamp(fromDpi, 0, 0xFFFF))) == 0 ||
      StoredDpiFromWord(static_cast<uint16_t>(std::clamp(toDpi, 0, 0xFFFF))) == 0 || fromDpi == toDpi)
    return bounds;
  // Rounded half away from zero; sizes beyond any window's stay within int.
  auto scale = [&](int32_t from, int32_t to) {
    const int64_t side = int64_t{to} - from;
    // Worked example from 96 to 144 DPI: a width of 101 gives (101*144 + 48) / 96 = 152, since
    // 151.5 rounds up; a width of -101 gives (-14544 - 48) / 96 = -152.
    const int64_t scaled = (side * toDpi + (side < 0 ? -fromDpi : fromDpi) / 2) / fromDpi;
    return static_cast<int32_t>(std::clamp<int64_t>(int64_t{from} + scaled, INT32_MIN, INT32_MAX));
  };
  // left and top stay as they are; right and bottom are moved by the scaled width and height.
  return StoredRect{bounds.left, bounds.top, scale(bounds.left, bounds.right), scale(bounds.top, bounds.bottom)};
}

bool SettingsData::operator==(const SettingsData& o) const {
  // Every stored field is listed here, including the extension and DPI fields; a new field in
  // SettingsData must be added here too, or changes to it compare equal.
  return bounds == o.bounds && zoomIndex == o.zoomIndex && gridFlags == o.gridFlags &&
         gridColorItem == o.gridColorItem && subGridColorItem == o.subGridColorItem &&
         gridColor == o.gridColor && subGridColor == o.subGridColor &&
         subGridElseColor == o.subGridElseColor && colorLines == o.colorLines &&
         posLines == o.posLines && lengthOriginX == o.lengthOriginX &&
         lengthOriginY == o.lengthOriginY && winInfoLines == o.winInfoLines &&
         styleViewerClasses == o.styleViewerClasses && options == o.options &&
         captureMode == o.captureMode && fixedPointX == o.fixedPointX &&
         fixedPointY == o.fixedPointY && keyBindings == o.keyBindings && gestures == o.gestures &&
         hiddenMenuItems == o.hiddenMenuItems && toolBar == o.toolBar &&
         copyFormats == o.copyFormats && styleViewer == o.styleViewer && apiTest == o.apiTest &&
         apiList == o.apiList && flipMode == o.flipMode && font == o.font &&
         extraColourLines == o.extraColourLines && sampleSize == o.sampleSize && visionType == o.visionType &&
         extraInfoLines == o.extraInfoLines && language == o.language && boundsDpi == o.boundsDpi &&
         styleViewerDpi == o.styleViewerDpi && apiTestDpi == o.apiTestDpi;
}

}  // namespace zorvik
