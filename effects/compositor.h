#pragma once

#include <windows.h>

#include <optional>
#include <string_view>

#include "window_effects/capture.h"

namespace fx {

// Where the desktop compositor's functions are found; tests point it at a stand-in.
struct Compositor {
  // A bare name is looked for in the system folder alone; a full path is taken as it is.
  const wchar_t* library = L"dwmapi.dll";
};

// The part of `window` the screen shows as its frame, in physical pixels: without the invisible
// resize borders that GetWindowRect counts since Windows 10. Nothing where the desktop is not
// composed (Wine, Windows 7 without its glass) or the library, a function or the call fails.
std::optional<RECT> VisibleFrame(HWND window, const Compositor& compositor);

// CaptureToFile() with the compositor's functions found at `compositor`.
bool CaptureToFile(HWND window, CaptureArea area, std::string_view fileName, CaptureFormat format,
                   CaptureSource from, const Compositor& compositor);

}  // namespace fx
