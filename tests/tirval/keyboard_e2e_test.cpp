// The demo windows of the real tirval.exe used with the keyboard alone: opened from the Demo menu
// by its letters, gone through with Tab, pressed with Enter and closed with Escape.
#include <windows.h>

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "runtime/control_ids.h"
#include "runtime/field_of.h"
#include "tests/support/dialogs.h"
#include "tests/support/launched_program.h"
#include "tests/support/wait.h"
#include "tests/tirval/e2e.h"
#include "tirval/definitions.h"

namespace {

using namespace tirval;

constexpr char kFrameTitle[] = "Animation Effects Demo";
constexpr DWORD kTimeoutMs = 10000;

// The window that has the keyboard focus on `window`'s thread.
HWND FocusOn(HWND window) {
  GUITHREADINFO info{};
  // GetGUIThreadInfo requires cbSize to be set; if the call fails anyway, hwndFocus stays null
  // from the zero initialisation.
  info.cbSize = sizeof info;
  // The focus belongs to a thread, so the thread that owns `window` is asked; GetFocus would only
  // see the test's own thread.
  GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info);
  return info.hwndFocus;
}

// Maps a field number to its control id through rt::ControlId and returns that child of `window`,
// or null if the window has no such child.
HWND Control(HWND window, int field) {
  return GetDlgItem(window, rt::ControlId(field));
}

// Polls for up to 5000 ms, because a key pressed here reaches the other process's thread later;
// the result is WaitUntil's, false if the focus never arrives.
bool FocusComesTo(HWND window, int field) {
  return test::WaitUntil([&] { return FocusOn(window) == Control(window, field); }, 5000);
}

// Whether the control shows that it has the focus, as the keyboard's user needs to see.
bool ShowsFocus(HWND control) {
  // Starts as UISF_HIDEFOCUS so that a failed or timed-out query counts as the focus being hidden;
  // SMTO_ABORTIFHUNG stops a hung program from holding the test for long.
  DWORD_PTR state = UISF_HIDEFOCUS;
  SendMessageTimeoutA(control, WM_QUERYUISTATE, 0, 0, SMTO_ABORTIFHUNG, 3000, &state);
  return !(state & UISF_HIDEFOCUS);
}

LRESULT CheckState(HWND control) {
  // Zero is BST_UNCHECKED, which is also what a failed query reports.
  DWORD_PTR state = 0;
  SendMessageTimeoutA(control, BM_GETCHECK, 0, 0, SMTO_ABORTIFHUNG, 3000, &state);
  return static_cast<LRESULT>(state);
}

// A demo window, the letters that choose it in the Demo menu, and its controls as Tab visits them.
struct DemoByKeys {
  const char* title;
  // Virtual-key codes pressed one after another once Alt+D has opened the Demo menu; the Animated
  // Window needs two.
  std::vector<WORD> letters;
  // Field numbers; the first is where the focus must start, and Tab must visit the rest in this
  // order and then wrap to the first.
  std::vector<int> tabOrder;
};

// Lets googletest print a parameter by its title rather than by its raw bytes.
void PrintTo(const DemoByKeys& demo, std::ostream* out) {
  *out << demo.title;
}

// The tirval program with its frame in front, ready for keys.
class Keyboard : public testing::Test {
 protected:
  // The program is already launched by the member initialisers, which run before SetUp; findWindow
  // waits until the frame shows.
  void SetUp() override {
    frame = program.findWindow(kFrameTitle);
    ASSERT_NE(frame, nullptr) << "the frame did not open";
    // Keys go to the foreground window, so every test that presses keys needs the frame in front
    // first.
    ASSERT_TRUE(test::BringToFront(frame));
  }

  // Opens a demo window through the Demo menu; the window once it shows.
  HWND open(const DemoByKeys& demo) {
    // Opens the Demo menu; each letter then picks an item while the menu is open.
    test::PressAltAnd('D');
    for (WORD letter : demo.letters) {
      test::PressKey(letter);
    }
    // Null if no window with that title shows within kTimeoutMs.
    return program.findWindow(demo.title, kTimeoutMs);
  }

