/*
 * Finds the uses whose label names no control in a window's definition, and words the report given
 * for each.
 */
#include "runtime/unbound_uses.h"

#include "runtime/field_of.h"

namespace rt {

std::vector<std::string_view> LabelsNamingNoControl(std::span<const ControlDefinition> controls,
                                                    std::span<const Use> uses) {
  std::vector<std::string_view> unbound;
  for (const Use& use : uses) {
    // A field of 0 means no control has the label. Each such use is listed. The views point into
    // the uses' labels.
    if (FindControlField(controls, use.label) == 0) {
      unbound.push_back(use.label);
    }
  }
  return unbound;
}

std::string UnboundUseMessage(std::string_view window, std::string_view label) {
  return "Window " + std::string(window) + ": no control is labelled \"" + std::string(label) +
         "\", so the variable bound to it is neither shown nor filled";
}

}  // namespace rt
