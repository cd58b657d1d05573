#include "win32/dpi_scale.h"

#include <gtest/gtest.h>

namespace rt {
namespace {

TEST(DpiScale, PixelsFollowTheResolution) {
  struct Case {
    int pixels, fromDpi, toDpi, expected;
  };
  const Case cases[] = {
      {16, 96, 96, 16},     // the resolution the sizes were drawn for: unchanged
      {16, 96, 144, 24},    // the button's side padding at 150 %
      {8, 96, 192, 16},     // its top and bottom padding at 200 %
      {6, 96, 120, 8},      // 7.5 rounds away from zero
      {4, 96, 144, 6},      // the text animation's margin
      {-3, 96, 144, -5},    // -4.5: away from zero, as MulDiv
      {300, 144, 96, 200},  // back down, as a window moved to a 100 % monitor
      {301, 192, 144, 226}, {0, 96, 192, 0}, {16, 0, 144, 16},  // no resolution known: as it is
      {16, 96, 0, 16},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RescalePixels(c.pixels, c.fromDpi, c.toDpi), c.expected)
        << c.pixels << " px from " << c.fromDpi << " to " << c.toDpi;
    if (c.fromDpi == kDefaultDpi) {
      EXPECT_EQ(ScaleForDpi(c.pixels, c.toDpi), c.expected) << c.pixels << " px at " << c.toDpi;
    }
  }
}

TEST(DpiScale, FontHeightsInPointsFollowTheResolution) {
  struct Case {
    int points, dpi, height;
  };
  const Case cases[] = {
      {8, 96, -11},   // 10.67: the default font at 100 %
      {8, 144, -16},  // exactly 16
      {8, 192, -21},  // 21.33
      {9, 96, -12},  {10, 144, -20}, {18, 96, -24}, {18, 192, -48}, {0, 144, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FontHeightForDpi(c.points, c.dpi), c.height) << c.points << " pt at " << c.dpi;
  }
}

TEST(DpiScale, ABitmapFacePassesWithinOnePixel) {
  struct Case {
    int asked, got;
    bool fits;
  };
  const Case cases[] = {
      {11, 11, true},   // MS Sans Serif 8 pt at 100 %
      {12, 11, true},   // 9 pt: one pixel short, as at 100 % it always was
      {16, 16, true},   // 8 pt at 150 %
      {21, 16, false},  // 8 pt at 200 %: the face jumps from 16 to 32
      {16, 18, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BitmapSizeFits(c.asked, c.got), c.fits) << c.asked << " asked, " << c.got << " got";
  }
}

}  // namespace
}  // namespace rt
