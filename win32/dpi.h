#pragma once

#include <windows.h>

// Screen resolutions as Windows reports them per window. The functions that report them came
// after Windows 7: each is looked up in user32 when first needed, and where it is missing the
// answer falls back to the system-wide one, so the programs still start on Windows 7.
namespace rt {

// Pixels per logical inch of `window`: its monitor's where Windows keeps one per monitor, else
// the system's. nullptr gives the system's, which is where a new window opens.
int DpiOfWindow(HWND window);

// GetSystemMetrics(`index`) as Windows gives it for a window at `dpi`: title-bar buttons, check
// boxes and scroll bars grow with the resolution.
int SystemMetricForDpi(int index, int dpi);

// Makes the calling thread per-monitor DPI aware while it lives, and gives it back its earlier
// awareness: what it measures and copies meanwhile is in physical pixels, whatever the program
// around it declared. Does nothing where Windows has no awareness per thread.
class PhysicalPixelsScope {
 public:
  PhysicalPixelsScope();
  PhysicalPixelsScope(const PhysicalPixelsScope&) = delete;
  PhysicalPixelsScope& operator=(const PhysicalPixelsScope&) = delete;
  ~PhysicalPixelsScope();

 private:
  DPI_AWARENESS_CONTEXT previous_ = nullptr;
};

}  // namespace rt
