// The Animation demos of the real tirval.exe, chosen from the Demo menu and closed as a user
// does. Wine's AnimateWindow only shows and hides: the flags are checked in-process.
#include <windows.h>

#include <gtest/gtest.h>

#include "runtime/control_ids.h"
#include "runtime/menu_ids.h"
#include "tests/support/launched_program.h"
#include "tests/support/wait.h"
#include "tests/tirval/e2e.h"
#include "tirval/animated_window_definition.h"
#include "tirval/main_frame_definition.h"

namespace {

// Caption program.findWindow waits for; it must match the main frame's title exactly.
constexpr char kFrameTitle[] = "Animation Effects Demo";
constexpr char kTitle[] = "Animated Window";
namespace main_frame = tirval::main_frame;
using tirval::animated_window::kAnimationType;
using tirval::animated_window::kClose;

TEST(TirvalAnimation, EachEntryShowsItsNameAndClosesByButtonAndByCloseBox) {
  test::LaunchedProgram program(test::TirvalExecutable());
  HWND frame = program.findWindow(kFrameTitle);
  ASSERT_NE(frame, nullptr);
  const struct {
    int field;
    const char* name;
  } entries[] = {
      {main_frame::kSlide, "SLIDE"},
      {main_frame::kExpand, "EXPAND"},
      {main_frame::kTopToBottom, "TOP TO BOTTOM"},
      {main_frame::kLeftToRight, "LEFT TO RIGHT"},
  };
  for (const auto& entry : entries) {
    for (const bool byButton : {true, false}) {
      // Posting the menu command is what choosing Demo, Animation and the entry does; being
      // posted, it does not hold this thread while the modal demo runs.
      PostMessageA(frame, WM_COMMAND, rt::MenuCommandId(entry.field), 0);
      HWND window = program.findWindow(kTitle);
      ASSERT_NE(window, nullptr) << entry.name;
      HWND name = GetDlgItem(window, rt::ControlId(kAnimationType));
      EXPECT_TRUE(test::WaitUntil([&] { return test::WindowText(name) == entry.name; }, 3000))
          << entry.name << ": " << test::WindowText(name);
      // Ownership and the disabled frame are checked while the demo is still open, so the waits
      // below show the frame coming back.
      EXPECT_EQ(GetWindow(window, GW_OWNER), frame);
      EXPECT_FALSE(IsWindowEnabled(frame)) << "the demo window is modal";
      if (byButton) {
        PostMessageA(GetDlgItem(window, rt::ControlId(kClose)), BM_CLICK, 0, 0);
      } else {
        PostMessageA(window, WM_SYSCOMMAND, SC_CLOSE, 0);
      }
      EXPECT_TRUE(test::WaitUntil([&] { return !IsWindow(window); }, 3000))
          << entry.name << (byButton ? " by button" : " by close box");
      // Polled, since the frame becomes enabled again only after the demo window is gone, not when
      // the close is posted.
      EXPECT_TRUE(test::WaitUntil([&] { return IsWindowEnabled(frame) != FALSE; }, 3000));
      // Hidden by its closing animation, the window hands the activation back to the frame.
      EXPECT_TRUE(test::WaitUntil([&] { return GetForegroundWindow() == frame; }, 3000));
    }
  }
  // Closing the frame must end the process within 10 seconds.
  PostMessageA(frame, WM_CLOSE, 0, 0);
  EXPECT_TRUE(program.waitForExit(10000));
}

}  // namespace
