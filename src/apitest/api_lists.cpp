/*
 * Holds the fixed tables behind the device and system entries of the API test window, and the text
 * that goes with each value read. The system metric list and the device-capability list are each
 * walked in table order by their handlers, with one result row per entry. The capability groups
 * pair one GetDeviceCaps index with a table of bit flags, and the handler adds a row for each set
 * flag through CapFlagRow. MetricValueText turns a metric's raw value into the row shown, with
 * named cases for a few metrics. The tables are static, so the pointers the accessors return stay
 * valid for the whole run.
 */
#include "apitest/api_lists.h"

#include <algorithm>
#include <cstring>

#include "platform/language.h"

namespace zorvik {

namespace {

// Each entry is a name, the index passed to GetSystemMetrics, and a two-language note.
// RunGetSystemMetrics adds one row per entry in this order, so the order here is the order on
// screen. MetricValueText picks its special cases by comparing against the name string, so
// renaming an entry here changes how its value is worded.
const ApiIndex kMetrics[] = {
    {"SM_ARRANGE", 56, {"最小化ウィンドウの並べ方。", "How minimized windows are arranged."}},
    {"SM_CLEANBOOT", 67, {"起動モード。0 通常、1 セーフモード、2 ネットワーク付きセーフモード。", "How the system was started: 0 normal boot, 1 fail-safe boot, 2 fail-safe with network boot."}},
    {"SM_CMONITORS", 80, {"デスクトップ上のディスプレイモニタの数。", "The number of display monitors on the desktop."}},
    {"SM_CMOUSEBUTTONS", 43, {"マウスのボタン数。マウスが無いときは0。", "The number of mouse buttons; 0 when there is no mouse."}},
    {"SM_CXBORDER", 5, {"ウィンドウ境界線の幅(ピクセル)。", "The width of a window border, in pixels."}},
    {"SM_CYBORDER", 6, {"ウィンドウ境界線の高さ(ピクセル)。", "The height of a window border, in pixels."}},
    {"SM_CXCURSOR", 13, {"カーソルの幅。", "The width of a cursor."}},
    {"SM_CYCURSOR", 14, {"カーソルの高さ。", "The height of a cursor."}},
    {"SM_CXDLGFRAME", 7, {"ダイアログ枠の横の太さ。SM_CXFIXEDFRAMEと同じ。", "The horizontal thickness of a dialog box frame. Same as SM_CXFIXEDFRAME."}},
    {"SM_CYDLGFRAME", 8, {"ダイアログ枠の縦の太さ。SM_CYFIXEDFRAMEと同じ。", "The vertical thickness of a dialog box frame. Same as SM_CYFIXEDFRAME."}},
    {"SM_CXDOUBLECLK", 36, {"ダブルクリックと認める領域の幅。", "The width of the area in which a second click counts as a double-click."}},
    {"SM_CYDOUBLECLK", 37, {"ダブルクリックと認める領域の高さ。", "The height of the area in which a second click counts as a double-click."}},
    {"SM_CXDRAG", 68, {"ドラッグ開始と認めるまでの横の移動量。", "The horizontal distance the pointer must move before a drag starts."}},
    {"SM_CYDRAG", 69, {"ドラッグ開始と認めるまでの縦の移動量。", "The vertical distance the pointer must move before a drag starts."}},
    {"SM_CXEDGE", 45, {"3D境界線の幅。", "The width of a 3-D border."}},
    {"SM_CYEDGE", 46, {"3D境界線の高さ。", "The height of a 3-D border."}},
    {"SM_CXFIXEDFRAME", 7, {"サイズ変更できないウィンドウの枠の横の太さ。", "The horizontal thickness of the frame of a window that cannot be resized."}},
    {"SM_CYFIXEDFRAME", 8, {"サイズ変更できないウィンドウの枠の縦の太さ。", "The vertical thickness of the frame of a window that cannot be resized."}},
    {"SM_CXFRAME", 32, {"サイズ変更できるウィンドウの枠の横の太さ。SM_CXSIZEFRAMEと同じ。", "The horizontal thickness of the sizing border of a resizable window. Same as SM_CXSIZEFRAME."}},
    {"SM_CYFRAME", 33, {"サイズ変更できるウィンドウの枠の縦の太さ。SM_CYSIZEFRAMEと同じ。", "The vertical thickness of the sizing border of a resizable window. Same as SM_CYSIZEFRAME."}},
    {"SM_CXFULLSCREEN", 16, {"プライマリモニタで最大化したウィンドウのクライアント領域の幅。", "The width of the client area of a maximized window on the primary monitor."}},
    {"SM_CYFULLSCREEN", 17, {"プライマリモニタで最大化したウィンドウのクライアント領域の高さ。", "The height of the client area of a maximized window on the primary monitor."}},
    {"SM_CXHSCROLL", 21, {"水平スクロールバーの矢印ボタンの幅。", "The width of the arrow button of a horizontal scroll bar."}},
    {"SM_CYHSCROLL", 3, {"水平スクロールバーの高さ。", "The height of a horizontal scroll bar."}},
    {"SM_CXHTHUMB", 10, {"水平スクロールバーのつまみの幅。", "The width of the thumb of a horizontal scroll bar."}},
    {"SM_CXICON", 11, {"アイコンの既定の幅。", "The default width of an icon."}},
    {"SM_CYICON", 12, {"アイコンの既定の高さ。", "The default height of an icon."}},
    {"SM_CXICONSPACING", 38, {"大きいアイコン表示でのアイコンの横の間隔。", "The horizontal spacing of icons in large icon view."}},
    {"SM_CYICONSPACING", 39, {"大きいアイコン表示でのアイコンの縦の間隔。", "The vertical spacing of icons in large icon view."}},
    {"SM_CXMAXIMIZED", 61, {"最大化したトップレベルウィンドウの既定の幅。", "The default width of a maximized top-level window."}},
    {"SM_CYMAXIMIZED", 62, {"最大化したトップレベルウィンドウの既定の高さ。", "The default height of a maximized top-level window."}},
    {"SM_CXMAXTRACK", 59, {"サイズ変更でウィンドウを広げられる最大の幅。", "The largest width a window can be sized to."}},
    {"SM_CYMAXTRACK", 60, {"サイズ変更でウィンドウを広げられる最大の高さ。", "The largest height a window can be sized to."}},
    {"SM_CXMENUCHECK", 71, {"メニューのチェックマークの幅。", "The width of a menu check mark."}},
    {"SM_CYMENUCHECK", 72, {"メニューのチェックマークの高さ。", "The height of a menu check mark."}},
    {"SM_CXMENUSIZE", 54, {"メニューバーのボタンの幅。", "The width of a menu bar button."}},
    {"SM_CYMENUSIZE", 55, {"メニューバーのボタンの高さ。", "The height of a menu bar button."}},
    {"SM_CXMIN", 28, {"ウィンドウの最小の幅。", "The minimum width of a window."}},
    {"SM_CYMIN", 29, {"ウィンドウの最小の高さ。", "The minimum height of a window."}},
    {"SM_CXMINIMIZED", 57, {"最小化したウィンドウの幅。", "The width of a minimized window."}},
    {"SM_CYMINIMIZED", 58, {"最小化したウィンドウの高さ。", "The height of a minimized window."}},
    {"SM_CXMINSPACING", 47, {"最小化したウィンドウを並べる枠の幅。", "The width of the grid cell a minimized window is arranged in."}},
    {"SM_CYMINSPACING", 48, {"最小化したウィンドウを並べる枠の高さ。", "The height of the grid cell a minimized window is arranged in."}},
    {"SM_CXMINTRACK", 34, {"サイズ変更で縮められる最小の幅。", "The smallest width a window can be sized to."}},
    {"SM_CYMINTRACK", 35, {"サイズ変更で縮められる最小の高さ。", "The smallest height a window can be sized to."}},
    {"SM_CXSCREEN", 0, {"プライマリモニタの画面の幅。", "The width of the screen of the primary monitor."}},
    {"SM_CYSCREEN", 1, {"プライマリモニタの画面の高さ。", "The height of the screen of the primary monitor."}},
    {"SM_CXSIZE", 30, {"タイトルバーのボタンの幅。", "The width of a title bar button."}},
    {"SM_CYSIZE", 31, {"タイトルバーのボタンの高さ。", "The height of a title bar button."}},
    {"SM_CXSIZEFRAME", 32, {"サイズ変更できるウィンドウの枠の横の太さ。", "The horizontal thickness of the sizing border of a resizable window."}},
    {"SM_CYSIZEFRAME", 33, {"サイズ変更できるウィンドウの枠の縦の太さ。", "The vertical thickness of the sizing border of a resizable window."}},
    {"SM_CXSMICON", 49, {"小さいアイコンの既定の幅。", "The default width of a small icon."}},
    {"SM_CYSMICON", 50, {"小さいアイコンの既定の高さ。", "The default height of a small icon."}},
    {"SM_CXSMSIZE", 52, {"小さいタイトルバーのボタンの幅。", "The width of a small title bar button."}},
    {"SM_CYSMSIZE", 53, {"小さいタイトルバーのボタンの高さ。", "The height of a small title bar button."}},
    {"SM_CXVIRTUALSCREEN", 78, {"仮想画面(全モニタを囲む矩形)の幅。", "The width of the virtual screen (the rectangle around all monitors)."}},
    {"SM_CYVIRTUALSCREEN", 79, {"仮想画面(全モニタを囲む矩形)の高さ。", "The height of the virtual screen (the rectangle around all monitors)."}},
    {"SM_CXVSCROLL", 2, {"垂直スクロールバーの幅。", "The width of a vertical scroll bar."}},
    {"SM_CYVSCROLL", 20, {"垂直スクロールバーの矢印ボタンの高さ。", "The height of the arrow button of a vertical scroll bar."}},
    {"SM_CYCAPTION", 4, {"タイトルバーの高さ。", "The height of a title bar."}},
    {"SM_CYKANJIWINDOW", 18, {"画面下端の漢字ウィンドウの高さ。", "The height of the Kanji window at the bottom of the screen."}},
    {"SM_CYMENU", 15, {"1行のメニューバーの高さ。", "The height of a single-line menu bar."}},
    {"SM_CYSMCAPTION", 51, {"小さいタイトルバーの高さ。", "The height of a small title bar."}},
    {"SM_CYVTHUMB", 9, {"垂直スクロールバーのつまみの高さ。", "The height of the thumb of a vertical scroll bar."}},
    {"SM_DBCSENABLED", 42, {"2バイト文字を扱えるときTRUE。", "TRUE when double-byte characters can be handled."}},
    {"SM_DEBUG", 22, {"デバッグ版のUSER.EXEが入っているときTRUE。", "TRUE when the debug version of USER.EXE is installed."}},
    {"SM_IMMENABLED", 82, {"IMEを使えるときTRUE。", "TRUE when input method editors can be used."}},
    {"SM_IMMENABLED", 82, {"IMEを使えるときTRUE。", "TRUE when input method editors can be used."}},
    {"SM_MENUDROPALIGNMENT", 40, {"ドロップダウンメニューがメニューバーの項目の右端に揃うときTRUE。", "TRUE when drop-down menus are right-aligned with the menu bar item."}},
    {"SM_MIDEASTENABLED", 74, {"ヘブライ語とアラビア語を扱えるときTRUE。", "TRUE when Hebrew and Arabic can be handled."}},
    {"SM_MOUSEPRESENT", 19, {"マウスが接続されているときTRUE。", "TRUE when a mouse is installed."}},
    {"SM_MOUSEWHEELPRESENT", 75, {"ホイール付きマウスが接続されているときTRUE。", "TRUE when a mouse with a wheel is installed."}},
    {"SM_NETWORK", 63, {"ネットワークがあるとき最下位ビットが1。", "The least significant bit is set when a network is present."}},
    {"SM_PENWINDOWS", 41, {"ペン拡張が入っているときTRUE。", "TRUE when the pen extensions are installed."}},
    {"SM_REMOTESESSION", 0x1000, {"リモートデスクトップのセッションで動いているときTRUE。", "TRUE when running in a Remote Desktop session."}},
    {"SM_SECURE", 44, {"セキュリティが有効なときTRUE。", "TRUE when security is present."}},
    {"SM_SAMEDISPLAYFORMAT", 81, {"すべてのモニタの色形式が同じときTRUE。", "TRUE when all monitors have the same color format."}},
    {"SM_SHOWSOUNDS", 70, {"音を視覚的に示す設定のときTRUE。", "TRUE when sounds are to be shown visually."}},
    {"SM_SLOWMACHINE", 73, {"処理の遅いコンピュータのときTRUE。", "TRUE when the computer is a slow one."}},
    {"SM_SWAPBUTTON", 23, {"マウスの左右のボタンが入れ替えられているときTRUE。", "TRUE when the left and right mouse buttons are swapped."}},
    {"SM_XVIRTUALSCREEN", 76, {"仮想画面の左端のX座標。", "The x-coordinate of the left of the virtual screen."}},
    {"SM_YVIRTUALSCREEN", 77, {"仮想画面の上端のY座標。", "The y-coordinate of the top of the virtual screen."}},
};

// Read in this order by RunGetDeviceCaps, one result row each, before any group rows. Only the
// entry whose index equals TECHNOLOGY is shown through TechnologyName; all the others go through
// IntForm. The handler keeps only as many existing labels as this table has rows, plus one. So
// adding or removing an entry here moves where every group row begins.
const ApiIndex kCapIndices[] = {
    {"DRIVERVERSION", 0, {"デバイスドライバのバージョン。", "The version of the device driver."}},
    {"TECHNOLOGY", 2, {"デバイスの種類。", "The kind of device."}},
    {"HORZSIZE", 4, {"画面の物理的な幅(mm)。", "The physical width of the screen (mm)."}},
    {"VERTSIZE", 6, {"画面の物理的な高さ(mm)。", "The physical height of the screen (mm)."}},
    {"HORZRES", 8, {"画面の幅(ピクセル)。", "The width of the screen (pixels)."}},
    {"VERTRES", 10, {"画面の高さ(ピクセル)。", "The height of the screen (pixels)."}},
    {"LOGPIXELSX", 88, {"論理インチあたりの横のピクセル数。", "Pixels per logical inch along the width."}},
    {"LOGPIXELSY", 90, {"論理インチあたりの縦のピクセル数。", "Pixels per logical inch along the height."}},
    {"BITSPIXEL", 12, {"1ピクセルあたりのビット数。", "Bits per pixel."}},
    {"PLANES", 14, {"カラープレーンの数。", "The number of color planes."}},
    {"NUMBRUSHES", 16, {"デバイス固有のブラシの数。", "The number of device-specific brushes."}},
    {"NUMPENS", 18, {"デバイス固有のペンの数。", "The number of device-specific pens."}},
    {"NUMFONTS", 22, {"デバイス固有のフォントの数。", "The number of device-specific fonts."}},
    {"NUMCOLORS", 24, {"カラーテーブルの項目数。1ピクセルが8ビットを超えると-1。", "The number of entries in the color table; -1 for more than 8 bits per pixel."}},
    {"ASPECTX", 40, {"線を引くときの横の相対的な幅。", "The relative width of a device pixel used for line drawing."}},
    {"ASPECTY", 42, {"線を引くときの縦の相対的な高さ。", "The relative height of a device pixel used for line drawing."}},
    {"ASPECTXY", 44, {"線を引くときの斜めの相対的な長さ。", "The diagonal width of a device pixel used for line drawing."}},
    {"PDEVICESIZE", 26, {"予約済み。", "Reserved."}},
    {"CLIPCAPS", 36, {"クリッピングの能力。矩形でクリップできるとき1。", "Clipping capabilities; 1 when the device can clip to a rectangle."}},
    {"SIZEPALETTE", 104, {"システムパレットの項目数。パレットを使うデバイスだけで有効。", "The number of entries in the system palette. Valid only for palette devices."}},
    {"NUMRESERVED", 106, {"システムパレットの予約済み項目数。パレットを使うデバイスだけで有効。", "The number of reserved entries in the system palette. Valid only for palette devices."}},
    {"COLORRES", 108, {"実際の色解像度(ビット/ピクセル)。パレットを使うデバイスだけで有効。", "The actual color resolution (bits per pixel). Valid only for palette devices."}},
    {"PHYSICALWIDTH", 110, {"印刷デバイスの用紙の幅(デバイス単位)。", "For printing devices, the width of the physical page (device units)."}},
    {"PHYSICALHEIGHT", 111, {"印刷デバイスの用紙の高さ(デバイス単位)。", "For printing devices, the height of the physical page (device units)."}},
    {"PHYSICALOFFSETX", 112, {"印刷デバイスの用紙左端から印刷可能領域までの距離。", "For printing devices, the distance from the left edge of the page to the printable area."}},
    {"PHYSICALOFFSETY", 113, {"印刷デバイスの用紙上端から印刷可能領域までの距離。", "For printing devices, the distance from the top edge of the page to the printable area."}},
    {"VREFRESH", 116, {"ディスプレイの垂直リフレッシュレート(Hz)。0と1はハードウェアの既定値。", "The vertical refresh rate of the display (Hz); 0 and 1 mean the default of the hardware."}},
    {"SCALINGFACTORX", 114, {"印刷デバイスの横の拡大率。", "For printing devices, the scaling factor along the x-axis."}},
    {"SCALINGFACTORY", 115, {"印刷デバイスの縦の拡大率。", "For printing devices, the scaling factor along the y-axis."}},
    {"BLTALIGNMENT", 119, {"描画の推奨される横の揃え(ピクセル)。0はハードウェアの加速があることを示す。", "The preferred horizontal drawing alignment (pixels); 0 means the hardware is accelerated."}},
};

// The flags of one group, each a name, a bit mask and a note. The handler tests each mask against
// the group's value and adds a row for every bit that is set, walking the table from top to
// bottom. That puts rows in table order, sorted by name, not in order of mask value.
const ApiFlag kShade[] = {
    {"SB_CONST_ALPHA", 0x1, {"全体に一定のアルファ値を掛けて合成できます。", "Can blend with one alpha value for the whole image."}},
    {"SB_GRAD_RECT", 0x10, {"矩形をグラデーションで塗れます。", "Can fill rectangles with a gradient."}},
    {"SB_GRAD_TRI", 0x20, {"三角形をグラデーションで塗れます。", "Can fill triangles with a gradient."}},
    {"SB_PIXEL_ALPHA", 0x2, {"ピクセルごとのアルファ値で合成できます。", "Can blend with an alpha value per pixel."}},
    {"SB_PREMULT_ALPHA", 0x4, {"乗算済みアルファ値で合成できます。", "Can blend with premultiplied alpha."}},
};
// Raster flags; because its group gives no text for a zero value, a device that reports none of
// them gets a blank row.
const ApiFlag kRaster[] = {
    {"RC_BANDING", 0x2, {"バンディングが必要です。", "Needs banding support."}},
    {"RC_BITBLT", 0x1, {"ビットマップを転送できます。", "Can transfer bitmaps."}},
    {"RC_BITMAP64", 0x8, {"64KBを超えるビットマップを扱えます。", "Can handle bitmaps larger than 64 KB."}},
    {"RC_DI_BITMAP", 0x80, {"SetDIBitsとGetDIBitsを使えます。", "Supports SetDIBits and GetDIBits."}},
    {"RC_DIBTODEV", 0x200, {"SetDIBitsToDeviceを使えます。", "Supports SetDIBitsToDevice."}},
    {"RC_FLOODFILL", 0x1000, {"塗りつぶしができます。", "Can perform flood fills."}},
    {"RC_GDI20_OUTPUT", 0x10, {"Windows 2.0の機能を持ちます。", "Has the capabilities of Windows 2.0."}},
    {"RC_PALETTE", 0x100, {"パレットを使うデバイスです。", "Is a palette-based device."}},
    {"RC_SCALING", 0x4, {"拡大縮小ができます。", "Can scale."}},
    {"RC_STRETCHBLT", 0x800, {"StretchBltを使えます。", "Supports StretchBlt."}},
    {"RC_STRETCHDIB", 0x2000, {"StretchDIBitsを使えます。", "Supports StretchDIBits."}},
};
// Curve flags; when CURVECAPS reads as zero the group's own text is shown instead of any of these
// rows.
const ApiFlag kCurve[] = {
    {"CC_CHORD", 0x4, {"弦を描画できます。", "Can draw chords."}},
    {"CC_CIRCLES", 0x1, {"円を描画できます。", "Can draw circles."}},
    {"CC_ELLIPSES", 0x8, {"楕円を描画できます。", "Can draw ellipses."}},
    {"CC_INTERIORS", 0x80, {"内部を塗りつぶせます。", "Can fill interiors."}},
    {"CC_PIE", 0x2, {"扇形を描画できます。", "Can draw pie wedges."}},
    {"CC_ROUNDRECT", 0x100, {"角の丸い矩形を描画できます。", "Can draw rounded rectangles."}},
    {"CC_STYLED", 0x20, {"スタイル付きの線で描画できます。", "Can draw with styled lines."}},
    {"CC_WIDE", 0x10, {"太い線で描画できます。", "Can draw with wide lines."}},
    {"CC_WIDESTYLED", 0x40, {"スタイル付きの太い線で描画できます。", "Can draw with wide styled lines."}},
};
// Line flags, tested the same way against the LINECAPS value.
const ApiFlag kLine[] = {
    {"LC_INTERIORS", 0x80, {"内部を塗りつぶせます。", "Can fill interiors."}},
    {"LC_MARKER", 0x4, {"マーカーを描画できます。", "Can draw markers."}},
    {"LC_POLYLINE", 0x2, {"折れ線を描画できます。", "Can draw polylines."}},
    {"LC_POLYMARKER", 0x8, {"複数のマーカーを描画できます。", "Can draw multiple markers."}},
    {"LC_STYLED", 0x20, {"スタイル付きの線を描画できます。", "Can draw styled lines."}},
    {"LC_WIDE", 0x10, {"太い線を描画できます。", "Can draw wide lines."}},
    {"LC_WIDESTYLED", 0x40, {"スタイル付きの太い線を描画できます。", "Can draw wide styled lines."}},
};
// Polygon flags, tested the same way against the POLYGONALCAPS value.
const ApiFlag kPolygon[] = {
    {"PC_INTERIORS", 0x80, {"内部を塗りつぶせます。", "Can fill interiors."}},
    {"PC_POLYGON", 0x1, {"交互モードで多角形を描画できます。", "Can draw polygons in alternate mode."}},
    {"PC_RECTANGLE", 0x2, {"矩形を描画できます。", "Can draw rectangles."}},
    {"PC_SCANLINE", 0x8, {"1本の走査線を描画できます。", "Can draw a single scan line."}},
    {"PC_STYLED", 0x20, {"スタイル付きの枠線を描画できます。", "Can draw styled borders."}},
    {"PC_WIDE", 0x10, {"太い枠線を描画できます。", "Can draw wide borders."}},
    {"PC_WIDESTYLED", 0x40, {"スタイル付きの太い枠線を描画できます。", "Can draw wide styled borders."}},
    {"PC_WINDPOLYGON", 0x4, {"ワインディングモードで多角形を描画できます。", "Can draw polygons in winding mode."}},
};
// Text flags; like the raster group, TEXTCAPS has no text for zero, so a zero value leaves a blank
// row under the group label.
const ApiFlag kText[] = {
    {"TC_OP_CHARACTER", 0x1, {"文字単位で出力位置を決められます。", "Capable of character output precision."}},
    {"TC_OP_STROKE", 0x2, {"ストローク単位で出力位置を決められます。", "Capable of stroke output precision."}},
    {"TC_CP_STROKE", 0x4, {"ストローク単位でクリップできます。", "Capable of stroke clip precision."}},
    {"TC_CR_90", 0x8, {"文字を90度単位で回転できます。", "Can rotate characters in steps of 90 degrees."}},
    {"TC_CR_ANY", 0x10, {"文字を任意の角度で回転できます。", "Can rotate characters to any angle."}},
    {"TC_SF_X_YINDEP", 0x20, {"縦と横を別々に拡大縮小できます。", "Can scale independently in the x and y directions."}},
    {"TC_SA_DOUBLE", 0x40, {"文字を2倍に拡大できます。", "Can double the size of characters."}},
    {"TC_SA_INTEGER", 0x80, {"文字を整数倍に拡大できます。", "Can scale characters by whole multiples."}},
    {"TC_SA_CONTIN", 0x100, {"文字を任意の倍率で拡大できます。", "Can scale characters by any multiple."}},
    {"TC_EA_DOUBLE", 0x200, {"太字にできます。", "Can draw bold characters."}},
    {"TC_IA_ABLE", 0x400, {"斜体にできます。", "Can italicize."}},
    {"TC_UA_ABLE", 0x800, {"下線を引けます。", "Can underline."}},
    {"TC_SO_ABLE", 0x1000, {"取り消し線を引けます。", "Can strike out."}},
    {"TC_RA_ABLE", 0x2000, {"ラスタフォントを使えます。", "Can use raster fonts."}},
    {"TC_VA_ABLE", 0x4000, {"ベクタフォントを使えます。", "Can use vector fonts."}},
    {"TC_SCROLLBLT", 0x10000, {"ビット転送でスクロールできません。", "Cannot scroll by bit-block transfer."}},
};
// Colour-management flags, shown under COLORMGMTCAPS.
const ApiFlag kColorMgmt[] = {
    {"CM_CMYK_COLOR", 0x4, {"CMYKの色空間のICCプロファイルを受け付けます。", "Accepts ICC profiles of the CMYK color space."}},
    {"CM_DEVICE_ICM", 0x1, {"デバイスドライバが色を管理できます。", "The device driver can manage colors."}},
    {"CM_GAMMA_RAMP", 0x2, {"ガンマランプを設定できます。", "Supports setting gamma ramps."}},
};

// Expands to an array and its element count, filling an ApiCapGroup's flags and flagCount in one
// go. Because the count comes from sizeof, the macro needs a real array; a pointer would give a
// wrong count.
#define ZORVIK_FLAGS(a) a, sizeof(a) / sizeof(a[0])
// Each group holds a name, the GetDeviceCaps index, the text shown when the value is zero, the
// note used as the group row's description, and the flag table. A group whose zero-text is null
// has no text, so the handler adds blank results for it. The handler labels each group row
// "nIndex: " plus this name, placed at the result count it has reached.
const ApiCapGroup kGroups[] = {
    {"SHADEBLENDCAPS", 120,
     {"このデバイスコンテキストはアルファ合成とグラデーションをサポートしていません。",
      "This device context does not support alpha blending or gradients."},
     {"アルファ合成とグラデーションの能力。", "Alpha blending and gradient capabilities."}, ZORVIK_FLAGS(kShade)},
    {"RASTERCAPS", 38, {nullptr, nullptr}, {"ラスタ操作の能力。", "Raster capabilities."}, ZORVIK_FLAGS(kRaster)},
    {"CURVECAPS", 28,
     {"このデバイスコンテキストは曲線をサポートしていません。", "This device context does not support curves."},
     {"曲線を描く能力。", "Curve capabilities."}, ZORVIK_FLAGS(kCurve)},
    {"LINECAPS", 30,
     {"このデバイスコンテキストは直線をサポートしていません。", "This device context does not support lines."},
     {"直線を描く能力。", "Line capabilities."}, ZORVIK_FLAGS(kLine)},
    {"POLYGONALCAPS", 32,
     {"このデバイスコンテキストは多角形をサポートしていません。", "This device context does not support polygons."},
     {"多角形を描く能力。", "Polygon capabilities."}, ZORVIK_FLAGS(kPolygon)},
    {"TEXTCAPS", 34, {nullptr, nullptr}, {"文字を出力する能力。", "Text capabilities."}, ZORVIK_FLAGS(kText)},
    {"COLORMGMTCAPS", 121,
     {"このデバイスコンテキストはカラーマネジメントをサポートしていません。",
      "This device context does not support color management."},
     {"カラーマネジメントの能力。", "Color management capabilities."}, ZORVIK_FLAGS(kColorMgmt)},
};
#undef ZORVIK_FLAGS

}  // namespace

// Sets count from the array's size and returns the static table, so callers loop over exactly the
// entries above.
const ApiIndex* SystemMetricList(size_t& count) {
  count = sizeof kMetrics / sizeof kMetrics[0];
  return kMetrics;
}

// Same pattern for the device-capability indices; the returned pointer refers to static storage
// and need not be freed.
const ApiIndex* DeviceCapIndices(size_t& count) {
  count = sizeof kCapIndices / sizeof kCapIndices[0];
  return kCapIndices;
}

// Same pattern for the capability groups, whose flag arrays are static as well.
const ApiCapGroup* DeviceCapGroups(size_t& count) {
  count = sizeof kGroups / sizeof kGroups[0];
  return kGroups;
}

// Builds one flag row: the flag's name padded to one column past the longest flag name in its
// group, then the flag's note. The padding makes the notes of a group line up.
std::string CapFlagRow(const ApiCapGroup& group, const ApiFlag& flag) {
  size_t width = 0;
  // The width is taken over the whole group, not only the flags that are set. The column therefore
  // stays the same whichever bits a device reports. For kShade the longest name is
  // SB_PREMULT_ALPHA, 16 characters, so the width is 16.
  for (size_t i = 0; i < group.flagCount; ++i) width = std::max(width, std::strlen(group.flags[i].name));
  std::string out = flag.name;
  // Adds width minus name length plus one spaces. For SB_GRAD_TRI (11 characters) in kShade that
  // is 16 - 11 + 1 = 6 spaces, so the note starts at column 17. The flag must be one of the
  // group's own, so the width is never shorter than its name.
  out.append(width - out.size() + 1, ' ');
  return out + flag.note.Text();
}

// Turns one metric's value into its row text. SM_ARRANGE, SM_CLEANBOOT and the yes/no metrics get
// the value in parentheses followed by words; every other metric gets the bare number.
std::string MetricValueText(const ApiIndex& metric, int value) {
  // The prefix shared by every named case, e.g. a value of 2 gives "(2) ".
  const std::string head = "(" + std::to_string(value) + ") ";
  const std::string name = metric.name;
  // The match is on the table's name string, not on the index, so it follows the entry even if its
  // index changes.
  if (name == "SM_ARRANGE") {
    static const UiText corner[] = {
        {"スクリーンの左下隅から開始し、左から右へ水平方向に配置します。",
         "Starts at the lower-left corner of the screen and arranges horizontally from left to right."},
        {"スクリーンの右下隅から開始し、右から左へ水平方向に配置します。",
         "Starts at the lower-right corner of the screen and arranges horizontally from right to left."},
        {"スクリーンの左上隅から開始し、上から下へ垂直方向に配置します。",
         "Starts at the upper-left corner of the screen and arranges vertically from top to bottom."},
        {"スクリーンの右上隅から開始し、上から下へ垂直方向に配置します。",
         "Starts at the upper-right corner of the screen and arranges vertically from top to bottom."},
    };
    // Any value from 0 to 7 picks its text from the low two bits. For example, 6 & 3 = 2 selects
    // the upper-left, top-to-bottom text, and so does 2. A negative value never reaches the mask.
    if (value >= 0 && value <= 7) return head + corner[value & 3].Text();
    // Exactly 8 gives the off-screen text; any other value outside 0 to 8 gives "Unknown" after
    // the prefix.
    return head + (value == 8 ? UiText{"画面の外へ移動し、非表示にします。", "Hides the windows by moving them off the screen."}.Text()
                              : UiText{"不明", "Unknown"}.Text());
  }
  // Values 0, 1 and 2 index the boot texts directly. For example, 1 gives "(1) " followed by the
  // fail-safe text.
  if (name == "SM_CLEANBOOT") {
    static const UiText boot[] = {{"通常の起動。", "Normal boot."},
                                     {"Safe モードでの起動。", "Fail-safe boot."},
                                     {"ネットワークを使ったSafeモードでの起動。", "Fail-safe with network boot."}};
    // A value below 0 or above 2 gives "Unknown" rather than reading past the three-entry array.
    return head + (value >= 0 && value <= 2 ? boot[value].Text() : UiText{"不明", "Unknown"}.Text());
  }
  // Metrics shown as TRUE or FALSE. Each name must be spelled exactly as in kMetrics, or that
  // metric falls through to the bare number.
  static const char* const yesNo[] = {"SM_DBCSENABLED",   "SM_DEBUG",         "SM_IMMENABLED",   "SM_MENUDROPALIGNMENT",
                                      "SM_MIDEASTENABLED", "SM_MOUSEPRESENT",  "SM_MOUSEWHEELPRESENT",
                                      "SM_NETWORK",       "SM_PENWINDOWS",    "SM_REMOTESESSION", "SM_SECURE",
                                      "SM_SAMEDISPLAYFORMAT", "SM_SHOWSOUNDS", "SM_SLOWMACHINE",  "SM_SWAPBUTTON"};
  // Any nonzero value counts as TRUE, and the raw number stays in the prefix. So SM_NETWORK
  // returning 3 shows "(3) TRUE".
  for (const char* y : yesNo)
    if (name == y) return head + (value ? "TRUE" : "FALSE");
  // Every metric not named above, sizes and counts alike, shows only its number, with no
  // parentheses or words.
  return std::to_string(value);
}

}  // namespace zorvik
