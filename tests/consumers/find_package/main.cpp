// A plain Win32 program on the installed WindowEffects package: a gradient background painted in
// WM_ERASEBKGND, a push button with a flat border and a size grip in the lower-right corner.
// Built with windows.h as it comes (no NOMINMAX, no WIN32_LEAN_AND_MEAN) and warnings as errors.
#include <windows.h>

#include <window_effects/flat_border.h>
#include <window_effects/gradient.h>
#include <window_effects/size_grip.h>

namespace {

// Registered in WinMain and then used to create the main window, so the two names must match.
constexpr wchar_t kClassName[] = L"WindowEffectsPackageConsumer";
constexpr int kButtonId = 1;

LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE: {
      HWND button =
          CreateWindowExW(0, L"BUTTON", L"Flat", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 10, 10, 100,
                          30, window, reinterpret_cast<HMENU>(static_cast<INT_PTR>(kButtonId)),
                          GetModuleHandleW(nullptr), nullptr);
      // Returning -1 from WM_CREATE makes CreateWindowExW fail, so WinMain exits with 1 when the
      // button or its flat border could not be made.
      return button != nullptr && fx::ApplyFlatBorder(button) ? 0 : -1;
    }
    case WM_ERASEBKGND: {
      RECT client{};
      GetClientRect(window, &client);
      // The braces give the style, start colour and end colour in that order; the gradient covers
      // the whole client area.
      fx::PaintGradient(reinterpret_cast<HDC>(wParam), client,
                        {fx::GradientStyle::Diagonal, RGB(255, 255, 255), RGB(0, 0, 128)});
      // Returning nonzero tells Windows the background is erased, so WM_PAINT only adds the grip.
      return 1;
    }
    case WM_PAINT: {
      PAINTSTRUCT paint{};
      HDC dc = BeginPaint(window, &paint);
      RECT client{};
      GetClientRect(window, &client);
      // The grip is scaled by the vertical resolution of the paint DC.
      fx::DrawSizeGrip(dc, client, static_cast<UINT>(GetDeviceCaps(dc, LOGPIXELSY)));
      EndPaint(window, &paint);
      return 0;
    }
    case WM_SIZE:
      // The gradient depends on the client size and the grip sits in its corner, so every resize
      // invalidates and erases the whole client area.
      InvalidateRect(window, nullptr, TRUE);
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcW(window, message, wParam, lParam);
  }
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show) {
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = WindowProcedure;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  windowClass.lpszClassName = kClassName;
  if (RegisterClassW(&windowClass) == 0) {
    return 1;
  }
  HWND window =
      CreateWindowExW(0, kClassName, L"WindowEffects from its package", WS_OVERLAPPEDWINDOW,
                      CW_USEDEFAULT, CW_USEDEFAULT, 400, 300, nullptr, nullptr, instance, nullptr);
  if (window == nullptr) {
    return 1;
  }
  ShowWindow(window, show);
  MSG message{};
  // Zero (WM_QUIT) or -1 (an error) ends the loop; the exit code is the wParam of the last
  // message, which PostQuitMessage(0) sets to 0.
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return static_cast<int>(message.wParam);
}
