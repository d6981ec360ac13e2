// Pins the pixels of every painted icon: a hash of each command icon and
// each state icon, taken from the painting code as it stood when the pins
// were made. A refactor of the painting must leave every hash as it is; a
// deliberate change of an icon updates its hash here (after looking at the
// icon sheet the test run writes).
#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <set>
#include <vector>

#include "commands/command_table.h"
#include "commands/icons.h"

namespace zorvik {
namespace {

// FNV-1a over the pixels' bytes, low byte first.
uint64_t PixelHash(const std::vector<uint32_t>& px) {
  // Start from the 64-bit FNV-1a offset basis, so an empty vector hashes to this value unchanged.
  uint64_t h = 1469598103934665603ull;
  // Every pixel contributes all four of its bytes, including the top (alpha) byte, so a change in
  // transparency alone also changes the hash.
  for (uint32_t p : px)
    for (int k = 0; k < 4; ++k) {
      // Byte k of the pixel, low byte first, is XORed in before the multiply, which is the FNV-1a
      // order. For example, the filler pixel 0x12345678 feeds 0x78, 0x56, 0x34 and then 0x12.
      h ^= (p >> (8 * k)) & 0xFF;
      // Multiply by the 64-bit FNV prime. The product wraps modulo 2^64, which is defined
      // behaviour for unsigned integers, so the hash is the same on every platform.
      h *= 1099511628211ull;
    }
  // The result depends on the order of the pixels as well as their values, so two icons that swap
  // two different pixels hash differently.
  return h;
}

// One expected result: the command to look up and the hash its icon's pixels must give.
struct Pin {
  // The command is resolved through CommandOf, and its position is taken with IndexOf, so the pin
  // follows the command even if table order changes.
  Cmd cmd;
  // The PixelHash of the kIconSize by kIconSize buffer after DrawCommandIcon has painted it over
  // the 0x12345678 filler.
  uint64_t hash;
};

// clang-format off
const Pin kCommandPins[] = {
    {Cmd::Zoom_1, 0x4b9bdaa2d9348057ull},
    {Cmd::Zoom_2, 0xf3d7f83f7fe09217ull},
    {Cmd::Zoom_3, 0xe4107564e6d622d7ull},
    {Cmd::Zoom_4, 0x8bb0e5a23af0c797ull},
    {Cmd::Zoom_6, 0xf1d82de19768eb57ull},
    {Cmd::Zoom_8, 0xa496ce59a0ba9897ull},
    {Cmd::Zoom_10, 0x7333752d5af13557ull},
    {Cmd::Zoom_12, 0x6fe256441cff0e17ull},
    {Cmd::Zoom_16, 0x8bdbb5493123fb57ull},
    {Cmd::Zoom_20, 0x7336070e947df717ull},
    {Cmd::Zoom_Up, 0xe05e0b0d341dccfdull},
    {Cmd::Zoom_Down, 0x8a069690439c576dull},
    {Cmd::Grid_Gray, 0x946cd052f8ebbfa3ull},
    {Cmd::Grid_Black, 0x4cddae97ea4dafe3ull},
    {Cmd::Grid_White, 0x99f6109c25b77aa3ull},
    {Cmd::Grid_Invert, 0x4ed1a05b5ac7dd73ull},
    {Cmd::Grid_Transparent, 0x30b165009d858173ull},
    {Cmd::Grid_SelColor, 0x33d6d0f04f0b685cull},
    {Cmd::Grid_Disp, 0x745b5664b00faaeeull},
    {Cmd::Grid_SubNone, 0xee48d7d350f8ae27ull},
    {Cmd::Grid_SubBlue, 0x3bbe4e83265fa9abull},
    {Cmd::Grid_SubRed, 0xc0e900c494405b2bull},
    {Cmd::Grid_SelSubColor, 0xfaa08f754104da0cull},
    {Cmd::Grid_UseSubElseColor, 0x4a4da76a74949c23ull},
    {Cmd::Grid_SelSubElseColor, 0x901140addc85063cull},
    {Cmd::Color_RGB, 0xa9ebd8ad6958844aull},
    {Cmd::Color_HTML, 0x6babf7f39f872b03ull},
    {Cmd::Color_COLORREF, 0x6a48dc2b5c931a83ull},
    {Cmd::Color_HSV, 0x5e1ca3b7d477e9bcull},
    {Cmd::Color_HLS, 0xb4d0694f5c5efef0ull},
    {Cmd::Color_HLSWin, 0x16ab359cd723ef79ull},
    {Cmd::Color_OKLCH, 0x062e231af17313efull},
    {Cmd::Color_Lab, 0x0854a9d6910833dbull},
    {Cmd::Color_Contrast, 0x2d425d55657bb993ull},
    {Cmd::Color_P3, 0x69fbaff88a2f1fb5ull},
    {Cmd::Color_Sample1, 0xc024426e988d3ec3ull},
    {Cmd::Color_Sample3, 0x4ce6b0f98e1ab523ull},
    {Cmd::Color_Sample5, 0xbc5eb3a097c55343ull},
    {Cmd::Color_Sample9, 0x45551a20342ca6c3ull},
    {Cmd::Color_VisionNormal, 0x16096db725b6c923ull},
    {Cmd::Color_VisionProtan, 0xeddd8456489d7ec3ull},
    {Cmd::Color_VisionDeutan, 0x69b74c4aedcff833ull},
    {Cmd::Color_VisionTritan, 0x721cc5e5e2022373ull},
    {Cmd::Color_VisionAchroma, 0xd2764beee4d97dabull},
    {Cmd::Color_InfoOnOff, 0xa757a4db58264033ull},
    {Cmd::Pos_Screen, 0x3668e92bcb9d8b27ull},
    {Cmd::Pos_Monitor, 0xbbe7638b54f99c27ull},
    {Cmd::Pos_Client, 0xae95613430602c27ull},
    {Cmd::Pos_Length, 0xc09cef22fbda6dd3ull},
    {Cmd::Pos_Logical, 0xce33837d933b9e67ull},
    {Cmd::Pos_LengthPosSet, 0xabed59b8c3935c25ull},
    {Cmd::Pos_InfoOnOff, 0x5972d4f5978fafd7ull},
    {Cmd::WinInfo_Handle, 0xf6207ffd28c78ba6ull},
    {Cmd::WinInfo_ClassName, 0x3b2e513959c412e6ull},
    {Cmd::WinInfo_Text, 0x3b5a6d13bc7bf266ull},
    {Cmd::WinInfo_WindowSize, 0x707c04036b29014aull},
    {Cmd::WinInfo_ClientSize, 0x76aafcb31ef61eacull},
    {Cmd::WinInfo_Rect, 0xad68b094fce6f946ull},
    {Cmd::WinInfo_ControlID, 0xc209a0f539a37b26ull},
    {Cmd::WinInfo_Style, 0xbd28e7fc474c86beull},
    {Cmd::WinInfo_Enabled, 0xcaf56130a983547aull},
    {Cmd::WinInfo_ParentWindow, 0xd73090bac3220598ull},
    {Cmd::WinInfo_PID, 0x48e6d6ba86ef981eull},
    {Cmd::WinInfo_ExeName, 0x18de1c6cafc1f1beull},
    {Cmd::WinInfo_FileVersion, 0x1b39401baf359e16ull},
    {Cmd::WinInfo_AccName, 0x6ff95d322e479096ull},
    {Cmd::WinInfo_AccRole, 0x4714aced3207f8d6ull},
    {Cmd::WinInfo_AccValue, 0xa80d3e223db63923ull},
    {Cmd::WinInfo_AccState, 0xfa649cc71b6a2306ull},
    {Cmd::WinInfo_AccRect, 0x7a44f37bbb3cac4eull},
    {Cmd::WinInfo_Framework, 0x2ab38b19cdcab276ull},
    {Cmd::WinInfo_StyleVerbose, 0xd5d09abe1f9d99b6ull},
    {Cmd::WinInfo_InfoOnOff, 0x9649576fd38e05a6ull},
    {Cmd::Copy_Picture, 0x14d42df4f1938808ull},
    {Cmd::Copy_ColorRGB, 0xe00d71ef45f53d63ull},
    {Cmd::Copy_ColorRGBRed, 0xc51a5b398e191f5bull},
    {Cmd::Copy_ColorRGBGreen, 0xd0d234a53c6f773full},
    {Cmd::Copy_ColorRGBBlue, 0x4548a8e5d4bd7e4bull},
    {Cmd::Copy_ColorHTML, 0xd9dec61057e86a47ull},
    {Cmd::Copy_ColorCOLORREF, 0x7091cb65273f3fdbull},
    {Cmd::Copy_ColorHSV, 0xf2cd206d3826a443ull},
    {Cmd::Copy_ColorHSVHue, 0x5c2dc5e19b5d8243ull},
    {Cmd::Copy_ColorHSVSaturation, 0xb0a1f70488937ca7ull},
    {Cmd::Copy_ColorHSVValue, 0x68e6cd444127a3e3ull},
    {Cmd::Copy_ColorHLS, 0x88df897e14700113ull},
    {Cmd::Copy_ColorHLSHue, 0xf43988b3da05a9bfull},
    {Cmd::Copy_ColorHLSSaturation, 0x732db75d3460708full},
    {Cmd::Copy_ColorHLSLightness, 0x41635f4ca15440a7ull},
    {Cmd::Copy_ColorHLSWin, 0xd9f7d52cab79609bull},
    {Cmd::Copy_ColorHLSWinHue, 0x657cd37253c3f5d9ull},
    {Cmd::Copy_ColorHLSWinSaturation, 0x5efccbe3d407a441ull},
    {Cmd::Copy_ColorHLSWinLightness, 0x1152172572f3e394ull},
    {Cmd::Copy_PosScreen, 0x9c1580adba363b7full},
    {Cmd::Copy_PosMonitor, 0x5c4289cc5b257eb7ull},
    {Cmd::Copy_PosClient, 0x203113aaab79a4c7ull},
    {Cmd::Copy_PosLength, 0xc58775da739cf11bull},
    {Cmd::Copy_PosLogical, 0x473cf3ee09dead77ull},
    {Cmd::Copy_WinInfoHandle, 0x3b924be933af1376ull},
    {Cmd::Copy_WinInfoClassName, 0x9b1b219c44f5b486ull},
    {Cmd::Copy_WinInfoText, 0x6825ed40478f9baeull},
    {Cmd::Copy_WinInfoWindowSize, 0xaef556bebb89731aull},
    {Cmd::Copy_WinInfoClientSize, 0xc62f3473c39b4d78ull},
    {Cmd::Copy_WinInfoRect, 0x369ec376dac3e0eeull},
    {Cmd::Copy_WinInfoControlID, 0xe33a0f50dea7f76eull},
    {Cmd::Copy_WinInfoStyle, 0x9919186ef60bda96ull},
    {Cmd::Copy_WinInfoStyleEx, 0x65a0786d0eb6c4a6ull},
    {Cmd::Copy_WinInfoStyleVerbose, 0xa52028d9c566e5f6ull},
    {Cmd::Copy_WinInfoPID, 0xc12613e3c5918502ull},
    {Cmd::Copy_WinInfoExeName, 0x45e9e88951434306ull},
    {Cmd::Copy_WinInfoFileVersion, 0x6afefed9ab05090aull},
    {Cmd::Copy_WinInfoAccName, 0xac6ef91a05e5bdefull},
    {Cmd::Copy_WinInfoAccRole, 0x1fde7a310c7e8407ull},
    {Cmd::Copy_WinInfoAccValue, 0x7a52d68fef1170f2ull},
    {Cmd::Copy_WinInfoAccState, 0x70be7c11d3d61bc7ull},
    {Cmd::Copy_WinInfoAccRect, 0x149a875c0833463eull},
    {Cmd::Copy_WinInfoFramework, 0x4a37fe30b6e7d7d6ull},
    {Cmd::Copy_WinInfoWindowSizeLeft, 0xc3d56d404956c92eull},
    {Cmd::Copy_WinInfoWindowSizeTop, 0xa57c76aede7f40aeull},
    {Cmd::Copy_WinInfoWindowSizeWidth, 0x5c22620543be8f5eull},
    {Cmd::Copy_WinInfoWindowSizeHeight, 0x0f55418fc2c258deull},
    {Cmd::Copy_WinInfoClientSizeWidth, 0x42064b4c3daf63a6ull},
    {Cmd::Copy_WinInfoClientSizeHeight, 0x01091cd0e24b23d2ull},
    {Cmd::Copy_WinInfoRectLeft, 0x85a7705794284a96ull},
    {Cmd::Copy_WinInfoRectTop, 0x874a5197ba41e92eull},
    {Cmd::Copy_WinInfoRectRight, 0x529877fe41019756ull},
    {Cmd::Copy_WinInfoRectBottom, 0xc8980ece562cb90eull},
    {Cmd::Copy_ColorOKLCH, 0x87da61980f7b7778ull},
    {Cmd::Copy_ColorLab, 0x4782338ad89ceed6ull},
    {Cmd::Copy_ColorContrast, 0xda0aca8fbee9aa47ull},
    {Cmd::Copy_ColorP3, 0x8de6c4a706caec63ull},
    {Cmd::Copy_All, 0xa4787e60329a9e4full},
    {Cmd::Copy_PosScreenX, 0xb9ee8f0d9c29639eull},
    {Cmd::Copy_PosScreenY, 0xbe457d62ef8021aaull},
    {Cmd::Copy_PosMonitorX, 0x0e4d6514023e9db6ull},
    {Cmd::Copy_PosMonitorY, 0x2ece8c4d84a99122ull},
    {Cmd::Copy_PosClientX, 0x29321e5b0eae25e6ull},
    {Cmd::Copy_PosClientY, 0xc067ab3551f68bb2ull},
    {Cmd::Copy_PosLengthWidth, 0x8e06a459841be5cbull},
    {Cmd::Copy_PosLengthHeight, 0x5adec612710c5dffull},
    {Cmd::Capture_Lupe, 0x9178d93e7213289dull},
    {Cmd::Capture_Fixed, 0xcbf681e0b24b2d63ull},
    {Cmd::Capture_Pause, 0xa5f236729cc4fa83ull},
    {Cmd::Capture_Update, 0x32db00354229f852ull},
    {Cmd::Capture_Disp_x1, 0x0b79efd3c800abc3ull},
    {Cmd::Capture_MoveCursorToPoint, 0x63092d0b99ffd506ull},
    {Cmd::Capture_PointFromCursor, 0xbb6d96cfaefb1986ull},
    {Cmd::Test_FlipNone, 0xa71b662df11883b3ull},
    {Cmd::Test_FlipHorizontal, 0x051a686499e1c753ull},
    {Cmd::Test_FlipVertical, 0x2ae31e0e33d5f5a3ull},
    {Cmd::Test_Rotate90, 0x5d4a908e33223837ull},
    {Cmd::Test_Rotate270, 0xebdfee6baae45b57ull},
    {Cmd::Test_Rotate180, 0x1518ffa73b1d0e97ull},
    {Cmd::Opt_StayOnTop, 0x5f6bfe2b6d618f37ull},
    {Cmd::Opt_TitleBar, 0x5431e736a983d8c3ull},
    {Cmd::Opt_ToolBar, 0x9bd7875ebc5c44e6ull},
    {Cmd::Capture_NoSelfCapture, 0x52a643d721983582ull},
    {Cmd::Capture_SmoothCapture, 0xe3895a1a32af881eull},
    {Cmd::Test_AeroThemeOnOff, 0x21a7dfcfa11ada1aull},
    {Cmd::Test_APITest, 0xebc65487f91ef8dfull},
    {Cmd::Opt_ZoomWheel, 0xe2d59e99011dcc5cull},
    {Cmd::Opt_LargeIcon, 0x3c33100e76ffd5e3ull},
    {Cmd::Opt_LineTo, 0xbb186282be266053ull},
    {Cmd::Opt_SelFont, 0x5e26efe790ee0463ull},
    {Cmd::Custom_Setting, 0xb57e34f26c3287ffull},
    {Cmd::Custom_Menu, 0x64a60f1c05dc4c3cull},
    {Cmd::Custom_ToolBar, 0x346b414f7ec3cba9ull},
    {Cmd::Custom_ShortCut, 0x535cfe8b686109acull},
    {Cmd::Custom_Copy, 0x6531d86e520ccc5eull},
    {Cmd::Menu_Main, 0x1a13732b38e08d36ull},
    {Cmd::Menu_Zoom, 0xdd2a9c6c8519e372ull},
    {Cmd::Menu_Grid, 0x5bca39466e98aaaeull},
    {Cmd::Menu_Color, 0x8283686f734b584aull},
    {Cmd::Menu_Pos, 0x6b0989a595a291aaull},
    {Cmd::Menu_WinInfo, 0x75538efd78d7185eull},
    {Cmd::Menu_Copy, 0xc22055497438ae04ull},
    {Cmd::Menu_Setting, 0xf07eaf693e933b9eull},
    {Cmd::Menu_Capture, 0x540c66d13d6d10aeull},
    {Cmd::Menu_Test, 0x2829fabe6c90355eull},
    {Cmd::Move_Up, 0x9f37aee464f1d1ebull},
    {Cmd::Move_Down, 0x410ada0974a6a9cbull},
    {Cmd::Move_Left, 0xd83ccb9db00f3d2bull},
    {Cmd::Move_Right, 0x4800d301256a796bull},
    {Cmd::Move_Monitor, 0xd194ed0902c6ad04ull},
    {Cmd::File_Minimize, 0x696b0131fff3b303ull},
    {Cmd::File_Exit, 0x6e5750985738bd23ull},
    {Cmd::Help, 0x9612809e300bb393ull},
    {Cmd::Write_InfoCash, 0xa0b67468d6abf173ull},
    {Cmd::Write_ColorRGB, 0xe216774ca3746a6dull},
    {Cmd::Write_ColorRGBRed, 0xbff78f5cccc05cc9ull},
    {Cmd::Write_ColorRGBGreen, 0xe825912f9400352dull},
    {Cmd::Write_ColorRGBBlue, 0xe21d06cab7ac539dull},
    {Cmd::Write_ColorHTML, 0x6a18d13256fb032dull},
    {Cmd::Write_ColorCOLORREF, 0x80c6b6a5c54c84e9ull},
    {Cmd::Write_ColorHSV, 0xa137dbf3fef9b7e9ull},
    {Cmd::Write_ColorHLS, 0x043465dd306ecbb1ull},
    {Cmd::Write_ColorHLSWin, 0x4858da5577fa83e0ull},
    {Cmd::Write_ColorHSVHue, 0x7b71d711c6c54564ull},
    {Cmd::Write_ColorHSVSaturation, 0xa26b458c8453ba08ull},
    {Cmd::Write_ColorHSVValue, 0x2002da9cd0a7cd51ull},
    {Cmd::Write_ColorHLSHue, 0xb2f0d3ce60355368ull},
    {Cmd::Write_ColorHLSSaturation, 0x3b78edeb8c50d4f1ull},
    {Cmd::Write_ColorHLSLightness, 0x645bb8d6d163f82cull},
    {Cmd::Write_ColorHLSWinHue, 0xda59aaf85e890c0eull},
    {Cmd::Write_ColorHLSWinSaturation, 0x8f8128cf7bc8ce26ull},
    {Cmd::Write_ColorHLSWinLightness, 0xf9cbf0fca0d7d9b3ull},
    {Cmd::Write_ColorOKLCH, 0x15bf8fb11163869eull},
    {Cmd::Write_ColorLab, 0x9d7656730bfef61cull},
    {Cmd::Write_ColorP3, 0x5eeec36dd1d0c4edull},
    {Cmd::Write_PosScreen, 0x80e3a5c642a5a031ull},
    {Cmd::Write_PosScreenX, 0xb61fb85601d98fe4ull},
    {Cmd::Write_PosScreenY, 0x020a1b96b23741d0ull},
    {Cmd::Write_PosMonitor, 0xeb4579996ae293a9ull},
    {Cmd::Write_PosMonitorX, 0xb595150ca2e45d8cull},
    {Cmd::Write_PosMonitorY, 0xf504d04400b27138ull},
    {Cmd::Write_PosClient, 0xa39468e119068999ull},
    {Cmd::Write_PosClientX, 0x3ed59eeb1f2d746cull},
    {Cmd::Write_PosClientY, 0x9c83085ded8eb618ull},
    {Cmd::Write_PosLength, 0x0e2558b7fbd191d9ull},
    {Cmd::Write_PosLengthWidth, 0x77e8253bc13a6951ull},
    {Cmd::Write_PosLengthHeight, 0xa12370ab492da639ull},
    {Cmd::Write_WinInfoHandle, 0xa4780f10502240a3ull},
    {Cmd::Write_WinInfoClassName, 0x362109fd1c52b65bull},
    {Cmd::Write_WinInfoText, 0x2e688f32d913d503ull},
    {Cmd::Write_WinInfoWindowSize, 0x15de8870f7a2c4ffull},
    {Cmd::Write_WinInfoWindowSizeLeft, 0xec94364a6e1d3467ull},
    {Cmd::Write_WinInfoWindowSizeTop, 0xd2b0e8cf6d0bd93bull},
    {Cmd::Write_WinInfoWindowSizeWidth, 0xd500296037f92187ull},
    {Cmd::Write_WinInfoWindowSizeHeight, 0x0a6abbe01d407507ull},
    {Cmd::Write_WinInfoClientSize, 0x79d2307bb58c942dull},
    {Cmd::Write_WinInfoClientSizeWidth, 0xf525d8d633a6683full},
    {Cmd::Write_WinInfoClientSizeHeight, 0xeb440ed88f6c305full},
    {Cmd::Write_WinInfoRect, 0x17a453c94c463307ull},
    {Cmd::Write_WinInfoRectLeft, 0x1b443833d4311077ull},
    {Cmd::Write_WinInfoRectTop, 0x6a45839a961838a7ull},
    {Cmd::Write_WinInfoRectRight, 0xecfa244878df7817ull},
    {Cmd::Write_WinInfoRectBottom, 0x264df2774daefc67ull},
    {Cmd::Write_WinInfoControlID, 0xc5674b5cc596f9c3ull},
    {Cmd::Write_WinInfoStyle, 0x173d165d46b43fafull},
    {Cmd::Write_WinInfoStyleEx, 0x5be80947dbac73cbull},
    {Cmd::Write_WinInfoPID, 0xacb3af91c5b38283ull},
    {Cmd::Write_WinInfoExeName, 0xf68a1a66fc9e1fe3ull},
    {Cmd::Write_WinInfoFileVersion, 0x64a55fc72cf45217ull},
    {Cmd::Write_ClearCash, 0x06ab3ad9cebf2a2full},
    {Cmd::Write_ClipboardText, 0x241557b4b91134e3ull},
    {Cmd::Write_TextClear, 0xc0bf27244086761dull},
    {Cmd::Opt_LanguageJapanese, 0x8f35a6cf2655f8deull},
    {Cmd::Opt_LanguageEnglish, 0x14c824254f28f492ull},
};

// One pin per state icon, in the index order DrawInfoIcon takes. The array is sized by
// kInfoIconCount, so a count below the number of initializers fails to compile.
const uint64_t kInfoPins[kInfoIconCount] = {
    0x5b5bb7793e5ed107ull,
    0x9e378baf392701d1ull,
    0x30b5244fc230cc8bull,
    0x59ba33028d6ad0f3ull,
    0x7974c3b3853ba4bfull,
    0xe4fe9b48d87a5073ull,
};
// clang-format on

TEST(IconPixels, EveryCommandIconKeepsItsPixels) {
  // Indices of the commands that have a pin, collected so the second loop can find commands with
  // an icon but no pin. A command pinned twice is stored once.
  std::set<size_t> pinned;
  // Each pin is drawn and hashed on its own, so one wrong icon is reported without stopping the
  // pins after it.
  for (const Pin& pin : kCommandPins) {
    // The command's definition supplies both the image index passed to DrawCommandIcon and the
    // name used in failure messages.
    const CommandDef& c = CommandOf(pin.cmd);
    // Tags every failure in this iteration with the command's name, since the hash mismatch
    // message alone does not say which command failed.
    SCOPED_TRACE(c.name);
    // Records the table index here rather than the image index, because the second loop walks the
    // table by index.
    pinned.insert(IndexOf(pin.cmd));
    // Filled with a fixed non-zero pattern, so any pixel the painter leaves untouched keeps the
    // filler and is part of the hash. The hash therefore also pins which pixels get written.
    std::vector<uint32_t> px(kIconSize * kIconSize, 0x12345678);
    // ASSERT ends the whole test when drawing reports failure, since hashing an unpainted buffer
    // would only give a misleading mismatch.
    ASSERT_TRUE(DrawCommandIcon(c.icon, px.data()));
    // Prints the actual hash in hex so it can be copied into the table after a deliberate change.
    // std::hex drops leading zeros, so a value such as 0x062e231af17313ef is printed as
    // 0x62e231af17313ef; either spelling is the same constant.
    EXPECT_EQ(PixelHash(px), pin.hash) << std::hex << "0x" << PixelHash(px);
  }
  // Every command with an icon is pinned.
  for (size_t i = 0; i < CommandCount(); ++i) {
    // A negative icon index marks a command without an icon. Only commands with an index of zero
    // or more must be pinned.
    if (CommandTable()[i].icon >= 0) {
      // The set holds each index at most once, so the count is 0 for a missing pin and 1
      // otherwise. The command's name identifies which pin to add.
      EXPECT_EQ(pinned.count(i), 1u) << CommandTable()[i].name;
    }
  }
  // Counts distinct pinned commands, so a repeated pin neither adds to the count nor fails here.
  // The test passes only when that count matches CommandIconCount().
  EXPECT_EQ(pinned.size(), static_cast<size_t>(CommandIconCount()));
}

// State icons have no command behind them, so they are pinned by index alone, with kInfoPins[i] as
// the expected hash for icon i.
TEST(IconPixels, EveryStateIconKeepsItsPixels) {
  // Walks every index from 0 to kInfoIconCount minus 1. An index the painter cannot draw fails the
  // ASSERT below.
  for (int i = 0; i < kInfoIconCount; ++i) {
    // State icons use their own kInfoIconSize, but the same filler as the command icons, so
    // unwritten pixels are pinned here too.
    std::vector<uint32_t> px(kInfoIconSize * kInfoIconSize, 0x12345678);
    // A false return ends the test before hashing. It is reported under the state icon's index,
    // taken from the loop.
    ASSERT_TRUE(DrawInfoIcon(i, px.data()));
    // The failure message gives the state icon's index, then its actual hash in hex, ready to
    // replace the pin at that index.
    EXPECT_EQ(PixelHash(px), kInfoPins[i]) << i << std::hex << ": 0x" << PixelHash(px);
  }
}

}  // namespace
}  // namespace zorvik
