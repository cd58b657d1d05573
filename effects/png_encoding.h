#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

namespace fx {

// Encodes the `width` x `height` pixels of `bitmap`, a bitmap of any depth selected into no DC,
// as the bytes of a PNG file of 24-bit colour. Returns ERROR_SUCCESS or the failure's error code:
// ERROR_NOT_SUPPORTED where the system has no PNG encoder.
DWORD EncodePng(HBITMAP bitmap, int width, int height, std::vector<std::uint8_t>& png);

}  // namespace fx
