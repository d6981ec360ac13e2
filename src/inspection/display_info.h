// One snapshot of everything the information area reports.
#pragma once
#include <cstdint>
#include <string>

namespace zorvik {

struct DisplayInfo {
  uint8_t R = 0, G = 0, B = 0;
  int32_t Html = 0;      // 0xRRGGBB
  int32_t ColorRef = 0;  // 0x00BBGGRR
  int32_t InspectedX = 0, InspectedY = 0;
  int32_t LengthOriginX = 0, LengthOriginY = 0;
  int32_t ClientOriginX = 0, ClientOriginY = 0;
  int32_t CursorCellX = 0, CursorCellY = 0;
  uintptr_t Handle = 0;
  std::u16string ClassName, Text;
  int32_t PosLeft = 0, PosTop = 0, PosWidth = 0, PosHeight = 0;
  int32_t ClientLeft = 0, ClientTop = 0, ClientWidth = 0, ClientHeight = 0;
  int32_t RectLeft = 0, RectTop = 0, RectRight = 0, RectBottom = 0;
  int32_t ControlId = 0, Style = 0, ExStyle = 0;
  bool Enabled = false;
  uintptr_t ParentHandle = 0;
  std::u16string ParentClassName, ParentText;
  uint32_t ProcessId = 0;
  std::u16string Executable, FileVersion;
  uint8_t FlipMode = 0;
  // The accessible element under the point as its lines show it: its texts
  // and rectangle (physical screen pixels), or, while no answer is there,
  // the waiting text each of its lines shows whole ("" with an answer).
  std::u16string AccName, AccRole, AccValue, AccState, AccWaiting;
  int32_t AccLeft = 0, AccTop = 0, AccRight = 0, AccBottom = 0;
  // The UI framework that made the window ("" while not asked).
  std::u16string Framework;
  // The DPI of the monitor under the point (the logical coordinates).
  int32_t MonitorDpi = 96;
  // A colour was sampled into it (an empty write cache holds none).
  bool HasColour = false;

  void SetColour(uint32_t colorRef) {
    HasColour = true;
    ColorRef = static_cast<int32_t>(colorRef & 0xFFFFFF);
    R = static_cast<uint8_t>(colorRef & 0xFF);
    G = static_cast<uint8_t>((colorRef >> 8) & 0xFF);
    B = static_cast<uint8_t>((colorRef >> 16) & 0xFF);
    Html = R * 65536 + G * 256 + B;
  }
};

}  // namespace zorvik
