// Builds the controls of a page table into a window: every rectangle scaled
// from 96 dpi to the window's DPI, one font for all, item, button and label
// heights fitted to that font, panels that pass their children's
// notifications on, and lookup of a control by its name. Pages (kit::Page)
// and tool windows use it; it knows nothing of commands (kit::ActionBinder
// binds them).
#pragma once
#include <windows.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "kit/control_desc.h"

namespace zorvik::kit {

class Grid;
class OwnerList;
class ScrollBox;

// DPI of the screen a window is on (the screen's LOGPIXELSY; 96 when it
// cannot be read).
int WindowDpi(HWND window);
// The pages' font, 12 pixels at 96 dpi scaled to `dpi`; the caller deletes it.
HFONT CreatePageFont(int dpi);

class ControlTable {
public:
  ControlTable();
  ~ControlTable();
  ControlTable(const ControlTable&) = delete;
  ControlTable& operator=(const ControlTable&) = delete;

  // Creates the control of every row inside `host` at `dpi`, all drawing
  // with `font` (not owned; it must outlive the controls). Returns false when
  // the table has mistakes (CheckTable); the sound rows are built all the same.
  bool Build(HWND host, const ControlTableDesc& table, int dpi, HFONT font);

  HWND Host() const { return host_; }
  int Dpi() const { return dpi_; }
  HFONT Font() const { return font_; }
  int Scale(int designPixels) const;  // 96-dpi pixels -> this table's DPI

  size_t Count() const { return entries_.size(); }
  HWND At(size_t i) const;
  const ControlDesc& DescAt(size_t i) const;

  HWND Find(std::string_view name) const;  // nullptr when no row has that name
  const ControlDesc* Desc(std::string_view name) const;
  const ControlDesc* DescOf(HWND control) const;  // also for the up-down of a spin edit
  OwnerList* List(std::string_view name) const;   // owner-drawn list and check list rows
  Grid* GridOf(std::string_view name) const;
  ScrollBox* ScrollBoxOf(std::string_view name) const;
  // A wheel turn (delta, the keys of WM_MOUSEWHEEL, at: the pointer) for a
  // control: a list, grid, tree or edit of several lines is sent it, a
  // scroll box scrolls. False for any other control.
  bool Wheel(HWND control, int delta, WPARAM keys, POINT at);
  // Brings a control inside a scroll box of the table into view; others
  // are left alone.
  void Reveal(HWND control);

  // Labels coloured as a preview (LabelColors::kPreview) show red while
  // marked as an error.
  void SetAlert(HWND label, bool alert);

  // Spin edits: the up-down control, and the value it holds.
  HWND UpDownOf(std::string_view name) const;
  int SpinValue(std::string_view name) const;
  void SetSpinValue(std::string_view name, int value);
  void SetSpinRange(std::string_view name, int minimum, int maximum);

  // Hints shown by the hint bar: the row's own, or one given later.
  std::wstring HintOf(HWND control) const;
  void SetHint(HWND control, std::wstring hint);

  // Item height of a list, check list, drop-down list or grid row:
  // HeightForFont(font, the row's scaled minimum, 1.3).
  int ItemHeight(std::string_view name) const;

  // Messages that a container (the host or a panel) receives on behalf of the
  // table's controls: item measuring and drawing of owner-drawn lists and
  // combo boxes, the lists' notifications, the colours of labels. True when
  // handled (*result set).
  bool Reflect(UINT msg, WPARAM wp, LPARAM lp, LRESULT* result);

  // Places and sizes every control anew at `dpi`, drawing with `font`, as
  // Build would have made it there (the anchors start again from there).
  void Rescale(int dpi, HFONT font);

  // The language changed: every row whose caption or hint differs between
  // the languages shows it in the new language, and a row with an English rectangle takes the
  // language's rectangle as its design place. True when a place changed (the
  // caller places the table anew, as Rescale does).
  bool ShowLanguage();

  // Lays out the anchored controls of `container` (the host or a panel) after
  // it changed size; the panels call it themselves.
  void Relayout(HWND container);
  // What a panel or scroll box of the table receives itself: its size, a
  // scroll box's own bar. True when handled.
  bool ContainerMessage(HWND container, UINT msg, WPARAM wp, LPARAM lp);

  // Keys reaching any control of the table go here first; true consumes them.
  // Tab and Shift+Tab then move the focus between the controls.
  std::function<bool(HWND control, UINT msg, WPARAM wp, LPARAM lp)> onKey;
  // Draws an item of an owner-drawn combo box; false leaves it to the
  // default (the item's text, 2 pixels from the left, highlighted when selected).
  std::function<bool(const DRAWITEMSTRUCT& item)> onDrawComboItem;

private:
  struct Entry;
  Entry* EntryOf(std::string_view name) const;
  Entry* EntryOf(HWND control) const;
  void Create(Entry& e, UINT id, const PixelRect& rect, bool groupStart);
  void SetUp(Entry& e);
  void AttachToScrollBox(Entry& e);
  int DropHeight(const Entry& e, int height) const;
  bool DrawComboItem(const DRAWITEMSTRUCT& d);
  bool LabelColor(HWND label, HDC dc, LRESULT* brush) const;
  void Fit(Entry& e);
  void RecordAnchors(Entry& e);
  static LRESULT CALLBACK KeyProc(HWND h, UINT msg, WPARAM wp, LPARAM lp, UINT_PTR id, DWORD_PTR self);

  HWND host_ = nullptr;
  int dpi_ = 96;
  HFONT font_ = nullptr;
  std::vector<std::unique_ptr<Entry>> entries_;
  std::map<std::string, Entry*, std::less<>> byName_;
  std::map<HWND, Entry*> byHwnd_;
};

}  // namespace zorvik::kit
