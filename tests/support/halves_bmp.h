#pragma once

#include <cstdint>
#include <string>

namespace test {

// The colours of an image made by HalvesBmp, as test::Pixels holds them.
inline constexpr std::uint32_t kLeftHalf = 0xFF0000;   // red
inline constexpr std::uint32_t kRightHalf = 0x0000FF;  // blue

// The bytes of a 1-bit BMP file of `width` x `height`, red on its left half and blue on its
// right (an image one pixel wide is all blue): a large image in a small file, quick to write.
std::string HalvesBmp(int width, int height);

}  // namespace test
