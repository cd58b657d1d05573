/*
 * Turns a bitmap into the bytes of a PNG file. The pixels are read out as top-down 24-bit BGR
 * rows, encoded by the system's imaging codecs into a memory stream, and the stream is copied back
 * out. One row layout, computed from the size, serves both the read and the encode, so the stride
 * given to the encoder matches the buffer the read filled. COM failures travel as HRESULTs and
 * become Windows error codes only at the public entry.
 */
#include "effects/png_encoding.h"

#include <objbase.h>
#include <wincodec.h>

#include <optional>

#include "effects/bmp_layout.h"
#include "runtime/com_apartment.h"
#include "runtime/com_pointer.h"
#include "win32/handles.h"
#include "win32/system_function.h"

namespace fx {
namespace {

// The Windows error code a failed COM call stands for.
DWORD ErrorOf(HRESULT result) {
  // A wrapped Win32 error is unwrapped (0x80070005 gives 5). Out-of-memory keeps its meaning, and
  // any other failure is reported as unsupported.
  if (HRESULT_FACILITY(result) == FACILITY_WIN32) {
    return HRESULT_CODE(result);
  }
  return result == E_OUTOFMEMORY ? ERROR_NOT_ENOUGH_MEMORY : ERROR_NOT_SUPPORTED;
}

// The pixels as 24-bit BGR rows from the top down, each padded to whole words: the one format
// every PNG encoder takes, reached the same way from a palette, 16-bit or 32-bit screen.
DWORD ReadRgbRows(HBITMAP bitmap, int width, int height, const bmp::Layout& layout,
                  std::vector<std::uint8_t>& rows) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  // A negative height asks for top-down rows, the order the encoder is given.
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  info.bmiHeader.biCompression = BI_RGB;
  // Sized before the call because GetDIBits writes every padded row into it: 3 pixels make 9
  // bytes, padded to 12 per row.
  rows.resize(layout.imageSize);
  const rt::MemoryDc dc(CreateCompatibleDC(nullptr));
  if (!dc) {
    return ERROR_NOT_ENOUGH_MEMORY;
  }
  const auto lines = static_cast<UINT>(height);
  // GetDIBits returns the number of lines it copied, and any short count is taken as failure.
  return GetDIBits(dc.get(), bitmap, 0, lines, rows.data(), &info, DIB_RGB_COLORS) ==
                 static_cast<int>(lines)
             ? ERROR_SUCCESS
             : ERROR_NOT_ENOUGH_MEMORY;
}

// Copies the whole of `stream` into `bytes`.
HRESULT ReadWholeStream(IStream* stream, std::vector<std::uint8_t>& bytes) {
  STATSTG status{};
  HRESULT result = stream->Stat(&status, STATFLAG_NONAME);
  if (FAILED(result)) {
    return result;
  }
  // Read takes a ULONG count, so a stream beyond 32 bits cannot be read in one call.
  if (status.cbSize.QuadPart > 0xFFFFFFFFu) {
    return HRESULT_FROM_WIN32(ERROR_ARITHMETIC_OVERFLOW);
  }
  bytes.resize(static_cast<std::size_t>(status.cbSize.QuadPart));
  ULONG read = 0;
  // The position is moved back to the start, wherever the writing left it.
  if (FAILED(result = stream->Seek({}, STREAM_SEEK_SET, nullptr)) ||
      FAILED(result = stream->Read(bytes.data(), static_cast<ULONG>(bytes.size()), &read))) {
    return result;
  }
  return read == bytes.size() ? S_OK : HRESULT_FROM_WIN32(ERROR_READ_FAULT);
}

// Encodes 24-bit BGR rows into an in-memory PNG file.
HRESULT EncodeRows(int width, int height, const bmp::Layout& layout,
                   std::vector<std::uint8_t>& rows, std::vector<std::uint8_t>& png) {
  static const auto createInstance =
      rt::SystemFunction<decltype(CoCreateInstance)>(L"ole32.dll", "CoCreateInstance");
  static const auto createStream =
      rt::SystemFunction<decltype(CreateStreamOnHGlobal)>(L"ole32.dll", "CreateStreamOnHGlobal");
  if (!createInstance || !createStream) {
    return HRESULT_FROM_WIN32(ERROR_NOT_SUPPORTED);
  }
  // Declared before the COM pointers: locals are destroyed in reverse order, so every interface is
  // released before the apartment ends.
  const rt::ComApartment apartment;
  rt::ComPointer<IWICImagingFactory> factory;
  rt::ComPointer<IStream> stream;
  rt::ComPointer<IWICBitmapEncoder> encoder;
  rt::ComPointer<IWICBitmapFrameEncode> frame;
  WICPixelFormatGUID format = GUID_WICPixelFormat24bppBGR;
  HRESULT result = S_OK;
  if (FAILED(result =
                 createInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                IID_IWICImagingFactory, reinterpret_cast<void**>(factory.out()))) ||
      FAILED(result = createStream(nullptr, TRUE, stream.out())) ||
      FAILED(result = factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, encoder.out())) ||
      FAILED(result = encoder->Initialize(stream.get(), WICBitmapEncoderNoCache)) ||
      FAILED(result = encoder->CreateNewFrame(frame.out(), nullptr)) ||
      FAILED(result = frame->Initialize(nullptr)) ||
      FAILED(result = frame->SetSize(static_cast<UINT>(width), static_cast<UINT>(height))) ||
      FAILED(result = frame->SetPixelFormat(&format))) {
    return result;
  }
  if (format != GUID_WICPixelFormat24bppBGR) {
    return HRESULT_FROM_WIN32(ERROR_NOT_SUPPORTED);  // it would read the rows as another format
  }
  // The frame is committed before the encoder.
  if (FAILED(result = frame->WritePixels(static_cast<UINT>(height), layout.rowSize,
                                         layout.imageSize, rows.data())) ||
      FAILED(result = frame->Commit()) || FAILED(result = encoder->Commit())) {
    return result;
  }
  return ReadWholeStream(stream.get(), png);
}

}  // namespace

DWORD EncodePng(HBITMAP bitmap, int width, int height, std::vector<std::uint8_t>& png) {
  const std::optional<bmp::Layout> layout = bmp::LayoutOf(width, height, 24);
  // A layout refused for positive sizes means the byte counts overflow, while zero or negative
  // sizes are bad arguments.
  if (!layout) {
    return width > 0 && height > 0 ? ERROR_ARITHMETIC_OVERFLOW : ERROR_INVALID_PARAMETER;
  }
  std::vector<std::uint8_t> rows;
  if (const DWORD error = ReadRgbRows(bitmap, width, height, *layout, rows);
      error != ERROR_SUCCESS) {
    return error;
  }
  const HRESULT result = EncodeRows(width, height, *layout, rows, png);
  return SUCCEEDED(result) ? ERROR_SUCCESS : ErrorOf(result);
}

}  // namespace fx
