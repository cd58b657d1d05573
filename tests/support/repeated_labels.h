#pragma once

#include <set>
#include <string>
#include <vector>

#include "runtime/window_definition.h"
#include "tests/support/menu_entries.h"

namespace test {

// The labels that name more than one control or menu item of a window, once per repeat: fields
// are looked up by label, so a window's definitions tests expect none.
inline std::vector<std::string> RepeatedLabels(const rt::WindowDefinition& window) {
  std::vector<MenuEntryRow> entries;
  FlattenMenu(window.menuBar, entries);
  std::vector<std::string> labels;
  for (const MenuEntryRow& entry : entries) {
    if (!entry.label.empty()) {
      labels.push_back(entry.label);
    }
  }
  for (const rt::ControlDefinition& control : window.controls) {
    labels.emplace_back(control.label);
  }
  std::set<std::string> seen;
  std::vector<std::string> repeated;
  for (const std::string& label : labels) {
    if (!seen.insert(label).second) {
      repeated.push_back(label);
    }
  }
  return repeated;
}

}  // namespace test
