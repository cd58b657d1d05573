#include "tirval/gradient_demo.h"

#include <windows.h>

#include <cstdint>

#include "effects/error_text.h"
#include "effect_objects/window_effects.h"
#include "framework/procedure_window.h"
#include "runtime/color_dialog.h"
#include "runtime/message.h"
#include "tirval/gradient_demo_definition.h"

namespace tirval {
namespace {

constexpr char kDialogTitle[] = "Choose From Color";

class GradientDemoManager : public fw::ProcedureWindow {
 public:
  // `noFile` is why the effects have no file to save the gradient into, or ERROR_SUCCESS.
  GradientDemoManager(std::span<const rt::Use> uses, fx::WindowEffects& effects,
                      const std::int32_t& style, DWORD noFile)
      : ProcedureWindow("GradientDemo", kGradientDemoWindow, uses),
        effects_(effects),
        style_(style),
        noFile_(noFile) {}

 protected:
  fw::Level windowEvent() override {
    const fw::Level level = ProcedureWindow::windowEvent();
    if (event().kind == rt::EventKind::OpenWindow) {
      repaint();
      tellIfNoFile();
    } else if (event().kind == rt::EventKind::ThemeChanged) {
      repaint();  // the saved gradient is a picture: in high contrast it gives way to plain colour
    }
    return level;
  }

  fw::Level accepted() override {
    switch (window()->acceptedField()) {
      case gradient_demo::kStyle:  // its variable already holds the new style
        repaint();
        break;
      case gradient_demo::kSelectFrom:
        choose(fromColor_, gradient_demo::kFromSwatch, false);
        break;
      case gradient_demo::kSelectTo:
        choose(toColor_, gradient_demo::kToSwatch, true);
        break;
      case gradient_demo::kClose:
        postCloseWindow();
        break;
      default:
        break;
    }
    return ProcedureWindow::accepted();
  }

 private:
  void repaint() { effects_.GradientFill(static_cast<std::int16_t>(style_), fromColor_, toColor_); }

  // Says once, as the window opens, that its gradient is kept in memory only; it shows all the
  // same.
  void tellIfNoFile() const {
    if (noFile_ != ERROR_SUCCESS) {
      rt::ShowMessage("The gradient shows, but it cannot be saved to a temporary file.\n\n" +
                          fx::ErrorText(noFile_),
                      "Gradient Demo");
    }
  }

  // A confirmed colour shows in its swatch, then in the gradient; a cancelled one changes nothing.
  void choose(std::int32_t& color, int swatch, bool standardColors) {
    const auto chosen = rt::ColorDialog(
        {.title = kDialogTitle, .initial = color, .standardColors = standardColors});
    if (!chosen) {
      return;
    }
    color = *chosen;
    window()->control(swatch)->setFill(color);
    repaint();
  }

  fx::WindowEffects& effects_;
  const std::int32_t& style_;
  const DWORD noFile_;
  std::int32_t fromColor_ = 0xFFFFFF;  // white
  std::int32_t toColor_ = 0x0000FF;    // red
};

}  // namespace

void GradientDemo() {
  std::int32_t style = 1;  // horizontal
  const rt::Use uses[] = {{"?GRADIENTSTYLE", &style}};
  // Its temporary file, the gradient's wallpaper, lives until after the window has closed.
  fx::WindowEffects effects;
  const DWORD noFile = effects.GRADIENTFILE[0] == '\0' ? GetLastError() : ERROR_SUCCESS;
  GradientDemoManager manager(uses, effects, style, noFile);
  manager.run();
}

}  // namespace tirval
