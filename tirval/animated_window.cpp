/*
 * Runs the "Animated Window" procedure. A menu animation number is mapped to a pair of
 * AnimateWindow flag sets. The window is opened through a KeptAnimation, the opening effect plays,
 * the effect's name appears in the entry field, and the closing effect plays as the window closes
 * down. The manager writes the name through a reference into the string bound to ?ANIMATIONTYPE.
 * An unknown number plays neither effect and leaves that field empty.
 */
#include "tirval/animated_window.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "framework/procedure_window.h"
#include "tirval/animated_window_definition.h"

namespace tirval {
namespace {

// An animation of the Demo menu: the name it shows and the flags it opens and closes with.
struct Effect {
  std::uint8_t animation;
  std::string_view name;
  DWORD openFlags;
  DWORD closeFlags;
};

// Each closing set mirrors its opening set: AW_ACTIVATE becomes AW_HIDE and positive directions
// become negative, so the window leaves the way it came.
constexpr Effect kEffects[] = {
    {1, "SLIDE", AW_ACTIVATE | AW_SLIDE | AW_HOR_POSITIVE | AW_VER_POSITIVE,
     AW_HIDE | AW_SLIDE | AW_HOR_NEGATIVE | AW_VER_NEGATIVE},
    {2, "EXPAND", AW_ACTIVATE | AW_CENTER, AW_HIDE | AW_CENTER},
    {3, "TOP TO BOTTOM", AW_ACTIVATE | AW_VER_POSITIVE, AW_HIDE | AW_VER_NEGATIVE},
    {4, "LEFT TO RIGHT", AW_ACTIVATE | AW_HOR_POSITIVE, AW_HIDE | AW_HOR_NEGATIVE},
};

constexpr DWORD kDurationMs = 300;
constexpr char kNoAnimation[] = "Your OS doesn't support animation";

// A linear search over the four entries; 0 or any number above 4 gives nullptr.
const Effect* EffectOf(std::uint8_t animation) {
  const auto* found = std::find_if(std::begin(kEffects), std::end(kEffects),
                                   [&](const Effect& each) { return each.animation == animation; });
  return found == std::end(kEffects) ? nullptr : found;
}

class AnimatedWindowManager : public fw::ProcedureWindow {
 public:
  AnimatedWindowManager(const Effect* effect, fx::AnimationFunction function,
                        std::string& animationType, std::span<const rt::Use> uses)
      : ProcedureWindow("AnimatedWindow", kAnimatedWindow, uses),
        effect_(effect),
        animation_(function),
        animationType_(animationType) {}

 protected:
  // If open fails, the field shows kNoAnimation and no effect plays. In every case display then
  // pushes the bound string into the entry field.
  void setUp() override {
    if (!animation_.open(*window())) {
      animationType_ = kNoAnimation;
    } else if (effect_) {
      animation_.play(kDurationMs, effect_->openFlags);
      // The name appears only once the window has finished opening.
      animationType_ = effect_->name;
    }
    window()->display(animated_window::kAnimationType);
  }

  fw::Level accepted() override {
    if (window()->acceptedField() == animated_window::kClose) {
      postCloseWindow();
    }
    return ProcedureWindow::accepted();
  }

  // The closing effect is skipped when the window never opened or no effect was chosen, matching
  // the cases where setUp played nothing.
  void closeDown() override {
    if (opened() && effect_) {
      animation_.close(kDurationMs, effect_->closeFlags);
    }
  }

 private:
  const Effect* effect_;
  fx::KeptAnimation animation_;
  std::string& animationType_;
};

}  // namespace

void AnimatedWindow(std::uint8_t animation, fx::AnimationFunction function) {
  std::string animationType;
  std::string ts;
  const rt::Use uses[] = {{"?ANIMATIONTYPE", &animationType}, {"?TS", &ts}};
  // animationType is declared before the manager, so the manager's reference to it stays valid for
  // the whole run.
  AnimatedWindowManager manager(EffectOf(animation), function, animationType, uses);
  manager.run();
}

}  // namespace tirval
