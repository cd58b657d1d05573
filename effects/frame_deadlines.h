#pragma once

#include <cstdint>

namespace fx {

// When the pause after each frame of an evenly paced animation ends, on a clock that counts
// whole ticks: frame n (from 0) of a run started at `start` is followed by a pause until
// start + (n + 1) * period. The time a frame takes to draw comes out of its pause instead of
// adding to it, and a pause cut short or drawn out by the timer is made up by the next one.
class FrameDeadlines {
 public:
  FrameDeadlines(std::int64_t start, std::int64_t period);

  // Ticks to pause after a frame that ended at `now`, and the step to the next deadline. A frame
  // that ends after its deadline pauses not at all; one that ends a whole period or more late
  // starts the count afresh from `now`, so that a stall (a busy machine) is not followed by a
  // burst of frames with no pause between them.
  std::int64_t pauseAfterFrame(std::int64_t now);

 private:
  std::int64_t deadline_;
  std::int64_t period_;
};

// `ticks` of a clock running at `ticksPerSecond` in units of 100 ns, the unit of waitable timers,
// rounded up so that a wait never ends before its deadline. Exact for any count of a 64-bit clock.
std::int64_t HundredNanoseconds(std::int64_t ticks, std::int64_t ticksPerSecond);

}  // namespace fx
