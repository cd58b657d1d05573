#pragma once

#include <windows.h>

// The size grip of a resizable window's lower-right corner, drawn by the system.
namespace fx {

// Paints a size grip into the lower-right corner of `area` on `dc`, a title-bar button's size at
// `dpi` dots per inch (SM_CXSIZE by SM_CYSIZE; 96 is 100 %), cut to `area`. For a window's own
// WM_PAINT. False when `dc` is null or the system cannot draw it (GetLastError tells why).
bool DrawSizeGrip(HDC dc, const RECT& area, UINT dpi = 96);

// Paints a size grip once into the lower-right corner of `window`'s client area at the window's
// resolution: the next repaint of that corner removes it. False when `window` is not a window
// (ERROR_INVALID_WINDOW_HANDLE).
bool DrawSizeGrip(HWND window);

}  // namespace fx
