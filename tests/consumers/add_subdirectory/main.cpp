// A plain Win32 program that builds the Window Effects sources as part of its own build, beside
// its own `runtime` and `framework` libraries: a vertical gradient background, a flat-bordered
// check box and a size grip. Built with windows.h as it comes (no NOMINMAX, no
// WIN32_LEAN_AND_MEAN) and warnings as errors.
#include <windows.h>

#include <window_effects/control_kind.h>
#include <window_effects/flat_border.h>
#include <window_effects/gradient.h>
#include <window_effects/size_grip.h>

#include "framework/framework.h"
#include "runtime/runtime.h"

namespace {

constexpr int kCheckBoxId = 1;

LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE: {
      HWND box = CreateWindowExW(0, L"BUTTON", L"Flat check box",
                                 WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX, 10, 10, 150, 24, window,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(kCheckBoxId)),
                                 GetModuleHandleW(nullptr), nullptr);
      if (box == nullptr || fx::KindOfControl(box) != fx::ControlKind::CheckBox) {
        return -1;
      }
      return fx::ApplyFlatBorder(box, fx::ControlKind::CheckBox) ? 0 : -1;
    }
    case WM_ERASEBKGND: {
      RECT client{};
      GetClientRect(window, &client);
      const fx::Gradient gradient{
          .style = fx::GradientStyle::Vertical, .from = RGB(255, 255, 255), .to = RGB(128, 0, 0)};
      return fx::PaintGradient(reinterpret_cast<HDC>(wParam), client, gradient) >= 0;
    }
    case WM_PAINT: {
      PAINTSTRUCT paint{};
      HDC dc = BeginPaint(window, &paint);
      RECT client{};
      GetClientRect(window, &client);
      fx::DrawSizeGrip(dc, client, static_cast<UINT>(GetDeviceCaps(dc, LOGPIXELSY)));
      EndPaint(window, &paint);
      return 0;
    }
    case WM_SIZE:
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
  if (!consumer::RegisterMainClass(instance, WindowProcedure)) {
    return 1;
  }
  HWND window =
      CreateWindowExW(0, consumer::kMainClass, L"WindowEffects in the build", WS_OVERLAPPEDWINDOW,
                      CW_USEDEFAULT, CW_USEDEFAULT, 400, 300, nullptr, nullptr, instance, nullptr);
  if (window == nullptr) {
    return 1;
  }
  ShowWindow(window, show);
  return consumer::RunMessageLoop();
}
