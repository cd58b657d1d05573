#pragma once

#include <windows.h>

#include <cstdint>
#include <span>
#include <string_view>

#include "runtime/com_apartment.h"
#include "win32/handles.h"

// Images by name (see image_name.h), decoded with the Windows Imaging Component.
namespace rt {

// Files larger than this, or images with more pixels, are not loaded. 16 megapixels (64 MB of
// decoded 32-bit pixels) hold a 4096 x 4096 image, a 16-megapixel photo or a 4K screen, far more
// than any tile; a tiled wallpaper costs that twice at most (its tiling brush is a copy), once
// for the whole process, so a tiny file that unpacks to a vast image cannot exhaust memory.
inline constexpr std::uint64_t kMaxImageFileBytes = 64u << 20;
inline constexpr std::uint64_t kMaxImagePixels = 16u << 20;

// The bytes of the program's own "IMAGE" resource that a "~" name resolves to; empty if none.
std::span<const std::uint8_t> ImageResourceBytes(std::string_view name);

// Keeps decoding set up on this thread while it lives (COM, and the codecs it loads and unloads),
// so that a run of loads, such as a menu's icons, sets it up once instead of once per image.
class ImageLoadBatch {
 private:
  ComApartment apartment_;
};

// Decodes the image of `name` (resource first for "~" names, then the file) into a 32-bit
// top-down DIB section. Empty when there is no such image, it does not decode, or it is too
// large; never throws. Callable from any thread.
GdiObject LoadNamedImage(std::string_view name);

}  // namespace rt
