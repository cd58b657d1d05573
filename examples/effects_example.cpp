// A plain Win32 program that uses every effect of the Window Effects library the way a program of
// your own would: nothing but <windows.h> and the library's public headers, linked with
// WindowEffects::effects alone.
//
//   - The main window's background is a two-colour gradient, painted in WM_ERASEBKGND onto the DC
//     that Windows hands over (fx::PaintGradient).
//   - WM_PAINT draws a heading and a size grip in the lower-right corner (fx::DrawSizeGrip).
//   - Every control gets a flat, thin-edged border (fx::ApplyFlatBorder).
//   - "Animate Text" plays the letter-spacing animation on the heading, over the gradient
//     (fx::AnimateText).
//   - "Animated Window" opens a small window with the system's window animation and closes it the
//     same way (fx::PlayWindowAnimation).
//   - "Capture to BMP" saves the window into a BMP file in the temporary folder
//     (fx::CaptureToBmp) and tells the user why when that fails.
//
// The program is per-monitor DPI aware (its manifest says so): sizes below are pixels at 96 DPI,
// scaled to the window's resolution, and WM_DPICHANGED makes the window over for a new one.

// A wide program: the Windows headers' generic names (IDC_ARROW, for one) are the UTF-16 ones.
#ifndef UNICODE
#define UNICODE
#endif
#include <windows.h>

#include <string>
#include <string_view>

#include <window_effects/capture.h>
#include <window_effects/flat_border.h>
#include <window_effects/gradient.h>
#include <window_effects/size_grip.h>
#include <window_effects/text_animation.h>
#include <window_effects/window_animation.h>

namespace {

constexpr wchar_t kMainClass[] = L"WindowEffectsExample";
constexpr wchar_t kPopupClass[] = L"WindowEffectsExamplePopup";
constexpr wchar_t kTitle[] = L"Window Effects Example";

// The library takes every text and file name as UTF-8, whatever the program's code page. (MSVC
// needs /utf-8 to keep this literal UTF-8; GCC and Clang do by default.)
constexpr char kHeading[] = "Grüße, Window Effects";
constexpr COLORREF kHeadingColor = RGB(255, 255, 255);

// Dark blue at the top, white along the bottom; the small window's runs from the bottom-right
// corner to a dark red top-left.
constexpr fx::Gradient kBackground{fx::GradientStyle::Horizontal, RGB(255, 255, 255),
                                   RGB(0, 40, 110)};
constexpr fx::Gradient kPopupBackground{fx::GradientStyle::Diagonal, RGB(255, 255, 255),
                                        RGB(110, 0, 40)};

// The controls' ids.
enum : int {
  kAnimateTextId = 101,
  kOpenWindowId,
  kCaptureId,
  kStatusId,
  kCloseId,  // the small window's Close button
};

// Sizes in pixels at 96 DPI (100 %).
constexpr int kClientWidth = 480;
constexpr int kClientHeight = 240;
constexpr int kMargin = 16;
constexpr int kHeadingHeight = 30;  // the heading's font
constexpr int kTextHeight = 13;     // the controls' font
constexpr int kStatusTop = 64;
constexpr int kStatusHeight = 22;
constexpr int kButtonWidth = 136;
constexpr int kButtonHeight = 28;
constexpr int kGripSize = 16;  // where a press starts sizing the window from its corner
constexpr int kPopupWidth = 300;
constexpr int kPopupHeight = 150;
constexpr DWORD kAnimationMs = 250;

// What the main window keeps between messages. The program has one main window, so they are
// simply file-scope variables here.
UINT g_dpi = 96;           // the resolution the window is laid out for
HFONT g_font = nullptr;    // the controls' font, made for g_dpi
bool g_animating = false;  // while the heading's animation runs, WM_PAINT leaves the heading out
HWND g_popup = nullptr;    // the animated window while it is open

int Scale(int pixels, UINT dpi) {
  return MulDiv(pixels, static_cast<int>(dpi), 96);
}

// The resolution of the monitor `window` is on. GetDpiForWindow came with Windows 10 (1607); it
// is looked up rather than imported so that the program still starts on Windows 7, where the
// system's resolution is the answer.
UINT DpiOf(HWND window) {
  using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);
  static const auto getDpiForWindow = reinterpret_cast<GetDpiForWindowFunction>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
  if (getDpiForWindow) {
    return getDpiForWindow(window);
  }
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return static_cast<UINT>(dpi);
}

std::string Utf8(std::wstring_view text) {
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                       nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), utf8.data(), size,
                      nullptr, nullptr);
  return utf8;
}

