/*
 * Draws the system's size-grip glyph once into the lower-right corner of an area. The window
 * overload supplies the client rectangle, a cached client DC and the window's DPI to the DC
 * overload, which does the drawing.
 */
#include "window_effects/size_grip.h"

#include "win32/dpi.h"
#include "win32/handles.h"

namespace fx {

bool DrawSizeGrip(HDC dc, const RECT& area, UINT dpi) {
  if (!dc) {
    SetLastError(ERROR_INVALID_HANDLE);
    return false;
  }
  const int size = static_cast<int>(dpi);
  // Measured back from the lower-right corner, so the grip ends exactly at the area's right and
  // bottom edges.
  RECT grip{area.right - rt::SystemMetricForDpi(SM_CXSIZE, size),
            area.bottom - rt::SystemMetricForDpi(SM_CYSIZE, size), area.right, area.bottom};
  // A grip larger than the area is cut, not shrunk; the caller's DC keeps its own clipping.
  const int saved = SaveDC(dc);
  IntersectClipRect(dc, area.left, area.top, area.right, area.bottom);
  const bool drawn = DrawFrameControl(dc, &grip, DFC_SCROLL, DFCS_SCROLLSIZEGRIP) != FALSE;
  RestoreDC(dc, saved);
  return drawn;
}

bool DrawSizeGrip(HWND window) {
  RECT client{};
  if (!IsWindow(window) || !GetClientRect(window, &client)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return false;
  }
  const rt::WindowDc dc(window, rt::WindowDc::Area::CachedClient);
  return DrawSizeGrip(dc.get(), client, rt::DpiOfWindow(window));
}

}  // namespace fx
