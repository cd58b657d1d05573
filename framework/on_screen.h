#pragma once

// Where a window saved in an earlier run may open again. Kept free of Windows headers so the
// rules can be checked directly.
namespace fw {

// A rectangle in screen pixels, edges as Windows gives them (right and bottom exclusive). Wide
// enough for a place saved anywhere an int reaches, with the window's size added.
struct ScreenRect {
  long long left = 0;
  long long top = 0;
  long long right = 0;
  long long bottom = 0;
  bool operator==(const ScreenRect&) const = default;
};

// `window` as it is when it overlaps `workArea`; otherwise moved, keeping its size, to the
// nearest place inside it (its top-left corner first, so that the caption can be reached when the
// window is larger than the area).
ScreenRect BroughtOnto(ScreenRect window, ScreenRect workArea);

// Whether a saved size in pixels is one a window could have had: positive and no larger than
// `limit`, the whole desktop.
bool PlausibleSize(long long width, long long height, int limitWidth, int limitHeight);

}  // namespace fw
