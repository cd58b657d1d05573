#include "win32/close_request.h"

namespace rt {
namespace {

// The first waiting message of the range for `window` or its children, left in the queue.
bool Waiting(HWND window, UINT first, UINT last, MSG& message) {
  return PeekMessageW(&message, window, first, last, PM_NOREMOVE | PM_NOYIELD) != FALSE;
}

bool ClickWaits(HWND button) {
  MSG message;
  return Waiting(button, BM_CLICK, BM_CLICK, message) ||
         Waiting(button, WM_LBUTTONDOWN, WM_LBUTTONUP, message);
}

}  // namespace

bool CloseRequestWaits(HWND window, HWND closeButton) {
  MSG message;
  if (Waiting(window, WM_CLOSE, WM_CLOSE, message)) {
    return true;
  }
  if (Waiting(window, WM_SYSCOMMAND, WM_SYSCOMMAND, message) &&
      (message.wParam & 0xFFF0) == SC_CLOSE) {
    return true;
  }
  if (Waiting(window, WM_NCLBUTTONDOWN, WM_NCLBUTTONUP, message) && message.wParam == HTCLOSE) {
    return true;
  }
  return closeButton && ClickWaits(closeButton);
}

void DropWaitingClicks(HWND button) {
  if (!button) {
    return;  // a null filter would take every click of the thread
  }
  MSG message;
  while (PeekMessageW(&message, button, BM_CLICK, BM_CLICK, PM_REMOVE | PM_NOYIELD) ||
         PeekMessageW(&message, button, WM_LBUTTONDOWN, WM_LBUTTONDBLCLK, PM_REMOVE | PM_NOYIELD)) {
  }
}

}  // namespace rt
