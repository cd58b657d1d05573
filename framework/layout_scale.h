#pragma once

#include <span>
#include <vector>

#include "framework/proportional_layout.h"

// A layout of controls taken to another screen resolution, when its window has moved to a
// monitor of another DPI. Kept free of Windows headers so it can be checked directly.
namespace fw {

// `box`, laid out at `fromDpi`, at `toDpi`: its edges scale, so boxes that touched still touch.
Box RescaleBox(const Box& box, int fromDpi, int toDpi);

// `controls`, laid out at `fromDpi`, at `toDpi`.
std::vector<LaidOutControl> RescaleLayout(std::span<const LaidOutControl> controls, int fromDpi,
                                          int toDpi);

}  // namespace fw
