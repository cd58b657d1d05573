#pragma once

#include <windows.h>

#include <cstdint>
#include <span>
#include <vector>

namespace fx {

// One format of what goes onto the clipboard: its bytes are the parts one after the other.
struct ClipboardItem {
  UINT format;
  std::vector<std::span<const std::uint8_t>> parts;
};

// Puts the items on the clipboard in place of what it held, with `owner` as the clipboard's
// owner. Returns ERROR_SUCCESS or the failure's error code; the clipboard is left as it was when
// it cannot be opened or there is no memory for the items.
DWORD PutOnClipboard(HWND owner, std::span<const ClipboardItem> items);

}  // namespace fx
