#include "effects/capture_file_kind.h"

#include <algorithm>

namespace fx {

CaptureFileKind CaptureFileKindForName(std::string_view name) {
  const std::size_t end = name.find_last_not_of(" .");
  if (end == std::string_view::npos) {
    return CaptureFileKind::Bmp;
  }
  name = name.substr(0, end + 1);
  // Only the last part of a path names the file: "pictures.png\cap" is not a PNG name.
  if (const std::size_t separator = name.find_last_of("\\/"); separator != std::string_view::npos) {
    name.remove_prefix(separator + 1);
  }
  constexpr std::string_view kPng = ".png";
  const auto sameLetter = [](char a, char b) {
    return (a >= 'A' && a <= 'Z' ? a - 'A' + 'a' : a) == b;
  };
  return name.size() >= kPng.size() &&
                 std::equal(kPng.begin(), kPng.end(), name.end() - kPng.size(), name.end(),
                            [&](char wanted, char actual) { return sameLetter(actual, wanted); })
             ? CaptureFileKind::Png
             : CaptureFileKind::Bmp;
}

}  // namespace fx
