#include "runtime/plain_window_kind.h"

#include "runtime/runtime.h"
#include "runtime/window.h"
#include "runtime/window_shape.h"

namespace rt {

PlainWindowKind::PlainWindowKind(Window& window) : WindowKind(window) {
  if (const Window* current = CurrentWindow()) {
    owner_ = current->handle();
  }
}

HWND PlainWindowKind::create(MenuBar& menu) {
  HWND hwnd = CreateTopLevelWindow(window(), kWindowClass, menu, owner_);
  if (owner_) {
    EnableWindow(owner_, FALSE);
  }
  return hwnd;
}

void PlainWindowKind::destroy(HWND hwnd) {
  // Re-enable the owner first so that Windows activates it, not some other program.
  if (owner_) {
    EnableWindow(owner_, TRUE);
  }
  WindowKind::destroy(hwnd);
}

bool PlainWindowKind::handleMessage(HWND, UINT message, WPARAM, LPARAM lParam, LRESULT&) {
  // An owned window hidden before it closes (a closing animation) hands the activation back to
  // its owner, which can take it only when enabled.
  if (message == WM_WINDOWPOSCHANGING && owner_ &&
      (reinterpret_cast<const WINDOWPOS*>(lParam)->flags & SWP_HIDEWINDOW)) {
    EnableWindow(owner_, TRUE);
  }
  return false;
}

}  // namespace rt