std::wstring Utf16(std::string_view text) {
  const int size =
      MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring utf16(static_cast<size_t>(size), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), utf16.data(), size);
  return utf16;
}

// The system's own words for an error code from GetLastError.
std::wstring SystemErrorText(DWORD code) {
  wchar_t* buffer = nullptr;
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, code, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
  std::wstring text = length ? std::wstring(buffer, length) : L"Error " + std::to_wstring(code);
  LocalFree(buffer);
  while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r' || text.back() == L' ')) {
    text.pop_back();
  }
  return text;
}

void ReportError(HWND window, const std::wstring& what, DWORD code) {
  const std::wstring message = what + L"\n\n" + SystemErrorText(code);
  MessageBoxW(window, message.c_str(), kTitle, MB_OK | MB_ICONERROR);
}

LOGFONTW Font(int height, LONG weight, UINT dpi) {
  LOGFONTW font{};
  font.lfHeight = -Scale(height, dpi);  // negative: the characters' height in pixels
  font.lfWeight = weight;
  lstrcpynW(font.lfFaceName, L"Tahoma", LF_FACESIZE);
  return font;
}

// The heading's top-left corner in client-area pixels.
POINT HeadingOrigin(UINT dpi) {
  return {Scale(kMargin, dpi), Scale(kMargin, dpi)};
}

// The heading as the animation leaves it: settled at its normal letter spacing.
void DrawHeading(HDC dc, UINT dpi) {
  const LOGFONTW description = Font(kHeadingHeight, FW_BOLD, dpi);
  HFONT font = CreateFontIndirectW(&description);
  HGDIOBJ previous = SelectObject(dc, font);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, kHeadingColor);
  const std::wstring heading = Utf16(kHeading);
  const POINT origin = HeadingOrigin(dpi);
  TextOutW(dc, origin.x, origin.y, heading.c_str(), static_cast<int>(heading.size()));
  SelectObject(dc, previous);
  DeleteObject(font);
}

// Plays the letter-spacing animation on the heading. It returns once the letters have settled;
// meanwhile the window keeps painting and its input waits in the queue. A click on the close box
// ends it early, and the window then closes.
void PlayHeading(HWND window) {
  fx::TextAnimation run;
  run.text = kHeading;
  const POINT origin = HeadingOrigin(g_dpi);
  run.x = origin.x;
  run.y = origin.y;
  run.startSpacing = Scale(48, g_dpi);  // extra pixels between the letters in the first frame
  run.stopSpacing = 0;                  // where they settle: the spacing DrawHeading draws
  run.textColor = kHeadingColor;
  run.delay = 10;  // milliseconds from one frame to the next
  // run.background stays empty: each frame is erased by the window repainting what the text
  // covered, with its own WM_ERASEBKGND and WM_PAINT, so the gradient shows between the letters.
  // WM_PAINT leaves the settled heading out meanwhile.
  g_animating = true;
  fx::AnimateText(window, Font(kHeadingHeight, FW_BOLD, g_dpi), run);
  g_animating = false;
}

// Captures the whole window, frame included, into a BMP file in the temporary folder.
void CaptureToFile(HWND window) {
  wchar_t folder[MAX_PATH + 1]{};
  const DWORD length = GetTempPathW(MAX_PATH + 1, folder);
  if (length == 0 || length > MAX_PATH) {
    ReportError(window, L"There is no temporary folder to save the picture in.", GetLastError());
    return;
  }
  const std::wstring path = std::wstring(folder, length) + L"window-effects-example.bmp";
  // The file name goes to the library as UTF-8: the folder's name may be in any script.
  if (fx::CaptureToBmp(window, fx::CaptureArea::Whole, Utf8(path))) {
    SetDlgItemTextW(window, kStatusId, (L"Saved " + path).c_str());
  } else {
    // GetLastError says why, and nothing was written. Read it at once: any later call may
    // change it.
    const DWORD error = GetLastError();
    SetDlgItemTextW(window, kStatusId, L"The capture failed.");
    ReportError(window, L"Could not save " + path + L".", error);
  }
}

HWND AddControl(HWND parent, const wchar_t* className, const wchar_t* text, DWORD style, int id) {
  HWND control = CreateWindowExW(0, className, text, WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0,
                                 parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                 GetModuleHandleW(nullptr), nullptr);
  SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(g_font), FALSE);
  // The flat border of the control's kind, read from its class and style: buttons and labels
  // lose their 3-D edges for a one-pixel one.
  fx::ApplyFlatBorder(control);
  return control;
}

