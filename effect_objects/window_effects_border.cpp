/*
 * Border and size-grip operations of WindowEffects, each doing nothing when no window is current.
 */
#include "effect_objects/control_kind_of.h"
#include "window_effects/flat_border.h"
#include "window_effects/size_grip.h"
#include "effect_objects/window_effects.h"
#include "runtime/window.h"

namespace fx {

void WindowEffects::ApplyFlatBorder(int field) const {
  if (const rt::Window* window = rt::CurrentWindow()) {
    // The runtime's control type picks the border kind; types without a match get
    // ControlKind::Other.
    fx::ApplyFlatBorder(window->handle(field), ControlKindOf(window->type(field)));
  }
}

void WindowEffects::DrawSizeGrip() {
  if (const rt::Window* window = rt::CurrentWindow()) {
    fx::DrawSizeGrip(window->handle());
  }
}

}  // namespace fx
