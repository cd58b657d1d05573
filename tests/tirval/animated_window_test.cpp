/*
 * Runs AnimatedWindow in-process while a second thread plays the user. The user thread finds the
 * window by title, waits for its entry text, then closes it by button or by close box. kRecorded
 * points the animation call at test::AnimationRecorder, so each call, and the window's entry and
 * visibility at that moment, can be checked. The rows cover the four named animations, numbers
 * with no name, and a function that cannot be found.
 */
#include "tirval/animated_window.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "runtime/control_ids.h"
#include "tests/support/animation_recorder.h"
#include "tests/support/launched_program.h"
#include "tests/support/wait.h"
#include "tirval/animated_window_definition.h"

namespace tirval {
namespace {

// FindWindowA matches this exactly against the window's caption from the user thread.
constexpr char kTitle[] = "Animated Window";
using animated_window::kAnimationType;
using animated_window::kClose;

// Names the recorder's library and export as the animation function, so each animation call lands
// in recorder.calls().
constexpr fx::AnimationFunction kRecorded{test::AnimationRecorder::kLibrary,
                                          test::AnimationRecorder::kFunction};

enum class CloseBy { Button, CloseBox };

// window stays null when no visible window titled kTitle appears within 5 seconds, and entry then
// stays empty.
struct Seen {
  HWND window = nullptr;
  std::string entry;  // once the window is up
};

// Plays the user: waits for the animated window, reads its entry once it shows `expected`
// (or after a while), then closes the window.
Seen UseWindow(const std::string& expected, CloseBy closeBy) {
  Seen seen;
  // Visibility is required as well as existence, so a window still hidden before its opening
  // animation is not taken yet.
  test::WaitUntil(
      [&] {
        seen.window = FindWindowA(nullptr, kTitle);
        return seen.window && IsWindowVisible(seen.window);
      },
      5000);
  if (!seen.window) {
    return seen;
  }
  HWND entry = GetDlgItem(seen.window, rt::ControlId(kAnimationType));
  // The result of this wait is ignored: after 2 seconds the entry is read as it stands, and the
  // caller's comparison reports any mismatch.
  test::WaitUntil([&] { return test::WindowText(entry) == expected; }, 2000);
  seen.entry = test::WindowText(entry);
  // Both ways of closing are posted, so this thread does not wait for the window to handle them.
  if (closeBy == CloseBy::Button) {
    PostMessageA(GetDlgItem(seen.window, rt::ControlId(kClose)), BM_CLICK, 0, 0);
  } else {
    PostMessageA(seen.window, WM_SYSCOMMAND, SC_CLOSE, 0);
  }
  return seen;
}

// Called from the recorder's callback, so it reads the entry at the moment of each animation call.
std::string EntryText(HWND window) {
  return test::WindowText(GetDlgItem(window, rt::ControlId(kAnimationType)));
}

// Each named animation runs once per way of closing. It must make exactly two recorded calls on
// the demo window, both with 300: first the open flags, then the close flags.
TEST(AnimatedWindow, EachAnimationOpensAndClosesWithItsFlagsAndThenShowsItsName) {
  const struct {
    std::uint8_t animation;
    const char* name;
    DWORD openFlags;
    DWORD closeFlags;
  } rows[] = {
      {1, "SLIDE", 0x60005, 0x5000A},
      {2, "EXPAND", 0x20010, 0x10010},
      {3, "TOP TO BOTTOM", 0x20004, 0x10008},
      {4, "LEFT TO RIGHT", 0x20001, 0x10002},
  };
  for (const auto& row : rows) {
    for (const CloseBy closeBy : {CloseBy::Button, CloseBy::CloseBox}) {
      std::vector<std::string> entryWhileAnimating;
      std::vector<bool> visibleWhileAnimating;
      test::AnimationRecorder recorder([&](const test::AnimationCall& call) {
        entryWhileAnimating.push_back(EntryText(call.window));
        visibleWhileAnimating.push_back(IsWindowVisible(call.window));
      });
      Seen seen;
      // Started first, since it is the user thread that closes the window AnimatedWindow opens;
      // join makes seen safe to read afterwards.
      std::thread user([&] { seen = UseWindow(row.name, closeBy); });
      AnimatedWindow(row.animation, kRecorded);
      user.join();

      // ASSERT ends the whole test here, since every later check would use a null handle.
      ASSERT_NE(seen.window, nullptr) << row.name;
      EXPECT_EQ(seen.entry, row.name);
      const std::vector<test::AnimationCall> expected = {
          {seen.window, 300, row.openFlags},
          {seen.window, 300, row.closeFlags},
      };
      EXPECT_EQ(recorder.calls(), expected) << row.name;
      // Empty while it opens, named when it closes; hidden before, shown before closing.
      EXPECT_EQ(entryWhileAnimating, (std::vector<std::string>{"", row.name})) << row.name;
      EXPECT_EQ(visibleWhileAnimating, (std::vector<bool>{false, true})) << row.name;
      // By the time AnimatedWindow has returned, the window is destroyed, not merely hidden.
      EXPECT_FALSE(IsWindow(seen.window));
    }
  }
}

// 0, 5 and 255 lie on both sides of 1..4 and at the top of the uint8_t range; none of them calls
// the animation function or names an animation.
TEST(AnimatedWindow, OtherNumbersOpenAndClosePlainlyWithoutAName) {
  for (const std::uint8_t animation : {0, 5, 255}) {
    test::AnimationRecorder recorder;
    Seen seen;
    std::thread user([&] { seen = UseWindow("", CloseBy::Button); });
    AnimatedWindow(animation, kRecorded);
    user.join();
    ASSERT_NE(seen.window, nullptr) << int{animation};
    EXPECT_EQ(seen.entry, "");
    EXPECT_TRUE(recorder.calls().empty());
    EXPECT_FALSE(IsWindow(seen.window));
  }
}

// user32.dll has no export by this name, so AnimatedWindow reports that in the entry and opens and
// closes without animating.
TEST(AnimatedWindow, WithoutTheFunctionItSaysSoAndOpensAndClosesAtOnce) {
  for (const CloseBy closeBy : {CloseBy::Button, CloseBy::CloseBox}) {
    Seen seen;
    std::thread user([&] { seen = UseWindow("Your OS doesn't support animation", closeBy); });
    AnimatedWindow(1, {"user32.dll", "NoSuchAnimateWindow"});
    user.join();
    ASSERT_NE(seen.window, nullptr);
    EXPECT_EQ(seen.entry, "Your OS doesn't support animation");
    EXPECT_FALSE(IsWindow(seen.window));
  }
}

}  // namespace
}  // namespace tirval