// Makes the controls' font for `dpi`, hands it to every control, and lets the old one go.
void MakeFont(HWND window, UINT dpi) {
  const LOGFONTW description = Font(kTextHeight, FW_NORMAL, dpi);
  HFONT font = CreateFontIndirectW(&description);
  for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
  }
  if (g_font) {
    DeleteObject(g_font);
  }
  g_font = font;
}

// Places the status line under the heading and the buttons in a row along the bottom.
void LayOut(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  const int margin = Scale(kMargin, g_dpi);
  MoveWindow(GetDlgItem(window, kStatusId), margin, Scale(kStatusTop, g_dpi),
             client.right - 2 * margin, Scale(kStatusHeight, g_dpi), TRUE);
  const int width = Scale(kButtonWidth, g_dpi);
  const int height = Scale(kButtonHeight, g_dpi);
  int x = margin;
  for (int id : {kAnimateTextId, kOpenWindowId, kCaptureId}) {
    MoveWindow(GetDlgItem(window, id), x, client.bottom - margin - height, width, height, TRUE);
    x += width + margin / 2;
  }
}

// Opens the small window: created hidden, then shown by the window animation, growing out of its
// centre over the main window.
void OpenPopup(HWND owner) {
  if (g_popup) {
    SetForegroundWindow(g_popup);
    return;
  }
  const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
  RECT frame{0, 0, Scale(kPopupWidth, g_dpi), Scale(kPopupHeight, g_dpi)};
  AdjustWindowRectEx(&frame, style, FALSE, 0);
  RECT ownerRect{};
  GetWindowRect(owner, &ownerRect);
  const int width = frame.right - frame.left;
  const int height = frame.bottom - frame.top;
  g_popup = CreateWindowExW(0, kPopupClass, L"Animated Window", style,
                            (ownerRect.left + ownerRect.right - width) / 2,
                            (ownerRect.top + ownerRect.bottom - height) / 2, width, height, owner,
                            nullptr, GetModuleHandleW(nullptr), nullptr);
  if (!g_popup) {
    ReportError(owner, L"Could not open the animated window.", GetLastError());
    return;
  }
  // False means there was no animation (Wine, for one, just shows the window); the window is
  // shown and activated all the same.
  fx::PlayWindowAnimation(g_popup, kAnimationMs, AW_ACTIVATE | AW_CENTER);
}

// Paints the small window's text, for WM_PAINT and for the WM_PRINTCLIENT with which
// AnimateWindow asks for each frame; the library erases the background first with the window's
// own WM_ERASEBKGND.
void PaintPopup(HWND window, HDC dc) {
  RECT area{};
  GetClientRect(window, &area);
  InflateRect(&area, -Scale(kMargin, g_dpi), -Scale(kMargin, g_dpi));
  HGDIOBJ previous = SelectObject(dc, g_font);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(255, 255, 255));
  DrawTextW(dc, L"This window grew out of its centre, and shrinks back into it as it closes.", -1,
            &area, DT_WORDBREAK);
  SelectObject(dc, previous);
}

LRESULT CALLBACK PopupProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      AddControl(window, L"Button", L"Close", BS_PUSHBUTTON | WS_TABSTOP, kCloseId);
      MoveWindow(GetDlgItem(window, kCloseId), Scale(kPopupWidth - kMargin - 88, g_dpi),
                 Scale(kPopupHeight - kMargin - kButtonHeight, g_dpi), Scale(88, g_dpi),
                 Scale(kButtonHeight, g_dpi), FALSE);
      return 0;
    case WM_ERASEBKGND: {
      RECT client{};
      GetClientRect(window, &client);
      fx::PaintGradient(reinterpret_cast<HDC>(wParam), client, kPopupBackground);
      return 1;
    }
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(window, &paint);
      PaintPopup(window, dc);
      EndPaint(window, &paint);
      return 0;
    }
    case WM_PRINTCLIENT:
      PaintPopup(window, reinterpret_cast<HDC>(wParam));
      return 0;
    case WM_COMMAND:
      if (LOWORD(wParam) == kCloseId) {
        SendMessageW(window, WM_CLOSE, 0, 0);
      }
      return 0;
    case WM_CLOSE:
      // Hidden by the reverse animation, shrinking into its centre, then destroyed.
      fx::PlayWindowAnimation(window, kAnimationMs, AW_HIDE | AW_CENTER);
      DestroyWindow(window);
      return 0;
    case WM_DESTROY:
      g_popup = nullptr;
      return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

