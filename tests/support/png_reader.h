// A reader of the PNG files the captures write: the header chunk read from the bytes themselves,
// the pixels decoded by the system's decoder (through the runtime's image loading) to 0xRRGGBB
// values, top row first.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace test {

struct PngFile {
  // From the IHDR chunk.
  std::int32_t width = 0;
  std::int32_t height = 0;
  int bitDepth = 0;
  int colorType = 0;  // 2: RGB without alpha
  std::vector<std::uint32_t> pixels;

  std::uint32_t at(int x, int y) const {
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(x)];
  }
};

// Decodes the PNG file `path`; nothing when it is not one.
std::optional<PngFile> DecodePng(const std::string& path);

// The pixels of a picture file of any kind the system decodes (BMP, PNG ...), as 0xRRGGBB values
// top row first; empty when it cannot. Both kinds decoded this way widen a 16-bit screen's
// channels to 8 bits alike, so the pixels of a BMP and a PNG of one capture compare exactly.
std::vector<std::uint32_t> SystemDecodedPixels(const std::string& path);

}  // namespace test
