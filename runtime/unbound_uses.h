#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/variable.h"
#include "runtime/window_definition.h"

namespace rt {

// The labels of `uses` that name no control, in order: a window opening with them reports them,
// since their variables would be neither shown nor filled.
std::vector<std::string_view> LabelsNamingNoControl(std::span<const ControlDefinition> controls,
                                                    std::span<const Use> uses);

// The report of such a label, naming the window so that the binding can be found.
std::string UnboundUseMessage(std::string_view window, std::string_view label);

}  // namespace rt
