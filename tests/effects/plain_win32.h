// What the tests of the plain Win32 interface build their windows and bitmaps from, as a program
// of its own would: RegisterClassW, CreateWindowExW, DIB sections. No part of the runtime.
#pragma once

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace plain {

// A window message handler: a value when it handled the message, nothing to pass it on to
// DefWindowProcW.
using Handler = std::function<std::optional<LRESULT>(HWND, UINT, WPARAM, LPARAM)>;

// A top-level pop-up window (no frame: the client area is the whole window) of a class of its own,
// registered for it alone with `background` as the class brush (owned: deleted with the class) and
// `handler` seeing every message first. Destroyed, and its class unregistered, on destruction.
class Window {
 public:
  struct Options {
    RECT place{0, 0, 200, 100};  // screen coordinates
    HBRUSH background = nullptr;
    Handler handler;
    bool visible = true;
    UINT classStyle = CS_HREDRAW | CS_VREDRAW;
    DWORD style = WS_POPUP;
    DWORD exStyle = 0;
    HWND parent = nullptr;  // with WS_CHILD in `style`: `place` is then in its client area
  };

  explicit Window(Options options) : options_(std::move(options)) {
    static int counter = 0;
    className_ =
        L"PlainApiTest" + std::to_wstring(GetCurrentThreadId()) + L"_" + std::to_wstring(++counter);
    WNDCLASSW windowClass{};
    windowClass.style = options_.classStyle;
    windowClass.lpfnWndProc = Procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    windowClass.hbrBackground = options_.background;
    windowClass.lpszClassName = className_.c_str();
    registered_ = RegisterClassW(&windowClass) != 0;
    const RECT& at = options_.place;
    handle_ = CreateWindowExW(options_.exStyle, className_.c_str(), L"Plain",
                              options_.style | (options_.visible ? WS_VISIBLE : 0), at.left, at.top,
                              at.right - at.left, at.bottom - at.top, options_.parent, nullptr,
                              GetModuleHandleW(nullptr), this);
    if (handle_ && options_.visible) {
      UpdateWindow(handle_);
    }
  }
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window() {
    if (handle_ && IsWindow(handle_)) {
      DestroyWindow(handle_);
    }
    if (registered_) {
      UnregisterClassW(className_.c_str(), GetModuleHandleW(nullptr));
    }
    if (options_.background) {
      DeleteObject(options_.background);
    }
  }

  HWND handle() const { return handle_; }
  explicit operator bool() const { return handle_ != nullptr; }
  int width() const { return client().right; }
  int height() const { return client().bottom; }
  RECT client() const {
    RECT area{};
    GetClientRect(handle_, &area);
    return area;
  }

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
      const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
      SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* self = reinterpret_cast<Window*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self && self->options_.handler) {
      if (const std::optional<LRESULT> result =
              self->options_.handler(window, message, wParam, lParam)) {
        return *result;
      }
    }
    return DefWindowProcW(window, message, wParam, lParam);
  }

  Options options_;
  std::wstring className_;
  bool registered_ = false;
  HWND handle_ = nullptr;
};

// A COLORREF as a 32-bit pixel holds it, and as a decoded BMP gives it: 0xRRGGBB.
inline std::uint32_t PixelOf(COLORREF color) {
  return static_cast<std::uint32_t>(GetRValue(color)) << 16 |
         static_cast<std::uint32_t>(GetGValue(color)) << 8 | GetBValue(color);
}

// A 32-bit top-down DIB section selected into a memory DC, filled with one colour to begin with.
class Canvas {
 public:
  Canvas(int width, int height, COLORREF fill) : width_(width), height_(height) {
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    dc_ = CreateCompatibleDC(nullptr);
    bitmap_ =
        CreateDIBSection(dc_, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits_), nullptr, 0);
    previous_ = SelectObject(dc_, bitmap_);
    this->fill(fill);
  }
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;
  ~Canvas() {
    SelectObject(dc_, previous_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
  }

  HDC dc() const { return dc_; }
  int width() const { return width_; }
  int height() const { return height_; }
  void fill(COLORREF color) const {
    GdiFlush();
    const std::uint32_t value = PixelOf(color);
    std::fill(bits_, bits_ + static_cast<std::size_t>(width_) * height_, value);
  }
  // The pixel as a COLORREF.
  COLORREF at(int x, int y) const {
    GdiFlush();
    const std::uint32_t p = bits_[static_cast<std::size_t>(y) * width_ + x];
    return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
  }
  // Every pixel as a COLORREF, row by row from the top.
  std::vector<COLORREF> pixels() const {
    std::vector<COLORREF> all;
    all.reserve(static_cast<std::size_t>(width_) * height_);
    for (int y = 0; y < height_; ++y) {
      for (int x = 0; x < width_; ++x) {
        all.push_back(at(x, y));
      }
    }
    return all;
  }

 private:
  int width_;
  int height_;
  HDC dc_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ previous_ = nullptr;
  std::uint32_t* bits_ = nullptr;
};

// The pixels of a DC's rectangle at `x`, `y` as COLORREFs, row by row from the top; read with
// BitBlt into a 32-bit DIB section, drawing nothing on `dc`.
inline std::vector<COLORREF> ReadPixels(HDC dc, int x, int y, int width, int height) {
  const Canvas copy(width, height, RGB(0, 0, 0));
  BitBlt(copy.dc(), 0, 0, width, height, dc, x, y, SRCCOPY);
  return copy.pixels();
}

// A window's client area as it shows now, read through a DC of the system's cache (never the
// window's own DC, which may have its origin moved).
inline std::vector<COLORREF> ClientPixels(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  HDC dc = GetDCEx(window, nullptr, DCX_CACHE);
  std::vector<COLORREF> pixels = ReadPixels(dc, 0, 0, client.right, client.bottom);
  ReleaseDC(window, dc);
  return pixels;
}

// Dispatches what waits in this thread's queue, paints included.
inline void Pump() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

}  // namespace plain
