/*
 * Paints gradient bands into a window's DC through the effects library, over the rectangle from
 * the window's origin to the given size.
 */
#include "tests/support/window_gradient.h"

#include "effects/gradient_painting.h"
#include "win32/handles.h"

namespace test {

int PaintGradientBands(HWND window, const GradientArgs& args) {
  const rt::WindowDc dc(window);
  // The result is -1 when the window is gone or no DC was obtained, and otherwise the effects
  // function's own result.
  return IsWindow(window) && dc ? fx::PaintGradientBands(dc.get(), {0, 0, args.width, args.height},
                                                         args.style, args.fromColor, args.toColor)
                                : -1;
}

int PaintBlueBands(HWND window, std::int16_t style, std::int32_t width, std::int32_t height) {
  const rt::WindowDc dc(window);
  return IsWindow(window) && dc ? fx::PaintBlueBands(dc.get(), {0, 0, width, height}, style) : -1;
}

}  // namespace test
