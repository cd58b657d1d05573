/*
 * Works out the sizes and 14-byte file header of a BMP capture, and prepares and checks the name
 * it is written under.
 */
#include "effects/bmp_layout.h"

#include <limits>

#include "effects/utf8_cut.h"

namespace fx::bmp {

std::optional<Layout> LayoutOf(std::int32_t width, std::int32_t height, std::int32_t bitCount) {
  if (width <= 0 || height <= 0 || bitCount <= 0) {
    return std::nullopt;
  }
  // Each row is rounded up to whole 32-bit words: 3 pixels at 24 bits give (72 + 31) / 32 * 4 = 12
  // bytes.
  const std::uint64_t rowSize = (static_cast<std::uint64_t>(width) * bitCount + 31) / 32 * 4;
  const std::uint64_t imageSize = rowSize * static_cast<std::uint64_t>(height);
  const std::uint64_t fileSize = imageSize + kPixelOffset;
  // The sums are done in 64 bits, so a huge width times height cannot wrap round before this
  // check.
  if (fileSize > std::numeric_limits<std::uint32_t>::max()) {
    return std::nullopt;
  }
  return Layout{static_cast<std::uint32_t>(rowSize), static_cast<std::uint32_t>(imageSize),
                static_cast<std::uint32_t>(fileSize)};
}

std::array<std::uint8_t, kFileHeaderSize> FileHeader(const Layout& layout) {
  std::array<std::uint8_t, kFileHeaderSize> header{};
  const auto put = [&header](std::size_t offset, std::uint32_t value, std::size_t bytes) {
    for (std::size_t i = 0; i < bytes; ++i) {
      // Values are stored least significant byte first.
      header[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
  };
  put(0, kSignature, 2);
  put(2, layout.fileSize, 4);
  // Bytes 6 to 9, the two reserved fields, stay 0.
  put(10, kPixelOffset, 4);
  return header;
}

std::string CaptureFileName(std::string_view name) {
  std::string_view kept = name;
  while (!kept.empty() && kept.back() == ' ') {
    kept.remove_suffix(1);
  }
  return std::string(kept);
}

bool FitsCaptureFileName(std::string_view name) {
  // The name fits only when cutting it to the limit keeps every byte.
  return FirstCharacters(name, kMaxFileNameLength).size() == name.size();
}

}  // namespace fx::bmp
