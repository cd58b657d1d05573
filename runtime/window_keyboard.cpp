#include <string_view>

#include "runtime/window.h"

namespace rt {
namespace {

// The first control Tab reaches in `window`, or nullptr when none takes the focus.
HWND FirstTabStop(HWND window) {
  HWND first = GetNextDlgTabItem(window, nullptr, FALSE);
  return first && (GetWindowLongPtrW(first, GWL_STYLE) & WS_TABSTOP) ? first : nullptr;
}

// Gives `control` the focus as a dialog box does: an edit box's text selected, to be typed over.
void FocusAsDialog(HWND control) {
  SetFocus(control);
  if (SendMessageW(control, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) {
    SendMessageW(control, EM_SETSEL, 0, -1);
  }
}

}  // namespace

void Window::stackInTabOrder() const {
  HWND previous = nullptr;
  for (std::string_view label : definition_.tabOrder) {
    if (const Control* listed = control(fieldOf(label))) {
      previous = listed->stackAfter(previous);
    }
  }
}

void Window::focusFirstControl() const {
  if (HWND first = FirstTabStop(hwnd_)) {
    SetFocus(first);
    // Windows hides focus cues until a key is pressed; opened from the keyboard or not, the
    // control that takes the keys is marked from the start.
    SendMessageW(hwnd_, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
  }
}

bool Window::escapeWaits() const {
  MSG key;
  return !definition_.controls.empty() &&
         PeekMessageW(&key, hwnd_, WM_KEYDOWN, WM_KEYDOWN, PM_NOREMOVE | PM_NOYIELD) &&
         key.wParam == VK_ESCAPE;
}

bool Window::handleKeyboardMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (definition_.controls.empty()) {
    return false;
  }
  switch (message) {
    case WM_COMMAND:
      // IDCANCEL with no control behind it: Escape, turned into a command by IsDialogMessage.
      if (LOWORD(wParam) == IDCANCEL && lParam == 0) {
        push({EventKind::CloseWindow, 0});
        return true;
      }
      return false;
    case WM_NEXTDLGCTL:
      // Sent by a multi-line edit box for Tab, which it takes before IsDialogMessage can.
      if (HWND next = LOWORD(lParam) ? reinterpret_cast<HWND>(wParam)
                                     : GetNextDlgTabItem(hwnd, GetFocus(), wParam != 0)) {
        FocusAsDialog(next);
      }
      return true;
    case WM_ACTIVATE:
      if (LOWORD(wParam) == WA_INACTIVE) {
        HWND focus = GetFocus();
        lastFocus_ = IsChild(hwnd, focus) ? focus : nullptr;
        return false;
      }
      if (HIWORD(wParam) != 0) {
        return false;  // activated while minimised: nothing shows to take the focus
      }
      // Back from a dialog box or another window, the control that had the focus takes it again
      // instead of the window itself, which would show no focus at all.
      if (HWND target = IsChild(hwnd, lastFocus_) && IsWindowVisible(lastFocus_) &&
                                IsWindowEnabled(lastFocus_)
                            ? lastFocus_
                            : FirstTabStop(hwnd)) {
        SetFocus(target);
        return true;
      }
      return false;
    default:
      return false;
  }
}

}  // namespace rt
