#pragma once

#include <windows.h>

#include "window_effects/user_settings.h"

// Windows that open and close with the system's window animation (AnimateWindow), on any window.
// The function is looked up by name, never imported, so that a program also starts where the
// system has none. Where the system's function only shows or hides the window (Wine), the library
// draws the frames itself: the window, frame and all, is uncovered through a window region that
// grows (and moved, for a slide) over the same duration, at about 60 frames a second, and ends
// as AnimateWindow leaves it.
namespace fx {

// Shows or hides `window` with AnimateWindow's `flags` (AW_HIDE to hide; AW_ACTIVATE, AW_CENTER,
// AW_SLIDE, AW_BLEND and the AW_HOR_* / AW_VER_* directions) over `durationMs` milliseconds, and
// returns when it has ended; run on the window's own thread. While the animation renders its
// frames it asks the window for its client area with WM_PRINTCLIENT: the window is subclassed
// meanwhile (SetWindowSubclass, so any number of windows on any threads can animate at once) to
// paint its background there first, with its own WM_ERASEBKGND, then let its procedure draw the
// rest. Afterwards the window has its own procedure alone.
// False when there was no animation: `window` is not a window (ERROR_INVALID_WINDOW_HANDLE), the
// system has no AnimateWindow (ERROR_PROC_NOT_FOUND) or it refused (its own error, such as a
// window already shown being shown again). Except for a window that is not one, the window then
// ends shown (and activated with AW_ACTIVATE) or hidden all the same.
// Without motion (see `motion`) the window is shown or hidden at once, as at the animation's end,
// and the result is true.
bool PlayWindowAnimation(HWND window, DWORD durationMs, DWORD flags,
                         Motion motion = Motion::FollowSystem);

}  // namespace fx
