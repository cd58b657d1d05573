#pragma once

#include <cstdint>
#include <optional>

#include "effects/rect.h"

namespace fx {

// The pixels a whole-window capture takes: `x`, `y` from the window's top-left corner.
struct WindowRegion {
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
  bool operator==(const WindowRegion&) const = default;
};

// What a whole-window capture of `window` (its GetWindowRect) takes: the visible frame the
// compositor reports, without the invisible resize borders, or the whole window where it reports
// none, an empty one or one that reaches outside the window. A width three more than a multiple
// of four then takes one column more.
WindowRegion WholeWindowRegion(const Rect& window, const std::optional<Rect>& visibleFrame);

}  // namespace fx
