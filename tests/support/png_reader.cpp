/*
 * Checks a PNG's signature and IHDR chunk in the raw bytes and takes the width, height, depth and
 * colour type from them. The pixels come from the system decoder through rt::LoadNamedImage.
 * DecodePng accepts the file only when both sources agree on the pixel count.
 */
#include "tests/support/png_reader.h"

#include <windows.h>

#include <algorithm>

#include "runtime/image.h"
#include "tests/support/bmp_reader.h"

namespace test {
namespace {

constexpr std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

std::int32_t BigEndian(const std::vector<std::uint8_t>& bytes, std::size_t offset) {
  // Four bytes, most significant first, as PNG stores its integers.
  return static_cast<std::int32_t>(std::uint32_t{bytes[offset]} << 24 |
                                   std::uint32_t{bytes[offset + 1]} << 16 |
                                   std::uint32_t{bytes[offset + 2]} << 8 | bytes[offset + 3]);
}

}  // namespace

std::vector<std::uint32_t> SystemDecodedPixels(const std::string& path) {
  const rt::GdiObject bitmap = rt::LoadNamedImage(path);
  DIBSECTION section{};
  // GetObjectW fills a whole DIBSECTION only for a DIB section; any other bitmap, or none, gives
  // no pixels.
  if (!bitmap || GetObjectW(bitmap.get(), sizeof section, &section) != sizeof section) {
    return {};
  }
  const auto* bits = static_cast<const std::uint32_t*>(section.dsBm.bmBits);
  // The bits are copied as one run of width × height 32-bit values, with no padding between rows.
  std::vector<std::uint32_t> pixels(
      bits, bits + static_cast<std::size_t>(section.dsBm.bmWidth) * section.dsBm.bmHeight);
  for (std::uint32_t& pixel : pixels) {
    pixel &= 0xFFFFFF;  // the decoder makes every pixel opaque
  }
  return pixels;
}

std::optional<PngFile> DecodePng(const std::string& path) {
  const std::vector<std::uint8_t> bytes = ReadAllBytes(path);
  // The signature, then the IHDR chunk: its length and type, width, height, depth, colour type.
  constexpr std::size_t kHeaderEnd = 8 + 8 + 10;
  // 26 bytes reach the colour type at offset 25: signature 0–7, chunk length 8–11, type 12–15,
  // width 16, height 20, depth 24.
  if (bytes.size() < kHeaderEnd ||
      !std::equal(std::begin(kSignature), std::end(kSignature), bytes.begin()) ||
      !std::equal(bytes.begin() + 12, bytes.begin() + 16, "IHDR")) {
    return std::nullopt;
  }
  PngFile png;
  png.width = BigEndian(bytes, 16);
  png.height = BigEndian(bytes, 20);
  png.bitDepth = bytes[24];
  png.colorType = bytes[25];
  png.pixels = SystemDecodedPixels(path);
  // A failed decode gives no pixels, so this size check also rejects files the system cannot read.
  if (png.width <= 0 || png.height <= 0 ||
      png.pixels.size() != static_cast<std::size_t>(png.width) * png.height) {
    return std::nullopt;
  }
  return png;
}

}  // namespace test
