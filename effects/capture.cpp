#include "window_effects/capture.h"

#include "effects/kept_capture.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "effects/bmp_layout.h"
#include "effects/capture_file_kind.h"
#include "effects/clipboard_content.h"
#include "effects/compositor.h"
#include "effects/containing_folder.h"
#include "effects/device_name.h"
#include "effects/last_error.h"
#include "effects/name_conversion.h"
#include "effects/png_encoding.h"
#include "effects/whole_window_region.h"
#include "win32/dpi.h"
#include "win32/handles.h"

namespace fx {
namespace {

// The bitmap-information block that GetDIBits fills: the header and the whole colour area.
struct InfoBlock {
  BITMAPINFOHEADER header;
  RGBQUAD colors[256];
};
static_assert(sizeof(InfoBlock) == bmp::kInfoBlockSize);

// A LOGPALETTE with room for all 256 entries.
struct PaletteBlock {
  WORD version;
  WORD count;
  PALETTEENTRY entries[256];
};

// Selects a palette into a device context and realises it there; selects the previous palette
// back on destruction.
class RealizedPalette {
 public:
  RealizedPalette(HDC dc, HPALETTE palette)
      : dc_(dc), previous_(SelectPalette(dc, palette, FALSE)) {
    RealizePalette(dc);
  }
  RealizedPalette(const RealizedPalette&) = delete;
  RealizedPalette& operator=(const RealizedPalette&) = delete;
  ~RealizedPalette() {
    if (previous_) {
      SelectPalette(dc_, previous_, FALSE);
    }
  }

