#include "effects/frame_deadlines.h"

#include <algorithm>

namespace fx {
namespace {

constexpr std::int64_t kHundredNanosecondsPerSecond = 10'000'000;

}  // namespace

FrameDeadlines::FrameDeadlines(std::int64_t start, std::int64_t period)
    : deadline_(start + period), period_(period) {}

std::int64_t FrameDeadlines::pauseAfterFrame(std::int64_t now) {
  const std::int64_t due = deadline_;
  if (now - due >= period_) {
    deadline_ = now + period_;
    return 0;
  }
  deadline_ += period_;
  return std::max<std::int64_t>(due - now, 0);
}

std::int64_t HundredNanoseconds(std::int64_t ticks, std::int64_t ticksPerSecond) {
  // Whole seconds and the rest apart: ticks * 10^7 alone overflows after a day of a 10 MHz clock.
  const std::int64_t seconds = ticks / ticksPerSecond;
  const std::int64_t rest = ticks % ticksPerSecond;
  return seconds * kHundredNanosecondsPerSecond +
         (rest * kHundredNanosecondsPerSecond + ticksPerSecond - 1) / ticksPerSecond;
}

}  // namespace fx
