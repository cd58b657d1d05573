#include "effects/clipboard_content.h"

#include <cstring>

#include "effects/last_error.h"
#include "win32/handles.h"

namespace fx {
namespace {

// Opens the clipboard while it lives.
class OpenedClipboard {
 public:
  explicit OpenedClipboard(HWND owner) : opened_(OpenClipboard(owner) != FALSE) {}
  OpenedClipboard(const OpenedClipboard&) = delete;
  OpenedClipboard& operator=(const OpenedClipboard&) = delete;
  ~OpenedClipboard() {
    if (opened_) {
      CloseClipboard();
    }
  }
  explicit operator bool() const { return opened_; }

 private:
  bool opened_;
};

// A movable memory block holding the item's bytes, as the clipboard takes them.
rt::GlobalMemory BlockOf(const ClipboardItem& item) {
  std::size_t size = 0;
  for (const std::span<const std::uint8_t> part : item.parts) {
    size += part.size();
  }
  rt::GlobalMemory block(GlobalAlloc(GMEM_MOVEABLE, size));
  if (!block) {
    return {};
  }
  const rt::GlobalLockGuard locked(block.get());
  auto* at = static_cast<std::uint8_t*>(locked.data());
  if (!at) {
    return {};
  }
  for (const std::span<const std::uint8_t> part : item.parts) {
    std::memcpy(at, part.data(), part.size());
    at += part.size();
  }
  return block;
}

}  // namespace

DWORD PutOnClipboard(HWND owner, std::span<const ClipboardItem> items) {
  // Made before the clipboard is opened, so that a lack of memory leaves the clipboard alone.
  std::vector<rt::GlobalMemory> blocks;
  for (const ClipboardItem& item : items) {
    blocks.push_back(BlockOf(item));
    if (!blocks.back()) {
      return LastErrorOr(ERROR_NOT_ENOUGH_MEMORY);
    }
  }
  const OpenedClipboard clipboard(owner);
  if (!clipboard || !EmptyClipboard()) {
    return LastErrorOr(ERROR_ACCESS_DENIED);
  }
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (!SetClipboardData(items[i].format, blocks[i].get())) {
      return LastErrorOr(ERROR_ACCESS_DENIED);
    }
    blocks[i].release();  // the clipboard owns it now
  }
  return ERROR_SUCCESS;
}

}  // namespace fx
