/*
 * Holds one bitmap that windows on several threads paint. The constructor reads the bitmap's size
 * once. pattern() makes the tiling brush on first use, and stretch() blits the bitmap. Both work
 * under one mutex.
 */
#include "runtime/shared_image.h"

namespace rt {

SharedImage::SharedImage(GdiObject bitmap) : bitmap_(std::move(bitmap)) {
  BITMAP info{};
  // When GetObjectW fails, info stays zeroed, so size_ is {0, 0}.
  GetObjectW(bitmap_.get(), sizeof info, &info);
  size_ = {info.bmWidth, info.bmHeight};
}

HBRUSH SharedImage::pattern() const {
  const std::lock_guard lock(mutex_);
  // If CreatePatternBrush fails, pattern_ stays empty, so this call returns nullptr and the next
  // call tries again.
  if (!pattern_) {
    pattern_.reset(CreatePatternBrush(static_cast<HBITMAP>(bitmap_.get())));
  }
  return static_cast<HBRUSH>(pattern_.get());
}

bool SharedImage::stretch(HDC dc, const RECT& area) const {
  // The memory DC is per call and made before the lock is taken, so only the select and the blit
  // are serialized.
  MemoryDc source(CreateCompatibleDC(dc));
  if (!source) {
    return false;
  }
  const std::lock_guard lock(mutex_);
  const SelectedObject selected(source.get(), bitmap_.get());
  // The caller's stretch mode is restored afterwards, so the DC is left as it was given.
  const int oldMode = SetStretchBltMode(dc, COLORONCOLOR);
  const bool drawn =
      StretchBlt(dc, area.left, area.top, area.right - area.left, area.bottom - area.top,
                 source.get(), 0, 0, size_.cx, size_.cy, SRCCOPY) != FALSE;
  SetStretchBltMode(dc, oldMode);
  return drawn;
}

}  // namespace rt
