#pragma once

#include <windows.h>

#include <string_view>

#include "win32/handles.h"

namespace fx {

// Captures like CaptureClientPixelsToBmp and keeps the pixels: returns them as a bitmap (a DIB
// section in the screen's format) that shows what the file holds without reading it back, even
// when the file could not be written or the name is refused. Empty when nothing was captured.
rt::GdiObject CaptureClientPixelsToBmpAndKeep(HWND window, int width, int height,
                                              std::string_view fileName);

}  // namespace fx
