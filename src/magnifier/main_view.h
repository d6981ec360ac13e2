// The client area below the toolbar strip: one back buffer holding the
// magnified view with its ruler and, below it, the information area. It is
// laid out for the client size; refreshed at a capture point (the picture
// from the capture pipeline, the window facts, the information lines, then
// shown at once, and the tool windows that follow the capture told); and
// painted. It takes the mouse too: a press on the view drags the window,
// or pans a fixed or paused capture; the splitter between the labels and
// values of the information lines is dragged; a double click sends a fixed
// or paused capture point to the pixel under it.
#pragma once
#include <windows.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "inspection/info_area.h"
#include "kit/tool_host.h"
#include "magnifier/capture_commands.h"
#include "magnifier/capture_modes.h"
#include "magnifier/capture_pipeline.h"
#include "magnifier/dib_canvas.h"
#include "magnifier/element_facts.h"
#include "magnifier/grid_choices.h"
#include "magnifier/test_menu_picture.h"
#include "magnifier/view_geometry.h"

namespace zorvik {

class MainView {
public:
  // `stripHeight`: how far down the client area the view starts.
  MainView(kit::ToolHost& app, CaptureModes& modes, CaptureCommands& commands, InfoArea& info,
           const TestMenuPicture& test, const GridChoices& grid, ElementFacts& elements,
           std::function<int()> stripHeight);
  ~MainView();
  MainView(const MainView&) = delete;
  MainView& operator=(const MainView&) = delete;

  // The canvases for a client area at start, drawing with `font` (which the
  // view owns from now on); and freeing them at the end.
  void Create(int width, int height, HFONT font);
  void Free();
  HDC Canvas() const { return back_.dc; }
  // The information font: replaced (the old one deleted); the same at
  // another DPI; or another face and size in points at `dpi`. A font that
  // cannot be made leaves the one there.
  HFONT Font() const { return font_; }
  void SetFont(HFONT font);
  void ScaleFont(int newDpi, int oldDpi);
  void SetFontFace(const std::wstring& face, int points, int dpi);

  // Lays out a client area of width x height: the information area of
  // `infoHeight` at the bottom (with `cut`, a window kept smaller than
  // asked, still above a view of its own), the arrow buttons on its top
  // edge, the view with the ruler when `ruler`. False when the bitmaps the
  // view needs cannot be had: then the view shows white and no picture.
  bool LayOut(int width, int height, int infoHeight, bool cut, bool ruler);
  const ViewGeometry& Geometry() const { return geom_; }
  void SetZoomFactor(int zoom) { geom_.ZoomFactor = zoom; }
  // The height the information area takes, and leaving it out until the
  // next layout (the window's stored bounds are without it).
  int InfoAreaHeight() const { return infoRect_.bottom - infoRect_.top; }
  void DropInfoArea() { infoRect_.top = infoRect_.bottom; }
  // The client area as it is holds an information area `height` high (the
  // window took a size made for it): the next layout keeps the window's size.
  void AssumeInfoArea(int height) { infoRect_.top = infoRect_.bottom - height; }
  // The divider between the labels and values of the information lines,
  // kept within the client area.
  void SetDividerX(int x);
  // The screen point at the centre of the view (a lens captures there).
  POINT Centre() const;

  // The full refresh at p, with `status` in the status row.
  void Refresh(POINT p, const std::wstring& status);
  void Paint(HDC dc) const;
  HBITMAP Copy(bool withInfoArea) const;
  uint64_t CaptureCount() const { return captureCount_; }
  const CapturePipeline& Pipeline() const { return pipeline_; }
  // Time spent in the phases after the picture, for the benchmark.
  struct Profile {
    double facts = 0, info = 0, present = 0;
  };
  const Profile& Phases() const { return profile_; }
  void ResetProfile();
  // Run after the screen copy of each full refresh (tests).
  std::function<void()> onCaptured;
  // Told after every full refresh, while registered.
  int AddListener(std::function<void()> listener);
  void RemoveListener(int id);

  // A mouse message of the main window: its result when the view took it.
  std::optional<LRESULT> OnMouseMessage(UINT msg, WPARAM wp, LPARAM lp);

private:
  void Present() const;
  void LeftDown(POINT client, WPARAM keys);
  void MouseMove();
  void LeftUp(POINT client, WPARAM keys);
  void DoubleClick();
  bool SetCursorShape();

  kit::ToolHost& app_;
  CaptureModes& modes_;
  CaptureCommands& commands_;
  InfoArea& info_;
  const TestMenuPicture& test_;
  const GridChoices& grid_;
  ElementFacts& elements_;
  std::function<int()> stripHeight_;
  HFONT font_ = nullptr;
  DibCanvas back_;
  CapturePipeline pipeline_;
  ViewGeometry geom_;
  RECT infoRect_{};      // in the back buffer
  RECT splitterRect_{};  // in the client area
  bool picturePossible_ = true;  // the bitmaps match the view geometry
  uint64_t captureCount_ = 0;
  Profile profile_;
  std::vector<std::pair<int, std::function<void()>>> listeners_;
  int nextListener_ = 1;
  // The view dragged (fixed or paused) or the splitter; where the press was.
  bool panActive_ = false, splitterDrag_ = false;
  POINT pressClientPoint_{}, pressScreenPoint_{}, pressCapturePoint_{};
};

}  // namespace zorvik
