#pragma once

namespace fx {

// What kind of control a border is chosen for.
enum class ControlKind {
  Button,       // a push button
  CheckBox,     // a check box of any kind
  RadioButton,  // an option button
  Label,        // a static text
  Edit,         // an edit field, read-only or not
  Other,        // anything else: keeps its lower style bits and loses its edges
};

}  // namespace fx
