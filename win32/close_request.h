#pragma once

#include <windows.h>

// Requests to close a window, as they wait in its thread's queue while the thread is busy with a
// long run that takes no input. The messages are looked at, never taken.
namespace rt {

// Whether a request to close `window` waits in the calling thread's queue: WM_CLOSE, the close
// command, a click on the close box, or, when `closeButton` is given, a click on that button.
// Asked by runs that must end when their window is being closed.
bool CloseRequestWaits(HWND window, HWND closeButton = nullptr);

// Removes the clicks on `button` that wait in the calling thread's queue; used where presses made
// during a long run must not replay when it is over.
void DropWaitingClicks(HWND button);

}  // namespace rt
