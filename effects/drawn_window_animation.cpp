#include "effects/drawn_window_animation.h"

#include <algorithm>
#include <cstdint>

#include "effects/frame_pacer.h"
#include "effects/present_frame.h"
#include "effects/reveal_frames.h"

namespace fx {
namespace {

// About 60 frames a second.
constexpr std::int32_t kFrameMs = 16;

// Where the window lies in the coordinates SetWindowPos takes: its parent's client area for a
// child window, the screen for any other.
RECT PlaceOf(HWND window) {
  RECT place{};
  GetWindowRect(window, &place);
  if ((GetWindowLongW(window, GWL_STYLE) & WS_CHILD) != 0) {
    MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&place), 2);
  }
  return place;
}

// What a run changes on the window, and gives back at its end.
class RevealedWindow {
 public:
  RevealedWindow(HWND window, const RevealStyle& style)
      : window_(window),
        place_(PlaceOf(window)),
        exStyle_(GetWindowLongW(window, GWL_EXSTYLE)),
        // Windows before 8 fade only top-level windows, and so does the library everywhere.
        fades_(style.kind == RevealKind::Blend &&
               (GetWindowLongW(window, GWL_STYLE) & WS_CHILD) == 0) {
    if (fades_) {
      SetWindowLongW(window_, GWL_EXSTYLE, exStyle_ | WS_EX_LAYERED);
    }
  }
  RevealedWindow(const RevealedWindow&) = delete;
  RevealedWindow& operator=(const RevealedWindow&) = delete;
  ~RevealedWindow() {
    SetWindowRgn(window_, nullptr, TRUE);
    if (moved_) {
      SetWindowPos(window_, nullptr, place_.left, place_.top, 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
    }
    if (fades_) {
      SetWindowLongW(window_, GWL_EXSTYLE, exStyle_);
    }
  }

  int width() const { return place_.right - place_.left; }
  int height() const { return place_.bottom - place_.top; }

  void show(const RevealFrame& frame) {
    if (fades_) {
      SetLayeredWindowAttributes(window_, 0, frame.alpha, LWA_ALPHA);
    }
    if (frame.offsetX != 0 || frame.offsetY != 0 || moved_) {
      const RECT left = PlaceOf(window_);
      SetWindowPos(window_, nullptr, place_.left + frame.offsetX, place_.top + frame.offsetY, 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
      moved_ = true;
      // What the window covered in its parent shows again once the parent has repainted it.
      if ((GetWindowLongW(window_, GWL_STYLE) & WS_CHILD) != 0) {
        RedrawWindow(GetParent(window_), &left, nullptr, RDW_INVALIDATE | RDW_ERASE);
      }
    }
    // The system owns a region it accepted; one it refused is ours to delete.
    const HRGN shown = CreateRectRgn(frame.left, frame.top, frame.right, frame.bottom);
    if (shown && !SetWindowRgn(window_, shown, FALSE)) {
      DeleteObject(shown);
    }
    // Painting is clipped to the region, so the part just uncovered, frame and children included,
    // has never been painted: the window paints what now shows before the frame is presented.
    RedrawWindow(window_, nullptr, nullptr,
                 RDW_FRAME | RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  }

 private:
  HWND window_;
  RECT place_;
  LONG exStyle_;
  bool fades_;
  bool moved_ = false;
};

std::int64_t Now() {
  LARGE_INTEGER now{};
  QueryPerformanceCounter(&now);
  return now.QuadPart;
}

// A child window whose parent another thread paints would leave a trail in it while it slides:
// that thread may be waiting for this one. Such a window rolls in the same direction instead.
RevealStyle StyleFor(HWND window, DWORD flags) {
  RevealStyle style = RevealStyleOf(flags);
  if (style.kind == RevealKind::Slide && (GetWindowLongW(window, GWL_STYLE) & WS_CHILD) != 0 &&
      GetWindowThreadProcessId(GetParent(window), nullptr) != GetCurrentThreadId()) {
    style.kind = RevealKind::Roll;
  }
  return style;
}

}  // namespace

bool SystemAnimatesWindows() {
  const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
  return !ntdll || !GetProcAddress(ntdll, "wine_get_version");
}

bool PlayDrawnAnimation(HWND window, DWORD durationMs, DWORD flags,
                        const std::function<bool()>& showOrHide) {
  const RevealStyle style = StyleFor(window, flags);
  RevealedWindow revealed(window, style);
  const auto frameAt = [&](double shown) {
    return RevealAt(style, style.hiding ? 1 - shown : shown, revealed.width(), revealed.height());
  };
  bool done = true;
  DWORD error = ERROR_SUCCESS;
  const auto act = [&] {
    done = showOrHide();
    error = GetLastError();
  };
  revealed.show(frameAt(0));
  if (!style.hiding) {
    act();
  }
  LARGE_INTEGER frequency{};
  QueryPerformanceFrequency(&frequency);
  const std::int64_t start = Now();
  const double duration = static_cast<double>(durationMs) * frequency.QuadPart / 1000;
  FramePacer pacer(kFrameMs);
  const auto gone = [window] { return !IsWindow(window); };
  for (;;) {
    const double elapsed = duration > 0 ? (Now() - start) / duration : 1;
    revealed.show(frameAt(std::min(elapsed, 1.0)));
    PresentFrame();
    if (elapsed >= 1 || !pacer.pauseAfterFrame(gone)) {
      break;
    }
  }
  if (style.hiding) {
    act();
  }
  SetLastError(error);
  return done;
}

}  // namespace fx
