#include "runtime/image_cache.h"

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>

#include "runtime/image.h"
#include "runtime/image_name.h"
#include "win32/wide_text.h"

namespace rt {
namespace {

struct ImageCache {
  std::mutex mutex;
  std::map<std::wstring, std::weak_ptr<const SharedImage>> images;
};

ImageCache& TheCache() {
  static ImageCache cache;
  return cache;
}

std::uint64_t Combined(DWORD high, DWORD low) {
  return std::uint64_t{high} << 32 | low;
}

// Names the bytes that `name` decodes from as they are now: the resource, or the file by its
// full path, size and last writing, so that a relative name met from another folder, or a file
// written anew, is not taken for the image already held. Empty when there is no such file.
std::wstring IdentityOf(std::string_view name) {
  const ImageSource source = SourceOfImage(name);
  if (!ImageResourceBytes(name).empty()) {
    return L"~" + Widen(source.resourceName);
  }
  if (source.fileName.empty()) {
    return {};
  }
  const std::wstring file = Widen(source.fileName);
  std::wstring path(GetFullPathNameW(file.c_str(), 0, nullptr, nullptr), L'\0');
  const DWORD length =
      GetFullPathNameW(file.c_str(), static_cast<DWORD>(path.size()), path.data(), nullptr);
  WIN32_FILE_ATTRIBUTE_DATA attributes{};
  if (length == 0 || length >= path.size() ||
      !GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &attributes)) {
    return {};
  }
  path.resize(length);
  const FILETIME& written = attributes.ftLastWriteTime;
  return path + L'|' +
         std::to_wstring(Combined(attributes.nFileSizeHigh, attributes.nFileSizeLow)) + L'|' +
         std::to_wstring(Combined(written.dwHighDateTime, written.dwLowDateTime));
}

}  // namespace

std::shared_ptr<const SharedImage> SharedNamedImage(std::string_view name) {
  const std::wstring identity = IdentityOf(name);
  if (identity.empty()) {
    return nullptr;
  }
  ImageCache& cache = TheCache();
  // Held while decoding: windows that open together decode their image once, and the process
  // never holds two copies of it, even for a moment.
  const std::lock_guard lock(cache.mutex);
  std::erase_if(cache.images, [](const auto& entry) { return entry.second.expired(); });
  std::weak_ptr<const SharedImage>& entry = cache.images[identity];
  if (std::shared_ptr<const SharedImage> held = entry.lock()) {
    return held;
  }
  GdiObject bitmap = LoadNamedImage(name);
  if (!bitmap) {
    return nullptr;  // the empty entry goes with the next sweep
  }
  auto image = std::make_shared<const SharedImage>(std::move(bitmap));
  entry = image;
  return image;
}

std::size_t SharedImagesHeld() {
  ImageCache& cache = TheCache();
  const std::lock_guard lock(cache.mutex);
  return std::count_if(cache.images.begin(), cache.images.end(),
                       [](const auto& entry) { return !entry.second.expired(); });
}

}  // namespace rt