 private:
  HDC dc_;
  HPALETTE previous_;
};

bool IsPaletteDevice(HDC dc) {
  return (GetDeviceCaps(dc, RASTERCAPS) & RC_PALETTE) && GetDeviceCaps(dc, SIZEPALETTE) == 256;
}

rt::GdiObject SystemPalette(HDC dc) {
  PaletteBlock block{0x300, 256, {}};
  GetSystemPaletteEntries(dc, 0, 256, block.entries);
  return rt::GdiObject(CreatePalette(reinterpret_cast<const LOGPALETTE*>(&block)));
}

// What a written file is for: the user's own, or a working copy the program makes for itself.
enum class FileUse { Kept, Scratch };

// Writes the parts one after the other into `file`, and when `durably`, onto the disk before the
// file takes its name, so that after a power cut the name never holds a file whose bytes were still
// in memory. Returns ERROR_SUCCESS or the failure's error code.
DWORD WriteParts(HANDLE file, std::initializer_list<std::span<const std::uint8_t>> parts,
                 bool durably) {
  for (const std::span<const std::uint8_t> part : parts) {
    DWORD written = 0;
    const auto size = static_cast<DWORD>(part.size());
    if (!WriteFile(file, part.data(), size, &written, nullptr)) {
      return GetLastError();
    }
    if (written != size) {
      return ERROR_DISK_FULL;  // a short write without an error: no room left
    }
  }
  return !durably || FlushFileBuffers(file) ? ERROR_SUCCESS : GetLastError();
}

// Writes the parts as the whole of the file `path`. They go into a new file beside it first,
// which takes the name only once it is complete: a write that fails (a full disk, a file in use)
// leaves an older file of that name exactly as it was, and no half-written capture behind.
// Returns ERROR_SUCCESS or the failure's error code.
DWORD WriteWholeFile(const std::wstring& path,
                     std::initializer_list<std::span<const std::uint8_t>> parts, FileUse use) {
  // Opened first so that a folder, a file in use or a read-only file is refused with its own
  // reason before anything is written; a file not there yet is made below.
  rt::File existing(CreateFileW(path.c_str(), GENERIC_WRITE,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, 0, nullptr));
  if (!existing && GetLastError() != ERROR_FILE_NOT_FOUND) {
    return GetLastError();
  }
  // Only the content of an older file of the user's is worth the wait for the disk: a power cut
  // must not cost it. A new name, an empty file made to reserve one, or a working copy has nothing
  // to lose, and is written as fast as any file.
  LARGE_INTEGER oldSize{};
  const bool replacing = use == FileUse::Kept && existing &&
                         (!GetFileSizeEx(existing.get(), &oldSize) || oldSize.QuadPart > 0);
  existing.reset();  // an open handle, even our own, would stop the replace
  const std::optional<std::wstring> folder = ContainingFolder(path);
  if (!folder) {
    return GetLastError();
  }
  wchar_t temporary[MAX_PATH];
  if (GetTempFileNameW(folder->c_str(), L"cap", 0, temporary) == 0) {
    return GetLastError();
  }
  DWORD error = ERROR_SUCCESS;
  {
    // The new file is empty already. Truncating it anyway would, on ext4 under Wine, start
    // writing it to disk as it closes, and the next capture that replaces it would wait for that.
    const rt::File file(CreateFileW(temporary, GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr));
    error = file ? WriteParts(file.get(), parts, replacing) : GetLastError();
  }
  // A working copy makes way for its successor before the rename: on Linux file systems that
  // guard a replaced file's content (ext4 under Wine), renaming over it would start writing the
  // new one to disk. A reader then finds, for a moment, no file, and never half of one.
  if (error == ERROR_SUCCESS && use == FileUse::Scratch) {
    DeleteFileW(path.c_str());
  }
  if (error == ERROR_SUCCESS &&
      !MoveFileExW(temporary, path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    error = GetLastError();
  }
  if (error != ERROR_SUCCESS) {
    DeleteFileW(temporary);
  }
  return error;
}

// The screen's pixel format, with its colour table or bit fields, as GetDIBits reports it for a
// bitmap compatible with the screen. `memory` holds the palette the colours are taken from.
bool ReadScreenFormat(HDC source, HDC memory, InfoBlock& info) {
  const rt::GdiObject probe(CreateCompatibleBitmap(source, 1, 1));
  info.header.biSize = sizeof info.header;
  auto* const bitmapInfo = reinterpret_cast<BITMAPINFO*>(&info);
  const auto bitmap = static_cast<HBITMAP>(probe.get());
  std::uint32_t pixel = 0;  // a row of one pixel of at most 32 bits
  // The first call fills the header, the second the colour table or bit fields.
  return probe && GetDIBits(memory, bitmap, 0, 1, nullptr, bitmapInfo, DIB_RGB_COLORS) &&
         GetDIBits(memory, bitmap, 0, 1, &pixel, bitmapInfo, DIB_RGB_COLORS) == 1;
}

// Pixels copied from the screen, in its own format and in rows as a BMP file keeps them, with the
// information block that describes them.
struct CapturedPixels {
  rt::GdiObject bitmap;  // the DIB section that holds them
  const std::uint8_t* rows = nullptr;
  InfoBlock info{};
  bmp::Layout layout{};
};

// Gives `info` the size `width` x `height`, rows from the bottom up, and tells how a BMP lays
// such pixels out; nothing, with `info` untouched, when a BMP file cannot say that many.
std::optional<bmp::Layout> Resize(InfoBlock& info, int width, int height) {
  const std::optional<bmp::Layout> layout = bmp::LayoutOf(width, height, info.header.biBitCount);
  if (layout) {
    info.header.biWidth = width;
    info.header.biHeight = height;
    info.header.biSizeImage = layout->imageSize;
  }
  return layout;
}

// A DIB section that `info` describes, made for `dc`; `bits` is where its rows lie.
rt::GdiObject SectionOf(HDC dc, const InfoBlock& info, void*& bits) {
  return rt::GdiObject(CreateDIBSection(dc, reinterpret_cast<const BITMAPINFO*>(&info),
                                        DIB_RGB_COLORS, &bits, nullptr, 0));
}

// Has `window` render its own content, the client area or the whole window, into `memory`; false
// where it cannot. Full content takes what the GPU draws too, where the system knows that flag.
bool PrintWholeContent(HWND window, CaptureArea area, HDC memory) {
  constexpr UINT kRenderFullContent = 2;  // PW_RENDERFULLCONTENT, which the headers keep for 8.1
  const UINT flags = area == CaptureArea::Client ? PW_CLIENTONLY : 0;
  return PrintWindow(window, memory, flags | kRenderFullContent) ||
         PrintWindow(window, memory, flags);
}

// Has `window` render its own content into `memory`, which holds a bitmap of `format`: its pixel
// at `origin` at the top left and `width` x `height` of them. False where it cannot.
bool PrintOwnContent(HWND window, CaptureArea area, HDC memory, const InfoBlock& format,
                     POINT origin, int width, int height) {
  if (origin.x == 0 && origin.y == 0) {
    return PrintWholeContent(window, area, memory);
  }
  // The window renders from its own corner: the part wanted is cut from a picture that reaches
  // it, of the same format and colours, so that the cut copies the pixels unchanged.
  InfoBlock info = format;
  if (!Resize(info, origin.x + width, origin.y + height)) {
    return false;
  }
  void* bits = nullptr;
  const rt::MemoryDc whole(CreateCompatibleDC(memory));
  const rt::GdiObject picture = SectionOf(memory, info, bits);
  if (!whole || !picture) {
    return false;
  }
  const rt::SelectedObject selected(whole.get(), picture.get());
  return PrintWholeContent(window, area, whole.get()) &&
         BitBlt(memory, 0, 0, width, height, whole.get(), origin.x, origin.y, SRCCOPY);
}

// Copies `width` x `height` pixels from `origin` in `source` into `captured`, or, for a capture of
// `ownContentOf`'s own content, has that window render them, copying from the screen only where it
// cannot. Returns ERROR_SUCCESS or the failure's error code.
DWORD CopyPixels(HDC source, POINT origin, int width, int height, HWND ownContentOf,
                 CaptureArea area, CapturedPixels& captured) {
  // An error found after a failed GDI call is then that call's own, not an older one.
  SetLastError(ERROR_SUCCESS);
  const rt::MemoryDc memory(CreateCompatibleDC(source));
  if (!memory) {
    return LastErrorOr(ERROR_NOT_ENOUGH_MEMORY);
  }
  // On a 256-colour palette screen the system palette gives the pixels their colours.
  rt::GdiObject palette;
  std::optional<RealizedPalette> realized;
  if (IsPaletteDevice(source)) {
    palette = SystemPalette(source);
    if (!palette) {
      return LastErrorOr(ERROR_NOT_ENOUGH_MEMORY);
    }
    realized.emplace(memory.get(), static_cast<HPALETTE>(palette.get()));
  }
  // Zero-filled, so the colour-area bytes GetDIBits leaves alone are written as zeros.
  InfoBlock& info = captured.info;
  if (!ReadScreenFormat(source, memory.get(), info)) {
    return LastErrorOr(ERROR_NOT_ENOUGH_MEMORY);
  }
  const std::optional<bmp::Layout> layout = Resize(info, width, height);
  if (!layout) {
    return ERROR_ARITHMETIC_OVERFLOW;  // larger than a BMP file can say
  }
  captured.layout = *layout;
  // The pixels are copied once: BitBlt puts them into a bitmap in the screen's own format whose
  // rows are already those of the file, and they are written from there.
  void* rows = nullptr;
  captured.bitmap = SectionOf(memory.get(), info, rows);
  if (!captured.bitmap) {
    return LastErrorOr(ERROR_NOT_ENOUGH_MEMORY);
  }
  {
    const rt::SelectedObject selected(memory.get(), captured.bitmap.get());
    // CAPTUREBLT: layered windows (tooltips, fading and translucent windows) are part of what
    // the screen shows, and a plain copy leaves them out.
    const bool printed = ownContentOf && PrintOwnContent(ownContentOf, area, memory.get(), info,
                                                         origin, width, height);
    if (!printed && !BitBlt(memory.get(), 0, 0, width, height, source, origin.x, origin.y,
                            SRCCOPY | CAPTUREBLT)) {
      return LastErrorOr(ERROR_NOT_ENOUGH_MEMORY);
    }
  }
  GdiFlush();  // the bits are read directly
  captured.rows = static_cast<const std::uint8_t*>(rows);
  return ERROR_SUCCESS;
}

// Writes captured pixels as a BMP file. Returns ERROR_SUCCESS or the failure's error code.
DWORD WriteBmp(const CapturedPixels& captured, const std::wstring& path, FileUse use) {
  std::array<std::uint8_t, bmp::kPixelOffset> headers;
  const auto fileHeader = bmp::FileHeader(captured.layout);
  std::memcpy(headers.data(), fileHeader.data(), fileHeader.size());
  std::memcpy(headers.data() + fileHeader.size(), &captured.info, sizeof captured.info);
  return WriteWholeFile(path, {headers, {captured.rows, captured.layout.imageSize}}, use);
}

// Writes captured pixels as a file of `kind`. Returns ERROR_SUCCESS or the failure's error code.
DWORD WriteCapture(const CapturedPixels& captured, const std::wstring& path, CaptureFileKind kind) {
  if (kind == CaptureFileKind::Bmp) {
    return WriteBmp(captured, path, FileUse::Kept);
  }
  std::vector<std::uint8_t> png;
  const DWORD error = EncodePng(static_cast<HBITMAP>(captured.bitmap.get()),
                                captured.info.header.biWidth, captured.info.header.biHeight, png);
  return error != ERROR_SUCCESS ? error : WriteWholeFile(path, {png}, FileUse::Kept);
}

CaptureFileKind KindOf(CaptureFormat format, std::string_view fileName) {
  switch (format) {
    case CaptureFormat::Bmp:
      return CaptureFileKind::Bmp;
    case CaptureFormat::Png:
      return CaptureFileKind::Png;
    case CaptureFormat::ByName:
      break;
  }
  return CaptureFileKindForName(fileName);
}

// The wide name a capture is written under. Returns ERROR_SUCCESS or the failure's error code:
// a name that reaches a device, or one too long to be written whole, is refused, never cut short
// into the name of another file.
DWORD CapturePath(std::string_view fileName, std::wstring& path) {
  const std::string name = bmp::CaptureFileName(fileName);
  if (name.empty() || NamesDevice(name)) {
    return ERROR_INVALID_NAME;
  }
  if (!bmp::FitsCaptureFileName(name)) {
    return ERROR_FILENAME_EXCED_RANGE;
  }
  std::optional<std::wstring> wide = WideName(name);
  if (!wide) {
    return GetLastError();
  }
  path = std::move(*wide);
  return ERROR_SUCCESS;
}

// Where a capture's pixels lie in the DC they are copied from, and how many there are.
struct SourceArea {
  POINT origin;
  SIZE size;
};

// The rectangle of every monitor together, in the current thread's pixels; its origin is
// negative where a monitor lies left of or above the primary one.
SourceArea VirtualScreen() {
  return {{GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN)},
          {GetSystemMetrics(SM_CXVIRTUALSCREEN), GetSystemMetrics(SM_CYVIRTUALSCREEN)}};
}

// Checks a capture's window and size, then copies its pixels into `captured`: those of `part`,
// placed from the window's top-left corner, or for the desktop from the top-left monitor's.
// Returns ERROR_SUCCESS or the failure's error code.
DWORD CopyArea(HWND window, CaptureArea area, CaptureSource from, const SourceArea& part,
               CapturedPixels& captured) {
  if (!IsWindow(window)) {
    return ERROR_INVALID_WINDOW_HANDLE;
  }
  const auto [width, height] = part.size;
  if (width <= 0 || height <= 0) {
    return ERROR_INVALID_PARAMETER;  // nothing to capture
  }
  // The desktop is copied from the screen's DC, which spans every monitor; the desktop window's
  // own covers the primary monitor only. A client area is read through a DC of the system's
  // cache: a window's own DC (CS_OWNDC) may have its origin moved by the window's painting.
  const bool desktop = window == GetDesktopWindow();
  const rt::WindowDc source(desktop ? nullptr : window, area == CaptureArea::Client
                                                            ? rt::WindowDc::Area::CachedClient
                                                            : rt::WindowDc::Area::Whole);
  if (!source) {
    return LastErrorOr(ERROR_INVALID_WINDOW_HANDLE);
  }
  const POINT corner = desktop ? VirtualScreen().origin : POINT{};
  const POINT origin{corner.x + part.origin.x, corner.y + part.origin.y};
  const HWND ownContentOf = from == CaptureSource::OwnContent && !desktop ? window : nullptr;
  return CopyPixels(source.get(), origin, width, height, ownContentOf, area, captured);
}

// Returns ERROR_SUCCESS or the failure's error code.
DWORD Capture(HWND window, CaptureArea area, CaptureSource from, const SourceArea& part,
              std::string_view fileName, CaptureFormat format) {
  std::wstring path;
  if (const DWORD error = CapturePath(fileName, path); error != ERROR_SUCCESS) {
    return error;
  }
  CapturedPixels captured;
  const DWORD error = CopyArea(window, area, from, part, captured);
  return error != ERROR_SUCCESS ? error : WriteCapture(captured, path, KindOf(format, fileName));
}

// Puts captured pixels on the clipboard, as a packed bitmap and as a PNG file. Returns
// ERROR_SUCCESS or the failure's error code.
DWORD PutCaptureOnClipboard(HWND owner, const CapturedPixels& captured) {
  const BITMAPINFOHEADER& header = captured.info.header;
  std::vector<std::uint8_t> png;
  if (const DWORD error = EncodePng(static_cast<HBITMAP>(captured.bitmap.get()), header.biWidth,
                                    header.biHeight, png);
      error != ERROR_SUCCESS) {
    return error;
  }
  static const UINT pngFormat = RegisterClipboardFormatW(L"PNG");
  const std::uint32_t infoSize =
      bmp::kInfoHeaderSize +
      bmp::PackedColorSize(header.biBitCount, header.biCompression == BI_BITFIELDS);
  const ClipboardItem items[] = {
      {CF_DIB,
       {{reinterpret_cast<const std::uint8_t*>(&captured.info), infoSize},
        {captured.rows, captured.layout.imageSize}}},
      {pngFormat, {png}},
  };
  return PutOnClipboard(owner, items);
}

// Sets a failed capture's error once every handle it took has been released, and tells whether
// it succeeded.
bool Succeeded(DWORD error) {
  if (error != ERROR_SUCCESS) {
    SetLastError(error);
  }
  return error == ERROR_SUCCESS;
}

Rect RectOf(const RECT& rect) {
  return {rect.left, rect.top, rect.right, rect.bottom};
}

// The part of `window`'s `area` a capture takes; false, with the error set, for a window that is
// not one. A whole window is taken as the screen shows its frame, where `compositor` tells.
bool Measure(HWND window, CaptureArea area, const Compositor& compositor, SourceArea& part) {
  if (window == GetDesktopWindow()) {
    part = {{}, VirtualScreen().size};
    if (area == CaptureArea::Whole) {
      part.size.cx = bmp::WholeWindowCaptureWidth(part.size.cx);
    }
    return true;
  }
  RECT rect{};
  if (area == CaptureArea::Client) {
    if (!GetClientRect(window, &rect)) {
      return false;
    }
    part = {{}, {rect.right, rect.bottom}};
    return true;
  }
  if (!GetWindowRect(window, &rect)) {
    return false;
  }
  const std::optional<RECT> frame = VisibleFrame(window, compositor);
  const WindowRegion region =
      WholeWindowRegion(RectOf(rect), frame ? std::optional(RectOf(*frame)) : std::nullopt);
  part = {{region.x, region.y}, {region.width, region.height}};
  return true;
}

}  // namespace

bool CaptureToFile(HWND window, CaptureArea area, std::string_view fileName, CaptureFormat format,
                   CaptureSource from, const Compositor& compositor) {
  // Measured and copied in physical pixels, as the compositor reports the frame: the file has the
  // window's size on the screen even in a program that Windows scales.
  const rt::PhysicalPixelsScope physical;
  SourceArea part{};
  return Measure(window, area, compositor, part) &&
         Succeeded(Capture(window, area, from, part, fileName, format));
}

bool CaptureToFile(HWND window, CaptureArea area, std::string_view fileName, CaptureFormat format,
                   CaptureSource from) {
  return CaptureToFile(window, area, fileName, format, from, Compositor{});
}

bool CaptureToClipboard(HWND window, CaptureArea area, CaptureSource from) {
  const rt::PhysicalPixelsScope physical;
  SourceArea part{};
  if (!Measure(window, area, Compositor{}, part)) {
    return false;
  }
  CapturedPixels captured;
  DWORD error = CopyArea(window, area, from, part, captured);
  if (error == ERROR_SUCCESS) {
    error = PutCaptureOnClipboard(window, captured);
  }
  return Succeeded(error);
}

bool CaptureToBmp(HWND window, CaptureArea area, std::string_view fileName) {
  return CaptureToFile(window, area, fileName, CaptureFormat::Bmp);
}

bool CaptureDesktopToBmp(std::string_view fileName) {
  return CaptureToBmp(GetDesktopWindow(), CaptureArea::Whole, fileName);
}

bool CaptureClientPixelsToBmp(HWND window, int width, int height, std::string_view fileName) {
  return Succeeded(Capture(window, CaptureArea::Client, CaptureSource::Screen,
                           {{}, {width, height}}, fileName, CaptureFormat::Bmp));
}

rt::GdiObject CaptureClientPixelsToBmpAndKeep(HWND window, int width, int height,
                                              std::string_view fileName) {
  CapturedPixels captured;
  if (!Succeeded(CopyArea(window, CaptureArea::Client, CaptureSource::Screen, {{}, {width, height}},
                          captured))) {
    return {};
  }
  // The pixels are kept even when the file cannot be written; the failure's error is left set.
  std::wstring path;
  const DWORD error = CapturePath(fileName, path);
  // The file is the window's working copy of its pixels, rewritten with each change.
  Succeeded(error != ERROR_SUCCESS ? error : WriteBmp(captured, path, FileUse::Scratch));
  return std::move(captured.bitmap);
}

}  // namespace fx
