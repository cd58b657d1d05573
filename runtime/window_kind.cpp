/*
 * Holds the behaviour the window kinds share by default, and the factory that picks a kind. Each
 * default leaves the work to the window: DefWindowProcW processing, no messages of the kind's own,
 * the window as its client area, and dialog-box keys only when there are controls.
 */
#include "runtime/window_kind.h"

#include "runtime/mdi_child_kind.h"
#include "runtime/mdi_frame_kind.h"
#include "runtime/plain_window_kind.h"
#include "runtime/window.h"

namespace rt {

void WindowKind::destroy(HWND hwnd) {
  if (hwnd) {
    DestroyWindow(hwnd);
  }
}

bool WindowKind::translate(MSG& message) const {
  // Tab, arrows, Enter and Escape move between the controls as in a dialog box.
  return !window_.definition().controls.empty() && IsDialogMessageW(window_.handle(), &message);
}

bool WindowKind::handleMessage(HWND, UINT, WPARAM, LPARAM, LRESULT&) {
  return false;
}

LRESULT WindowKind::defaultProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) const {
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

HWND WindowKind::clientArea() const {
  return window_.handle();
}

std::unique_ptr<WindowKind> MakeWindowKind(Window& window) {
  // The frame test comes first, so a definition marking both applicationFrame and mdiChild makes a
  // frame.
  if (window.definition().applicationFrame) {
    return std::make_unique<MdiFrameKind>(window);
  }
  if (window.definition().mdiChild) {
    return std::make_unique<MdiChildKind>(window);
  }
  return std::make_unique<PlainWindowKind>(window);
}

}  // namespace rt
