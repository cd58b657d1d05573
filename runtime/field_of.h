#pragma once

#include <algorithm>
#include <cstddef>
#include <span>
#include <string_view>

#include "runtime/window_definition.h"

// Field numbers read from a window definition, so that programs and tests name a field by its
// label and a control inserted into a definition renumbers every use of it.
//
// The key is the label, not the text: entries, regions and text controls have no text, and the
// label is what rt::Use binds by. Same-named controls carry ":n" to tell them apart, and menu
// items without a label (the Window and Help menus) have no field, so an empty label names none.
namespace rt {

// The field of the control labelled `label`, 0 when none is; controls count from 1 in order.
constexpr int FindControlField(std::span<const ControlDefinition> controls,
                               std::string_view label) {
  for (std::size_t i = 0; i < controls.size(); ++i) {
    if (!label.empty() && controls[i].label == label) {
      return static_cast<int>(i) + 1;
    }
  }
  return 0;
}

// The field of the menu item labelled `label`, searched depth first; 0 when none is.
constexpr int FindMenuField(std::span<const MenuItemDefinition> items, std::string_view label) {
  for (const MenuItemDefinition& item : items) {
    if (!label.empty() && item.label == label) {
      return item.field;
    }
    if (const int inner = FindMenuField(item.items, label); inner != 0) {
      return inner;
    }
  }
  return 0;
}

// The field the runtime gives the first menu item a program adds while the window runs: the
// next below every field of the definition's menus.
constexpr int FirstRunTimeMenuField(std::span<const MenuItemDefinition> items) {
  int next = -1;
  for (const MenuItemDefinition& item : items) {
    next = std::min({next, item.field - 1, FirstRunTimeMenuField(item.items)});
  }
  return next;
}

// The field of a window's control, for constants shared by a program and its tests; a label
// that names no control does not compile.
consteval int FieldOf(const WindowDefinition& window, std::string_view label) {
  const int field = FindControlField(window.controls, label);
  if (field == 0) {
    throw "no control of the window has this label";
  }
  return field;
}

// The field of a window's menu item, as FieldOf; a label that names no item does not compile.
consteval int MenuFieldOf(const WindowDefinition& window, std::string_view label) {
  const int field = FindMenuField(window.menuBar, label);
  if (field == 0) {
    throw "no menu item of the window has this label";
  }
  return field;
}

}  // namespace rt
