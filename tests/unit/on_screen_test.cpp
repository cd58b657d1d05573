#include "framework/on_screen.h"

#include <gtest/gtest.h>

#include <climits>

namespace fw {
namespace {

TEST(OnScreen, AWindowOffTheWorkAreaComesBackKeepingItsSize) {
  const ScreenRect work{0, 0, 1280, 994};  // a 1280 x 1024 screen above a taskbar
  struct Case {
    ScreenRect saved;
    ScreenRect placed;
  };
  const Case cases[] = {
      {{100, 50, 600, 450}, {100, 50, 600, 450}},          // on screen: as saved
      {{1200, 900, 1700, 1300}, {1200, 900, 1700, 1300}},  // partly on screen: as saved
      {{7500, 8125, 8000, 8525}, {780, 594, 1280, 994}},   // far right, below: nearest corner
      {{-900, 100, -400, 500}, {0, 100, 500, 500}},        // left of it: to its left edge
      {{300, -2000, 800, -1600}, {300, 0, 800, 400}},      // above it
      {{1280, 0, 1780, 400}, {780, 0, 1280, 400}},         // touching is not overlapping
      {{5000, 5000, 7000, 7000}, {0, 0, 2000, 2000}},      // larger than the area: top-left
      {{INT_MAX, INT_MIN, INT_MAX + 500LL, INT_MIN + 400LL}, {780, 0, 1280, 400}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BroughtOnto(c.saved, work), c.placed) << c.saved.left << "," << c.saved.top;
  }
  // A second monitor to the left: the work area's origin is negative.
  EXPECT_EQ(BroughtOnto({-5000, 10, -4600, 310}, {-1920, 0, 0, 1040}),
            (ScreenRect{-1920, 10, -1520, 310}));
}

TEST(OnScreen, ASavedSizeMustBePositiveAndFitTheDesktop) {
  EXPECT_TRUE(PlausibleSize(640, 480, 1280, 1024));
  EXPECT_TRUE(PlausibleSize(1280, 1024, 1280, 1024));
  EXPECT_FALSE(PlausibleSize(0, 480, 1280, 1024));
  EXPECT_FALSE(PlausibleSize(640, -1, 1280, 1024));
  EXPECT_FALSE(PlausibleSize(1281, 480, 1280, 1024));
  EXPECT_FALSE(PlausibleSize(INT_MAX, INT_MAX, 1280, 1024));
}

}  // namespace
}  // namespace fw
