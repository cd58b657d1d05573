#include "effects/frame_pacer.h"

namespace fx {
namespace {

// Windows 10 1803 and later; older systems refuse the flag, and the headers may lack it.
constexpr DWORD kHighResolutionTimer = 0x00000002;  // CREATE_WAITABLE_TIMER_HIGH_RESOLUTION
constexpr std::int64_t kHundredNanosecondsPerMillisecond = 10'000;

std::int64_t Now() {
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  return now.QuadPart;
}

std::int64_t TicksPerSecond() {
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  return frequency.QuadPart;
}

HANDLE CreatePauseTimer() {
  if (HANDLE timer =
          CreateWaitableTimerExW(nullptr, nullptr, kHighResolutionTimer, TIMER_ALL_ACCESS)) {
    return timer;
  }
  return CreateWaitableTimerExW(nullptr, nullptr, 0, TIMER_ALL_ACCESS);
}

}  // namespace

FramePacer::FramePacer(std::int32_t delayMs)
    : ticksPerSecond_(TicksPerSecond()),
      deadlines_(Now(),
                 static_cast<std::int64_t>(delayMs > 0 ? delayMs : 0) * ticksPerSecond_ / 1000),
      timer_(CreatePauseTimer()) {}

bool FramePacer::pauseAfterFrame(const std::function<bool()>& stop) {
  return wait(deadlines_.pauseAfterFrame(Now()), stop);
}

bool FramePacer::wait(std::int64_t ticks, const std::function<bool()>& stop) const {
  if (ticks <= 0) {
    return true;
  }
  const std::int64_t hundredNanoseconds = HundredNanoseconds(ticks, ticksPerSecond_);
  LARGE_INTEGER due;
  due.QuadPart = -hundredNanoseconds;  // negative: relative to now
  if (timer_ && SetWaitableTimer(timer_.get(), &due, 0, nullptr, nullptr, FALSE)) {
    HANDLE timer = timer_.get();
    // Wakes for new messages only, not for those already looked at: `stop` looks at the queue.
    while (MsgWaitForMultipleObjectsEx(1, &timer, INFINITE, QS_ALLINPUT, 0) == WAIT_OBJECT_0 + 1) {
      if (stop()) {
        return false;
      }
    }
    return true;
  }
  Sleep(static_cast<DWORD>((hundredNanoseconds + kHundredNanosecondsPerMillisecond - 1) /
                           kHundredNanosecondsPerMillisecond));
  return true;
}

}  // namespace fx
