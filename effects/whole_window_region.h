#pragma once

#include <cstdint>
#include <optional>

namespace fx {

// A rectangle in screen pixels, edges as Windows gives them (right and bottom exclusive).
struct PixelRect {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t right = 0;
  std::int32_t bottom = 0;
  bool operator==(const PixelRect&) const = default;
};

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
WindowRegion WholeWindowRegion(const PixelRect& window,
                               const std::optional<PixelRect>& visibleFrame);

}  // namespace fx
