/*
 * Checks two functions. RevealStyleOf turns window-animation flag bits into a RevealStyle: a kind,
 * a horizontal and a vertical direction, and a hide flag. RevealAt takes that style, a progress
 * value and a window width and height, and returns the RevealFrame to draw. Frames are compared
 * whole, so each expectation fixes the left, top, right and bottom edges, the two offsets that
 * move a sliding window, and the alpha of a blend.
 */
#include "effects/reveal_frames.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace fx {
namespace {

// AnimateWindow's flags.
constexpr std::uint32_t kHorPositive = 0x1;
constexpr std::uint32_t kHorNegative = 0x2;
constexpr std::uint32_t kVerPositive = 0x4;
constexpr std::uint32_t kVerNegative = 0x8;
constexpr std::uint32_t kCenter = 0x10;
constexpr std::uint32_t kHide = 0x10000;
constexpr std::uint32_t kActivate = 0x20000;
constexpr std::uint32_t kSlide = 0x40000;
constexpr std::uint32_t kBlend = 0x80000;

// Kinds rank Blend over Center over Slide over Roll, the fallback. Opposite bits on one axis
// cancel to 0, as the fourth case shows, the hide bit sets the last field, and the activate bit
// changes nothing.
TEST(RevealStyleOf, RanksTheKindsAndKeepsDirectionsForRollAndSlideOnly) {
  const struct {
    std::uint32_t flags;
    RevealStyle style;
  } cases[] = {
      {kActivate, {RevealKind::Roll, 0, 0, false}},
      {kHorPositive, {RevealKind::Roll, 1, 0, false}},
      {kHorNegative | kVerPositive | kHide, {RevealKind::Roll, -1, 1, true}},
      {kHorPositive | kHorNegative | kVerNegative, {RevealKind::Roll, 0, -1, false}},
      {kSlide | kHorNegative, {RevealKind::Slide, -1, 0, false}},
      {kCenter | kSlide | kHorPositive | kActivate, {RevealKind::Center, 0, 0, false}},
      {kCenter | kHide, {RevealKind::Center, 0, 0, true}},
      {kBlend | kCenter | kSlide | kVerPositive, {RevealKind::Blend, 0, 0, false}},
  };
  for (const auto& each : cases) {
    // Printing the flags in hex names the failing case.
    EXPECT_EQ(RevealStyleOf(each.flags), each.style) << std::hex << each.flags;
  }
}

TEST(RevealAt, CentreGrowsAroundTheMiddleFromNothingToTheWholeWindow) {
  const RevealStyle center{RevealKind::Center};
  // At progress 0 the frame has no size and sits at the middle of a 200 by 100 window; at 0.5 each
  // edge has moved halfway out.
  EXPECT_EQ(RevealAt(center, 0, 200, 100), (RevealFrame{100, 50, 100, 50}));
  EXPECT_EQ(RevealAt(center, 0.5, 200, 100), (RevealFrame{50, 25, 150, 75}));
  EXPECT_EQ(RevealAt(center, 1, 200, 100), (RevealFrame{0, 0, 200, 100}));
  // Outside 0 to 1 is clamped; an odd leftover goes to the right and the bottom.
  EXPECT_EQ(RevealAt(center, 7, 201, 101), (RevealFrame{0, 0, 201, 101}));
  EXPECT_EQ(RevealAt(center, -1, 201, 101), (RevealFrame{100, 50, 100, 50}));
}

TEST(RevealAt, RollShowsTheWindowInPlaceFromTheEdgeItStartsAt) {
  // A positive horizontal direction starts at the left edge and a negative one at the right.
  // Setting both axes narrows the frame on each, so a quarter is 50 by 25, held to one corner.
  const struct {
    int horizontal;
    int vertical;
    RevealFrame quarter;  // of a 200 x 100 window
  } cases[] = {
      {1, 0, {0, 0, 50, 100}},    {-1, 0, {150, 0, 200, 100}},   {0, 1, {0, 0, 200, 25}},
      {0, -1, {0, 75, 200, 100}}, {-1, -1, {150, 75, 200, 100}},
  };
  for (const auto& each : cases) {
    const RevealStyle roll{RevealKind::Roll, each.horizontal, each.vertical};
    EXPECT_EQ(RevealAt(roll, 0.25, 200, 100), each.quarter)
        << each.horizontal << ", " << each.vertical;
    EXPECT_EQ(RevealAt(roll, 1, 200, 100), (RevealFrame{0, 0, 200, 100}));
  }
}

TEST(RevealAt, SlideMovesTheWindowSoThatItsLeadingPartShowsWithinItsPlace) {
  // From the left: the window's right quarter shows where its left quarter will be.
  EXPECT_EQ(RevealAt({RevealKind::Slide, 1, 0}, 0.25, 200, 100),
            (RevealFrame{150, 0, 200, 100, -150, 0}));
  // From the right: its left quarter shows where its right quarter will be.
  EXPECT_EQ(RevealAt({RevealKind::Slide, -1, 0}, 0.25, 200, 100),
            (RevealFrame{0, 0, 50, 100, 150, 0}));
  // Sliding up from below: at half, the window's top half shows in the bottom half of its place,
  // offset down by 50.
  EXPECT_EQ(RevealAt({RevealKind::Slide, 0, -1}, 0.5, 200, 100),
            (RevealFrame{0, 0, 200, 50, 0, 50}));
  // At progress 1 the offsets are zero again and the whole window shows.
  for (int direction : {1, -1}) {
    EXPECT_EQ(RevealAt({RevealKind::Slide, direction, direction}, 1, 200, 100),
              (RevealFrame{0, 0, 200, 100}));
  }
}

TEST(RevealAt, BlendAndDirectionlessRunsShowTheWholeWindowOrNothing) {
  EXPECT_EQ(RevealAt({RevealKind::Blend}, 0.5, 200, 100).alpha, 128);
  EXPECT_EQ(RevealAt({RevealKind::Blend}, 0, 200, 100), (RevealFrame{0, 0, 200, 100, 0, 0, 0}));
  // A roll without a direction shows nothing even at 0.99, while a directionless slide at 1 shows
  // the whole window.
  EXPECT_EQ(RevealAt({RevealKind::Roll}, 0.99, 200, 100), RevealFrame{});
  EXPECT_EQ(RevealAt({RevealKind::Slide}, 1, 200, 100), (RevealFrame{0, 0, 200, 100}));
  // A negative width gives an empty frame.
  EXPECT_EQ(RevealAt({RevealKind::Center}, 0.5, -5, 0), RevealFrame{});
}

}  // namespace
}  // namespace fx
