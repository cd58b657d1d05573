#pragma once

#include <memory>
#include <string>

#include "runtime/shared_image.h"
#include "win32/handles.h"

namespace rt {

// Decodes the image of a name (see image.h) into the shared images on a thread of its own and
// holds it, so that a window made meanwhile finds it decoded when it first shows it. Used at
// start-up, where decoding would otherwise wait until the window has been made.
class ImagePrefetch {
 public:
  // Starts decoding `name`; an empty name, or one whose thread cannot start, decodes nothing
  // here and the window decodes it itself as before.
  explicit ImagePrefetch(std::string name);
  ImagePrefetch(const ImagePrefetch&) = delete;
  ImagePrefetch& operator=(const ImagePrefetch&) = delete;
  ~ImagePrefetch();

  // Waits for the decoding and lets go of the image, which then lives as long as the windows
  // that show it.
  void release();

 private:
  static unsigned __stdcall Decode(void* self);

  std::string name_;
  std::shared_ptr<const SharedImage> image_;
  KernelObject thread_;
};

}  // namespace rt