LRESULT CALLBACK MainProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      g_dpi = DpiOf(window);
      MakeFont(window, g_dpi);
      AddControl(window, L"Static", L"Press a button.", SS_LEFT | SS_CENTERIMAGE | SS_PATHELLIPSIS,
                 kStatusId);
      AddControl(window, L"Button", L"Animate Text", BS_PUSHBUTTON | WS_TABSTOP, kAnimateTextId);
      AddControl(window, L"Button", L"Animated Window", BS_PUSHBUTTON | WS_TABSTOP, kOpenWindowId);
      AddControl(window, L"Button", L"Capture to BMP", BS_PUSHBUTTON | WS_TABSTOP, kCaptureId);
      return 0;
    case WM_SIZE:
      LayOut(window);
      return 0;
    case WM_ERASEBKGND: {
      // The gradient fills the DC that Windows hands over; the class's CS_HREDRAW and CS_VREDRAW
      // repaint it all whenever the window's size changes.
      RECT client{};
      GetClientRect(window, &client);
      if (fx::PaintGradient(reinterpret_cast<HDC>(wParam), client, kBackground) < 0) {
        break;  // no DC: let the system erase
      }
      return 1;
    }
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(window, &paint);
      if (!g_animating) {
        DrawHeading(dc, g_dpi);
      }
      // A maximized window cannot be sized from its corner: no grip then.
      if (!IsZoomed(window)) {
        RECT client{};
        GetClientRect(window, &client);
        fx::DrawSizeGrip(dc, client, g_dpi);
      }
      EndPaint(window, &paint);
      return 0;
    }
    case WM_NCHITTEST: {
      // The grip is only painted: a press on it sizes the window because this says it is the
      // lower-right corner of the frame.
      const LRESULT hit = DefWindowProcW(window, message, wParam, lParam);
      if (hit == HTCLIENT && !IsZoomed(window)) {
        POINT point{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        ScreenToClient(window, &point);
        RECT client{};
        GetClientRect(window, &client);
        const int grip = Scale(kGripSize, g_dpi);
        if (point.x >= client.right - grip && point.y >= client.bottom - grip) {
          return HTBOTTOMRIGHT;
        }
      }
      return hit;
    }
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case kAnimateTextId:
          PlayHeading(window);
          break;
        case kOpenWindowId:
          OpenPopup(window);
          break;
        case kCaptureId:
          CaptureToFile(window);
          break;
      }
      return 0;
    case WM_DPICHANGED: {
      // Moved to a monitor of another resolution: new fonts, the size Windows suggests, and the
      // controls laid out again by WM_SIZE.
      g_dpi = HIWORD(wParam);
      MakeFont(window, g_dpi);
      const RECT* suggested = reinterpret_cast<const RECT*>(lParam);
      SetWindowPos(window, nullptr, suggested->left, suggested->top,
                   suggested->right - suggested->left, suggested->bottom - suggested->top,
                   SWP_NOZORDER | SWP_NOACTIVATE);
      InvalidateRect(window, nullptr, TRUE);
      return 0;
    }
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

bool RegisterClasses(HINSTANCE instance) {
  WNDCLASSW main{};
  main.style = CS_HREDRAW | CS_VREDRAW;
  main.lpfnWndProc = MainProcedure;
  main.hInstance = instance;
  main.hIcon = LoadIconW(nullptr, IDI_APPLICATION);
  main.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  main.lpszClassName = kMainClass;
  WNDCLASSW popup = main;
  popup.lpfnWndProc = PopupProcedure;
  popup.lpszClassName = kPopupClass;
  return RegisterClassW(&main) && RegisterClassW(&popup);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand) {
  if (!RegisterClasses(instance)) {
    ReportError(nullptr, L"Could not register the window classes.", GetLastError());
    return 1;
  }
  const DWORD style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
  HWND window = CreateWindowExW(0, kMainClass, kTitle, style, CW_USEDEFAULT, CW_USEDEFAULT,
                                CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, instance, nullptr);
  if (!window) {
    ReportError(nullptr, L"Could not open the window.", GetLastError());
    return 1;
  }
  // Only now is the window's monitor, and so its resolution, known: size it for that.
  RECT frame{0, 0, Scale(kClientWidth, g_dpi), Scale(kClientHeight, g_dpi)};
  AdjustWindowRectEx(&frame, style, FALSE, 0);
  SetWindowPos(window, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  ShowWindow(window, showCommand);
  UpdateWindow(window);

  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    // Tab moves between the buttons and Enter presses one, as in a dialog box.
    if (!IsDialogMessageW(GetAncestor(message.hwnd, GA_ROOT), &message)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
  }
  if (g_font) {
    DeleteObject(g_font);
  }
  return static_cast<int>(message.wParam);
}
