// The gradients on the screen the test runs on, at whatever colour depth it has: the step count
// taken from that depth, the colours at the edges, and the saved picture made the wallpaper.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>

#include "window_effects/gradient.h"
#include "effects/gradient_bands.h"
#include "effect_objects/window_effects.h"
#include "runtime/window.h"
#include "tests/support/window_gradient.h"
#include "tests/support/pixels.h"
#include "tests/support/wait.h"

namespace fx {
namespace {

// SetUp resizes the window to the 200 x 300 client area that the tests paint.
constexpr rt::WindowDefinition kCanvas{.name = "test$depth",
                                       .label = "P1$WINDOW",
                                       .title = "Depth",
                                       .width = 150,
                                       .height = 100,
                                       .systemMenu = true};

int ScreenDepth() {
  HDC screen = GetDC(nullptr);
  // The colour depth is bits per pixel times colour planes; for example, 32 bits on 1 plane gives
  // 32.
  const int depth = GetDeviceCaps(screen, BITSPIXEL) * GetDeviceCaps(screen, PLANES);
  ReleaseDC(nullptr, screen);
  return depth;
}

class OnThisScreen : public testing::Test {
 protected:
  void SetUp() override {
    window.nextEvent();
    window.setPixels(true);
    window.setSize(200, 300);
    // Messages are pumped after the resize so the window has its final size and first paint before
    // any test paints or reads pixels.
    test::PumpMessages(30);
    // Printed so that a failing run shows the depth its expected step count came from.
    std::printf("screen depth %d\n", ScreenDepth());
  }

  rt::Window window{kCanvas};
};

TEST_F(OnThisScreen, TheStepCountComesFromTheDepthAndTheEdgesShowBothColours) {
  // The expected count is derived from the depth, so the same test holds at any depth, and both
  // painters must agree with it.
  const int steps = StepStateForDepth(ScreenDepth()).steps;
  EXPECT_EQ(test::PaintGradientBands(window.handle(), {1, 0xFFFFFF, 0x0000FF, 200, 300}), steps);
  EXPECT_EQ(test::PaintBlueBands(window.handle(), 1, 200, 300), steps);
  // Painted again after the blue bands so the pixels read belong to the white-to-red gradient:
  // white on the bottom row, where the bands start, and red on the top row.
  test::PaintGradientBands(window.handle(), {1, 0xFFFFFF, 0x0000FF, 200, 300});
  const test::Pixels shown = test::ClientPixels(window.handle());
  EXPECT_EQ(shown.at(100, 299), test::Rgb(255, 255, 255));
  EXPECT_EQ(shown.at(100, 0), test::Rgb(255, 0, 0));
}

TEST_F(OnThisScreen, TheSavedGradientLoadsAsTheWallPaper) {
  WindowEffects effects;
  effects.GradientFill(1, 0xFFFFFF, 0x0000FF);
  test::PumpMessages(50);
  const test::Pixels erased = test::Erased(window.handle(), 200, 300);
  EXPECT_EQ(erased.at(100, 299), test::Rgb(255, 255, 255));
  EXPECT_EQ(erased.at(100, 0), test::Rgb(255, 0, 0));
  // The erased background must equal what is shown, so the screen shows exactly the saved
  // wallpaper.
  EXPECT_EQ(test::ClientPixels(window.handle()).values, erased.values);
}

}  // namespace
}  // namespace fx
