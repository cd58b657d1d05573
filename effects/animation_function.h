#pragma once

#include <windows.h>

#include "win32/handles.h"
#include "window_effects/user_settings.h"

namespace fx {

// Where the window animation function is found; tests point it at a stand-in.
struct AnimationFunction {
  const char* library = "user32.dll";  // a file name, UTF-8
  const char* name = "AnimateWindow";
};

// The animation function with its library held loaded while this object lives.
class LoadedAnimation {
 public:
  // Loads the library and looks the function up; a name that is not UTF-8 loads nothing, rather
  // than another library.
  explicit LoadedAnimation(const AnimationFunction& function);

  // Whether the function was found.
  explicit operator bool() const { return animate_ != nullptr; }
  // Plays one animation; false when the function is missing (ERROR_PROC_NOT_FOUND) or refused.
  // Without motion it shows or hides the window at once instead and returns true.
  bool play(HWND window, DWORD durationMs, DWORD flags, Motion motion = Motion::FollowSystem) const;

 private:
  rt::Module library_;
  FARPROC animate_ = nullptr;
};

// PlayWindowAnimation() with the function found at `function`.
bool PlayWindowAnimation(HWND window, DWORD durationMs, DWORD flags,
                         const AnimationFunction& function, Motion motion = Motion::FollowSystem);

}  // namespace fx
