// The effects at the screen resolution the test runs at (see demo_windows_dpi_test.cpp).
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>

#include "window_effects/gradient.h"
#include "window_effects/size_grip.h"
#include "tests/support/window_gradient.h"
#include "win32/dpi_scale.h"
#include "runtime/window.h"
#include "tests/dpi/dpi_expectations.h"
#include "tests/support/pixels.h"

namespace {

// A white window, so that anything painted over it shows.
constexpr rt::WindowDefinition kCanvas{
    .name = "dpi$canvas",
    .title = "Canvas",
    .width = 160,
    .height = 100,
    .resizable = true,
    .systemMenu = true,
    .color = 0xFFFFFF,
};

// The smallest rectangle around every pixel that differs between `before` and `after`.
RECT ChangedArea(const test::Pixels& before, const test::Pixels& after) {
  RECT changed{after.width, after.height, 0, 0};
  for (int y = 0; y < after.height; ++y) {
    for (int x = 0; x < after.width; ++x) {
      if (before.at(x, y) != after.at(x, y)) {
        changed = {std::min<LONG>(changed.left, x), std::min<LONG>(changed.top, y),
                   std::max<LONG>(changed.right, x + 1), std::max<LONG>(changed.bottom, y + 1)};
      }
    }
  }
  return changed;
}

TEST(EffectsAtDpi, TheSizeGripFillsItsCornerAtTheWindowsResolution) {
  rt::Window window(kCanvas);
  window.nextEvent();  // shown and painted
  const test::Pixels before = test::ClientPixels(window.handle());
  ASSERT_TRUE(fx::DrawSizeGrip(window.handle()));
  const test::Pixels after = test::ClientPixels(window.handle());
  // A title-bar button's size: 18 pixels at 96 DPI.
  const int side = rt::ScaleForDpi(18, test::ExpectedDpi());
  const RECT changed = ChangedArea(before, after);
  EXPECT_EQ(changed.left, after.width - side);
  EXPECT_EQ(changed.top, after.height - side);
  EXPECT_EQ(changed.right, after.width);
  EXPECT_EQ(changed.bottom, after.height);
}

TEST(EffectsAtDpi, AGradientCoversEveryPixelOfTheClientArea) {
  rt::Window window(kCanvas);
  window.nextEvent();
  RECT client{};
  GetClientRect(window.handle(), &client);
  for (const std::int16_t style : {0, 1, 2}) {
    // From red to blue: no band has any green, and the white background has all of it.
    test::PaintGradientBands(window.handle(), {.style = style,
                                               .fromColor = 0x0000FF,
                                               .toColor = 0xFF0000,
                                               .width = client.right,
                                               .height = client.bottom});
    const test::Pixels painted = test::ClientPixels(window.handle());
    int uncovered = 0;
    for (std::uint32_t pixel : painted.values) {
      uncovered += (pixel & 0x00FF00) != 0;
    }
    EXPECT_EQ(uncovered, 0) << "style " << style;
  }
}

}  // namespace
