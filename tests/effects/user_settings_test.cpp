// The effects and the user's accessibility settings, through the plain Win32 interface: the
// system's animation setting (which Wine keeps) switched for real, high contrast seen through the
// library's replaceable reader (Wine refuses to switch a theme on).
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <cwchar>
#include <vector>

#include "tests/effects/plain_win32.h"
#include "tests/support/user_settings_guard.h"
#include "tests/support/wait.h"
#include "window_effects/gradient.h"
#include "window_effects/text_animation.h"
#include "window_effects/window_animation.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr RECT kPlace{20, 20, 420, 120};

LOGFONTW TextFont() {
  LOGFONTW font{};
  font.lfHeight = -24;
  font.lfWeight = FW_BOLD;
  std::wcscpy(font.lfFaceName, L"Tahoma");
  return font;
}

// A white window, shown and painted.
std::unique_ptr<plain::Window> WhiteWindow() {
  auto window = std::make_unique<plain::Window>(
      plain::Window::Options{.place = kPlace, .background = CreateSolidBrush(kWhite)});
  // Waiting until the window has no update region means its first paint is done; the extra pump
  // clears what is still queued before the window is handed out.
  EXPECT_TRUE(test::WaitUntil([&] { return !GetUpdateRect(window->handle(), nullptr, FALSE); }));
  plain::Pump();
  return window;
}

// Plays the default run (137 frames from spacing 128 down to -1) in red; the frames it drew.
int AnimateRed(HWND window, std::int32_t delay, fx::Motion motion = fx::Motion::FollowSystem,
               fx::HighContrast highContrast = fx::HighContrast::FollowSystem) {
  // The endWhen callback is counted as frames. It always answers false, so the run plays out, and
  // the tests expect at least 137 calls when the text moves and exactly 1 when it does not.
  int frames = 0;
  EXPECT_TRUE(fx::AnimateText(window, TextFont(),
                              {.text = "Settled letters",
                               .x = 8,
                               .y = 8,
                               .textColor = kRed,
                               .background = kWhite,
                               .delay = delay,
                               // Asked before each frame, and in pauses only when messages come.
                               .endWhen = [&] { return ++frames, false; },
                               .motion = motion,
                               .highContrast = highContrast}));
  return frames;
}

// The picture to compare against: the full run with the system's animation on and no delay, read
// back after it ends.
std::vector<COLORREF> LastFrameWithMotion() {
  const test::AnimationSetting on(true);
  const auto window = WhiteWindow();
  AnimateRed(window->handle(), 0);
  return plain::ClientPixels(window->handle());
}

TEST(ReducedMotion, TextWithoutMotionIsTheLastFrameDrawnAtOnce) {
  const std::vector<COLORREF> settled = LastFrameWithMotion();
  const test::AnimationSetting off(false);
  const auto window = WhiteWindow();
  const Clock::time_point start = Clock::now();
  // Without motion the run asks endWhen once and draws only the settled frame, despite a delay of
  // 100.
  EXPECT_EQ(AnimateRed(window->handle(), 100), 1);
  // 137 frames 100 ms apart would take 13.7 s: this shows there was no pause at all.
  EXPECT_LT(Clock::now() - start, std::chrono::seconds(3));
  EXPECT_EQ(plain::ClientPixels(window->handle()), settled);
}

TEST(ReducedMotion, TheCallersChoiceOverridesTheSystemsAndChangesTakeEffectAtOnce) {
  struct Case {
    bool systemAnimates;
    fx::Motion motion;
    bool moves;
  };
  const Case cases[] = {
      {true, fx::Motion::FollowSystem, true}, {false, fx::Motion::FollowSystem, false},
      {true, fx::Motion::Never, false},       {false, fx::Motion::Always, true},
      {true, fx::Motion::Always, true},       {false, fx::Motion::Never, false},
  };
  // One guard for every case: each run reads the setting as it starts.
  const test::AnimationSetting setting(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "system " << c.systemAnimates << ", choice " << static_cast<int>(c.motion));
    setting.set(c.systemAnimates);
    // Animates shows the decision on its own: Always and Never win over the system, and
    // FollowSystem takes the system's setting.
    EXPECT_EQ(fx::Animates(c.motion), c.moves);
    const auto window = WhiteWindow();
    const int frames = AnimateRed(window->handle(), 0, c.motion);
    if (c.moves) {
      EXPECT_GE(frames, 137);
    } else {
      EXPECT_EQ(frames, 1);
    }
  }
}

