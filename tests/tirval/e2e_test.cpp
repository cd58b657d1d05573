// The real tirval.exe, started in a temporary folder and used through its windows as a user
// would: keys into the frame, messages a click would send, texts and settings read back.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "runtime/control_ids.h"
#include "runtime/menu_ids.h"
#include "tests/support/drag_setting.h"
#include "tests/support/launched_program.h"
#include "tests/support/program_resources.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/wait.h"
#include "tests/tirval/e2e.h"
#include "tirval/animated_text_definition.h"
#include "tirval/main_frame_definition.h"
#include "tirval/of2000_border_definition.h"

namespace {

namespace animated_text = tirval::animated_text;
namespace main_frame = tirval::main_frame;

// Set once by main before RUN_ALL_TESTS, so every fixture that starts the program in its member
// initialisers sees the path; test::TirvalExecutable hands the same string to the gradient tests.
std::string gTirval;  // path of the program under test, from the command line

// The frame's caption, which every test passes to findWindow to find the main window of the
// program it launched.
constexpr char kFrameTitle[] = "Animation Effects Demo";

using test::PrivateTemp;
using test::StoredDragFullWindows;

// Stores the setting, then reads it back as the "1" or "0" text the tests compare against. A
// failed ASSERT here returns only from this helper: the test is marked failed but the caller
// carries on.
void StoreDragFullWindows(bool on) {
  test::StoreDragFullWindows(on);
  ASSERT_EQ(StoredDragFullWindows(), on ? "1" : "0");
}

// FindWindowExA with a parent searches only the frame's direct children, so this finds the frame's
// own status bar or returns nullptr.
HWND StatusBarOf(HWND frame) {
  return FindWindowExA(frame, nullptr, STATUSCLASSNAMEA, nullptr);
}

// Each test gets a freshly launched program, because the member initialiser starts it before SetUp
// runs. TearDown turns the drag setting off so that no test leaves it on for the next.
class Tirval : public testing::Test {
 protected:
  void SetUp() override {
    frame = program.findWindow(kFrameTitle);
    ASSERT_NE(frame, nullptr) << "the frame did not open";
  }
  void TearDown() override { StoreDragFullWindows(false); }

  // Waits until the status bar's first zone shows `text`.
  bool StatusShows(const std::string& text) {
    // The status bar is read through its window text, which is the first zone; an entry with no
    // message leaves it empty.
    return test::WaitUntil([&] { return test::WindowText(StatusBarOf(frame)) == text; }, 3000);
  }

