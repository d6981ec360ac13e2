/*
 * Binds the test menu's raster operation, flip and brush commands to handlers that store the
 * choice and refresh the view; the raster and flip values come from each action's tag. Every brush
 * change goes through Make, which builds the new brush before deleting the old one. Brush() stays
 * null until Bind has run.
 */
#include "magnifier/test_menu_picture.h"

#include <commdlg.h>

#include <stdexcept>
#include <string>

#include "commands/action_setup.h"
#include "commands/command_table.h"
#include "platform/modal_loops.h"

namespace zorvik {

namespace {
struct BrushChoice {
  Cmd command;
  TestMenuPicture::Kind kind;
  int hatch;
};
// Each brush command with the kind and hatch it selects; the hatch is ignored for solid and clear.
constexpr BrushChoice kBrushChoices[] = {
    {Cmd::Test_Brush_Solid, TestMenuPicture::Kind::Solid, 0},
    {Cmd::Test_Brush_Clear, TestMenuPicture::Kind::Clear, 0},
    {Cmd::Test_Brush_Horizontal, TestMenuPicture::Kind::Hatch, HS_HORIZONTAL},
    {Cmd::Test_Brush_Vertical, TestMenuPicture::Kind::Hatch, HS_VERTICAL},
    {Cmd::Test_Brush_FDiagonal, TestMenuPicture::Kind::Hatch, HS_FDIAGONAL},
    {Cmd::Test_Brush_BDiagonal, TestMenuPicture::Kind::Hatch, HS_BDIAGONAL},
    {Cmd::Test_Brush_Cross, TestMenuPicture::Kind::Hatch, HS_CROSS},
    {Cmd::Test_Brush_DiagCross, TestMenuPicture::Kind::Hatch, HS_DIAGCROSS},
};
}  // namespace

TestMenuPicture::~TestMenuPicture() {
  if (brush_) DeleteObject(brush_);  // stock objects ignore deletion
  if (bitmap_) DeleteObject(bitmap_);
}

void TestMenuPicture::Bind() {
  kit::ActionList& actions = app_.Actions();
  // The raster operations and the flips: each family's rows, first to last.
  for (size_t i = IndexOf(Cmd::Test_Rop_SRCCOPY); i <= IndexOf(Cmd::Test_Rop_WHITENESS); ++i)
    actions.At(i).onExecute = [this](kit::Action& a) {
      a.SetChecked(true);
      rasterOp_ = static_cast<DWORD>(a.tag);
      app_.RefreshView();
    };
  for (size_t i = IndexOf(Cmd::Test_FlipNone); i <= IndexOf(Cmd::Test_Rotate180); ++i)
    actions.At(i).onExecute = [this](kit::Action& a) {
      a.SetChecked(true);
      // The flip is stored in the snapshot rather than here, so it travels with the capture state.
      modes_.Snapshot().FlipMode = static_cast<uint8_t>(a.tag);
      app_.RefreshView();
    };
  for (const BrushChoice& b : kBrushChoices) {
    const Kind kind = b.kind;
    const int hatch = b.hatch;
    ActionOf(actions, b.command).onExecute = [this, kind, hatch](kit::Action& a) {
      a.SetChecked(true);
      Choose(kind, hatch);
    };
  }
  ActionOf(actions, Cmd::Test_Brush_Bitmap).onExecute = [this](kit::Action&) { ChooseBitmap(); };
  ActionOf(actions, Cmd::Test_Brush_SelColor).onExecute = [this](kit::Action& a) {
    // The action's tag is both the dialog's starting colour and, after a choice, the colour
    // itself; a cancel changes nothing.
    if (!colours_.Choose(app_.MainWindow(), a.tag)) return;
    colour_ = static_cast<uint32_t>(a.tag);
    Make();
    app_.RefreshView();
  };
  ActionOf(actions, Cmd::Test_Brush_SelBkColor).onExecute = [this](kit::Action& a) {
    if (!colours_.Choose(app_.MainWindow(), a.tag)) return;
    // Only stored: a hatch brush carries just its foreground colour, so no brush is remade, and
    // HatchBackColour() hands this to whoever draws.
    hatchBack_ = static_cast<COLORREF>(a.tag) & 0xFFFFFF;
    app_.RefreshView();
  };
  Make();
}

void TestMenuPicture::Choose(Kind kind, int hatch) {
  kind_ = kind;
  hatch_ = hatch;
  Make();
  app_.RefreshView();
}

// A bitmap file the user picks; one that cannot be read as a bitmap is an
// error the user is told of, and the brush stays as it was.
void TestMenuPicture::ChooseBitmap() {
  std::wstring file(32768, L'\0');
  OPENFILENAMEW ofn{};
  ofn.lStructSize = sizeof ofn;
  ofn.hwndOwner = app_.MainWindow();
  ofn.lpstrFile = file.data();
  ofn.nMaxFile = static_cast<DWORD>(file.size());
  ofn.Flags = OFN_FILEMUSTEXIST | OFN_NOCHANGEDIR;
  if (const DialogLoopScope modal; !GetOpenFileNameW(&ofn)) return;
  HBITMAP bmp = static_cast<HBITMAP>(
      LoadImageW(nullptr, file.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION));
  // Thrown before anything changes, so the old bitmap and brush stay in use; the old bitmap is
  // deleted only once the new one has loaded.
  if (!bmp) throw std::runtime_error("ビットマップとして読み込めません");
  if (bitmap_) DeleteObject(bitmap_);
  bitmap_ = bmp;
  ActionOf(app_.Actions(), Cmd::Test_Brush_Bitmap).SetChecked(true);
  // hatch_ is passed back unchanged, so a later return to hatching keeps its style.
  Choose(Kind::Bitmap, hatch_);
}

void TestMenuPicture::Make() {
  HBRUSH b = nullptr;
  switch (kind_) {
    case Kind::Solid: b = CreateSolidBrush(colour_ & 0xFFFFFF); break;
    case Kind::Clear: b = static_cast<HBRUSH>(GetStockObject(HOLLOW_BRUSH)); break;
    case Kind::Hatch: b = CreateHatchBrush(hatch_, colour_ & 0xFFFFFF); break;
    case Kind::Bitmap: b = bitmap_ ? CreatePatternBrush(bitmap_) : nullptr; break;
  }
  // Any failed creation, including Bitmap with no bitmap loaded, falls back to a solid brush in
  // the chosen colour.
  if (!b) b = CreateSolidBrush(colour_ & 0xFFFFFF);
  // The old brush is deleted only after the new one exists, so brush_ is never left empty.
  if (brush_) DeleteObject(brush_);  // stock objects ignore deletion
  brush_ = b;
}

}  // namespace zorvik
