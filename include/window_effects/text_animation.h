#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "window_effects/user_settings.h"

// The letter-spacing animation: a text whose letters start far apart and close in, frame by
// frame, until they settle.
namespace fx {

// One run of the animation.
struct TextAnimation {
  std::string_view text;  // UTF-8, cut to 1023 characters; line breaks start new lines
  int x = 0;              // top-left corner of the text in client-area pixels
  int y = 0;
  // Extra pixels between characters where the run starts: the first frame is one pixel closer.
  std::int32_t startSpacing = 128;
  std::int32_t stopSpacing = -1;  // where the letters settle; clamped to what a run reaches
  COLORREF textColor = RGB(0, 0, 0);
  // What each frame erases the previous one with: this colour, or when there is none, the
  // window's own painting (its WM_ERASEBKGND and WM_PAINT for the area the text covered), so that
  // a gradient or a picture behind the text shows between the letters.
  std::optional<COLORREF> background;
  std::int32_t delay = 5;  // milliseconds from the start of one frame to the next; below 0 is 0
  const std::int32_t* keepGoing = nullptr;  // when set, the run ends before a frame once it is 0
  // When set, asked before each frame and whenever a message comes in during a pause: the run
  // ends once it holds (a request to close the caller's own way).
  std::function<bool()> endWhen;
  // Without motion only the settled last frame is drawn, at once and with no pause.
  Motion motion = Motion::FollowSystem;
  // In high contrast the text is drawn in the system's text colour instead of `textColor`.
  HighContrast highContrast = HighContrast::FollowSystem;
};

// Plays the animation on `window`'s client area in `font` and returns when it has ended; run on
// the window's own thread. Each frame erases the previous one (see `background`), is cut at the
// client area's right edge and reaches the screen before the pause. Meanwhile the thread paints but
// takes no input: input waits in the queue until the run is over. The run ends early, at its next
// frame or in its pause, when `window` is destroyed or a request to close its top-level window
// waits (WM_CLOSE, the close command, a click on the close box), which stays queued for the window
// to act on. False when `window` is not a window (ERROR_INVALID_WINDOW_HANDLE).
bool AnimateText(HWND window, const LOGFONTW& font, const TextAnimation& animation);
// The same for a font whose typeface name is in the system's code page, as CreateFontIndirectA
// takes it; the text is UTF-8 all the same.
bool AnimateText(HWND window, const LOGFONTA& font, const TextAnimation& animation);

}  // namespace fx
