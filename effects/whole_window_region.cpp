#include "effects/whole_window_region.h"

#include "effects/bmp_layout.h"

namespace fx {
namespace {

// Whether `frame` holds pixels and lies within `window`. A frame reaching outside was measured
// in other pixels than the window (a program that Windows scales) or is stale: it is not used.
bool FitsWithin(const Rect& frame, const Rect& window) {
  return frame.left < frame.right && frame.top < frame.bottom && frame.left >= window.left &&
         frame.top >= window.top && frame.right <= window.right && frame.bottom <= window.bottom;
}

}  // namespace

WindowRegion WholeWindowRegion(const Rect& window, const std::optional<Rect>& visibleFrame) {
  const Rect& taken = visibleFrame && FitsWithin(*visibleFrame, window) ? *visibleFrame : window;
  return {taken.left - window.left, taken.top - window.top,
          bmp::WholeWindowCaptureWidth(taken.right - taken.left), taken.bottom - taken.top};
}

}  // namespace fx