  test::LaunchedProgram program{gTirval};
  HWND frame = nullptr;
};

TEST_F(Tirval, FrameIsAnMdiFrameOfTheDefinedSizeWithFourStatusZones) {
  char className[32] = {};
  GetClassNameA(frame, className, sizeof className);
  EXPECT_STREQ(className, "RuntimeFrame");
  EXPECT_NE(FindWindowExA(frame, nullptr, "MDIClient", nullptr), nullptr);
  HWND status = StatusBarOf(frame);
  ASSERT_NE(status, nullptr);
  DWORD_PTR zones = 0;
  // With both arguments zero, SB_GETPARTS returns the count of parts. The timeout keeps a hung
  // program from hanging the test, and on a timeout `zones` stays 0, so the check fails.
  SendMessageTimeoutA(status, SB_GETPARTS, 0, 0, SMTO_ABORTIFHUNG, 10000, &zones);
  EXPECT_EQ(zones, 4u);
  const LONG style = GetWindowLongA(frame, GWL_STYLE);
  EXPECT_TRUE(style & WS_THICKFRAME);
  EXPECT_TRUE(style & WS_MAXIMIZEBOX);
  EXPECT_TRUE(style & WS_SYSMENU);
  RECT client{};
  GetClientRect(frame, &client);
  // 310 x 190 dialog units of an 8-point font are several hundred pixels each way.
  EXPECT_GT(client.right, 300);
  EXPECT_GT(client.bottom, 200);
  // 310 wide against 190 high: the client area must keep that landscape shape.
  EXPECT_GT(client.right, client.bottom);
}

TEST_F(Tirval, WalkingTheMenusShowsEachEntrysMessage) {
  // Key presses go to the foreground window, so the frame must be in front before Alt+F can open
  // its menu.
  ASSERT_TRUE(test::BringToFront(frame));
  test::PressAltAnd('F');  // File opens on its first entry
  EXPECT_TRUE(StatusShows("Setup Printer"));
  test::PressKey(VK_DOWN);  // over the separator
  EXPECT_TRUE(StatusShows("Exit this application"));
  // Right moves to the next menu, which opens on its first entry, so the status bar changes to
  // that entry's message.
  test::PressKey(VK_RIGHT);
  EXPECT_TRUE(StatusShows("Remove item to Windows Clipboard"));
  test::PressKey(VK_DOWN);
  EXPECT_TRUE(StatusShows("Copy item to Windows Clipboard"));
  test::PressKey(VK_DOWN);
  EXPECT_TRUE(StatusShows("Paste contents of Windows Clipboard"));
  // The first Escape closes the drop-down and the second leaves the menu bar; only then is the
  // status zone empty again.
  test::PressKey(VK_ESCAPE);
  test::PressKey(VK_ESCAPE);
  EXPECT_TRUE(StatusShows(""));
  test::PressAltAnd('W');
  EXPECT_TRUE(StatusShows("Make all open windows visible"));
  test::PressKey(VK_DOWN);
  EXPECT_TRUE(StatusShows("Stack all open windows"));
  test::PressKey(VK_DOWN);
  EXPECT_TRUE(StatusShows("Align all window icons"));
  // From the Window menu, Right opens Help on its first entry.
  test::PressKey(VK_RIGHT);
  EXPECT_TRUE(StatusShows("View the contents of the help file"));
  test::PressKey(VK_DOWN);
  EXPECT_TRUE(StatusShows("Search for help on a subject"));
  test::PressKey(VK_DOWN);
  EXPECT_TRUE(StatusShows("How to use Windows Help"));
  test::PressKey(VK_ESCAPE);
  test::PressKey(VK_ESCAPE);
  EXPECT_TRUE(StatusShows(""));
}

TEST_F(Tirval, HelpEntriesWithoutAHelpFileAndDemoEntriesLeaveTheFrameAsItWas) {
  for (int field : {main_frame::kHelpContents, main_frame::kHelpSearch, main_frame::kTile,
                    main_frame::kCascade, main_frame::kArrangeIcons, main_frame::kDemo}) {
    // All six commands are posted before any is handled; the pump below gives the program time to
    // work through them.
    PostMessageA(frame, WM_COMMAND, rt::MenuCommandId(field), 0);
  }
  test::PumpMessages(300);
  // An enabled frame shows that no modal window opened, because the demo windows disable it while
  // they are up.
  EXPECT_TRUE(IsWindowEnabled(frame));
  EXPECT_FALSE(program.waitForExit(0));
  // The same handle back shows that the frame was neither closed nor replaced.
  EXPECT_EQ(program.findWindow(kFrameTitle, 1000), frame);
}

TEST_F(Tirval, FileExitEndsTheProgramAndWritesNoSettingOfItsOwn) {
  ASSERT_TRUE(test::BringToFront(frame));
  test::PressAltAnd('F');
  EXPECT_TRUE(StatusShows("Setup Printer"));
  // While the File menu is open, X chooses Exit through its mnemonic.
  test::PressKey('X');
  EXPECT_TRUE(program.waitForExit(10000));
  // The program's folder must hold no tirval.INI after a normal exit.
  const std::string ini = program.folder() + "\\tirval.INI";
  EXPECT_EQ(GetFileAttributesA(ini.c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST_F(Tirval, CloseBoxEndsTheProgram) {
  // The same message the close box sends, posted so the test never waits on the program.
  PostMessageA(frame, WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_TRUE(program.waitForExit(10000));
}

// A top-level window of the test's own that counts the announcements of the drag setting.
class SettingListener {
 public:
  // The window is top-level and is never shown, because WM_SETTINGCHANGE broadcasts reach
  // top-level windows. If the class is already registered, RegisterClassA fails, but CreateWindowA
  // still finds the class with the same procedure.
  SettingListener() {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = Procedure;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "TirvalSettingListener";
    RegisterClassA(&windowClass);
    window_ = CreateWindowA(windowClass.lpszClassName, "", WS_OVERLAPPED, 0, 0, 10, 10, nullptr,
                            nullptr, windowClass.hInstance, nullptr);
    // Zeroed here so that each listener counts only the announcements made during its own life.
    announcements = 0;
  }
  ~SettingListener() { DestroyWindow(window_); }
  SettingListener(const SettingListener&) = delete;
  SettingListener& operator=(const SettingListener&) = delete;

  // Static because Procedure is a static callback with no pointer to the listener object.
  static inline int announcements = 0;

 private:
  static LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // Only announcements of the drag-full-windows setting count; every other setting change passes
    // through uncounted.
    if (message == WM_SETTINGCHANGE && wParam == SPI_SETDRAGFULLWINDOWS) {
      ++announcements;
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
  }
  HWND window_;
};

// The drag-full-windows setting, seen from outside the program; other programs hear of each change.
TEST(TirvalDragSetting, OnAtStartIsOffWhileRunningAndOnAgainAfterExit) {
  // Stored as on before launch, so the program finds it on at start and has to turn it off.
  StoreDragFullWindows(true);
  SettingListener listener;
  test::LaunchedProgram program(gTirval);
  HWND frame = program.findWindow(kFrameTitle);
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(StoredDragFullWindows(), "0");
  // The count rises in Procedure on this thread, so the test polls it rather than reading it once.
  EXPECT_TRUE(test::WaitUntil([] { return SettingListener::announcements == 1; }));
  PostMessageA(frame, WM_COMMAND, rt::MenuCommandId(main_frame::kExit), 0);
  // Answering the announcement as the program ends, as a window of any program would.
  ASSERT_TRUE(test::WaitUntil([&] { return program.waitForExit(0); }, 10000));
  EXPECT_EQ(StoredDragFullWindows(), "1");
  // Two announcements in all: one when the program turned the setting off at start, one when it
  // turned it back on at exit.
  EXPECT_EQ(SettingListener::announcements, 2);
  StoreDragFullWindows(false);
}

TEST(TirvalDragSetting, OffAtStartIsNeverChanged) {
  StoreDragFullWindows(false);
  // Remove the stored value's trace of earlier writes: a write by the program would bring it back.
  RegDeleteKeyValueA(HKEY_CURRENT_USER, "Control Panel\\Desktop", "DragFullWindows");
  test::LaunchedProgram program(gTirval);
  HWND frame = program.findWindow(kFrameTitle);
  ASSERT_NE(frame, nullptr);
  // An empty string means no value is stored; a write by the program at start would have brought
  // the value back.
  EXPECT_EQ(StoredDragFullWindows(), "");
  PostMessageA(frame, WM_COMMAND, rt::MenuCommandId(main_frame::kExit), 0);
  ASSERT_TRUE(program.waitForExit(10000));
  EXPECT_EQ(StoredDragFullWindows(), "");
  StoreDragFullWindows(false);
}

TEST(TirvalDragSetting, KilledProgramLeavesItOff) {
  StoreDragFullWindows(true);
  {
    test::LaunchedProgram program(gTirval);
    ASSERT_NE(program.findWindow(kFrameTitle), nullptr);
    // Killing the program skips its own exit handling, so the "0" it stored at start is never
    // restored.
    program.kill();
  }
  EXPECT_EQ(StoredDragFullWindows(), "0");
  StoreDragFullWindows(false);
}

// The order in which the Animated Text window's two lines change visibility, seen from outside.
class LineWatch {
 public:
  // Both handles are looked up once; a missing control yields a null handle, and its visibility
  // then always reads false.
  explicit LineWatch(HWND demo)
      : heading_(GetDlgItem(demo, rt::ControlId(animated_text::kHeading))),
        sample_(GetDlgItem(demo, rt::ControlId(animated_text::kSampleLine))) {}

  // Notes the lines' state ("heading+", "sample-"), runs `action`, then notes every change until
  // both lines are visible again after the sample line, which always plays last, has changed.
  std::vector<std::string> follow(const std::function<void()>& action = [] {}) {
    // The starting state becomes the first two entries, which is why every expected sequence
    // begins with them.
    bool heading = IsWindowVisible(heading_) != FALSE;
    bool sample = IsWindowVisible(sample_) != FALSE;
    std::vector<std::string> changes = {Entry("heading", heading), Entry("sample", sample)};
    action();
    bool sampleChanged = false;
    const DWORD start = GetTickCount();
    // Polls every 2 ms for at most 30 s. Tracing an Animate press, the entries run heading+,
    // sample+, heading-, heading+, sample-, sample+, and the last entry ends the loop.
    while (!(sampleChanged && heading && sample) && GetTickCount() - start < 30000) {
      Sleep(2);
      note(heading_, "heading", heading, changes);
      // note comes first, so a change is recorded even after sampleChanged is already true; once
      // true, it stays true.
      sampleChanged = note(sample_, "sample", sample, changes) || sampleChanged;
    }
    return changes;
  }

 private:
  static std::string Entry(const char* name, bool shown) {
    return std::string(name) + (shown ? "+" : "-");
  }
  // Records a change of the line's visibility; true when there was one.
  static bool note(HWND line, const char* name, bool& shown, std::vector<std::string>& changes) {
    const bool now = IsWindowVisible(line) != FALSE;
    if (now == shown) {
      return false;
    }
    shown = now;
    changes.push_back(Entry(name, now));
    return true;
  }

  HWND heading_;
  HWND sample_;
};

TEST(TirvalAnimatedText, PlaysTheHeadingThenTheSampleLineAgainOnAnimateAndClosesWithItsFile) {
  // Created before the program, so the program inherits this TMP and its temporary file lands
  // where count() can see it.
  PrivateTemp temp;
  test::LaunchedProgram program(gTirval);
  HWND frame = program.findWindow(kFrameTitle);
  ASSERT_NE(frame, nullptr);
  ASSERT_TRUE(test::BringToFront(frame));
  // Alt+D opens the Demo menu, and T then picks its Animated Text entry.
  test::PressAltAnd('D');
  test::PressKey('T');  // Animated &Text
  HWND demo = program.findWindow("Animated Text");
  ASSERT_NE(demo, nullptr);
  EXPECT_FALSE(IsWindowEnabled(frame)) << "the demo window is modal";
  // The open window keeps exactly one Bcr*.bmp file in the private folder.
  EXPECT_EQ(temp.count("Bcr*.bmp"), 1) << "the window's temporary file";

  LineWatch watch(demo);
  // Neither line shows before its own animation has played.
  EXPECT_EQ(watch.follow(),
            (std::vector<std::string>{"heading-", "sample-", "heading+", "sample+"}));
  const auto pressAnimate = [&] {
    PostMessageA(GetDlgItem(demo, rt::ControlId(animated_text::kAnimate)), BM_CLICK, 0, 0);
  };
  EXPECT_EQ(watch.follow(pressAnimate),
            (std::vector<std::string>{"heading+", "sample+", "heading-", "heading+", "sample-",
                                      "sample+"}));
  // A second run reuses that file rather than creating another.
  EXPECT_EQ(temp.count("Bcr*.bmp"), 1);

  PostMessageA(GetDlgItem(demo, rt::ControlId(animated_text::kClose)), BM_CLICK, 0, 0);
  EXPECT_TRUE(test::WaitUntil([&] { return !IsWindow(demo); }));
  EXPECT_TRUE(test::WaitUntil([&] { return IsWindowEnabled(frame) != FALSE; }));
  EXPECT_TRUE(test::WaitUntil([&] { return temp.count("Bcr*.bmp") == 0; }))
      << "the temporary file outlived its window";
  PostMessageA(frame, WM_CLOSE, 0, 0);
  EXPECT_TRUE(program.waitForExit(10000));
}

// The Animated Text window opened from the frame's menu, its opening run over and its next runs
// set to start at `startSpacing` and pause `delay` milliseconds between frames.
HWND OpenAnimatedText(test::LaunchedProgram& program, HWND frame, int startSpacing, int delay) {
  PostMessageA(frame, WM_COMMAND, rt::MenuCommandId(main_frame::kAnimatedText), 0);
  HWND demo = program.findWindow("Animated Text");
  if (!demo) {
    return nullptr;
  }
  // Waits out the opening run, so the next run starts with both lines visible.
  LineWatch(demo).follow();
  const auto set = [&](int field, int value) {
    const std::string text = std::to_string(value);
    DWORD_PTR ignored = 0;
    // The fields are found by name through rt::FieldOf and filled with WM_SETTEXT, as typing into
    // them would; the call waits at most 5 s.
    SendMessageTimeoutA(GetDlgItem(demo, rt::ControlId(field)), WM_SETTEXT, 0,
                        reinterpret_cast<LPARAM>(text.c_str()), SMTO_NORMAL, 5000, &ignored);
  };
  set(rt::FieldOf(tirval::kAnimatedTextWindow, "?INITIALSPACING"), startSpacing);
  set(rt::FieldOf(tirval::kAnimatedTextWindow, "?DELAY"), delay);
  return demo;
}

void PressAnimate(HWND demo) {
  // Posted, so the call returns at once and the test can watch the run while it plays.
  PostMessageA(GetDlgItem(demo, rt::ControlId(animated_text::kAnimate)), BM_CLICK, 0, 0);
}

bool HeadingHidden(HWND demo) {
  return !IsWindowVisible(GetDlgItem(demo, rt::ControlId(animated_text::kHeading)));
}

// A started tirval with its frame found, closed at the end as a user closes it.
class TirvalAnimatedTextRuns : public testing::Test {
 protected:
  void SetUp() override {
    frame = program.findWindow(kFrameTitle);
    ASSERT_NE(frame, nullptr);
  }
  void TearDown() override {
    PostMessageA(frame, WM_CLOSE, 0, 0);
    EXPECT_TRUE(program.waitForExit(10000));
  }

  // Members are built in declaration order, so TMP is pointed at the private folder before
  // `program` launches and inherits it.
  const PrivateTemp temp;  // before the program starts: it inherits TMP
  test::LaunchedProgram program{gTirval};
  HWND frame = nullptr;
};

TEST_F(TirvalAnimatedTextRuns, ARunOfAThousandSecondsEndsWhenTheWindowIsClosedAndTheWindowGoes) {
  const struct {
    const char* way;
    void (*close)(HWND demo);
  } ways[] = {
      {"WM_CLOSE sent from another process",
       [](HWND demo) {
         DWORD_PTR ignored = 0;
         // Sent from this test's process and bounded at 5 s, unlike the other three ways, which
         // only post.
         SendMessageTimeoutA(demo, WM_CLOSE, 0, 0, SMTO_NORMAL, 5000, &ignored);
       }},
      {"WM_CLOSE posted", [](HWND demo) { PostMessageA(demo, WM_CLOSE, 0, 0); }},
      {"close box", [](HWND demo) { PostMessageA(demo, WM_SYSCOMMAND, SC_CLOSE, 0); }},
      {"Close button",
       [](HWND demo) {
         PostMessageA(GetDlgItem(demo, rt::ControlId(animated_text::kClose)), BM_CLICK, 0, 0);
       }},
  };
  for (const auto& way : ways) {
    // With a start spacing and delay of 999 each, the run takes far longer than the test's waits.
    HWND demo = OpenAnimatedText(program, frame, 999, 999);
    ASSERT_NE(demo, nullptr) << way.way;
    PressAnimate(demo);
    // The heading hides as a run begins, so this waits for the run to have started; the sleep then
    // puts the close in mid-run.
    ASSERT_TRUE(test::WaitUntil([&] { return HeadingHidden(demo); }, 5000)) << way.way;
    Sleep(300);
    way.close(demo);
    // The run would take about half an hour; ended at its next frame, it takes a second.
    EXPECT_TRUE(test::WaitUntil([&] { return !IsWindow(demo); }, 3000)) << way.way;
    EXPECT_TRUE(test::WaitUntil([&] { return IsWindowEnabled(frame) != FALSE; }, 3000));
  }
}

TEST_F(TirvalAnimatedTextRuns, PressesOfAnimateDuringARunDoNotQueueRuns) {
  // About 40 frames 20 ms apart for each line.
  HWND demo = OpenAnimatedText(program, frame, 40, 20);
  ASSERT_NE(demo, nullptr);
  PressAnimate(demo);
  // Waits for the first run to start, so that all ten presses below land during it.
  ASSERT_TRUE(test::WaitUntil([&] { return HeadingHidden(demo); }, 5000));
  for (int press = 0; press < 10; ++press) {
    PressAnimate(demo);
  }
  // Runs are told apart by the heading hiding as each starts; ten queued runs would take 20 s.
  int runs = 1;
  bool hidden = true;
  const DWORD start = GetTickCount();
  while (GetTickCount() - start < 8000) {
    Sleep(2);
    const bool now = HeadingHidden(demo);
    // A run is counted on each change from shown to hidden, that is, each time the heading hides
    // again.
    runs += now && !hidden;
    hidden = now;
  }
  // At most one further run may follow the first, however many presses were made during it.
  EXPECT_LE(runs, 2) << "one run for each press made during the first";
  PostMessageA(GetDlgItem(demo, rt::ControlId(animated_text::kClose)), BM_CLICK, 0, 0);
  EXPECT_TRUE(test::WaitUntil([&] { return !IsWindow(demo); }));
}

TEST(TirvalTemporaryFile, TheFileOfAKilledRunGoesWhenTheProgramNextStarts) {
  PrivateTemp temp;
  {
    test::LaunchedProgram killed(gTirval);
    HWND frame = killed.findWindow(kFrameTitle);
    ASSERT_NE(frame, nullptr);
    PostMessageA(frame, WM_COMMAND, rt::MenuCommandId(main_frame::kAnimatedText), 0);
    ASSERT_NE(killed.findWindow("Animated Text"), nullptr);
    // The open window's file exists before the kill, so the later count checks for the same file.
    ASSERT_EQ(temp.count("Bcr*.bmp"), 1);
    killed.kill();
  }
  ASSERT_EQ(temp.count("Bcr*.bmp"), 1) << "a killed run cannot delete its file";
  test::LaunchedProgram next(gTirval);
  HWND frame = next.findWindow(kFrameTitle);
  ASSERT_NE(frame, nullptr);
  // The new instance has removed the earlier file by the time its frame is found.
  EXPECT_EQ(temp.count("Bcr*.bmp"), 0);
  PostMessageA(frame, WM_CLOSE, 0, 0);
  EXPECT_TRUE(next.waitForExit(10000));
}

using namespace tirval::of2000_border;

// The Office 2000 Style demo, opened from the Demo menu.
class Of2000Border : public testing::Test {
 protected:
  void SetUp() override {
    frame = program.findWindow(kFrameTitle);
    ASSERT_NE(frame, nullptr) << "the frame did not open";
    // Every test of this fixture begins with the demo open; it is modal, so the frame stays
    // disabled until the demo closes.
    PostMessageA(frame, WM_COMMAND, rt::MenuCommandId(main_frame::kOffice2000Style), 0);
    demo = program.findWindow("Office 2000 style");
    ASSERT_NE(demo, nullptr) << "the demo window did not open";
  }

  HWND Control(int field) const { return GetDlgItem(demo, rt::ControlId(field)); }
  DWORD ExtendedStyle(int field) const {
    return static_cast<DWORD>(GetWindowLongA(Control(field), GWL_EXSTYLE));
  }
  // Presses a button as a click does, and returns once the program has taken the click.
  void Press(int field) const {
    DWORD_PTR ignored = 0;
    // BM_CLICK is sent and not posted, so the press has been handled when the call returns, or
    // else after 3 s.
    SendMessageTimeoutA(Control(field), BM_CLICK, 0, 0, SMTO_ABORTIFHUNG, 3000, &ignored);
  }
  LRESULT CheckState() const {
    DWORD_PTR state = 0;
    // On a timeout `state` stays 0, which reads as BST_UNCHECKED.
    SendMessageTimeoutA(Control(kCheckBox), BM_GETCHECK, 0, 0, SMTO_ABORTIFHUNG, 3000, &state);
    return static_cast<LRESULT>(state);
  }
  // Whether every control shows the flat border of its kind.
  bool AllFlat() const {
    // Edit boxes keep their client edge under the static edge; the other controls carry only the
    // static edge.
    constexpr DWORD kFlatEdit = WS_EX_STATICEDGE | WS_EX_CLIENTEDGE | WS_EX_NOPARENTNOTIFY;
    constexpr DWORD kFlat = WS_EX_STATICEDGE | WS_EX_NOPARENTNOTIFY;
    return ExtendedStyle(kText) == kFlatEdit && ExtendedStyle(kEntry) == kFlatEdit &&
           ExtendedStyle(kApply) == kFlat && ExtendedStyle(kClose) == kFlat &&
           ExtendedStyle(kButton) == kFlat && ExtendedStyle(kPrompt) == kFlat &&
           ExtendedStyle(kCheckBox) == kFlat;
  }
  // Where each control lies in the window, in screen coordinates.
  std::vector<RECT> Places() const {
    std::vector<RECT> places;
    // This loop relies on the fields from kText to kCheckBox being numbered in one unbroken run.
    for (int field = kText; field <= kCheckBox; ++field) {
      RECT place{};
      GetWindowRect(Control(field), &place);
      places.push_back(place);
    }
    return places;
  }

  PrivateTemp temp;  // before the program, which inherits it
  test::LaunchedProgram program{gTirval};
  HWND frame = nullptr;
  HWND demo = nullptr;
};

TEST_F(Of2000Border, OpensWithTheSampleSentenceAnEmptyEntryUncheckedAndOrdinaryBorders) {
  EXPECT_EQ(test::WindowText(Control(kText)), "Try that Office 2000 feel. Press the button.");
  EXPECT_EQ(test::WindowText(Control(kEntry)), "");
  EXPECT_EQ(CheckState(), BST_UNCHECKED);
  EXPECT_EQ(test::WindowText(Control(kApply)), "Apply Office 2000 Style");
  EXPECT_EQ(test::WindowText(Control(kPrompt)), "Prompt 1");
  // Before Apply, the two edits have the ordinary client edge and the other controls have no
  // extended style.
  EXPECT_EQ(ExtendedStyle(kText), static_cast<DWORD>(WS_EX_CLIENTEDGE));
  EXPECT_EQ(ExtendedStyle(kEntry), static_cast<DWORD>(WS_EX_CLIENTEDGE));
  for (int field : {kApply, kClose, kButton, kPrompt, kCheckBox}) {
    EXPECT_EQ(ExtendedStyle(field), 0u) << field;
  }
  EXPECT_FALSE(IsWindowEnabled(frame)) << "the demo window is modal";
  EXPECT_EQ(temp.count("Bcr*.bmp"), 1) << "the window's temporary file";

  Press(kClose);
  EXPECT_TRUE(test::WaitUntil([&] { return !IsWindow(demo); }));
  EXPECT_TRUE(IsWindowEnabled(frame));
  EXPECT_TRUE(test::WaitUntil([&] { return temp.count("Bcr*.bmp") == 0; }))
      << "the temporary file outlived its window";
  // Closing the demo leaves the program itself running.
  EXPECT_FALSE(program.waitForExit(0));
}

TEST_F(Of2000Border, ApplyGivesEveryControlItsFlatBorderAndKeepsWhatTheUserEntered) {
  for (char key : std::string("Flat")) {
    // Characters are posted one by one as WM_CHAR with a repeat count of 1, as typing would send
    // them.
    PostMessageA(Control(kEntry), WM_CHAR, static_cast<WPARAM>(key), 1);
  }
  ASSERT_TRUE(test::WaitUntil([&] { return test::WindowText(Control(kEntry)) == "Flat"; }));
  Press(kCheckBox);
  ASSERT_EQ(CheckState(), BST_CHECKED);
  Press(kButton);  // does nothing beyond its own display
  test::PumpMessages(200);
  // The extra button changes no border, so the flat borders come from Apply alone.
  EXPECT_EQ(ExtendedStyle(kButton), 0u);

  Press(kApply);
  EXPECT_TRUE(test::WaitUntil([&] { return AllFlat(); }))
      << "text 0x" << std::hex << ExtendedStyle(kText) << ", entry 0x" << ExtendedStyle(kEntry)
      << ", apply 0x" << ExtendedStyle(kApply) << ", check box 0x" << ExtendedStyle(kCheckBox);
  EXPECT_EQ(test::WindowText(Control(kEntry)), "Flat");
  EXPECT_EQ(CheckState(), BST_CHECKED);
  EXPECT_EQ(test::WindowText(Control(kText)), "Try that Office 2000 feel. Press the button.");

  // A second press changes nothing more, and neither do the other controls.
  const std::vector<RECT> places = Places();
  // A second Apply and further presses must leave the borders, the positions, the entry and the
  // check state as they were.
  Press(kApply);
  Press(kButton);
  Press(kCheckBox);
  Press(kCheckBox);
  test::PumpMessages(200);
  EXPECT_TRUE(AllFlat());
  const std::vector<RECT> placesAfter = Places();
  for (std::size_t i = 0; i < places.size(); ++i) {
    // Reported from 1, counting the controls from kText.
    EXPECT_TRUE(EqualRect(&places[i], &placesAfter[i])) << "field " << i + 1;
  }
  EXPECT_EQ(test::WindowText(Control(kEntry)), "Flat");
  EXPECT_EQ(CheckState(), BST_CHECKED);
  EXPECT_TRUE(IsWindow(demo));
}

TEST_F(Of2000Border, AfterResizingEveryControlIsInsideTheWindowAndStillWorks) {
  RECT outer{}, closeBefore{};
  GetWindowRect(demo, &outer);
  GetWindowRect(Control(kClose), &closeBefore);
  // Grows the window by half each way, for example from 400 by 300 to 600 by 450, keeping its
  // position.
  SetWindowPos(demo, nullptr, 0, 0, (outer.right - outer.left) * 3 / 2,
               (outer.bottom - outer.top) * 3 / 2, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  test::PumpMessages(300);
  RECT client{};
  GetClientRect(demo, &client);
  // Turns the client rectangle into screen coordinates, so it can be compared with GetWindowRect.
  MapWindowPoints(demo, nullptr, reinterpret_cast<POINT*>(&client), 2);
  for (int field = kText; field <= kCheckBox; ++field) {
    RECT place{};
    GetWindowRect(Control(field), &place);
    RECT inside{};
    IntersectRect(&inside, &place, &client);
    EXPECT_TRUE(IsWindowVisible(Control(field))) << field;
    // The intersection equals the control's rectangle only when the whole control lies inside the
    // client area.
    EXPECT_TRUE(EqualRect(&inside, &place)) << "field " << field << " is cut off";
  }
  // The controls follow the window: the Close button keeps to the lower right.
  RECT closeAfter{};
  GetWindowRect(Control(kClose), &closeAfter);
  // Measured from the window's own corner, so the Close button must lie further right and lower
  // after the resize.
  EXPECT_GT(closeAfter.left - outer.left, closeBefore.left - outer.left);
  EXPECT_GT(closeAfter.top - outer.top, closeBefore.top - outer.top);
  Press(kApply);
  EXPECT_TRUE(test::WaitUntil([&] { return AllFlat(); }));
  Press(kClose);
  EXPECT_TRUE(test::WaitUntil([&] { return !IsWindow(demo); }));
}

TEST(TirvalProgram, CarriesItsManifestAndVersion) {
  // An empty result means no expected resource is missing from the executable.
  EXPECT_EQ(test::MissingProgramResources(gTirval), "");
}

}  // namespace

// Defined here so that the gradient tests, built from another file, launch the same executable.
const std::string& test::TirvalExecutable() {
  return gTirval;
}

int main(int argc, char** argv) {
  // InitGoogleTest removes its own flags from argv first, so argv[1] is the executable's path;
  // without it the program exits with 2 before any test runs.
  testing::InitGoogleTest(&argc, argv);
  if (argc < 2) {
    fprintf(stderr, "usage: %s <path of tirval.exe>\n", argv[0]);
    return 2;
  }
  gTirval = argv[1];
  return RUN_ALL_TESTS();
}
