/*
 * Reaches user32's per-window DPI functions through function-local statics, so each name is looked
 * up once per process. Where a function is missing, the code falls back to system-wide figures.
 * PhysicalPixelsScope switches the calling thread's DPI awareness for as long as it lives and
 * restores it when destroyed, so it must end on the thread that made it.
 */
#include "win32/dpi.h"

#include <type_traits>

#include "win32/dpi_scale.h"
#include "win32/handles.h"
#include "win32/system_function.h"

namespace rt {
namespace {

// A user32 function by name, or nullptr on a Windows that lacks it.
template <typename FunctionPointer>
FunctionPointer User32Function(const char* name) {
  // Strips the pointer so that SystemFunction gets the function type, and it hands back a pointer
  // to that type.
  return SystemFunction<std::remove_pointer_t<FunctionPointer>>(L"user32.dll", name);
}

using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);
using GetDpiForSystemFunction = UINT(WINAPI*)();
using GetSystemMetricsForDpiFunction = int(WINAPI*)(int, UINT);
using SetThreadDpiAwarenessContextFunction = DPI_AWARENESS_CONTEXT(WINAPI*)(DPI_AWARENESS_CONTEXT);

SetThreadDpiAwarenessContextFunction SetThreadContext() {
  static const auto set =
      User32Function<SetThreadDpiAwarenessContextFunction>("SetThreadDpiAwarenessContext");
  return set;
}

int SystemDpi() {
  static const auto getDpiForSystem = User32Function<GetDpiForSystemFunction>("GetDpiForSystem");
  if (getDpiForSystem) {
    return static_cast<int>(getDpiForSystem());
  }
  // Without GetDpiForSystem, the screen DC's vertical pixels per logical inch stand in for the
  // system DPI.
  const WindowDc screen(nullptr);
  return GetDeviceCaps(screen.get(), LOGPIXELSY);
}

}  // namespace

int DpiOfWindow(HWND window) {
  static const auto getDpiForWindow = User32Function<GetDpiForWindowFunction>("GetDpiForWindow");
  if (window && getDpiForWindow) {
    // A result of 0 falls through to the system figure, just like a null window or a missing
    // function.
    if (const UINT dpi = getDpiForWindow(window)) {
      return static_cast<int>(dpi);
    }
  }
  return SystemDpi();
}

int SystemMetricForDpi(int index, int dpi) {
  static const auto getSystemMetricsForDpi =
      User32Function<GetSystemMetricsForDpiFunction>("GetSystemMetricsForDpi");
  if (getSystemMetricsForDpi) {
    return getSystemMetricsForDpi(index, static_cast<UINT>(dpi));
  }
  // Rescales the system-DPI metric. For example, 17 pixels at 96 DPI asked for at 144 DPI gives 17
  // × 144 / 96 = 25.5, which rounds to 26.
  return RescalePixels(GetSystemMetrics(index), SystemDpi(), dpi);
}

PhysicalPixelsScope::PhysicalPixelsScope() {
  if (const auto setContext = SetThreadContext()) {
    // Per-monitor v2 came with Windows 10 1703; the first per-monitor awareness is the fallback.
    previous_ = setContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    // A null result means the V2 context was refused, so the older context is tried. If that fails
    // too, previous_ stays null and the destructor restores nothing.
    if (!previous_) {
      previous_ = setContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE);
    }
  }
}

PhysicalPixelsScope::~PhysicalPixelsScope() {
  if (previous_) {
    // Only reached when previous_ is set, which required SetThreadContext to be non-null.
    SetThreadContext()(previous_);
  }
}

}  // namespace rt
