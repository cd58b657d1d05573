/*
 * Resolution arithmetic built on MulDivRounded, so every scaling rounds half away from zero and
 * saturates instead of wrapping.
 */
#include "win32/dpi_scale.h"

#include <cstdlib>

#include "win32/dialog_units.h"

namespace rt {

int RescalePixels(int pixels, int fromDpi, int toDpi) {
  if (fromDpi <= 0 || toDpi <= 0) {
    return pixels;
  }
  return MulDivRounded(pixels, toDpi, fromDpi);
}

int ScaleForDpi(int pixelsAt96, int dpi) {
  return RescalePixels(pixelsAt96, kDefaultDpi, dpi);
}

int FontHeightForDpi(int points, int dpi) {
  constexpr int kPointsPerInch = 72;
  // For example, 8 pt at 96 DPI gives 8 × 96 / 72 = 10.67, which rounds to 11 and is returned as
  // -11.
  return -MulDivRounded(points, dpi, kPointsPerInch);
}

bool BitmapSizeFits(int askedHeight, int gotHeight) {
  return std::abs(askedHeight - gotHeight) <= 1;
}

}  // namespace rt
