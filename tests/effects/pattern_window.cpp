/*
 * Provides a test window whose client area shows a fixed colour pattern computed pixel by pixel by
 * PatternColor, so a capture can be checked against that function. The window class is registered
 * once per process. The constructor sizes the frame so the client area is exactly the requested
 * size, shows the window topmost without activating it, and pumps messages so its paint reaches
 * the screen. WM_PAINT and WM_PRINTCLIENT both draw through DrawPattern, and erasing paints
 * nothing, so the pattern is all that shows. setOuterWidth resizes the window and repaints it.
 */
#include "tests/effects/pattern_window.h"

#include <vector>

#include "tests/support/wait.h"

namespace test {
namespace {

constexpr char kClassName[] = "CapturePatternWindow";
// Eight colours in 0xRRGGBB form, indexed modulo 8 by PatternColor.
constexpr std::uint32_t kPureColors[] = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF,
                                         0xFFFF00, 0x00FFFF, 0xFF00FF, 0xFFFFFF};

// Draws the pattern over the whole client area into `dc`.
void DrawPattern(HWND hwnd, HDC dc) {
  RECT client{};
  GetClientRect(hwnd, &client);
  const int width = client.right;
  const int height = client.bottom;
  // One 32-bit value per pixel, row after row. The size is computed in size_t so that width times
  // height cannot overflow an int.
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      pixels[static_cast<std::size_t>(y) * width + x] = PatternColor(x, y, width, height);
    }
  }
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // top row first
  info.bmiHeader.biPlanes = 1;
  // At 32 bits with BI_RGB, each value is read as 0x00RRGGBB, the layout PatternColor returns.
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  SetDIBitsToDevice(dc, 0, 0, width, height, 0, 0, 0, height, pixels.data(), &info, DIB_RGB_COLORS);
}

LRESULT CALLBACK PatternProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT paint;
      DrawPattern(hwnd, BeginPaint(hwnd, &paint));
      EndPaint(hwnd, &paint);
      return 0;
    }
    case WM_PRINTCLIENT:  // a capture of the window's own content
      // wParam carries the DC to draw into.
      DrawPattern(hwnd, reinterpret_cast<HDC>(wParam));
      return 0;
    case WM_ERASEBKGND:
      // Reports the background as erased without painting it, so only DrawPattern ever paints the
      // client area.
      return 1;
    default:
      return DefWindowProcA(hwnd, message, wParam, lParam);
  }
}

void RegisterOnce() {
  // A function-local static is initialised once, so the class is registered on the first call
  // only.
  static const bool registered = [] {
    WNDCLASSA windowClass{};
    windowClass.style = CS_HREDRAW | CS_VREDRAW;  // the pattern depends on the size
    windowClass.lpfnWndProc = PatternProcedure;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    windowClass.lpszClassName = kClassName;
    return RegisterClassA(&windowClass) != 0;
  }();
  (void)registered;
}

}  // namespace

std::uint32_t PatternColor(int x, int y, int width, int height) {
  // Edges are checked before the inner pattern, left column first, so corners take the left or
  // right colour: (0, 0) is 0xFF0000 and (width - 1, 0) is 0x0000FF. Inside, blocks 13 wide and 7
  // tall shift by three colours per block row; for example, x = 30, y = 10 gives (2 + 3) % 8 = 5,
  // which is 0x00FFFF.
  if (x == 0) {
    return 0xFF0000;
  }
  if (x == width - 1) {
    return 0x0000FF;
  }
  if (y == 0) {
    return 0x00FF00;
  }
  if (y == height - 1) {
    return 0xFFFF00;
  }
  return kPureColors[(x / 13 + 3 * (y / 7)) % 8];
}

PatternWindow::PatternWindow(int x, int y, int clientWidth, int clientHeight, DWORD style) {
  RegisterOnce();
  RECT frame{0, 0, clientWidth, clientHeight};
  // Grows the rectangle by the frame of this style with WS_EX_TOPMOST, so a window created with
  // the same styles has a client area of exactly clientWidth x clientHeight.
  AdjustWindowRectEx(&frame, style, FALSE, WS_EX_TOPMOST);
  hwnd_ = CreateWindowExA(WS_EX_TOPMOST, kClassName, "Pattern", style, x, y,
                          frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr,
                          GetModuleHandleA(nullptr), nullptr);
  // SW_SHOWNOACTIVATE shows the window without taking the focus.
  ShowWindow(hwnd_, SW_SHOWNOACTIVATE);
  UpdateWindow(hwnd_);
  // Wine copies what was painted to the screen once the thread looks at its messages.
  PumpMessages(50);
}

PatternWindow::~PatternWindow() {
  DestroyWindow(hwnd_);
}

void PatternWindow::setOuterWidth(int width) const {
  RECT rect{};
  GetWindowRect(hwnd_, &rect);
  // width is the outer width, frame included. The height is kept from the current window
  // rectangle, and CS_HREDRAW makes the width change repaint the whole pattern.
  SetWindowPos(hwnd_, nullptr, 0, 0, width, rect.bottom - rect.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  UpdateWindow(hwnd_);
  PumpMessages(20);
}

}  // namespace test
