#pragma once

#include <windows.h>

#include <cstdint>

namespace test {

// A gradient as the effect objects ask for one: a style number (any value) and packed colours,
// over `width` x `height` pixels from the client area's origin.
struct GradientArgs {
  std::int16_t style = 1;
  std::int32_t fromColor = 0;
  std::int32_t toColor = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
};

// Paints it onto `window`'s client area; the number of bands, or -1 when `window` is not one.
int PaintGradientBands(HWND window, const GradientArgs& args);
// The black-to-blue ramp the same way.
int PaintBlueBands(HWND window, std::int16_t style, std::int32_t width, std::int32_t height);

}  // namespace test
