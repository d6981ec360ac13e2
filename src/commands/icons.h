// The program's own pixel-art icons: one 18x18 icon per command that has an
// icon index (toolbar, menus, customisation lists) and the six 14x14 state
// icons of the information area's status row. The information-line, copy and
// write icons are composed from marks in icons.cpp; every other icon is a
// picture in icon_art.h. Platform-free; the Windows side turns the pixels
// into image-list bitmaps.
#pragma once
#include <cstdint>

#include "commands/command_table.h"

namespace zorvik {

constexpr int kIconSize = 18;

// Paints the command's icon into kIconSize*kIconSize pixels, row-major, top
// row first, each 0xAARRGGBB with alpha either 0 (transparent) or 255.
// Returns false (pixels untouched) for a command without an icon.
bool DrawCommandIconOf(Cmd cmd, uint32_t* pixels);
// The same by icon index (the `icon` of a CommandDef, 0 ..
// CommandIconCount()-1: the image-list index); false (pixels untouched) for
// an unknown index.
bool DrawCommandIcon(int index, uint32_t* pixels);

constexpr int kInfoIconSize = 14;
constexpr int kInfoIconCount = 6;

// The state icons of the information area's status row, kInfoIconSize
// square, same pixel format: 0 write cache holds a window, 1 stay on top,
// 2 smooth capture, 3 paused, 4 loupe mode, 5 fixed point. Returns false
// (pixels untouched) for an unknown index.
bool DrawInfoIcon(int index, uint32_t* pixels);

}  // namespace zorvik
