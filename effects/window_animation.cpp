#include "window_effects/window_animation.h"

#include <commctrl.h>

#include <optional>
#include <string>

#include "effects/animation_function.h"
#include "effects/drawn_window_animation.h"
#include "effects/name_conversion.h"

namespace fx {
namespace {

using AnimateWindowFunction = BOOL(WINAPI*)(HWND, DWORD, DWORD);

// Identifies this subclass among others the window may have.
constexpr UINT_PTR kPrintClientSubclass = 0x57465843;

// While the animation asks for the client area: the window's own background first, as it would
// erase it, then whatever its procedure paints on top. Erased whatever the flags say: the
// animation's DC starts out black, and many windows paint nothing on WM_PRINTCLIENT.
LRESULT CALLBACK PaintBackgroundFirst(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                      UINT_PTR, DWORD_PTR) {
  if (message == WM_PRINTCLIENT) {
    SendMessageW(window, WM_ERASEBKGND, wParam, 0);
  }
  return DefSubclassProc(window, message, wParam, lParam);
}

// Leaves the window as AnimateWindow would have: shown or hidden, activated when asked.
void ShowPlainly(HWND window, DWORD flags) {
  if ((flags & AW_HIDE) != 0) {
    ShowWindow(window, SW_HIDE);
  } else {
    ShowWindow(window, (flags & AW_ACTIVATE) != 0 ? SW_SHOW : SW_SHOWNA);
  }
}

}  // namespace

LoadedAnimation::LoadedAnimation(const AnimationFunction& function) {
  const std::optional<std::wstring> name = WideName(function.library);
  library_.reset(name ? LoadLibraryW(name->c_str()) : nullptr);
  animate_ = library_ ? GetProcAddress(library_.get(), function.name) : nullptr;
}

bool LoadedAnimation::play(HWND window, DWORD durationMs, DWORD flags, Motion motion) const {
  if (!Animates(motion)) {
    ShowPlainly(window, flags);
    return true;
  }
  if (!animate_) {
    SetLastError(ERROR_PROC_NOT_FOUND);
    return false;
  }
  const auto animate =
      reinterpret_cast<AnimateWindowFunction>(reinterpret_cast<void (*)()>(animate_));
  const auto call = [&] { return animate(window, durationMs, flags) != FALSE; };
  // Where the system's function only shows or hides the window, the frames are drawn here and
  // it is called for the showing or hiding alone.
  return SystemAnimatesWindows() ? call() : PlayDrawnAnimation(window, durationMs, flags, call);
}

bool PlayWindowAnimation(HWND window, DWORD durationMs, DWORD flags,
                         const AnimationFunction& function, Motion motion) {
  if (!IsWindow(window)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return false;
  }
  const bool subclassed =
      SetWindowSubclass(window, PaintBackgroundFirst, kPrintClientSubclass, 0) != FALSE;
  const LoadedAnimation animation(function);
  const bool played = animation.play(window, durationMs, flags, motion);
  const DWORD error = GetLastError();
  if (subclassed) {
    RemoveWindowSubclass(window, PaintBackgroundFirst, kPrintClientSubclass);
  }
  if (!played) {
    ShowPlainly(window, flags);
    SetLastError(error);
  }
  return played;
}

bool PlayWindowAnimation(HWND window, DWORD durationMs, DWORD flags, Motion motion) {
  return PlayWindowAnimation(window, durationMs, flags, AnimationFunction{}, motion);
}

}  // namespace fx
