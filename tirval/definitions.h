#pragma once

#include <span>

#include "runtime/window_definition.h"
#include "tirval/animated_text_definition.h"
#include "tirval/animated_window_definition.h"
#include "tirval/copy_window_definition.h"
#include "tirval/gradient_demo_definition.h"
#include "tirval/main_frame_definition.h"
#include "tirval/of2000_border_definition.h"
#include "tirval/screen_capture_definition.h"

namespace tirval {

// Every window definition of the program, for the checks that hold for all of them.
inline std::span<const rt::WindowDefinition* const> AllWindowDefinitions() {
  static constexpr const rt::WindowDefinition* kAll[] = {
      &kMainFrameWindow, &kAnimatedTextWindow,  &kOf2000BorderWindow, &kAnimatedWindow,
      &kCopyWindow,      &kScreenCaptureWindow, &kGradientDemoWindow,
  };
  return kAll;
}

}  // namespace tirval