  // Escape closes `demo` and hands the keys back to the frame, whose File menu then ends the
  // program by its letters.
  void closeAndExit(HWND demo) {
    test::PressKey(VK_ESCAPE);
    EXPECT_TRUE(test::WaitUntil([&] { return !IsWindow(demo); }, kTimeoutMs)) << "Escape";
    // Alt+F is pressed only once the frame is back in front, so that it reaches the frame's menu
    // and not the closing window.
    EXPECT_TRUE(test::WaitUntil([&] { return GetForegroundWindow() == frame; }));
    test::PressAltAnd('F');
    test::PressKey('X');
    EXPECT_TRUE(program.waitForExit(kTimeoutMs)) << "File, Exit";
  }

  // Enter on `button`, which has the focus, opens the dialog titled `title`; Escape leaves it, and
  // the focus is back on the button, visible.
  void leaveDialogWithEscape(HWND window, int button, const char* title) const {
    // Asserted first because Enter acts on whichever control has the focus.
    ASSERT_TRUE(FocusComesTo(window, button));
    test::PressKey(VK_RETURN);
    HWND dialog = test::FindDialogTitled(program.processId(), title, kTimeoutMs);
    ASSERT_NE(dialog, nullptr) << "Enter opened no " << title;
    // The dialog must be in front, or the Escape would go to another window.
    ASSERT_TRUE(test::BringToFront(dialog));
    test::PressKey(VK_ESCAPE);
    EXPECT_TRUE(test::WaitUntil([&] { return !IsWindow(dialog); }, kTimeoutMs));
    EXPECT_TRUE(FocusComesTo(window, button)) << "back from " << title;
    EXPECT_TRUE(ShowsFocus(Control(window, button)));
  }

  // Members are destroyed in reverse order, so this also outlives the program.
  test::PrivateTemp temp;  // before the program, which inherits it
  test::LaunchedProgram program{test::TirvalExecutable()};
  HWND frame = nullptr;
};

class EachDemoWindow : public Keyboard, public testing::WithParamInterface<DemoByKeys> {};

TEST_P(EachDemoWindow, OpensOnItsFirstControlTabsThroughEveryControlInTurnAndEscapeClosesIt) {
  const DemoByKeys& demo = GetParam();
  HWND window = open(demo);
  ASSERT_NE(window, nullptr) << "not opened by its letters";
  const std::vector<int>& order = demo.tabOrder;
  // front() needs a non-empty tabOrder, which every instantiation gives.
  ASSERT_TRUE(FocusComesTo(window, order.front()));
  EXPECT_TRUE(ShowsFocus(Control(window, order.front())));
  // Runs i from 1 to size inclusive, so i % size is 0 on the last press: with four controls the
  // Tabs reach order[1], order[2], order[3] and then order[0].
  for (std::size_t i = 1; i <= order.size(); ++i) {
    test::PressKey(VK_TAB);
    EXPECT_TRUE(FocusComesTo(window, order[i % order.size()])) << "Tab " << i;
  }
  // From the first control, Shift+Tab wraps back to the last one.
  test::PressShiftAnd(VK_TAB);
  EXPECT_TRUE(FocusComesTo(window, order.back())) << "Shift+Tab";
  test::PressKey(VK_TAB);
  ASSERT_TRUE(FocusComesTo(window, order.front()));
  closeAndExit(window);
}

// These three fields have no named constant, so their numbers are looked up by name at compile
// time.
constexpr int kInitialSpacing = rt::FieldOf(kAnimatedTextWindow, "?INITIALSPACING");
constexpr int kDelay = rt::FieldOf(kAnimatedTextWindow, "?DELAY");
constexpr int kAnimationText = rt::FieldOf(kAnimatedWindow, "?TS");

