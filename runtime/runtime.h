#pragma once

#include <windows.h>

namespace rt {

// Starts the runtime for this process: common controls and the runtime's window classes.
// Called once by a program's main routine before it opens any window.
void Start();

// Window class names of the runtime's windows.
inline constexpr wchar_t kWindowClass[] = L"RuntimeWindow";
inline constexpr wchar_t kFrameClass[] = L"RuntimeFrame";

// Carries an event posted to a window (wParam: EventKind, lParam: field).
inline constexpr UINT kPostedEventMessage = WM_APP + 1;

// Whether a message Windows sends top-level windows tells of a new theme: new system colours or
// high contrast switched. Other settings change often and concern no window's painting.
inline bool TellsThemeChange(UINT message, WPARAM wParam) {
  return message == WM_SYSCOLORCHANGE ||
         (message == WM_SETTINGCHANGE && wParam == SPI_SETHIGHCONTRAST);
}

}  // namespace rt
