#pragma once

#include "runtime/window_definition.h"
#include "window_effects/control_kind.h"

namespace fx {

// The kind of border a control of the runtime's type takes.
constexpr ControlKind ControlKindOf(rt::ControlType type) {
  switch (type) {
    case rt::ControlType::Button:
      return ControlKind::Button;
    case rt::ControlType::CheckBox:
      return ControlKind::CheckBox;
    case rt::ControlType::Prompt:
      return ControlKind::Label;
    case rt::ControlType::RadioButton:
      return ControlKind::RadioButton;
    case rt::ControlType::Text:
    case rt::ControlType::Entry:
      return ControlKind::Edit;
    default:
      return ControlKind::Other;
  }
}

}  // namespace fx
