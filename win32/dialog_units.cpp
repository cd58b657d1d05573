/*
 * Implements the dialog-unit rules with one rounding helper: every conversion is a MulDivRounded
 * by 4 horizontally or 8 vertically against a base unit.
 */
#include "win32/dialog_units.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace rt {

DialogBaseUnits BaseUnitsFromFont(int alphabetExtent, int textHeight) {
  // The alphabet extent divided by 52, rounded half up in two steps. For example, 338 / 26 = 13,
  // then (13 + 1) / 2 = 7, which matches 6.5 rounded up.
  return {(alphabetExtent / 26 + 1) / 2, textHeight};
}

int MulDivRounded(int a, int b, int c) {
  if (c == 0) {
    return -1;
  }
  const std::int64_t product = static_cast<std::int64_t>(a) * b;
  const bool negative = (product < 0) != (c < 0);
  const std::int64_t magnitude = product < 0 ? -product : product;
  const std::int64_t divisor = c < 0 ? -static_cast<std::int64_t>(c) : c;
  // Adding half the divisor before dividing rounds the magnitude half up; the sign is put back
  // afterwards, so the rounding goes away from zero. For example, -7 / 2 becomes (7 + 1) / 2 = 4,
  // returned as -4.
  const std::int64_t rounded = (magnitude + divisor / 2) / divisor;
  // A result beyond int stops at its end rather than wrapping round to the other side.
  return static_cast<int>(
      std::clamp<std::int64_t>(negative ? -rounded : rounded, INT_MIN, INT_MAX));
}

int DialogToPixelsX(int dialogUnits, DialogBaseUnits base) {
  return MulDivRounded(dialogUnits, base.x, 4);
}

int DialogToPixelsY(int dialogUnits, DialogBaseUnits base) {
  return MulDivRounded(dialogUnits, base.y, 8);
}

// A zero base unit makes the divisor 0, so the result is -1.
int PixelsToDialogX(int pixels, DialogBaseUnits base) {
  return MulDivRounded(pixels, 4, base.x);
}

int PixelsToDialogY(int pixels, DialogBaseUnits base) {
  return MulDivRounded(pixels, 8, base.y);
}

}  // namespace rt
