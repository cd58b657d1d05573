/*
 * Animates a control's text on the current window through either of two effect objects. Both
 * overloads forward to one template. It gives the effect the control's font, sets BDOEFFECT and
 * the window's pixels mode, and hides the control. It then runs the animation at the control's
 * position and an optional callback, and undoes those steps in reverse order. It does nothing
 * without a current window or a control for the field.
 */
#include "effect_objects/animate_control_text.h"

#include <windows.h>

#include <functional>
#include <string>

#include "effect_objects/style_font.h"
#include "effect_objects/text_effect.h"
#include "effect_objects/window_effects.h"
#include "win32/dpi_scale.h"
#include "runtime/window.h"

namespace fx {
namespace {

template <typename Effect>
void AnimateControl(Effect& effect, int field, std::int32_t startSpacing, std::int32_t stopSpacing,
                    std::int32_t delay, const std::function<void()>& beforeShown) {
  rt::Window* window = rt::CurrentWindow();
  const rt::Control* control = window ? window->control(field) : nullptr;
  // Returning here leaves the effect and the window untouched.
  if (!control) {
    return;
  }
  const StyleFont style = FontOfStyle(control->fontStyle());
  // In points at the window's resolution, as the control's own font.
  const std::int32_t height = rt::FontHeightForDpi(control->fontSize(), window->dpi());
  effect.SetFont(control->fontName(), height, style.weight, style.italic, style.underline,
                 style.strikeOut);
  effect.BDOEFFECT = 1;
  window->setPixels(true);
  window->hide(field);
  const std::string text = control->screenText();
  // A control without its own colour falls back to the system window text colour.
  const std::int32_t color = control->fontColor() == rt::kNoColor
                                 ? static_cast<std::int32_t>(GetSysColor(COLOR_WINDOWTEXT))
                                 : control->fontColor();
  effect.AnimateText(text, window->xpos(field), window->ypos(field), startSpacing, stopSpacing,
                     color, delay);
  // The callback runs while the control is still hidden and BDOEFFECT is still 1.
  if (beforeShown) {
    beforeShown();
  }
  window->unhide(field);
  effect.BDOEFFECT = 0;
  window->setPixels(false);
}

}  // namespace

void AnimateControlText(TextEffect& effect, int control, std::int32_t startSpacing,
                        std::int32_t stopSpacing, std::int32_t delay,
                        const std::function<void()>& beforeShown) {
  AnimateControl(effect, control, startSpacing, stopSpacing, delay, beforeShown);
}

void AnimateControlText(WindowEffects& effect, int control, std::int32_t startSpacing,
                        std::int32_t stopSpacing, std::int32_t delay,
                        const std::function<void()>& beforeShown) {
  AnimateControl(effect, control, startSpacing, stopSpacing, delay, beforeShown);
}

}  // namespace fx
