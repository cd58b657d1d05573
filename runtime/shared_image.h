#pragma once

#include <windows.h>

#include <mutex>

#include "win32/handles.h"

namespace rt {

// A decoded image that windows on several threads paint at once. A bitmap can be selected into
// one device context at a time, so every use of the bitmap takes the image's lock; the tiling
// brush is a copy of it made once, which any number of device contexts may use together.
class SharedImage {
 public:
  // Takes `bitmap`, which must not be empty.
  explicit SharedImage(GdiObject bitmap);

  SIZE size() const { return size_; }
  // The brush that tiles the image, made on first use; nullptr when it cannot be made.
  HBRUSH pattern() const;
  // Stretches the whole image over `area` of `dc`; false when it could not be drawn.
  bool stretch(HDC dc, const RECT& area) const;

 private:
  mutable std::mutex mutex_;
  GdiObject bitmap_;
  SIZE size_{};
  mutable GdiObject pattern_;
};

}  // namespace rt
