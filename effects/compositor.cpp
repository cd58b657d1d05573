/*
 * Finds the visible frame of a window by asking the desktop compositor. The library named in the
 * Compositor is loaded from the system folder only, and both of its functions are looked up by
 * name. The frame bounds are asked for only once composition is reported on. Any failure along the
 * way gives nothing, so callers fall back on another frame.
 */
#include "effects/compositor.h"

#include "win32/handles.h"

namespace fx {
namespace {

using IsCompositionEnabledFunction = HRESULT(WINAPI*)(BOOL*);
using GetWindowAttributeFunction = HRESULT(WINAPI*)(HWND, DWORD, void*, DWORD);

constexpr DWORD kExtendedFrameBounds = 9;  // DWMWA_EXTENDED_FRAME_BOUNDS

template <typename Function>
Function Lookup(const rt::Module& library, const char* name) {
  // GetProcAddress gives a FARPROC; going through a plain function-pointer type keeps this a cast
  // from one function pointer to another.
  return reinterpret_cast<Function>(
      reinterpret_cast<void (*)()>(GetProcAddress(library.get(), name)));
}

}  // namespace

std::optional<RECT> VisibleFrame(HWND window, const Compositor& compositor) {
  // Never from the program's folder, where a planted dwmapi.dll would run inside every capture.
  const rt::Module library(
      LoadLibraryExW(compositor.library, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32));
  if (!library) {
    return std::nullopt;
  }
  const auto composing = Lookup<IsCompositionEnabledFunction>(library, "DwmIsCompositionEnabled");
  const auto attribute = Lookup<GetWindowAttributeFunction>(library, "DwmGetWindowAttribute");
  BOOL composed = FALSE;
  RECT frame{};
  // The short-circuit order means a null function pointer is never called, and `frame` is only
  // read after the attribute call succeeded.
  if (!composing || !attribute || FAILED(composing(&composed)) || !composed ||
      FAILED(attribute(window, kExtendedFrameBounds, &frame, sizeof frame))) {
    return std::nullopt;
  }
  return frame;
}

}  // namespace fx
