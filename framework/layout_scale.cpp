/*
 * Scales boxes between resolutions through their edges: width and height are the scaled far edge
 * minus the scaled near edge, so boxes that share an edge still share it. RescaleLayout copies
 * each control and replaces only its box.
 */
#include "framework/layout_scale.h"

#include "win32/dpi_scale.h"

namespace fw {

Box RescaleBox(const Box& box, int fromDpi, int toDpi) {
  const auto scale = [&](int pixels) { return rt::RescalePixels(pixels, fromDpi, toDpi); };
  const int x = scale(box.x);
  const int y = scale(box.y);
  return {x, y, scale(box.x + box.width) - x, scale(box.y + box.height) - y};
}

std::vector<LaidOutControl> RescaleLayout(std::span<const LaidOutControl> controls, int fromDpi,
                                          int toDpi) {
  std::vector<LaidOutControl> rescaled(controls.begin(), controls.end());
  for (LaidOutControl& each : rescaled) {
    each.box = RescaleBox(each.box, fromDpi, toDpi);
  }
  return rescaled;
}

}  // namespace fw
