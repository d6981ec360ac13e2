/*
 * Builds a frozen tree of the windows on screen, so that hit tests and window facts can be
 * answered later without asking the live windows again. The constructor makes a root item for the
 * desktop that spans the virtual screen, then EnumWindows calls TopProc for each top-level window,
 * front-most first. Each kept top-level item gets its children through EnumChildWindows and
 * ChildProc, which hangs each descendant under its parent's item. ReadFacts copies the live facts
 * into every valid item, sharing one BuildMemory across the whole build. Lookup and Deepest then
 * hit-test the stored rectangles and regions, and CopyFacts moves one item's facts into a
 * DisplayInfo.
 */
#include "inspection/window_snapshot.h"

#include <functional>
#include <map>
#include <set>

#include "inspection/window_info.h"
#include "kit/window.h"
#include "platform/screen_size.h"
#include "platform/optional_functions.h"
#include "platform/win_text.h"

namespace zorvik {

namespace {

// Zero or negative width or height counts as empty, e.g. {10,10,10,20} is not positive.
bool Positive(const RECT& r) { return r.right > r.left && r.bottom > r.top; }
// Rectangles that only touch along an edge give false, because their intersection has no area.
bool OverlapsPositive(const RECT& a, const RECT& b) {
  RECT i;
  return IntersectRect(&i, &a, &b) && Positive(i);
}
// The edges are inclusive, so a rectangle equal to `outer` counts as inside it.
bool Inside(const RECT& inner, const RECT& outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

// What one build of the snapshot remembers between windows: threads that
// let a message time out are not asked again (each further window of theirs
// would cost the same wait), and the executable and version are read once
// per process.
struct BuildMemory {
  std::set<DWORD> silentThreads;
  struct Process {
    std::u16string exe, version;
  };
  // Keyed by process id; the entry's exe is "-" and its version is empty when the executable could
  // not be read.
  std::map<DWORD, Process> processes;
};

// A thread already marked silent costs nothing: its windows get the empty text without any message
// being sent.
std::u16string TextOf(HWND w, BuildMemory& memory) {
  const DWORD thread = GetWindowThreadProcessId(w, nullptr);
  if (memory.silentThreads.count(thread)) return u"";
  bool silent = false;
  const std::u16string text = U16(WindowTextOf(w, kLiveTextLimit, &silent));
  if (silent) memory.silentThreads.insert(thread);
  return text;
}

// The caller sets handle, rect and topLevel first. The left and top of a child window are turned
// into its parent's client coordinates; when ScreenToClient fails, they stay in screen
// coordinates.
void ReadFacts(WindowSnapshotItem& it, BuildMemory& memory) {
  HWND w = it.handle;
  it.className = U16(ClassNameOf(w));
  it.text = TextOf(w, memory);
  POINT pos{it.rect.left, it.rect.top};
  if (!it.topLevel) {
    HWND parent = GetAncestor(w, GA_PARENT);
    POINT q = pos;
    if (parent && ScreenToClient(parent, &q)) pos = q;
  }
  it.posLeft = pos.x;
  it.posTop = pos.y;
  it.width = it.rect.right - it.rect.left;
  it.height = it.rect.bottom - it.rect.top;
  RECT cr{0, 0, 0, 0};
  // A failed read leaves a zero client size, and Lookup and Deepest do not descend into an item
  // whose client area is zero.
  if (!GetClientRect(w, &cr)) cr = RECT{0, 0, 0, 0};
  it.clientWidth = cr.right;
  it.clientHeight = cr.bottom;
  // The origin is turned into physical coordinates before clientRect is built, e.g. origin
  // (100,50) with a 300x200 client gives {100,50,400,250}; ChildProc tests the children's
  // rectangles against this.
  POINT o{0, 0};
  ClientToScreen(w, &o);
  LogicalToPhysical(w, o);
  it.clientOrigin = o;
  it.clientRect = RECT{o.x, o.y, o.x + cr.right, o.y + cr.bottom};
  it.controlId = static_cast<int32_t>(GetWindowLongW(w, GWL_ID));
  it.style = static_cast<int32_t>(GetWindowLongW(w, GWL_STYLE));
  it.exStyle = static_cast<int32_t>(GetWindowLongW(w, GWL_EXSTYLE));
  it.enabled = IsWindowEnabled(w) != FALSE;
  DWORD pid = 0;
  GetWindowThreadProcessId(w, &pid);
  it.processId = pid;
  auto known = memory.processes.find(pid);
  // Each process is read once per build; when the executable is "-", the version read is skipped.
  if (known == memory.processes.end()) {
    const std::wstring exe = ExeFileNameOf(w);
    known = memory.processes.emplace(pid, BuildMemory::Process{U16(exe), exe == L"-" ? u"" : U16(FileVersionOf(exe))})
                .first;
  }
  it.executable = known->second.exe;
  it.fileVersion = known->second.version;
  // GetWindowRgn copies the window's region into rgn. On ERROR the window has none and rgn is
  // freed; otherwise the item owns it until its destructor runs.
  HRGN rgn = CreateRectRgn(0, 0, 0, 0);
  it.regionType = GetWindowRgn(w, rgn);
  if (it.regionType == ERROR) {
    DeleteObject(rgn);
  } else {
    it.region = rgn;
  }
}

// Handed to both enumeration callbacks as their LPARAM; `top` points to the last kept top-level
// item, whose subtree ChildProc fills.
struct Builder {
  const ScreenMonitors* screens = nullptr;
  WindowSnapshotItem* root = nullptr;
  WindowSnapshotItem* top = nullptr;  // the current top-level item
  BuildMemory memory;
};

// Depth-first search of the subtree; null when no item has that handle.
WindowSnapshotItem* FindItem(WindowSnapshotItem& from, HWND h) {
  for (auto& c : from.children) {
    if (c->handle == h) return c.get();
    if (WindowSnapshotItem* f = FindItem(*c, h)) return f;
  }
  return nullptr;
}

// EnumChildWindows reports all descendants, not only direct children, so the parent item is looked
// up by handle, with the top-level item as the fallback. Invalid items are still added, so their
// own children find them and become invalid through parent->valid. A child lying wholly inside an
// earlier sibling is taken as covered by it.
BOOL CALLBACK ChildProc(HWND d, LPARAM lp) {
  auto* b = reinterpret_cast<Builder*>(lp);
  WindowSnapshotItem* parent = FindItem(*b->top, GetAncestor(d, GA_PARENT));
  if (!parent) parent = b->top;
  auto item = std::make_unique<WindowSnapshotItem>();
  item->handle = d;
  item->parent = parent;
  PhysicalWindowRectOf(d, item->rect);
  bool valid = IsWindowVisible(d) && parent->valid && Positive(item->rect) &&
               OverlapsPositive(item->rect, parent->clientRect);
  for (auto& sibling : parent->children)
    if (Inside(item->rect, sibling->rect)) valid = false;
  item->valid = valid;
  if (valid) ReadFacts(*item, b->memory);
  parent->children.push_back(std::move(item));
  // Pending messages are handled between windows, so a long build does not freeze this program's
  // own windows.
  kit::ProcessMessages();
  return TRUE;
}

// Hidden, empty, off-monitor and cloaked windows are left out entirely. A window lying wholly
// inside an earlier kept, non-layered window is dropped together with its children. Earlier
// layered windows do not count as covering.
BOOL CALLBACK TopProc(HWND w, LPARAM lp) {
  auto* b = reinterpret_cast<Builder*>(lp);
  if (!IsWindowVisible(w)) return TRUE;
  const RECT r = WindowRectOf(w);
  if (!Positive(r) || !b->screens->IntersectsAnyMonitor(r)) return TRUE;
  if (IsCloaked(w)) return TRUE;  // visible to the system, not on the screen
  auto item = std::make_unique<WindowSnapshotItem>();
  item->handle = w;
  item->topLevel = true;
  item->parent = b->root;
  item->rect = r;
  bool valid = true;
  for (auto& earlier : b->root->children)
    if (!(earlier->exStyle & WS_EX_LAYERED) && Inside(r, earlier->rect)) valid = false;
  item->valid = valid;
  if (valid) {
    ReadFacts(*item, b->memory);
    b->top = item.get();
    b->root->children.push_back(std::move(item));
    EnumChildWindows(w, ChildProc, lp);
  }
  kit::ProcessMessages();
  return TRUE;
}

// The first child in list order (front-most) whose shape holds p wins. The search descends only
// into children with a client area. The recursive call passes false, so the layered filter applies
// at the first level only.
const WindowSnapshotItem* Deepest(const WindowSnapshotItem& parent, POINT p, bool skipLayered) {
  for (const auto& c : parent.children) {
    if (skipLayered && (c->exStyle & WS_EX_LAYERED)) continue;
    if (!c->Matches(p)) continue;
    if (c->clientWidth != 0 && c->clientHeight != 0) {
      if (const WindowSnapshotItem* d = Deepest(*c, p, false)) return d;
    }
    return c.get();
  }
  return nullptr;
}
}  // namespace

WindowSnapshotItem::~WindowSnapshotItem() {
  if (region) DeleteObject(region);
}

// The region is in window-relative coordinates, e.g. p (500,300) in a window at (400,200) is
// tested at (100,100).
bool WindowSnapshotItem::Matches(POINT p) const {
  if (region) return PtInRegion(region, p.x - rect.left, p.y - rect.top) != FALSE;
  return PtInRect(&rect, p) != FALSE;
}

// The root is the desktop and covers the whole virtual screen. Its clientRect equals its rect, and
// it is valid, so no ancestor check ever fails at the root.
WindowSnapshot::WindowSnapshot(const ScreenMonitors& screens, HWND) {
  root_ = std::make_unique<WindowSnapshotItem>();
  root_->handle = GetDesktopWindow();
  root_->topLevel = true;
  root_->valid = true;
  root_->rect = RECT{screens.VirtualLeft(), screens.VirtualTop(), screens.VirtualLeft() + screens.VirtualWidth(),
                     screens.VirtualTop() + screens.VirtualHeight()};
  root_->clientRect = root_->rect;
  composition_ = IsCompositionEnabled();
  Builder b;
  b.screens = &screens;
  b.root = root_.get();
  root_->className = U16(ClassNameOf(root_->handle));
  // The Builder exists before this call because the root's text read already uses the build's
  // silent-thread memory.
  root_->text = TextOf(root_->handle, b.memory);
  EnumWindows(TopProc, reinterpret_cast<LPARAM>(&b));
}

// Does the same as Deepest at the top level, but falls back to the back-most top-level item when
// nothing holds p.
const WindowSnapshotItem* WindowSnapshot::Lookup(POINT p, bool skipLayered) const {
  if (root_->children.empty()) return nullptr;
  for (const auto& c : root_->children) {
    if (skipLayered && (c->exStyle & WS_EX_LAYERED)) continue;
    if (!c->Matches(p)) continue;
    if (c->clientWidth != 0 && c->clientHeight != 0) {
      if (const WindowSnapshotItem* d = Deepest(*c, p, false)) return d;
    }
    return c.get();
  }
  return root_->children.back().get();
}

// With a null item, only the handle and the client origin are cleared; the other fields keep their
// earlier values.
void WindowSnapshot::CopyFacts(const WindowSnapshotItem* it, DisplayInfo& info) {
  if (!it) {
    info.Handle = 0;
    info.ClientOriginX = info.ClientOriginY = 0;
    return;
  }
  info.Handle = reinterpret_cast<uintptr_t>(it->handle);
  info.ClientOriginX = it->clientOrigin.x;
  info.ClientOriginY = it->clientOrigin.y;
  info.ClassName = it->className;
  info.Text = it->text;
  info.RectLeft = it->rect.left;
  info.RectTop = it->rect.top;
  info.RectRight = it->rect.right;
  info.RectBottom = it->rect.bottom;
  info.PosLeft = it->posLeft;
  info.PosTop = it->posTop;
  info.PosWidth = it->width;
  info.PosHeight = it->height;
  info.ClientLeft = info.ClientTop = 0;
  info.ClientWidth = it->clientWidth;
  info.ClientHeight = it->clientHeight;
  info.ControlId = it->controlId;
  info.Style = it->style;
  info.ExStyle = it->exStyle;
  info.Enabled = it->enabled;
  info.ProcessId = it->processId;
  info.Executable = it->executable;
  info.FileVersion = it->fileVersion;
  const WindowSnapshotItem* parent = it->parent;
  info.ParentHandle = parent ? reinterpret_cast<uintptr_t>(parent->handle) : 0;
  // For a top-level item, the parent is the desktop root.
  info.ParentClassName = parent ? parent->className : u"";
  info.ParentText = parent ? parent->text : u"";
}

// The count includes the root itself.
size_t WindowSnapshot::Count() const {
  std::function<size_t(const WindowSnapshotItem&)> count = [&](const WindowSnapshotItem& i) {
    size_t n = 1;
    for (auto& c : i.children) n += count(*c);
    return n;
  };
  return count(*root_);
}

}  // namespace zorvik
