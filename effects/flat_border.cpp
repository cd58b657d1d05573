/*
 * Sorts a control into a kind by its window class name and, for buttons, by the type bits of their
 * style. ApplyFlatBorder then replaces the whole extended style with the value FlatBorderStyle
 * picks for that kind. It forces a frame recalculation so the new edges show at once. The
 * one-argument overload works out the kind first. An invalid handle fails with
 * ERROR_INVALID_WINDOW_HANDLE before any style is touched.
 */
#include "window_effects/flat_border.h"

#include <cstdint>
#include <cwchar>

#include "effects/flat_border_rules.h"

namespace fx {
namespace {

ControlKind KindOfButton(HWND button) {
  // BS_TYPEMASK keeps only the button-type bits. Group boxes share the Button class but get no
  // button border, and every other type, push and owner-drawn buttons included, counts as a plain
  // button.
  switch (static_cast<std::uint32_t>(GetWindowLongW(button, GWL_STYLE)) & BS_TYPEMASK) {
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_3STATE:
    case BS_AUTO3STATE:
      return ControlKind::CheckBox;
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
      return ControlKind::RadioButton;
    case BS_GROUPBOX:
      return ControlKind::Other;
    default:
      return ControlKind::Button;
  }
}

}  // namespace

ControlKind KindOfControl(HWND control) {
  // A longer class name is truncated to 31 characters and so cannot equal any of the short names
  // below.
  wchar_t name[32]{};
  if (GetClassNameW(control, name, static_cast<int>(std::size(name))) == 0) {
    return ControlKind::Other;
  }
  // Class names are compared without regard to case.
  if (_wcsicmp(name, L"Button") == 0) {
    return KindOfButton(control);
  }
  if (_wcsicmp(name, L"Static") == 0) {
    return ControlKind::Label;
  }
  if (_wcsicmp(name, L"Edit") == 0) {
    return ControlKind::Edit;
  }
  return ControlKind::Other;
}

bool ApplyFlatBorder(HWND control, ControlKind kind) {
  if (!IsWindow(control)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return false;
  }
  const auto current = static_cast<std::uint32_t>(GetWindowLongW(control, GWL_EXSTYLE));
  // Going through uint32 keeps the high bits of the style unchanged when it is stored back as a
  // LONG.
  SetWindowLongW(control, GWL_EXSTYLE, static_cast<LONG>(FlatBorderStyle(kind, current)));
  // Windows caches the frame's size: only SWP_FRAMECHANGED makes it take the new edges.
  return SetWindowPos(control, nullptr, 0, 0, 0, 0,
                      SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_FRAMECHANGED |
                          SWP_NOOWNERZORDER) != FALSE;
}

bool ApplyFlatBorder(HWND control) {
  return ApplyFlatBorder(control, KindOfControl(control));
}

}  // namespace fx