// Counts the window's moves, sizes and frame changes, a drawn animation's frames, apart from the
// showing and hiding itself.
struct WindowWatch {
  int frames = 0;
  plain::Window window{
      {.place = kPlace,
       .background = CreateSolidBrush(kWhite),
       .handler = [this](HWND, UINT message, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
         if (message == WM_WINDOWPOSCHANGING) {
           const auto* position = reinterpret_cast<const WINDOWPOS*>(lParam);
           // A WM_WINDOWPOSCHANGING with neither show nor hide flags is a move, size or frame
           // change made by the animation, and counts as one frame.
           frames += (position->flags & (SWP_SHOWWINDOW | SWP_HIDEWINDOW)) == 0;
         }
         return std::nullopt;
       },
       .visible = false}};
};

// What an animation leaves of a window.
struct FinalState {
  bool visible;
  RECT place;
  int region;  // GetWindowRgn's answer: ERROR when the window has none
  LONG exStyle;
  bool operator==(const FinalState& other) const {
    return visible == other.visible && EqualRect(&place, &other.place) && region == other.region &&
           exStyle == other.exStyle;
  }
};

FinalState StateOf(HWND window) {
  // GetWindowRgn needs an existing region to copy into, so an empty one is made for it and deleted
  // afterwards.
  FinalState state{IsWindowVisible(window) != FALSE, {}, 0, GetWindowLongW(window, GWL_EXSTYLE)};
  GetWindowRect(window, &state.place);
  const HRGN probe = CreateRectRgn(0, 0, 0, 0);
  state.region = GetWindowRgn(window, probe);
  DeleteObject(probe);
  return state;
}

struct Opened {
  FinalState shown;
  FinalState hidden;
};

// Opens and closes the window with `flags`; what it is left as each time.
Opened OpenAndClose(WindowWatch& watch, DWORD durationMs, DWORD flags, fx::Motion motion) {
  const HWND window = watch.window.handle();
  // AW_ACTIVATE is added to show the window and AW_HIDE to hide it; pumping after each lets the
  // window settle before its state is read.
  EXPECT_TRUE(fx::PlayWindowAnimation(window, durationMs, flags | AW_ACTIVATE, motion));
  plain::Pump();
  const FinalState shown = StateOf(window);
  EXPECT_TRUE(fx::PlayWindowAnimation(window, durationMs, flags | AW_HIDE, motion));
  plain::Pump();
  return {shown, StateOf(window)};
}

TEST(ReducedMotion, AWindowWithoutMotionOpensAndClosesAtOnceAsAnimationLeavesIt) {
  constexpr DWORD kFlags[] = {AW_CENTER, AW_SLIDE | AW_HOR_POSITIVE, AW_VER_NEGATIVE, AW_BLEND};
  const test::AnimationSetting setting(true);
  for (const DWORD flags : kFlags) {
    SCOPED_TRACE(testing::Message() << "flags 0x" << std::hex << flags);
    setting.set(true);
    WindowWatch animated;
    // The reference is what a real 200 ms animation leaves of the window, taken with the system's
    // animation on.
    const Opened expected = OpenAndClose(animated, 200, flags, fx::Motion::FollowSystem);
    EXPECT_GT(animated.frames, 0) << "the animation draws frames of its own under Wine";

    setting.set(false);
    WindowWatch still;
    const Clock::time_point start = Clock::now();
    // Each animation asks for 5000 ms. Without motion there are no frames and no wait, yet the
    // window must end up exactly as the real animation left it, for every flag set.
    const Opened opened = OpenAndClose(still, 5000, flags, fx::Motion::FollowSystem);
    // Two animations of 5 s each: no frame was waited for.
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(3));
    EXPECT_EQ(still.frames, 0);
    EXPECT_EQ(opened.shown, expected.shown);
    EXPECT_EQ(opened.hidden, expected.hidden);
    EXPECT_TRUE(opened.shown.visible);
    EXPECT_FALSE(opened.hidden.visible);
  }
}

TEST(ReducedMotion, AWindowAnimationTakesTheCallersChoiceOverTheSystems) {
  const test::AnimationSetting setting(false);
  WindowWatch forced;
  // The caller's Always animates with the system's setting off, and Never keeps the window still
  // with it on.
  OpenAndClose(forced, 200, AW_CENTER, fx::Motion::Always);
  EXPECT_GT(forced.frames, 0);

  setting.set(true);
  WindowWatch refused;
  OpenAndClose(refused, 200, AW_CENTER, fx::Motion::Never);
  EXPECT_EQ(refused.frames, 0);
}

