#include "effects/size_grip.h"

#include "runtime/dpi.h"
#include "runtime/handles.h"

namespace fx {

bool DrawSizeGrip(HWND window) {
  RECT grip{};
  if (!IsWindow(window) || !GetClientRect(window, &grip)) {
    return false;
  }
  const int dpi = rt::DpiOfWindow(window);
  grip.left = grip.right - rt::SystemMetricForDpi(SM_CXSIZE, dpi);
  grip.top = grip.bottom - rt::SystemMetricForDpi(SM_CYSIZE, dpi);
  const rt::WindowDc dc(window);
  return DrawFrameControl(dc.get(), &grip, DFC_SCROLL, DFCS_SCROLLSIZEGRIP) != FALSE;
}

}  // namespace fx
