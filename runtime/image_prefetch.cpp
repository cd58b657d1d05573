#include "runtime/image_prefetch.h"

#include <process.h>

#include <utility>

#include "runtime/fault.h"
#include "runtime/image_cache.h"

namespace rt {

ImagePrefetch::ImagePrefetch(std::string name) : name_(std::move(name)) {
  if (!name_.empty()) {
    thread_.reset(reinterpret_cast<HANDLE>(_beginthreadex(nullptr, 0, Decode, this, 0, nullptr)));
  }
}

ImagePrefetch::~ImagePrefetch() {
  release();
}

void ImagePrefetch::release() {
  if (thread_) {
    // The decoding sends no message to this thread, so a plain wait cannot stall it.
    WaitForSingleObject(thread_.get(), INFINITE);
    thread_.reset();
  }
  image_.reset();
}

unsigned __stdcall ImagePrefetch::Decode(void* self) {
  auto* prefetch = static_cast<ImagePrefetch*>(self);
  // No exception may end the process from this thread; the window then decodes the image itself.
  RunReportingFaults("decoding an image ahead",
                     [prefetch] { prefetch->image_ = SharedNamedImage(prefetch->name_); });
  return 0;
}

}  // namespace rt
