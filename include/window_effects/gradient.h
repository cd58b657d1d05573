#pragma once

#include <windows.h>

#include "window_effects/user_settings.h"

// Two-colour gradients in solid bands, onto any device context or window. Each of the two kinds
// (two colours, and the black-to-blue ramp) keeps one band count per process, taken from the
// colour depth of the device it first paints on: a screen of 256 colours gets fewer, wider bands.
namespace fx {

// Which way the colour changes.
enum class GradientStyle {
  Diagonal,    // from both the bottom and the right edges towards the top-left corner
  Horizontal,  // bands across: from the bottom edge towards the top
  Vertical,    // bands down: from the right edge towards the left
};

// A two-colour gradient.
struct Gradient {
  GradientStyle style = GradientStyle::Horizontal;
  COLORREF from = RGB(0, 0, 0);  // along the bottom and/or right edge
  COLORREF to = RGB(0, 0, 255);  // towards the top-left corner
  // In high contrast the area is painted in the system's window colour (COLOR_WINDOW) as one band.
  HighContrast highContrast = HighContrast::FollowSystem;
};

// Paints `gradient` over `area` of `dc`, in the DC's logical units; for painting in WM_PAINT or
// WM_ERASEBKGND with the DC they hand over. Returns the number of bands painted (0 for an empty
// area), or -1 when `dc` is null (ERROR_INVALID_HANDLE).
int PaintGradient(HDC dc, const RECT& area, const Gradient& gradient);

// Paints `gradient` once over `window`'s whole client area through a DC of its own: the next
// repaint of the window paints over it. Returns the number of bands, or -1 when `window` is not
// a window (ERROR_INVALID_WINDOW_HANDLE).
int PaintGradient(HWND window, const Gradient& gradient);

// Paints the black-to-blue ramp over `area` of `dc`, its bands laid as `style` lays a two-colour
// gradient's, or one band of the window colour in high contrast. Returns the number of bands, or
// -1 as PaintGradient does.
int PaintBlueRamp(HDC dc, const RECT& area, GradientStyle style,
                  HighContrast highContrast = HighContrast::FollowSystem);

}  // namespace fx
