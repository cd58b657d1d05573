#pragma once

#include <string>
#include <string_view>

#include "runtime/handles.h"

namespace rt {

// An image handed to the next load of its name on this thread (LoadNamedImage), for as long as
// the object lives: a caller that has just written an image file and still holds its pixels makes
// it a wallpaper without decoding the file again, and even when the file could not be written.
// An image no load took is deleted with the object.
class ImageHandOver {
 public:
  ImageHandOver(std::string_view name, GdiObject image);
  ImageHandOver(const ImageHandOver&) = delete;
  ImageHandOver& operator=(const ImageHandOver&) = delete;
  ~ImageHandOver();

  // Takes the image handed over for `name` on this thread; empty when there is none.
  static GdiObject Take(std::string_view name);

 private:
  std::string name_;
  GdiObject image_;
  ImageHandOver* outer_;  // the hand-over this one hides while it lives
};

}  // namespace rt
