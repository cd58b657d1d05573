#pragma once

#include <span>

#include "lumboABC/main_definition.h"
#include "lumboABC/secondary_definition.h"
#include "runtime/window_definition.h"

namespace lumbo {

// Every window definition of the program, for the checks that hold for all of them.
inline std::span<const rt::WindowDefinition* const> AllWindowDefinitions() {
  static constexpr const rt::WindowDefinition* kAll[] = {&kMainWindow, &kSecondaryWindow};
  return kAll;
}

}  // namespace lumbo
