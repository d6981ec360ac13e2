// Entries about a screen point: the window at a point, the cursor position
// and the conversions between logical and physical coordinates.
#include "apitest/api_handlers.h"
#include "platform/optional_functions.h"

namespace zorvik {

namespace {

// The target point in the target's client coordinates (unchanged when the
// target is no window).
POINT ClientPoint(const ApiValue& api) {
  POINT p = api.TargetPoint();
  // ScreenToClient rewrites the local copy in place, so the target point held by api stays in
  // screen coordinates for the catalogue's lookup below.
  if (IsWindow(api.TargetWindow())) ScreenToClient(api.TargetWindow(), &p);
  return p;
}

// The queried function is a template argument, so ChildWindowFromPoint and
// RealChildWindowFromPoint share one runner; both take the point in the parent's client
// coordinates, while the last row asks the catalogue at the untouched screen point for comparison.
template <HWND(WINAPI* Query)(HWND, POINT)>
void RunChildFromPoint(ApiValue& api, const ApiEntryInfo& e) {
  if (!api.Begin(e)) return;
  const POINT p = ClientPoint(api);
  AddPoint(api, p);
  api.AddWindowResult(Query(api.TargetWindow(), p));
  api.AddWindowResult(CatalogueWindowFromPoint(api.TargetPoint()));
}

void RunChildWindowFromPointEx(ApiValue& api, const ApiEntryInfo& e) {
  if (!api.Begin(e)) return;
  const POINT p = ClientPoint(api);
  AddPoint(api, p);
  // One row per flag in this order (all, skip invisible, skip disabled, skip transparent); the
  // entry's row labels must follow the same order.
  for (UINT flags : {CWP_ALL, CWP_SKIPINVISIBLE, CWP_SKIPDISABLED, CWP_SKIPTRANSPARENT})
    api.AddWindowResult(ChildWindowFromPointEx(api.TargetWindow(), p, flags));
  api.AddWindowResult(CatalogueWindowFromPoint(api.TargetPoint()));
}

void RunWindowFromPoint(ApiValue& api, const ApiEntryInfo& e) {
  // The result of Begin is not checked, so the rows are filled whatever the target is.
  api.Begin(e, false);
  AddPoint(api, api.TargetPoint());
  api.AddWindowResult(WindowFromPoint(api.TargetPoint()));
  api.AddWindowResult(CatalogueWindowFromPoint(api.TargetPoint()));
}

void RunScreenToClient(ApiValue& api, const ApiEntryInfo& e) {
  api.Begin(e, false);
  POINT p{0, 0};
  // A failed GetCursorPos leaves p at {0, 0}, and that point is what is converted.
  GetCursorPos(&p);
  AddPoint(api, p);
  api.AddTargetWindow();
  // ScreenToClient overwrites p, so the first point row is the screen position and the second the
  // client position.
  const bool ok = ScreenToClient(api.TargetWindow(), &p) != FALSE;
  AddPoint(api, p);
  AddBool(api, ok);
}

void RunGetCursorPos(ApiValue& api, const ApiEntryInfo& e) {
  api.Begin(e, false);
  POINT p{0, 0};
  const bool ok = GetCursorPos(&p) != FALSE;
  AddPoint(api, p);
  AddBool(api, ok);
}

void RunGetPhysicalCursorPos(ApiValue& api, const ApiEntryInfo& e) {
  api.Begin(e, false);
  // The function may be absent on the running system; then a blank row, the note and a blank row
  // stand in for the three value rows.
  const auto physical = Optional().GetPhysicalCursorPos;
  if (!physical) {
    api.AddBlankResults();
    api.AddText(UiText{"未実装", "Not implemented"}.Text());
    api.AddBlankResults();
    return;
  }
  POINT p{0, 0};
  const bool ok = physical(&p) != FALSE;
  AddPoint(api, p);
  AddBool(api, ok);
  POINT logical{0, 0};
  // The logical position follows for comparison, or false when it cannot be read.
  if (GetCursorPos(&logical)) AddPoint(api, logical);
  else AddBool(api, false);
}

using ConvertPoint = BOOL(WINAPI*)(HWND, LPPOINT);

void RunLogicalToPhysicalPoint(ApiValue& api, const ApiEntryInfo& e) {
  // The converter comes from EntryFunction() and is checked for null, so a system without the
  // export shows the note instead of a result.
  api.Begin(e, false, L"user32.dll", "LogicalToPhysicalPoint");
  POINT p{0, 0};
  // The start is the logical cursor position; convert rewrites p in place to the physical one.
  GetCursorPos(&p);
  AddPoint(api, p);
  const auto convert = reinterpret_cast<ConvertPoint>(reinterpret_cast<void*>(api.EntryFunction()));
  if (!convert) {
    api.AddBlankResults();
    api.AddText(UiText{"未実装", "Not implemented"}.Text());
    api.AddBlankResults();
  } else {
    api.AddTargetWindow();
    const bool ok = convert(api.TargetWindow(), &p) != FALSE;
    AddPoint(api, p);
    AddBool(api, ok);
  }
  const auto physical = Optional().GetPhysicalCursorPos;
  POINT q{0, 0};
  // The physical cursor position is added last, to set beside the converted point.
  if (physical && physical(&q)) AddPoint(api, q);
  else AddBool(api, false);
}

void RunPhysicalToLogicalPoint(ApiValue& api, const ApiEntryInfo& e) {
  api.Begin(e, false, L"user32.dll", "PhysicalToLogicalPoint");
  POINT p{0, 0};
  // The start is the physical cursor position, or {0, 0} when the function is absent or fails.
  if (const auto physical = Optional().GetPhysicalCursorPos) {
    if (!physical(&p)) p = POINT{0, 0};
  }
  AddPoint(api, p);
  const auto convert = reinterpret_cast<ConvertPoint>(reinterpret_cast<void*>(api.EntryFunction()));
  if (!convert) {
    api.AddBlankResults();
    api.AddText(UiText{"未実装", "Not implemented"}.Text());
    api.AddBlankResults();
    return;
  }
  api.AddTargetWindow();
  const bool ok = convert(api.TargetWindow(), &p) != FALSE;
  AddPoint(api, p);
  AddBool(api, ok);
}

const ApiHandlerName kHandlers[] = {
    {"ChildWindowFromPoint", RunChildFromPoint<ChildWindowFromPoint>},
    {"ChildWindowFromPointEx", RunChildWindowFromPointEx},
    {"RealChildWindowFromPoint", RunChildFromPoint<RealChildWindowFromPoint>},
    {"WindowFromPoint", RunWindowFromPoint},
    {"ScreenToClient", RunScreenToClient},
    {"GetCursorPos", RunGetCursorPos},
    {"GetPhysicalCursorPos", RunGetPhysicalCursorPos},
    {"LogicalToPhysicalPoint", RunLogicalToPhysicalPoint},
    {"PhysicalToLogicalPoint", RunPhysicalToLogicalPoint},
};

}  // namespace

// Looks up the runner by entry name in the table above.
ApiHandler FindPointCallHandler(std::string_view name) { return FindHandler(kHandlers, name); }

}  // namespace zorvik
