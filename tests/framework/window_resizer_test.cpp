/*
 * Tests WindowResizer. Once attached to a window, its resize() moves and sizes the window's
 * controls to fit the current client area. The helpers read each control's rectangle in the
 * window's client coordinates and grow or shrink the frame by a difference, and the tests compare
 * places before and after. The cases cover proportional growth with fixed-height single-line
 * controls and an exact return to the original layout, a resizer with no window or no controls, a
 * change of monitor resolution, and a resizer registered with a WindowManager so that it follows
 * Sized events without an explicit resize() call.
 */
#include "framework/window_resizer.h"

#include <gtest/gtest.h>

#include <vector>

#include "framework/window_manager.h"

namespace fw {
namespace {

using rt::ControlDefinition;
using rt::ControlType;

// The text lies inside the panel; the entry and the button are the single-line controls whose
// heights the tests expect to stay the same.
constexpr ControlDefinition kControls[] = {
    {.type = ControlType::Panel, .label = "?PANEL", .x = 10, .y = 10, .width = 180, .height = 50},
    {.type = ControlType::Text, .label = "?TEXT", .x = 15, .y = 15, .width = 170, .height = 40},
    {.type = ControlType::Entry, .label = "?ENTRY", .x = 10, .y = 68, .width = 100, .height = 10},
    {.type = ControlType::Button,
     .label = "?BUTTON",
     .text = "Close",
     .x = 150,
     .y = 80,
     .width = 40,
     .height = 14},
};
// Fields are numbered from 1 in the order of kControls, so field f's place is at index f - 1 of
// Places().
constexpr int kPanel = 1, kText = 2, kEntry = 3, kButton = 4;

constexpr rt::WindowDefinition kResizable{.name = "test$resizable",
                                          .label = "P1$WINDOW",
                                          .title = "Resizable",
                                          .width = 200,
                                          .height = 100,
                                          .resizable = true,
                                          .systemMenu = true,
                                          .gray = true,
                                          .controls = kControls};

RECT PlaceOf(const rt::Window& window, int field) {
  RECT rect{};
  GetWindowRect(window.handle(field), &rect);
  // GetWindowRect gives screen coordinates; mapping the rectangle's two corners turns them into
  // the parent window's client coordinates.
  MapWindowPoints(nullptr, window.handle(), reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

std::vector<RECT> Places(const rt::Window& window) {
  std::vector<RECT> places;
  // Both ends are inclusive, so the list has one rectangle per field.
  for (int field = window.firstField(); field <= window.lastField(); ++field) {
    places.push_back(PlaceOf(window, field));
  }
  return places;
}

SIZE ClientSize(const rt::Window& window) {
  RECT client{};
  GetClientRect(window.handle(), &client);
  // A client rectangle starts at 0,0, so its right and bottom are the width and the height.
  return {client.right, client.bottom};
}

void GrowBy(const rt::Window& window, int dx, int dy) {
  RECT frame{};
  GetWindowRect(window.handle(), &frame);
  // Adds the differences to the current outer size and keeps the position; negative differences
  // shrink the window.
  SetWindowPos(window.handle(), nullptr, 0, 0, frame.right - frame.left + dx,
               frame.bottom - frame.top + dy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

bool Inside(const RECT& inner, const RECT& outer) {
  // Shared edges count as inside.
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

TEST(WindowResizer, ControlsFollowTheWindowProportionallyAndComeBackExactly) {
  rt::Window window(kResizable);
  WindowResizer resizer;
  resizer.attach(window);
  const std::vector<RECT> before = Places(window);
  const SIZE small = ClientSize(window);

  // Each round starts from the original size: the window grows by 300x150, then shrinks by 100x40,
  // and is restored at the end of the round.
  for (const SIZE growth : {SIZE{300, 150}, SIZE{-100, -40}}) {
    GrowBy(window, growth.cx, growth.cy);
    resizer.resize();
    const SIZE now = ClientSize(window);
    const RECT panel = PlaceOf(window, kPanel);
    const RECT oldPanel = before[kPanel - 1];
    // MulDiv rounds old * now / small. For example, a 360-pixel panel in a 400-pixel client grown
    // to 700 is expected at 630, give or take 1.
    EXPECT_NEAR(panel.right - panel.left, MulDiv(oldPanel.right - oldPanel.left, now.cx, small.cx),
                1);
    EXPECT_NEAR(panel.bottom - panel.top, MulDiv(oldPanel.bottom - oldPanel.top, now.cy, small.cy),
                1);
    EXPECT_TRUE(Inside(PlaceOf(window, kText), panel)) << "the text stays inside its panel";
    for (const int singleLine : {kEntry, kButton}) {
      const RECT place = PlaceOf(window, singleLine);
      const RECT old = before[singleLine - 1];
      // Single-line controls keep their height, their right edge scales with the width, and their
      // bottom stays within the client area.
      EXPECT_EQ(place.bottom - place.top, old.bottom - old.top) << singleLine;
      EXPECT_NEAR(place.right, MulDiv(old.right, now.cx, small.cx), 1) << singleLine;
      EXPECT_LE(place.bottom, now.cy) << singleLine;
    }
    GrowBy(window, -growth.cx, -growth.cy);
    resizer.resize();
    const std::vector<RECT> after = Places(window);
    for (std::size_t i = 0; i < before.size(); ++i) {
      // Back at the original size each rectangle must match exactly, not just within a pixel.
      EXPECT_TRUE(EqualRect(&after[i], &before[i])) << "field " << i + 1;
    }
  }
}

// The test has no expectations: it passes if resize() works on a resizer that was never attached
// and on a window with no controls.
TEST(WindowResizer, WithoutControlsOrAWindowDoesNothing) {
  constexpr rt::WindowDefinition kEmpty{
      .name = "test$empty", .label = "P1$WINDOW", .title = "Empty", .width = 50, .height = 30};
  WindowResizer unattached;
  unattached.resize();
  rt::Window window(kEmpty);
  WindowResizer resizer;
  resizer.attach(window);
  GrowBy(window, 40, 40);
  resizer.resize();
}

TEST(WindowResizer, OnAMonitorOfTwiceTheResolutionTheLayoutItFollowsIsTwiceAsLarge) {
  rt::Window window(kResizable);
  WindowResizer resizer;
  resizer.attach(window);
  const std::vector<RECT> before = Places(window);
  // As Windows says it when the window moves to that monitor: the window twice as large.
  const int dpi = window.dpi() * 2;
  RECT suggested{};
  GetWindowRect(window.handle(), &suggested);
  // Each side grows by its own length, so the suggested frame is twice as wide and twice as high.
  suggested.right += suggested.right - suggested.left;
  suggested.bottom += suggested.bottom - suggested.top;
  // WM_DPICHANGED carries the new resolution in both halves of wParam and a pointer to the
  // suggested rectangle in lParam.
  SendMessageA(window.handle(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
               reinterpret_cast<LPARAM>(&suggested));
  resizer.resize();  // as on the Sized event that follows
  const std::vector<RECT> after = Places(window);
  // Single-line controls keep the height they were laid out with, at the new resolution.
  for (const int field : {kEntry, kButton}) {
    const std::size_t index = static_cast<std::size_t>(field - 1);
    // Twice the height each had before the change.
    EXPECT_EQ(after[index].bottom - after[index].top,
              2 * (before[index].bottom - before[index].top))
        << "field " << field;
  }
  // Nesting must survive the change of scale.
  EXPECT_TRUE(Inside(after[kText - 1], after[kPanel - 1]));
}

// A window procedure that grows its window once it has opened and notes where the panel is when
// the Sized event arrives.
class GrowingWindow : public WindowManager {
 public:
  explicit GrowingWindow(bool registerResizer)
      : WindowManager(kResizable), register_(registerResizer) {}
  RECT panelBefore{};
  RECT panelAfter{};

 protected:
  Level initialise() override {
    if (const Level level = WindowManager::initialise(); level != Level::Benign) {
      return level;
    }
    open();
    // Attached after open(), to the window that open() made.
    resizer_.attach(*window());
    if (register_) {
      // Only registration lets the manager call the resizer on Sized events; otherwise it is
      // attached but never asked to resize.
      registerResizer(resizer_);
    }
    // The panel's place before the window grows.
    panelBefore = PlaceOf(*window(), kPanel);
    return Level::Benign;
  }
  Level windowEvent() override {
    // The base handler runs before the place is read, so with a registered resizer the controls
    // have already followed the Sized event.
    const Level level = WindowManager::windowEvent();
    if (event().kind == rt::EventKind::OpenWindow) {
      // Growing the frame here causes the Sized event handled below.
      GrowBy(*window(), 200, 100);
    } else if (event().kind == rt::EventKind::Sized) {
      panelAfter = PlaceOf(*window(), kPanel);
      postCloseWindow();
    }
    return level;
  }

 private:
  bool register_;
  WindowResizer resizer_;
};

TEST(WindowResizer, RegisteredWithTheWindowManagerItFollowsSizedEvents) {
  for (const bool registered : {true, false}) {
    GrowingWindow procedure(registered);
    procedure.run();
    const LONG grown = procedure.panelAfter.right - procedure.panelBefore.right;
    if (registered) {
      // Grown by 200 pixels, the frame moves a registered panel's right edge by more than 100;
      // without registration the panel does not move at all.
      EXPECT_GT(grown, 100);
    } else {
      EXPECT_EQ(grown, 0);
    }
  }
}

}  // namespace
}  // namespace fw
