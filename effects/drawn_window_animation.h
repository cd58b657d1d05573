#pragma once

#include <windows.h>

#include <functional>

namespace fx {

// Whether the system's AnimateWindow draws frames of its own. Wine's only shows or hides the
// window; Wine is told by ntdll's wine_get_version export, which Windows never has.
bool SystemAnimatesWindows();

// Plays the animation AnimateWindow's `flags` ask for on `window` by itself, frame by frame over
// `durationMs` (at least 30 frames a second, each on its deadline), and returns when it is over;
// `showOrHide` is what actually shows or hides the window (the system's AnimateWindow, which then
// only does that), called before the first frame of an opening and after the last of a closing.
// The window draws itself in every frame, frame included: a window region shows the part the
// frame reveals, and a slide moves the window, which ends where it was. Returns what
// `showOrHide` returned, its error kept.
bool PlayDrawnAnimation(HWND window, DWORD durationMs, DWORD flags,
                        const std::function<bool()>& showOrHide);

}  // namespace fx
