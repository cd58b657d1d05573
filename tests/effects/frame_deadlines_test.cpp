/*
 * Checks the frame pacing of FrameDeadlines and the tick conversion of HundredNanoseconds against
 * tables of cases. Pauses feeds frame-end ticks, in order, to one FrameDeadlines started at tick 0
 * and collects the pause returned after each, so every case also tests the state carried from one
 * frame to the next. RunLength adds simulated drawing time and then the returned pause to a
 * running clock. The second test expects that clock to end at start plus frames times period,
 * however long the drawing took.
 */
#include "effects/frame_deadlines.h"

#include <gtest/gtest.h>

#include <vector>

namespace fx {
namespace {

// The pauses a run started at 0 takes after frames that end at the given ticks.
std::vector<std::int64_t> Pauses(std::int64_t period, const std::vector<std::int64_t>& frameEnds) {
  FrameDeadlines deadlines(0, period);
  std::vector<std::int64_t> pauses;
  for (std::int64_t end : frameEnds) {
    pauses.push_back(deadlines.pauseAfterFrame(end));
  }
  return pauses;
}

TEST(FrameDeadlines, PausesUntilEachFramesDeadline) {
  struct Case {
    const char* what;
    std::int64_t period;
    std::vector<std::int64_t> frameEnds;
    std::vector<std::int64_t> pauses;
  };
  // Each deadline lies one period after the last. For {2, 7, 13, 16} at period 5 the deadlines are
  // 5, 10, 15 and 20, giving pauses 3, 3, 2 and 4. A frame ending 5 or more ticks past its
  // deadline, such as 30 past 10, pauses 0, and the next deadline is counted from there: 35 for
  // the frame ending at 31.
  const Case cases[] = {
      {"frames that take no time", 5, {0, 5, 10, 15}, {5, 5, 5, 5}},
      {"drawing time comes out of the pause", 5, {2, 7, 13, 16}, {3, 3, 2, 4}},
      {"a pause drawn out by the timer is made up", 5, {1, 8, 10}, {4, 2, 5}},
      {"a frame ending on its deadline", 5, {5, 6}, {0, 4}},
      {"a late frame is caught up", 5, {1, 13, 16, 18}, {4, 0, 0, 2}},
      {"a stall starts the count afresh", 5, {1, 30, 31, 36}, {4, 0, 4, 4}},
      {"exactly one period late counts as a stall", 5, {1, 15, 16}, {4, 0, 4}},
      {"no delay never pauses", 0, {0, 3, 3, 9}, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    // Whole vectors are compared, so a mismatch prints every pause, labelled with the case's
    // description.
    EXPECT_EQ(Pauses(c.period, c.frameEnds), c.pauses) << c.what;
  }
}

// A run of frames that each take `drawTicks[i % size]` to draw, paced by the deadlines: the tick
// at which the pause after the last of `frames` ends.
std::int64_t RunLength(std::int64_t start, std::int64_t period, int frames,
                       const std::vector<std::int64_t>& drawTicks) {
  FrameDeadlines deadlines(start, period);
  std::int64_t now = start;
  for (int frame = 0; frame < frames; ++frame) {
    // The draw times repeat in a cycle, so drawTicks must not be empty, or the modulo divides by
    // zero.
    now += drawTicks[frame % drawTicks.size()];
    now += deadlines.pauseAfterFrame(now);
  }
  return now;
}

TEST(FrameDeadlines, ARunLastsItsFramesTimesThePeriodWhateverTheFramesTake) {
  struct Case {
    std::int64_t start, period;
    int frames;
    std::vector<std::int64_t> drawTicks;
  };
  const Case cases[] = {
      {0, 50'000, 137, {0}},
      {0, 50'000, 137, {12'000}},
      {1'000'000'007, 50'000, 137, {1, 49'999, 20'000, 0}},
      {-40, 7, 1000, {6, 0, 3}},
  };
  for (const Case& c : cases) {
    // frames is an int and period is 64-bit, so the product is computed in 64 bits. The starts
    // 1'000'000'007 and -40 show that the start need not be 0.
    EXPECT_EQ(RunLength(c.start, c.period, c.frames, c.drawTicks), c.start + c.frames * c.period)
        << "start " << c.start << ", period " << c.period;
  }
}

// The cases expect rounding up to a whole 100 ns. For example, 1 tick at 3 per second is
// 3'333'333.3 units, so it gives 3'333'334, and 1 tick at 3.2 GHz, a tiny fraction of a unit,
// still gives 1.
TEST(HundredNanoseconds, ConvertsClockTicksRoundingUp) {
  struct Case {
    std::int64_t ticks, ticksPerSecond, expected;
  };
  const Case cases[] = {
      {0, 10'000'000, 0},
      {1, 10'000'000, 1},
      {50'000, 10'000'000, 50'000},
      {1, 3, 3'333'334},
      {3, 3, 10'000'000},
      {5, 1'000, 50'000},
      {1, 3'200'000'000, 1},
      {3'200'000'000LL * 1000 + 1, 3'200'000'000, 1000LL * 10'000'000 + 1},
      // A 10 MHz clock after a year: ticks * 10^7 would not fit in 64 bits.
      {315'360'000'000'000, 10'000'000, 315'360'000'000'000},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HundredNanoseconds(c.ticks, c.ticksPerSecond), c.expected)
        << c.ticks << " ticks at " << c.ticksPerSecond << " per second";
  }
}

}  // namespace
}  // namespace fx
