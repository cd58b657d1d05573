// What a screen reader goes by in the demo windows: the standard controls take their name from the
// static text right before them among their window's children.
#include <windows.h>

#include <gtest/gtest.h>

#include <string_view>

#include "runtime/window.h"
#include "tirval/definitions.h"

namespace tirval {
namespace {

struct Labelled {
  const rt::WindowDefinition* window;
  std::string_view label;    // the prompt, or the frame of a group
  std::string_view control;  // what it names
};

constexpr Labelled kLabelled[] = {
    {&kAnimatedTextWindow, "?PROMPT1", "?INITIALSPACING"},
    {&kAnimatedTextWindow, "?PROMPT1:2", "?DELAY"},
    {&kCopyWindow, "?PROMPT1", "?SOURCE"},
    {&kCopyWindow, "?PROMPT1:2", "?DEST"},
    {&kOf2000BorderWindow, "?PROMPT1", "?ENTRYFIELD"},
    {&kScreenCaptureWindow, "?CAPTUREFILE:PROMPT", "?CAPTUREFILE"},
    {&kGradientDemoWindow, "?GRADIENTSTYLE", "?GRADIENTSTYLE:RADIO1"},
    {&kAnimatedWindow, "?PROMPT1", "?ANIMATIONTYPE"},
};

TEST(ReadingOrder, EachLabelComesRightBeforeTheControlItNames) {
  for (const Labelled& row : kLabelled) {
    const rt::Window window(*row.window);
    HWND label = window.handle(window.fieldOf(row.label));
    HWND control = window.handle(window.fieldOf(row.control));
    ASSERT_NE(label, nullptr) << row.window->title << " " << row.label;
    ASSERT_NE(control, nullptr) << row.window->title << " " << row.control;
    EXPECT_EQ(GetWindow(label, GW_HWNDNEXT), control) << row.window->title << " " << row.label;
  }
}

}  // namespace
}  // namespace tirval
