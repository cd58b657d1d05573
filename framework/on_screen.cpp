#include "framework/on_screen.h"

#include <algorithm>

namespace fw {
namespace {

bool Overlap(const ScreenRect& a, const ScreenRect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The start of a span of `length` placed as near `start` as it can lie within [low, high),
// preferring `low` when it does not fit.
long long Fitted(long long start, long long length, long long low, long long high) {
  return std::max(low, std::min(start, high - length));
}

}  // namespace

ScreenRect BroughtOnto(ScreenRect window, ScreenRect workArea) {
  if (Overlap(window, workArea)) {
    return window;
  }
  const long long width = window.right - window.left;
  const long long height = window.bottom - window.top;
  const long long left = Fitted(window.left, width, workArea.left, workArea.right);
  const long long top = Fitted(window.top, height, workArea.top, workArea.bottom);
  return {left, top, left + width, top + height};
}

bool PlausibleSize(long long width, long long height, int limitWidth, int limitHeight) {
  return width > 0 && height > 0 && width <= limitWidth && height <= limitHeight;
}

}  // namespace fw
