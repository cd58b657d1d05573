#include "tirval/animated_text_demo.h"

#include <cstdint>
#include <memory>

#include "effect_objects/animate_control_text.h"
#include "effect_objects/text_effect.h"
#include "effect_objects/window_effects.h"
#include "framework/procedure_window.h"
#include "tirval/animated_text_definition.h"

namespace tirval {
namespace {

constexpr std::int32_t kStopSpacing = -1;

class AnimatedTextManager : public fw::ProcedureWindow {
 public:
  AnimatedTextManager(std::span<const rt::Use> uses, fx::TextEffect& effect,
                      const std::int32_t& initialSpacing, const std::int32_t& delay)
      : ProcedureWindow("AnimatedTextDemo", kAnimatedTextWindow, uses),
        effect_(effect),
        initialSpacing_(initialSpacing),
        delay_(delay) {
    // Its temporary file exists while the window is open; the window uses nothing else of it.
    keepUntilClosed(std::make_shared<fx::WindowEffects>());
  }

 protected:
  fw::Level windowEvent() override {
    const fw::Level level = ProcedureWindow::windowEvent();
    if (event().kind == rt::EventKind::OpenWindow) {
      // A press of Close, like the close box, ends a run that is playing.
      window()->setCloseField(animated_text::kClose);
      playBothLines();
    }
    return level;
  }

  fw::Level accepted() override {
    switch (window()->acceptedField()) {
      case animated_text::kAnimate:
        // Enter in a spin box presses Animate without leaving it: take what it shows now.
        window()->update();
        playBothLines();
        break;
      case animated_text::kClose:
        postCloseWindow();
        break;
      default:
        break;
    }
    return ProcedureWindow::accepted();
  }

 private:
  // The heading first, then the sample line; each shows itself when its animation ends. Presses
  // of Animate made meanwhile are dropped rather than played one after another; they are dropped
  // before the sample line shows, so that a press once it shows is played.
  void playBothLines() {
    fx::AnimateControlText(effect_, animated_text::kHeading, initialSpacing_, kStopSpacing, delay_);
    fx::AnimateControlText(effect_, animated_text::kSampleLine, initialSpacing_, kStopSpacing,
                           delay_, [this] { window()->dropPresses(animated_text::kAnimate); });
  }

  fx::TextEffect& effect_;
  const std::int32_t& initialSpacing_;
  const std::int32_t& delay_;
};

}  // namespace

void AnimatedTextDemo() {
  std::int32_t initialSpacing = 128;
  std::int32_t delay = 5;
  const rt::Use uses[] = {{"?INITIALSPACING", &initialSpacing}, {"?DELAY", &delay}};
  fx::TextEffect textEffect;
  AnimatedTextManager manager(uses, textEffect, initialSpacing, delay);
  manager.run();
}

}  // namespace tirval