// ---------------------------------------------------------------------------------------------
// High contrast

int CountOf(const std::vector<COLORREF>& pixels, COLORREF color) {
  return static_cast<int>(std::count(pixels.begin(), pixels.end(), color));
}

TEST(HighContrast, TheTextIsDrawnInTheSystemsTextColourWhenHighContrastIsSeenOrChosen) {
  struct Case {
    bool systemOn;
    fx::HighContrast choice;
    bool systemColors;
  };
  const Case cases[] = {
      {true, fx::HighContrast::FollowSystem, true},
      {false, fx::HighContrast::FollowSystem, false},
      {true, fx::HighContrast::Never, false},
      {false, fx::HighContrast::Always, true},
  };
  const COLORREF text = GetSysColor(COLOR_WINDOWTEXT);
  // The system text colour must differ from red, or the two outcomes could not be told apart.
  ASSERT_NE(text, kRed);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "system " << c.systemOn << ", choice " << static_cast<int>(c.choice));
    // Sets what the library's high-contrast reader reports, for this case only.
    const test::HighContrastSeen seen(c.systemOn);
    const auto window = WhiteWindow();
    // Motion is Never, so a single settled frame is drawn and only the colour choice decides what
    // shows.
    AnimateRed(window->handle(), 0, fx::Motion::Never, c.choice);
    const std::vector<COLORREF> shown = plain::ClientPixels(window->handle());
    EXPECT_EQ(CountOf(shown, kRed) > 0, !c.systemColors);
    EXPECT_EQ(CountOf(shown, text) > 0, c.systemColors);
  }
}

TEST(HighContrast, GradientsBecomeTheSystemsWindowColourWhenHighContrastIsSeenOrChosen) {
  constexpr int kWidth = 120;
  constexpr int kHeight = 90;
  const COLORREF windowColor = GetSysColor(COLOR_WINDOW);
  const RECT area{10, 5, 10 + kWidth, 5 + kHeight};
  const auto plainWindowColor = [&](const plain::Canvas& canvas) {
    // Every pixel of the area must be exactly the window colour, so a gradient drawn even in part
    // fails the check.
    return CountOf(canvas.pixels(), windowColor) == kWidth * kHeight;
  };
  {
    const test::HighContrastSeen seen(true);
    const plain::Canvas gradient(200, 100, kRed);
    // As the cases here show, the result is 1 when the area gets the plain fill and above 1 when a
    // gradient is drawn.
    EXPECT_EQ(fx::PaintGradient(gradient.dc(), area, {.from = kWhite, .to = kRed}), 1);
    EXPECT_TRUE(plainWindowColor(gradient));
    EXPECT_EQ(CountOf(gradient.pixels(), kRed), 200 * 100 - kWidth * kHeight)
        << "nothing outside the area";

    const plain::Canvas ramp(200, 100, kRed);
    // The blue ramp yields to high contrast in the same way as the two-colour gradient.
    EXPECT_EQ(fx::PaintBlueRamp(ramp.dc(), area, fx::GradientStyle::Diagonal), 1);
    EXPECT_TRUE(plainWindowColor(ramp));

    const plain::Canvas chosen(200, 100, kRed);
    EXPECT_GT(
        fx::PaintGradient(chosen.dc(), area,
                          {.from = kWhite, .to = kRed, .highContrast = fx::HighContrast::Never}),
        1);
    EXPECT_FALSE(plainWindowColor(chosen));
  }
  const test::HighContrastSeen seen(false);
  const plain::Canvas bands(200, 100, kRed);
  // With high contrast not seen, the same call draws a real gradient.
  EXPECT_GT(fx::PaintGradient(bands.dc(), area, {.from = kWhite, .to = kRed}), 1);
  const plain::Canvas chosen(200, 100, kRed);
  // Always forces the plain window-colour fill even though high contrast is not seen.
  EXPECT_EQ(
      fx::PaintGradient(chosen.dc(), area,
                        {.from = kWhite, .to = kRed, .highContrast = fx::HighContrast::Always}),
      1);
  EXPECT_TRUE(plainWindowColor(chosen));
}

}  // namespace
