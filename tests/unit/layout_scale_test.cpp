#include "framework/layout_scale.h"

#include <gtest/gtest.h>

namespace fw {
namespace {

TEST(LayoutScale, BoxesFollowTheResolutionByTheirEdges) {
  struct Case {
    Box box;
    int fromDpi, toDpi;
    Box expected;
  };
  const Case cases[] = {
      {{10, 20, 100, 23}, 96, 96, {10, 20, 100, 23}},
      {{10, 20, 100, 23}, 96, 144, {15, 30, 150, 35}},  // 34.5 rounds up
      {{10, 20, 100, 23}, 96, 192, {20, 40, 200, 46}},
      {{15, 30, 150, 35}, 144, 96, {10, 20, 100, 23}},  // and back
      // 1.5 and 4.5 both round up: the width comes from the edges, not from 3 * 1.5 = 4.5.
      {{1, 0, 2, 0}, 96, 144, {2, 0, 3, 0}},
      {{0, 0, 0, 0}, 96, 192, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RescaleBox(c.box, c.fromDpi, c.toDpi), c.expected)
        << c.box.x << "," << c.box.y << " " << c.box.width << "x" << c.box.height << " from "
        << c.fromDpi << " to " << c.toDpi;
  }
}

TEST(LayoutScale, NeighboursStillTouchAndKeepWhetherTheyKeepTheirHeight) {
  // Two controls side by side, the second starting where the first ends.
  const LaidOutControl controls[] = {{{5, 5, 33, 13}, true}, {{38, 5, 33, 40}, false}};
  const std::vector<LaidOutControl> rescaled = RescaleLayout(controls, 96, 144);
  ASSERT_EQ(rescaled.size(), 2u);
  EXPECT_EQ(rescaled[0].box.x + rescaled[0].box.width, rescaled[1].box.x);
  EXPECT_TRUE(rescaled[0].keepsHeight);
  EXPECT_FALSE(rescaled[1].keepsHeight);
}

}  // namespace
}  // namespace fw
