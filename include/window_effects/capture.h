#pragma once

#include <windows.h>

#include <string_view>

// Captures of what the screen shows of a window, layered windows over it included, or of the whole
// desktop, into uncompressed BMP files, in the screen's own pixel format: its depth, and its colour
// table or bit fields, or into PNG files of 24-bit colour. The file name is UTF-8 and loses its
// trailing blanks; an existing file of that name is replaced only once the new one is complete. A
// capture that returns false has written nothing: an older file of that name is left byte for byte,
// no half-written file stays behind, and every handle and memory block it took is released.
// GetLastError then tells why: the code the failing call set (ERROR_PATH_NOT_FOUND,
// ERROR_SHARING_VIOLATION ...), ERROR_INVALID_NAME for a name that is empty, holds a NUL or names a
// device (NUL, COM1, "\\.\..."), ERROR_FILENAME_EXCED_RANGE for one longer than 255 characters,
// ERROR_NO_UNICODE_TRANSLATION for one that is not UTF-8, ERROR_INVALID_WINDOW_HANDLE for a window
// that is not one, ERROR_INVALID_PARAMETER when there is nothing to capture, and
// ERROR_NOT_SUPPORTED for a PNG where the system cannot write one.
namespace fx {

enum class CaptureArea {
  Client,  // the client area
  Whole,   // the whole window, frame included
};

// Where a capture takes its pixels from.
enum class CaptureSource {
  Screen,      // what the screen shows there, other windows over it included
  OwnContent,  // what the window draws itself, even where other windows cover it
};

// The kind of file a capture writes.
enum class CaptureFormat {
  ByName,  // PNG for a name ending in ".png" in any case, BMP for any other
  Bmp,
  Png,
};

// Captures `window`'s client area or the whole window into the file `fileName`, of the kind
// `format` says; true when the file was written. Used where the user names the file, and so its
// kind. Its width follows the same rule as CaptureToBmp's. A capture of the window's own content
// has it render itself (PrintWindow), and copies from the screen only where it cannot.
bool CaptureToFile(HWND window, CaptureArea area, std::string_view fileName,
                   CaptureFormat format = CaptureFormat::ByName,
                   CaptureSource from = CaptureSource::Screen);

// Captures `window`'s client area or the whole window onto the clipboard in place of what it
// held, as a device-independent bitmap (CF_DIB) and as the registered format "PNG", so that
// classic and modern programs both paste it; true when it is there. The window owns the
// clipboard afterwards. When another program holds the clipboard open, the system's code
// (ERROR_ACCESS_DENIED) is set and the clipboard is left as it was.
bool CaptureToClipboard(HWND window, CaptureArea area, CaptureSource from = CaptureSource::Screen);

// Captures `window`'s client area or the whole window into the BMP file `fileName`; true when the
// file was written. A whole window is taken as the screen shows its frame: where the desktop is
// composed (Windows Vista and later with the compositor on), without the invisible resize borders
// around it; elsewhere its whole rectangle. A whole-window capture of a width three more than a
// multiple of four takes one column more.
bool CaptureToBmp(HWND window, CaptureArea area, std::string_view fileName);

// Captures the `width` x `height` pixels at the top left of `window`'s client area into the BMP
// file `fileName`; true when the file was written.
bool CaptureClientPixelsToBmp(HWND window, int width, int height, std::string_view fileName);

// Captures the whole desktop, every monitor together (the virtual screen), into the BMP file
// `fileName`; true when the file was written. The desktop window given to the other captures is
// taken the same way.
bool CaptureDesktopToBmp(std::string_view fileName);

}  // namespace fx
