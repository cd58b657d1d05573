#include "effects/present_frame.h"

#include <windows.h>

namespace fx {
namespace {

// A window that never validates its update region must not hold a frame forever.
constexpr int kMaxPaintsPerFrame = 32;

}  // namespace

void PresentFrame() {
  MSG message;
  for (int paints = 0; paints < kMaxPaintsPerFrame &&
                       PeekMessageW(&message, nullptr, WM_PAINT, WM_PAINT, PM_REMOVE);
       ++paints) {
    DispatchMessageW(&message);
  }
}

}  // namespace fx
