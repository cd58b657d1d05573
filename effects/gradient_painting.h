#pragma once

#include <windows.h>

#include <cstdint>

#include "window_effects/user_settings.h"

// The gradients as the effect objects ask for them: a style number and packed colours, whose
// components may spill into the next one.
namespace fx {

// Paints a two-colour gradient over `area` of `dc`: style 0 diagonal, 1 horizontal, 2 (and
// anything else) vertical; colours as red + green * 256 + blue * 65536. `dc` is not null: the
// first call sets the band count of every later one from its colour depth. In high contrast it
// paints one band of the system's window colour instead. Returns the number of bands.
int PaintGradientBands(HDC dc, const RECT& area, std::int16_t style, std::int32_t fromColor,
                       std::int32_t toColor,
                       HighContrast highContrast = HighContrast::FollowSystem);

// Paints the black-to-blue ramp the same way. Returns the number of bands.
int PaintBlueBands(HDC dc, const RECT& area, std::int16_t style,
                   HighContrast highContrast = HighContrast::FollowSystem);

}  // namespace fx