INSTANTIATE_TEST_SUITE_P(
    Tirval, EachDemoWindow,
    testing::Values(
        DemoByKeys{"Animated Text",
                   {'T'},
                   {kInitialSpacing, kDelay, animated_text::kAnimate, animated_text::kClose}},
        DemoByKeys{"Gradient Demo",
                   {'G'},
                   {gradient_demo::kHorizontal, gradient_demo::kSelectFrom,
                    gradient_demo::kSelectTo, gradient_demo::kClose}},
        DemoByKeys{"Capture Options",
                   {'S'},
                   {screen_capture::kCaptureFile, screen_capture::kCaptureWindow,
                    screen_capture::kCaptureClient, screen_capture::kCaptureDesktop,
                    screen_capture::kClose, screen_capture::kCopyToClipboard,
                    screen_capture::kOwnContent}},
        DemoByKeys{"Office 2000 style",
                   {'O'},
                   {of2000_border::kText, of2000_border::kButton, of2000_border::kEntry,
                    of2000_border::kCheckBox, of2000_border::kApply, of2000_border::kClose}},
        DemoByKeys{"Animated Window",
                   {'A', 'E'},
                   {animated_window::kAnimationType, kAnimationText, animated_window::kClose}},
        DemoByKeys{"Copy File",
                   {'N'},
                   {copy_window::kSource, copy_window::kLookUpFile, copy_window::kDestination,
                    copy_window::kCopy, copy_window::kClose}}),
    [](const testing::TestParamInfo<DemoByKeys>& info) {
      // Builds the test name from the title's letters and digits only, since googletest names may
      // hold no spaces: "Office 2000 style" becomes "Office2000style".
      std::string name;
      for (char c : std::string(info.param.title)) {
        // The cast to unsigned char keeps isalnum defined for characters with the high bit set.
        if (std::isalnum(static_cast<unsigned char>(c))) {
          name += c;
        }
      }
      return name;
    });

TEST_F(Keyboard, AnimatedTextEnterPlaysTheLinesAgainWhoseAreasThenCarryTheirTextAndEscapeEndsARun) {
  // The tab order is left empty because open uses only the title and the letters.
  HWND window = open({"Animated Text", {'T'}, {}});
  ASSERT_NE(window, nullptr);
  HWND heading = Control(window, animated_text::kHeading);
  HWND sample = Control(window, animated_text::kSampleLine);
  const auto bothShow = [&] { return IsWindowVisible(heading) && IsWindowVisible(sample); };
  ASSERT_TRUE(test::WaitUntil(bothShow, kTimeoutMs)) << "the first run";
  EXPECT_EQ(test::WindowText(heading), "Animated Text Demo from Vantor");
  EXPECT_EQ(test::WindowText(sample), "Letters in motion");

  test::PressKey(VK_RETURN);  // in Start Spacing: presses Animate
  // The heading hiding shows that a new run has begun; both areas showing again shows that it has
  // played through.
  EXPECT_TRUE(test::WaitUntil([&] { return !IsWindowVisible(heading); }, kTimeoutMs));
  EXPECT_TRUE(test::WaitUntil(bothShow, kTimeoutMs)) << "the second run";
  EXPECT_EQ(test::WindowText(heading), "Animated Text Demo from Vantor");
  EXPECT_EQ(test::WindowText(sample), "Letters in motion");

  // Starts a third run, confirmed by the heading hiding, so that the Escape in closeAndExit
  // arrives while that run is still playing.
  test::PressKey(VK_RETURN);
  ASSERT_TRUE(test::WaitUntil([&] { return !IsWindowVisible(heading); }, kTimeoutMs));
  closeAndExit(window);
}

TEST_F(Keyboard, GradientArrowsChooseTheStyleAndTheColourDialogGivesTheFocusBack) {
  HWND window = open({"Gradient Demo", {'G'}, {}});
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(FocusComesTo(window, gradient_demo::kHorizontal));
  // In a group of radio buttons, an arrow key moves the focus and checks the button it moves to.
  test::PressKey(VK_RIGHT);
  EXPECT_TRUE(FocusComesTo(window, gradient_demo::kVertical));
  EXPECT_EQ(CheckState(Control(window, gradient_demo::kVertical)), BST_CHECKED);
  EXPECT_EQ(CheckState(Control(window, gradient_demo::kHorizontal)), BST_UNCHECKED);
  test::PressKey(VK_TAB);
  EXPECT_TRUE(FocusComesTo(window, gradient_demo::kSelectFrom));
  test::PressShiftAnd(VK_TAB);
  EXPECT_TRUE(FocusComesTo(window, gradient_demo::kVertical)) << "the chosen style takes Tab";

  // Brings the focus to kSelectFrom, where leaveDialogWithEscape asserts it before pressing Enter.
  test::PressKey(VK_TAB);
  leaveDialogWithEscape(window, gradient_demo::kSelectFrom, "Choose From Color");
  closeAndExit(window);
}

