#pragma once

#include <string_view>

namespace fx {

// The kinds of file a capture can be written as.
enum class CaptureFileKind {
  Bmp,
  Png,
};

// The kind a capture named `name` (UTF-8, a path or a bare name) is written as when the caller
// leaves it to the name: PNG for a file name ending in ".png" in any case, BMP for any other.
// Trailing blanks and dots are left out, as Windows leaves them out of the name it creates.
CaptureFileKind CaptureFileKindForName(std::string_view name);

}  // namespace fx
