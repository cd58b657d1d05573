#include "runtime/button_controls.h"
#include "runtime/control.h"
#include "runtime/edit_controls.h"
#include "runtime/static_controls.h"

namespace rt {
namespace {

// The option group a radio button belongs to: the last one before it.
const Control* LastOptionGroup(std::span<const std::unique_ptr<Control>> earlier) {
  for (auto each = earlier.rbegin(); each != earlier.rend(); ++each) {
    if ((*each)->type() == ControlType::OptionGroup) {
      return each->get();
    }
  }
  return nullptr;
}

std::unique_ptr<Control> Make(const ControlDefinition& definition, int field,
                              const ControlParent& parent,
                              std::span<const std::unique_ptr<Control>> earlier) {
  switch (definition.type) {
    case ControlType::Entry:
    case ControlType::Text:
      return std::make_unique<Edit>(definition, field, parent);
    case ControlType::SpinBox:
      return std::make_unique<SpinBox>(definition, field, parent);
    case ControlType::Button:
      return std::make_unique<PushButton>(definition, field, parent);
    case ControlType::CheckBox:
      return std::make_unique<CheckBox>(definition, field, parent);
    case ControlType::RadioButton:
      return std::make_unique<RadioButton>(definition, field, parent, LastOptionGroup(earlier));
    case ControlType::Region:
      return std::make_unique<Region>(definition, field, parent);
    default:
      return std::make_unique<StaticControl>(definition, field, parent);
  }
}

// Arrow keys move among the radio buttons of one run and Tab enters the run once: the run starts
// a group, reached by Tab on its first button (later on its chosen one, which Windows marks as the
// run's tab stop), and the control after the run starts the next group.
DWORD GroupStyle(ControlType type, std::span<const std::unique_ptr<Control>> earlier) {
  const bool radio = type == ControlType::RadioButton;
  const bool afterRadio = !earlier.empty() && earlier.back()->type() == ControlType::RadioButton;
  if (radio == afterRadio) {
    return 0;
  }
  return radio ? WS_GROUP | WS_TABSTOP : WS_GROUP;
}

}  // namespace

std::unique_ptr<Control> Control::Create(const ControlDefinition& definition, int field,
                                         const ControlParent& parent,
                                         std::span<const std::unique_ptr<Control>> earlier) {
  std::unique_ptr<Control> control = Make(definition, field, parent, earlier);
  // Created only now that the kind is complete: its window class and size are the kind's.
  control->create(parent, GroupStyle(definition.type, earlier));
  return control;
}

}  // namespace rt