TEST_F(Keyboard, OfficeStyleEnterInTheEntryAppliesAndEscapeInTheTextBoxCloses) {
  HWND window = open({"Office 2000 style", {'O'}, {}});
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(FocusComesTo(window, of2000_border::kText));
  test::PressShiftAnd(VK_TAB);  // out of the text box backwards, to Close
  EXPECT_TRUE(FocusComesTo(window, of2000_border::kClose));
  // With the tab order Text, Button, Entry, CheckBox, Apply, Close, three Tabs from Close go to
  // Text, Button and then Entry.
  for (int i = 0; i < 3; ++i) {
    test::PressKey(VK_TAB);
  }
  ASSERT_TRUE(FocusComesTo(window, of2000_border::kEntry));
  test::PressKey(VK_SPACE);  // typed into the entry, not a press
  test::PressKey(VK_RETURN);
  // Compared exactly, so any other extended style bit on Apply fails the check.
  constexpr DWORD kFlat = WS_EX_STATICEDGE | WS_EX_NOPARENTNOTIFY;
  EXPECT_TRUE(test::WaitUntil([&] {
    return static_cast<DWORD>(
               GetWindowLongA(Control(window, of2000_border::kApply), GWL_EXSTYLE)) == kFlat;
  })) << "Enter pressed Apply";
  // The space stays in the entry, which shows that Space was typed into it and pressed nothing.
  EXPECT_EQ(test::WindowText(Control(window, of2000_border::kEntry)), " ");

  test::PressShiftAnd(VK_TAB);  // to Button
  // The second Shift+Tab goes from Button to the text box.
  test::PressShiftAnd(VK_TAB);
  ASSERT_TRUE(FocusComesTo(window, of2000_border::kText));
  test::PressKey(VK_RETURN);  // a new line in the text box, which keeps the focus
  EXPECT_TRUE(FocusComesTo(window, of2000_border::kText));
  // The window still exists, so Enter in the text box did not close it.
  EXPECT_TRUE(IsWindow(window));
  closeAndExit(window);
}

TEST_F(Keyboard, CopyFileEnterOnTheBrowseButtonAsksForAFileAndEscapeGivesTheFocusBack) {
  HWND window = open({"Copy File", {'N'}, {}});
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(FocusComesTo(window, copy_window::kSource));
  // Tab moves from Source to the browse button, which leaveDialogWithEscape expects to have the
  // focus.
  test::PressKey(VK_TAB);
  leaveDialogWithEscape(window, copy_window::kLookUpFile, "Select File to copy");
  // Leaving the file dialog with Escape chooses no file, so Source stays empty.
  EXPECT_EQ(test::WindowText(Control(window, copy_window::kSource)), "");
  closeAndExit(window);
}

TEST_F(Keyboard, ScreenCaptureSpaceTicksTheCheckBoxThatHasTheFocus) {
  HWND window = open({"Capture Options", {'S'}, {}});
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(FocusComesTo(window, screen_capture::kCaptureFile));
  // Shift+Tab from the first control wraps to kOwnContent, the last in the tab order.
  test::PressShiftAnd(VK_TAB);
  ASSERT_TRUE(FocusComesTo(window, screen_capture::kOwnContent));
  // The state is compared with the one before rather than with a fixed value, so the check holds
  // whichever state the box starts in.
  const LRESULT before = CheckState(Control(window, screen_capture::kOwnContent));
  test::PressKey(VK_SPACE);
  EXPECT_TRUE(test::WaitUntil(
      [&] { return CheckState(Control(window, screen_capture::kOwnContent)) != before; }));
  closeAndExit(window);
}

}  // namespace
