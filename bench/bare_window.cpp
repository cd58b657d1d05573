// The floor for start-up figures: the least a Win32 program does to show a window with a menu bar,
// and built with WITH_STATUS_BAR, with a status bar too, which loads the common controls.
#include <windows.h>
#ifdef WITH_STATUS_BAR
#include <commctrl.h>
#endif

namespace {

// The Exit item's command ID; WindowProc compares it with the low word of WM_COMMAND's wparam.
constexpr int kExit = 1;
#ifdef WITH_STATUS_BAR
constexpr char kTitle[] = "Bare Window With Status Bar";
#else
constexpr char kTitle[] = "Bare Window";
#endif

// Handles only Exit and destruction; all else goes to DefWindowProcA, which turns WM_CLOSE into
// DestroyWindow.
LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_COMMAND:
      if (LOWORD(wparam) == kExit) {
        // Posting WM_CLOSE makes Exit close the window the same way the caption's close button
        // does.
        PostMessageA(hwnd, WM_CLOSE, 0, 0);
        return 0;
      }
      break;
    case WM_DESTROY:
      // Makes GetMessageA return 0, which ends WinMain's loop.
      PostQuitMessage(0);
      return 0;
  }
  return DefWindowProcA(hwnd, message, wparam, lparam);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show) {
  WNDCLASSA wc = {};
  wc.lpfnWndProc = WindowProc;
  wc.hInstance = instance;
  wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
  // A system colour index used as a class brush must be offset by one.
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  wc.lpszClassName = "BareWindow";
  if (!RegisterClassA(&wc)) {
    return 1;
  }
  HMENU file = CreatePopupMenu();
  AppendMenuA(file, MF_STRING, kExit, "E&xit");
  HMENU bar = CreateMenu();
  // The bar holds the popup, and the window created with the bar destroys both with it.
  AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), "&File");
  HWND hwnd = CreateWindowA("BareWindow", kTitle, WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                            640, 400, nullptr, bar, instance, nullptr);
  if (!hwnd) {
    return 1;
  }
#ifdef WITH_STATUS_BAR
  // Registers the common control classes before the status bar class is used.
  InitCommonControls();
  CreateWindowExA(0, STATUSCLASSNAMEA, "Ready", WS_CHILD | WS_VISIBLE | SBARS_SIZEGRIP, 0, 0, 0, 0,
                  hwnd, nullptr, instance, nullptr);
#endif
  ShowWindow(hwnd, show);
  UpdateWindow(hwnd);
  MSG msg;
  // Stops on an error (-1) as well as on WM_QUIT (0).
  while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  return 0;
}
