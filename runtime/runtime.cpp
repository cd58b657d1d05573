#include "runtime/runtime.h"

#include <commctrl.h>

#include "runtime/fault.h"
#include "runtime/window.h"

namespace rt {
namespace {

LRESULT CALLBACK WindowProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* window = reinterpret_cast<Window*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
    // An MDI child's own creation value comes wrapped in the MDI creation record.
    window = static_cast<Window*>(
        create->dwExStyle & WS_EX_MDICHILD
            ? reinterpret_cast<void*>(
                  static_cast<MDICREATESTRUCTW*>(create->lpCreateParams)->lParam)
            : create->lpCreateParams);
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(window));
  }
  if (!window) {
    return DefWindowProcW(hwnd, message, wParam, lParam);
  }
  LRESULT result = 0;
  bool handled = false;
  // No exception may cross into Windows: a failed handler falls back to default processing.
  RunReportingFaults("window procedure", [&] {
    handled = window->handleMessage(hwnd, message, wParam, lParam, result);
  });
  return handled ? result : window->defaultProcedure(hwnd, message, wParam, lParam);
}

// Registered wide: its windows get their messages in the wide forms, text as UTF-16.
void RegisterWindowClass(const wchar_t* name, HICON smallIcon) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.style = CS_DBLCLKS;
  windowClass.lpfnWndProc = WindowProcedure;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.hIcon = LoadIconW(nullptr, reinterpret_cast<LPCWSTR>(IDI_APPLICATION));
  // Given, not left for each class to scale from the large icon anew: that cost start-up time.
  windowClass.hIconSm = smallIcon;
  windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  windowClass.lpszClassName = name;
  RegisterClassExW(&windowClass);
}

}  // namespace

void Start() {
  static const bool started = [] {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    // Shared: owned by the system, never destroyed.
    const auto smallIcon = static_cast<HICON>(
        LoadImageW(nullptr, reinterpret_cast<LPCWSTR>(IDI_APPLICATION), IMAGE_ICON,
                   GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), LR_SHARED));
    RegisterWindowClass(kWindowClass, smallIcon);
    RegisterWindowClass(kFrameClass, smallIcon);
    return true;
  }();
  (void)started;
}

}  // namespace rt
