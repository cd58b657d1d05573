/*
 * Implements the button controls on top of Control. Each one picks its Win32 BUTTON style, adds
 * the room its box or edges need to the text's natural size, and turns BN_CLICKED into an
 * acceptance of a field. Check boxes bind a byte variable of their own, while radio buttons bind
 * the int32 variable of their option group, which every button of that group shares.
 */
#include "runtime/button_controls.h"

#include <algorithm>
#include <cstdlib>

#include "win32/dpi.h"
#include "win32/dpi_scale.h"

namespace rt {

Win32Class PushButton::win32Class() const {
  const DWORD kind = definition().defaultButton ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
  return {L"BUTTON", kind | WS_TABSTOP};
}

SIZE PushButton::naturalSize(std::string_view text) const {
  const SIZE size = Control::naturalSize(text);
  // Room for the button's edges around the text.
  return {size.cx + ScaleForDpi(16, dpi()), size.cy + ScaleForDpi(8, dpi())};
}

void PushButton::onCommand(int code, ControlHost& host) {
  if (code == BN_CLICKED) {
    host.accept(field());
  }
}

SIZE BoxedButton::naturalSize(std::string_view text) const {
  const SIZE size = Control::naturalSize(text);
  // The box and the gap between it and the text.
  return {size.cx + SystemMetricForDpi(SM_CXMENUCHECK, dpi()) + ScaleForDpi(6, dpi()),
          std::max<LONG>(size.cy, SystemMetricForDpi(SM_CYMENUCHECK, dpi()))};
}

void CheckBox::display() {
  // Only a byte variable is shown as a check mark; any other kind goes to Control::display, which
  // handles text.
  if (auto* byte = std::get_if<std::uint8_t*>(&variable())) {
    SendMessageW(handle(), BM_SETCHECK, **byte ? BST_CHECKED : BST_UNCHECKED, 0);
  } else {
    Control::display();
  }
}

void CheckBox::update() {
  if (auto* byte = std::get_if<std::uint8_t*>(&variable())) {
    **byte = SendMessageW(handle(), BM_GETCHECK, 0, 0) == BST_CHECKED ? 1 : 0;
  } else {
    Control::update();
  }
}

Win32Class CheckBox::win32Class() const {
  return {L"BUTTON", BS_AUTOCHECKBOX | WS_TABSTOP};
}

void CheckBox::onCommand(int code, ControlHost& host) {
  if (code == BN_CLICKED) {
    // The variable is filled before the acceptance, so whoever handles it sees the new state.
    update();
    host.accept(field());
  }
}

RadioButton::RadioButton(const ControlDefinition& definition, int field,
                         const ControlParent& parent, const Control* group)
    : BoxedButton(definition, field, parent), group_(group) {}

std::int32_t RadioButton::value() const {
  // The value is parsed from the definition's text on every call. atoi gives 0 for text that is
  // not a number, so such a button shows chosen when the group's variable is 0.
  return static_cast<std::int32_t>(std::atoi(std::string(definition().value).c_str()));
}

std::int32_t* RadioButton::groupVariable() const {
  auto* variable = group_ ? std::get_if<std::int32_t*>(&group_->variable()) : nullptr;
  return variable ? *variable : nullptr;
}

void RadioButton::display() {
  // Without a group, or with a group whose variable is not an int32, the check state is left as
  // the system set it.
  if (const std::int32_t* chosen = groupVariable()) {
    SendMessageW(handle(), BM_SETCHECK, *chosen == value() ? BST_CHECKED : BST_UNCHECKED, 0);
  }
}

Win32Class RadioButton::win32Class() const {
  return {L"BUTTON", BS_AUTORADIOBUTTON};
}

void RadioButton::onCommand(int code, ControlHost& host) {
  // A click counts only once the button is checked. The group's field is accepted, not the
  // button's, and only when the value really changes, so clicking the button that is already
  // chosen accepts nothing.
  if (code != BN_CLICKED || SendMessageW(handle(), BM_GETCHECK, 0, 0) != BST_CHECKED) {
    return;
  }
  std::int32_t* chosen = groupVariable();
  if (chosen && *chosen != value()) {
    *chosen = value();
    host.accept(group_->field());
  }
}

}  // namespace rt
