/*
 * Builds a bottom-up 1-bit BMP in memory: the file header, the info header, a two-entry palette,
 * then one prepared row repeated for every line.
 */
#include "tests/support/halves_bmp.h"

#include <windows.h>

namespace test {

std::string HalvesBmp(int width, int height) {
  // Rows are padded to whole 32-bit words: width 10 needs (10+31)/32*4 = 4 bytes.
  const std::size_t stride = (static_cast<std::size_t>(width) + 31) / 32 * 4;
  // RGBQUAD is ordered blue, green, red, so index 0 is red and index 1 is blue.
  const RGBQUAD palette[2] = {{0, 0, 255, 0}, {255, 0, 0, 0}};
  BITMAPFILEHEADER file{};
  BITMAPINFOHEADER header{};
  file.bfType = 0x4D42;
  file.bfOffBits = sizeof file + sizeof header + sizeof palette;
  file.bfSize = static_cast<DWORD>(file.bfOffBits + stride * height);
  header.biSize = sizeof header;
  header.biWidth = width;
  header.biHeight = height;
  header.biPlanes = 1;
  header.biBitCount = 1;
  header.biClrUsed = 2;
  std::string row(stride, '\0');
  // Sets the bits from the middle column on, most significant bit first: width 10 sets columns 5
  // to 9 to blue. Width 1 starts at column 0, so the image is all blue.
  for (int x = width / 2; x < width; ++x) {
    row[x / 8] = static_cast<char>(row[x / 8] | 0x80 >> x % 8);
  }
  std::string bytes;
  bytes.reserve(file.bfSize);
  bytes.append(reinterpret_cast<const char*>(&file), sizeof file);
  bytes.append(reinterpret_cast<const char*>(&header), sizeof header);
  bytes.append(reinterpret_cast<const char*>(palette), sizeof palette);
  for (int y = 0; y < height; ++y) {
    bytes += row;
  }
  return bytes;
}

}  // namespace test
