#include "effects/whole_window_region.h"

#include <gtest/gtest.h>

namespace fx {
namespace {

// A window as GetWindowRect reports it on Windows 10 at 100 %: a visible frame of 286 x 193
// pixels, with invisible resize borders of 7 pixels left, right and below.
constexpr Rect kWindow{-100, 50, 200, 250};
constexpr Rect kFrame{-93, 50, 193, 243};

TEST(WholeWindowRegion, TakesTheVisibleFrameThatLiesWithinTheWindowAndElseTheWindow) {
  struct Case {
    const char* what;
    std::optional<Rect> frame;
    WindowRegion region;
  };
  const Case cases[] = {
      {"no frame reported", std::nullopt, {0, 0, 300, 200}},
      {"the visible frame", kFrame, {7, 0, 286, 193}},
      {"a frame as large as the window", kWindow, {0, 0, 300, 200}},
      {"a frame of one pixel in the corner", Rect{199, 249, 200, 250}, {299, 199, 1, 1}},
      {"an empty frame", Rect{-93, 50, -93, 243}, {0, 0, 300, 200}},
      {"a frame turned inside out", Rect{193, 243, -93, 50}, {0, 0, 300, 200}},
      // Measured in other pixels than the window, as for a program that Windows scales.
      {"a frame reaching left of the window", Rect{-101, 50, 193, 243}, {0, 0, 300, 200}},
      {"a frame reaching above the window", Rect{-93, 49, 193, 243}, {0, 0, 300, 200}},
      {"a frame reaching right of the window", Rect{-93, 50, 201, 243}, {0, 0, 300, 200}},
      {"a frame reaching below the window", Rect{-93, 50, 193, 251}, {0, 0, 300, 200}},
      {"a frame elsewhere", Rect{1000, 1000, 1100, 1100}, {0, 0, 300, 200}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WholeWindowRegion(kWindow, c.frame), c.region) << c.what;
  }
}

TEST(WholeWindowRegion, AWidthThreeMoreThanAMultipleOfFourTakesOneColumnMore) {
  struct Case {
    std::int32_t frameRight;
    std::int32_t width;
  };
  const Case cases[] = {{192, 285}, {193, 286}, {194, 287 + 1}, {195, 288}, {198, 291 + 1}};
  for (const Case& c : cases) {
    const Rect frame{-93, 50, c.frameRight, 243};
    EXPECT_EQ(WholeWindowRegion(kWindow, frame), (WindowRegion{7, 0, c.width, 193}))
        << c.frameRight;
  }
  // The window itself follows the same rule where no frame is reported.
  EXPECT_EQ(WholeWindowRegion({0, 0, 303, 10}, std::nullopt), (WindowRegion{0, 0, 304, 10}));
}

}  // namespace
}  // namespace fx
