// The floors of captures, shared by the benchmarks that capture: what any capture of a client
// area into a BMP file, a PNG file or onto the clipboard has to do.
#pragma once

#include <windows.h>
#include <wincodec.h>

#include <cstring>
#include <string>

#include "runtime/com_pointer.h"
#include "win32/handles.h"

namespace bench {

// One BitBlt of `width` x `height` pixels of `hwnd`'s client area into a freshly created 32-bit
// DIB section, plus one write of `fileSize` bytes to `path`; false when any of it failed.
inline bool CaptureFloor(HWND hwnd, int width, int height, const std::string& path,
                         DWORD fileSize) {
  HDC window = GetDC(hwnd);
  HDC memory = CreateCompatibleDC(window);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = height + 1;  // a spare row: room for the bytes of the headers
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  HBITMAP section = CreateDIBSection(window, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ previous = SelectObject(memory, section);
  bool ok = BitBlt(memory, 0, 0, width, height, window, 0, 0, SRCCOPY);
  HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  DWORD written = 0;
  ok = ok && file != INVALID_HANDLE_VALUE && WriteFile(file, bits, fileSize, &written, nullptr) &&
       written == fileSize;
  if (file != INVALID_HANDLE_VALUE) {
    CloseHandle(file);
  }
  SelectObject(memory, previous);
  DeleteObject(section);
  DeleteDC(memory);
  ReleaseDC(hwnd, window);
  return ok;
}

// Pixels of a client area copied by one BitBlt into a freshly made DIB section.
class CopiedClient {
 public:
  // Copies `width` x `height` pixels of `hwnd`'s client area into rows of `bitsPerPixel`, from the
  // top down when `topDown`.
  CopiedClient(HWND hwnd, int width, int height, int bitsPerPixel, bool topDown) {
    const rt::WindowDc window(hwnd);
    const rt::MemoryDc memory(CreateCompatibleDC(window.get()));
    info_.bmiHeader.biSize = sizeof info_.bmiHeader;
    info_.bmiHeader.biWidth = width;
    info_.bmiHeader.biHeight = topDown ? -height : height;
    info_.bmiHeader.biPlanes = 1;
    info_.bmiHeader.biBitCount = static_cast<WORD>(bitsPerPixel);
    section_.reset(CreateDIBSection(window.get(), &info_, DIB_RGB_COLORS, &bits_, nullptr, 0));
    const rt::SelectedObject selected(memory.get(), section_.get());
    copied_ = section_ && BitBlt(memory.get(), 0, 0, width, height, window.get(), 0, 0, SRCCOPY);
    GdiFlush();
  }
  explicit operator bool() const { return copied_; }
  const BITMAPINFOHEADER& header() const { return info_.bmiHeader; }
  const void* bits() const { return bits_; }
  // Bytes in one row, padded to whole words, and in all of them.
  UINT rowSize() const {
    return (info_.bmiHeader.biWidth * info_.bmiHeader.biBitCount + 31) / 32 * 4;
  }
  UINT imageSize() const {
    const LONG height = info_.bmiHeader.biHeight;
    return rowSize() * static_cast<UINT>(height < 0 ? -height : height);
  }

 private:
  BITMAPINFO info_{};
  rt::GdiObject section_;
  void* bits_ = nullptr;
  bool copied_ = false;
};

// One BitBlt of `hwnd`'s client area into 24-bit rows, one PNG encode of them by WIC's encoder
// into memory, and one write of the PNG to `path`, whose size goes to `pngSize`; false when any
// of it failed. `factory` is made once, outside the measured runs.
inline bool PngCaptureFloor(IWICImagingFactory* factory, HWND hwnd, int width, int height,
                            const std::string& path, DWORD& pngSize) {
  const CopiedClient pixels(hwnd, width, height, 24, true);
  rt::ComPointer<IStream> stream;
  rt::ComPointer<IWICBitmapEncoder> encoder;
  rt::ComPointer<IWICBitmapFrameEncode> frame;
  WICPixelFormatGUID format = GUID_WICPixelFormat24bppBGR;
  HGLOBAL memory = nullptr;
  if (!pixels || FAILED(CreateStreamOnHGlobal(nullptr, TRUE, stream.out())) ||
      FAILED(factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, encoder.out())) ||
      FAILED(encoder->Initialize(stream.get(), WICBitmapEncoderNoCache)) ||
      FAILED(encoder->CreateNewFrame(frame.out(), nullptr)) || FAILED(frame->Initialize(nullptr)) ||
      FAILED(frame->SetSize(width, height)) || FAILED(frame->SetPixelFormat(&format)) ||
      FAILED(frame->WritePixels(height, pixels.rowSize(), pixels.imageSize(),
                                static_cast<BYTE*>(const_cast<void*>(pixels.bits())))) ||
      FAILED(frame->Commit()) || FAILED(encoder->Commit()) ||
      FAILED(GetHGlobalFromStream(stream.get(), &memory))) {
    return false;
  }
  STATSTG status{};
  stream->Stat(&status, STATFLAG_NONAME);
  pngSize = static_cast<DWORD>(status.cbSize.QuadPart);
  const rt::File file(CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                  CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
  const rt::GlobalLockGuard locked(memory);
  DWORD written = 0;
  return file && WriteFile(file.get(), locked.data(), pngSize, &written, nullptr) &&
         written == pngSize;
}

// One BitBlt of `hwnd`'s client area into 32-bit rows, and the same pixels put on the clipboard
// as CF_DIB, owned by `hwnd`; false when any of it failed.
inline bool ClipboardCaptureFloor(HWND hwnd, int width, int height) {
  const CopiedClient pixels(hwnd, width, height, 32, false);
  if (!pixels) {
    return false;
  }
  const std::size_t headerSize = sizeof pixels.header();
  rt::GlobalMemory block(GlobalAlloc(GMEM_MOVEABLE, headerSize + pixels.imageSize()));
  if (!block) {
    return false;
  }
  {
    const rt::GlobalLockGuard locked(block.get());
    auto* at = static_cast<std::uint8_t*>(locked.data());
    std::memcpy(at, &pixels.header(), headerSize);
    std::memcpy(at + headerSize, pixels.bits(), pixels.imageSize());
  }
  if (!OpenClipboard(hwnd)) {
    return false;
  }
  EmptyClipboard();
  const bool placed = SetClipboardData(CF_DIB, block.get()) != nullptr;
  if (placed) {
    block.release();  // the clipboard owns it now
  }
  CloseClipboard();
  return placed;
}

}  // namespace bench
