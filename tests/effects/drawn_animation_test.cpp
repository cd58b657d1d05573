// The window animation the library draws itself where the system's AnimateWindow only shows or
// hides the window (Wine): frames read from the screen by another thread while it plays.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include "effects/drawn_window_animation.h"
#include "tests/support/gdi_table.h"
#include "tests/support/pixels.h"
#include "tests/support/wait.h"
#include "win32/handles.h"
#include "window_effects/window_animation.h"

namespace fx {
namespace {

constexpr int kLeft = 120;
constexpr int kTop = 90;
constexpr int kWidth = 320;
constexpr int kHeight = 200;
constexpr DWORD kDurationMs = 600;
// How far a frame may grow while Wine catches up: a few frames' growth.
constexpr int kEdge = kWidth / 16;

// Each client column has a colour of its own, so a frame shows which part of the window it holds.
LRESULT CALLBACK StripedProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_ERASEBKGND) {
    RECT client{};
    GetClientRect(window, &client);
    for (LONG x = 0; x < client.right; ++x) {
      const rt::GdiObject brush(CreateSolidBrush(RGB(x % 256, 96 + x / 256 * 64, 160)));
      const RECT column{x, 0, x + 1, client.bottom};
      FillRect(reinterpret_cast<HDC>(wParam), &column, static_cast<HBRUSH>(brush.get()));
    }
    return 1;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

HWND StripedWindow() {
  static const bool kRegistered = [] {
    WNDCLASSW type{};
    type.lpfnWndProc = StripedProc;
    type.hInstance = GetModuleHandleW(nullptr);
    type.lpszClassName = L"DrawnAnimationStripes";
    type.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));
    return RegisterClassW(&type) != 0;
  }();
  if (!kRegistered) {
    return nullptr;
  }
  return CreateWindowExW(0, L"DrawnAnimationStripes", L"Animated", WS_OVERLAPPED | WS_CAPTION,
                         kLeft, kTop, kWidth, kHeight, nullptr, nullptr, nullptr, nullptr);
}

test::Pixels ScreenArea() {
  const rt::WindowDc screen(nullptr);
  const rt::MemoryDc memory(CreateCompatibleDC(screen.get()));
  rt::GdiObject bitmap(CreateCompatibleBitmap(screen.get(), kWidth, kHeight));
  {
    const rt::SelectedObject selected(memory.get(), bitmap.get());
    BitBlt(memory.get(), 0, 0, kWidth, kHeight, screen.get(), kLeft, kTop, SRCCOPY);
  }
  return test::PixelsOf(bitmap.get());
}

// The smallest rectangle holding every pixel that differs from what lay behind the window.
RECT Shown(const test::Pixels& frame, const test::Pixels& behind) {
  RECT box{kWidth, kHeight, 0, 0};
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      if (frame.at(x, y) != behind.at(x, y)) {
        box = {std::min<LONG>(box.left, x), std::min<LONG>(box.top, y),
               std::max<LONG>(box.right, x + 1), std::max<LONG>(box.bottom, y + 1)};
      }
    }
  }
  return box.right > box.left ? box : RECT{};
}

LONG Area(const RECT& box) {
  return (box.right - box.left) * (box.bottom - box.top);
}

// The screen under the window's place, read again and again while `play` runs.
std::vector<test::Pixels> FramesOf(const std::function<void()>& play) {
  std::vector<test::Pixels> frames;
  std::atomic<bool> done = false;
  std::thread reader([&] {
    while (!done) {
      frames.push_back(ScreenArea());
      Sleep(15);
    }
  });
  play();
  done = true;
  reader.join();
  return frames;
}

class DrawnAnimation : public testing::Test {
 protected:
  void SetUp() override {
    if (SystemAnimatesWindows()) {
      GTEST_SKIP() << "the system animates windows itself";
    }
    test::PumpMessages(30);
    behind = ScreenArea();
    window = StripedWindow();
    ASSERT_NE(window, nullptr);
    // The window as it looks shown plainly, the picture every animation must end on.
    ShowWindow(window, SW_SHOW);
    test::PumpMessages(100);
    plain = ScreenArea();
    ShowWindow(window, SW_HIDE);
    test::PumpMessages(100);
    ASSERT_EQ(Area(Shown(ScreenArea(), behind)), 0);
  }
  void TearDown() override {
    if (window) {
      DestroyWindow(window);
    }
  }

  // Plays an animation and reads the part of the window each frame shows.
  std::vector<RECT> Play(DWORD flags, std::vector<test::Pixels>* frames = nullptr) {
    std::vector<test::Pixels> read =
        FramesOf([&] { EXPECT_TRUE(PlayWindowAnimation(window, kDurationMs, flags)); });
    std::vector<RECT> boxes;
    for (const test::Pixels& frame : read) {
      boxes.push_back(Shown(frame, behind));
    }
    if (frames) {
      *frames = std::move(read);
    }
    return boxes;
  }

  // Whether `frame` shows the window's own pixels within `box`, moved right by `shift`, leaving
  // out `edge` pixels along each side of the box and the title bar. Under X, a part of the window
  // just uncovered shows once Wine has copied the window's pixels there, a moment after the
  // region grew, and a frame may be read in that moment; the title bar's colour follows the
  // activation, which X reports when it pleases.
  bool ShowsWindowShifted(const test::Pixels& frame, const RECT& box, int shift,
                          int edge = kEdge) const {
    POINT client{0, 0};
    ClientToScreen(window, &client);
    const LONG top = std::max<LONG>(box.top + edge, client.y - kTop);
    for (LONG y = top; y < box.bottom - edge; ++y) {
      for (LONG x = box.left + edge; x < box.right - edge; ++x) {
        if (frame.at(x, y) != plain.at(x - shift, y)) {
          return false;
        }
      }
    }
    return true;
  }

