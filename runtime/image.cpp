/*
 * Finds a named image in the program's "IMAGE" resources or on disk and decodes it with WIC into a
 * 32-bit top-down DIB section. Every failure gives an empty object and never an exception. File
 * size and decoded pixel count are bounded before any large buffer is made. CoCreateInstance is
 * looked up in ole32.dll at run time.
 */
#include "runtime/image.h"

#include <objbase.h>
#include <wincodec.h>

#include <string>
#include <vector>

#include "runtime/com_apartment.h"
#include "runtime/com_pointer.h"
#include "win32/system_function.h"
#include "runtime/image_name.h"
#include "win32/wide_text.h"

namespace rt {
namespace {

// Returns empty when the file is missing, empty, over the limit or read short, and DecodeImage
// then returns empty too.
std::vector<std::uint8_t> ReadSmallFile(const std::string& path) {
  File file(CreateFileW(Widen(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                        FILE_ATTRIBUTE_NORMAL, nullptr));
  LARGE_INTEGER size{};
  if (!file || !GetFileSizeEx(file.get(), &size) || size.QuadPart <= 0 ||
      static_cast<std::uint64_t>(size.QuadPart) > kMaxImageFileBytes) {
    return {};
  }
  // The size is at most 64 MB here, so it fits both size_t and the DWORD passed to ReadFile.
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size.QuadPart));
  DWORD read = 0;
  if (!ReadFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr) ||
      read != bytes.size()) {
    return {};
  }
  return bytes;
}

GdiObject DecodeImage(std::span<const std::uint8_t> bytes) {
  if (bytes.empty() || bytes.size() > kMaxImageFileBytes) {
    return {};
  }
  // The apartment is declared before the COM pointers, so they are released before it ends.
  const ComApartment apartment;
  ComPointer<IWICImagingFactory> factory;
  ComPointer<IWICStream> stream;
  ComPointer<IWICBitmapDecoder> decoder;
  ComPointer<IWICBitmapFrameDecode> frame;
  ComPointer<IWICFormatConverter> converter;
  UINT width = 0;
  UINT height = 0;
  // This is static, so the function is looked up once per process.
  static const auto createInstance =
      SystemFunction<decltype(CoCreateInstance)>(L"ole32.dll", "CoCreateInstance");
  // Each step runs only if the one before it succeeded. A 5000 x 4000 frame, at 20 million pixels,
  // exceeds the limit and is refused.
  if (!createInstance ||
      FAILED(createInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                            IID_IWICImagingFactory, reinterpret_cast<void**>(factory.out()))) ||
      FAILED(factory->CreateStream(stream.out())) ||
      FAILED(stream->InitializeFromMemory(const_cast<BYTE*>(bytes.data()),
                                          static_cast<DWORD>(bytes.size()))) ||
      FAILED(factory->CreateDecoderFromStream(stream.get(), nullptr, WICDecodeMetadataCacheOnDemand,
                                              decoder.out())) ||
      FAILED(decoder->GetFrame(0, frame.out())) || FAILED(frame->GetSize(&width, &height)) ||
      width == 0 || height == 0 || width > 32767 || height > 32767 ||
      std::uint64_t{width} * height > kMaxImagePixels ||
      // 32-bit BGR is a target that every WIC converts palette images to; 24-bit is not.
      FAILED(factory->CreateFormatConverter(converter.out())) ||
      FAILED(converter->Initialize(frame.get(), GUID_WICPixelFormat32bppBGR,
                                   WICBitmapDitherTypeNone, nullptr, 0,
                                   WICBitmapPaletteTypeCustom))) {
    return {};
  }
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = static_cast<LONG>(width);
  info.bmiHeader.biHeight = -static_cast<LONG>(height);  // top-down, as WIC hands rows over
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  GdiObject bitmap(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  // Each row is four bytes per pixel: a 100 x 50 image has a 400-byte stride and needs 20000
  // bytes. The limits keep stride * height within a UINT.
  const UINT stride = width * 4;
  if (!bitmap || !bits ||
      FAILED(converter->CopyPixels(nullptr, stride, stride * height, static_cast<BYTE*>(bits)))) {
    return {};
  }
  // Opaque everywhere: where a 32-bit image is drawn with its alpha (menus), it must show.
  auto* pixel = static_cast<std::uint32_t*>(bits);
  for (std::size_t i = 0, count = std::size_t{width} * height; i < count; ++i) {
    pixel[i] |= 0xFF000000u;
  }
  return bitmap;
}

}  // namespace

std::span<const std::uint8_t> ImageResourceBytes(std::string_view name) {
  const ImageSource source = SourceOfImage(name);
  // Only "~" names have a resource name.
  if (source.resourceName.empty()) {
    return {};
  }
  HMODULE program = GetModuleHandleW(nullptr);
  HRSRC found = FindResourceW(program, Widen(source.resourceName).c_str(), L"IMAGE");
  // LockResource gives a pointer into the loaded module, so the span stays valid while the program
  // runs.
  HGLOBAL loaded = found ? LoadResource(program, found) : nullptr;  // never freed: part of the exe
  const void* data = loaded ? LockResource(loaded) : nullptr;
  if (!data) {
    return {};
  }
  return {static_cast<const std::uint8_t*>(data), SizeofResource(program, found)};
}

GdiObject LoadNamedImage(std::string_view name) {
  // A resource that exists but fails to decode gives empty; the file is not tried then.
  if (const std::span<const std::uint8_t> resource = ImageResourceBytes(name); !resource.empty()) {
    return DecodeImage(resource);
  }
  const ImageSource source = SourceOfImage(name);
  // A name with no file to read gives empty.
  if (source.fileName.empty()) {
    return {};
  }
  return DecodeImage(ReadSmallFile(source.fileName));
}

}  // namespace rt
