#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>

#include "effects/frame_deadlines.h"
#include "win32/handles.h"

namespace fx {

// Paces the frames of an animation `delay` milliseconds apart on the performance counter (see
// frame_deadlines.h), and waits on a high-resolution waitable timer where the system has one,
// so that short pauses keep their length without raising the timer resolution of the whole
// system. Older systems wait on a plain waitable timer, or in Sleep when none can be made.
class FramePacer {
 public:
  // The run starts now.
  explicit FramePacer(std::int32_t delayMs);
  FramePacer(const FramePacer&) = delete;
  FramePacer& operator=(const FramePacer&) = delete;

  // Called when a frame has reached the screen: waits until the next frame is due. A message
  // arriving meanwhile wakes it to ask `stop`, and it returns false at once when that holds.
  // Messages stay queued.
  bool pauseAfterFrame(const std::function<bool()>& stop);

 private:
  bool wait(std::int64_t ticks, const std::function<bool()>& stop) const;

  std::int64_t ticksPerSecond_;
  FrameDeadlines deadlines_;
  rt::KernelObject timer_;
};

}  // namespace fx