  HWND window = nullptr;
  test::Pixels behind;
  test::Pixels plain;
};

// The frames that show part of the window, not none of it nor all.
std::vector<std::size_t> Partial(const std::vector<RECT>& boxes) {
  std::vector<std::size_t> partial;
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    if (Area(boxes[i]) > 0 && Area(boxes[i]) < kWidth * kHeight) {
      partial.push_back(i);
    }
  }
  return partial;
}

TEST_F(DrawnAnimation, ExpandGrowsOutOfTheCentreAndShrinksBackIntoIt) {
  for (const DWORD flags : {DWORD{AW_ACTIVATE | AW_CENTER}, DWORD{AW_HIDE | AW_CENTER}}) {
    const bool hiding = (flags & AW_HIDE) != 0;
    std::vector<test::Pixels> frames;
    const std::vector<RECT> boxes = Play(flags, &frames);
    const std::vector<std::size_t> partial = Partial(boxes);
    ASSERT_GE(partial.size(), 3u) << "too few frames in between";
    // A frame read while Wine has yet to fill what it just uncovered falls short by kEdge at most
    // on the growing sides.
    RECT last = hiding ? RECT{0, 0, kWidth, kHeight} : RECT{kWidth / 2, kHeight / 2, 0, 0};
    for (std::size_t i : partial) {
      const RECT& box = boxes[i];
      EXPECT_NEAR(box.left + box.right, kWidth, kEdge) << "not centred";
      EXPECT_NEAR(box.top + box.bottom, kHeight, kEdge) << "not centred";
      RECT inner = hiding ? box : last;
      InflateRect(&inner, -kEdge, -kEdge);
      RECT both{};
      const RECT& outer = hiding ? last : box;
      EXPECT_TRUE(IsRectEmpty(&inner) ||
                  (IntersectRect(&both, &inner, &outer) && EqualRect(&both, &inner)))
          << (hiding ? "grew while closing" : "shrank while opening");
      EXPECT_TRUE(ShowsWindowShifted(frames[i], box, 0)) << "the window's own pixels in place";
      last = box;
    }
    test::PumpMessages(50);
    if (hiding) {
      EXPECT_FALSE(IsWindowVisible(window));
      EXPECT_EQ(Area(Shown(ScreenArea(), behind)), 0);
    } else {
      EXPECT_TRUE(IsWindowVisible(window));
      EXPECT_EQ(GetForegroundWindow(), window);
      const test::Pixels end = ScreenArea();
      EXPECT_TRUE(ShowsWindowShifted(end, {0, 0, kWidth, kHeight}, 0, 0))
          << "the last frame is the window as shown without animation";
    }
    HRGN region = CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(GetWindowRgn(window, region), ERROR) << "no region left on the window";
    DeleteObject(region);
  }
}

TEST_F(DrawnAnimation, SlideBringsTheWindowInFromTheRightWhileRollUncoversItInPlace) {
  for (const DWORD kind : {DWORD{AW_SLIDE}, DWORD{0}}) {
    std::vector<test::Pixels> frames;
    const std::vector<RECT> boxes = Play(AW_ACTIVATE | AW_HOR_NEGATIVE | kind, &frames);
    const std::vector<std::size_t> partial = Partial(boxes);
    ASSERT_GE(partial.size(), 3u) << "too few frames in between";
    // A slide moves the window and then widens its region, two steps the screen may be read
    // between: such a frame falls short of the right edge by one frame's step at most.
    const int tolerance = kind == AW_SLIDE ? kWidth / 8 : 0;
    int atTheEdge = 0;
    for (std::size_t i : partial) {
      const RECT& box = boxes[i];
      EXPECT_GE(box.right, kWidth - tolerance) << "revealed from the right edge";
      atTheEdge += box.right == kWidth;
      EXPECT_EQ(box.top, 0);
      EXPECT_EQ(box.bottom, kHeight);
      // A slide shows the window's left part at the right; a roll each part where it belongs.
      EXPECT_TRUE(ShowsWindowShifted(frames[i], box, kind == AW_SLIDE ? box.left : 0))
          << (kind == AW_SLIDE ? "slide" : "roll") << " frame " << i;
    }
    EXPECT_GE(atTheEdge * 2, static_cast<int>(partial.size()));
    test::PumpMessages(50);
    EXPECT_TRUE(ShowsWindowShifted(ScreenArea(), {0, 0, kWidth, kHeight}, 0, 0));
    RECT place{};
    GetWindowRect(window, &place);
    EXPECT_EQ(place.left, kLeft) << "back in its place";
    ShowWindow(window, SW_HIDE);
    test::PumpMessages(50);
  }
}

TEST_F(DrawnAnimation, ManyRunsLeaveNoRegionOrOtherGdiObjectBehind) {
  {
    // Every frame sets a region: one left behind per frame would use up the headroom.
    const test::NearlyFullGdiTable table(100);
    for (int run = 0; run < 300; ++run) {
      const DWORD shown = run % 2 == 0 ? AW_ACTIVATE : AW_HIDE;
      PlayWindowAnimation(window, 0, shown | AW_SLIDE | AW_VER_POSITIVE);
    }
    EXPECT_TRUE(test::NearlyFullGdiTable::CanCreateBrush());
  }
  EXPECT_FALSE(IsWindowVisible(window));
  RECT place{};
  GetWindowRect(window, &place);
  EXPECT_EQ(place.top, kTop);
}

}  // namespace
}  // namespace fx
