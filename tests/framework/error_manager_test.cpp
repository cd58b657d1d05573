/*
 * Tests ErrorManager's two jobs. It keeps a stack of procedure names: setProcedureName pushes a
 * name, forgetProcedureName removes the newest copy of that name, and procedureName reports the
 * newest name left. It also collects fault messages: recordFault and takeFaults hand over each
 * distinct message once, prefixed with the procedure running at the time, until clear() resets
 * them. The last test routes rt::SetFaultSink into the global Errors() and runs a window whose
 * thread throws, while a second thread plays the user who dismisses the resulting box.
 */
#include "framework/error_manager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "framework/procedure_window.h"
#include "runtime/fault.h"
#include "runtime/thread.h"
#include "tests/support/dialogs.h"
#include "tests/support/launched_program.h"

namespace fw {
namespace {

TEST(ErrorManager, NamesTheMostRecentProcedureStillRunning) {
  ErrorManager errors;
  // With nothing named yet, the name is the empty string.
  EXPECT_EQ(errors.procedureName(), "");
  errors.setProcedureName("MainFrame");
  errors.setProcedureName("GradientDemo");
  EXPECT_EQ(errors.procedureName(), "GradientDemo");
  errors.forgetProcedureName("GradientDemo");
  EXPECT_EQ(errors.procedureName(), "MainFrame");
  // Forgetting a name that was never set leaves the stack unchanged.
  errors.forgetProcedureName("NeverNamed");
  EXPECT_EQ(errors.procedureName(), "MainFrame");
}

TEST(ErrorManager, ForgetsOneOfSeveralSameNames) {
  ErrorManager errors;
  errors.setProcedureName("w1");
  errors.setProcedureName("Main");
  errors.setProcedureName("w1");
  // With w1, Main, w1 on the stack, only the last w1 goes; forgetting Main next leaves the first
  // w1, which shows that the earlier copy was kept.
  errors.forgetProcedureName("w1");
  EXPECT_EQ(errors.procedureName(), "Main");
  errors.forgetProcedureName("Main");
  EXPECT_EQ(errors.procedureName(), "w1");
}

// Eight threads each push and pop 2000 times on one shared manager; a lost or duplicated update
// would leave a name behind instead of "".
TEST(ErrorManager, ManyThreadsNameAndForgetAtOnce) {
  ErrorManager errors;
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t) {
    threads.emplace_back([&] {
      for (int i = 0; i < 2000; ++i) {
        errors.setProcedureName("w1");
        errors.forgetProcedureName("w1");
      }
    });
  }
  for (std::thread& thread : threads) {
    thread.join();
  }
  EXPECT_EQ(errors.procedureName(), "");
}

TEST(ErrorManager, KeepsEachFaultOnceNamingTheProcedureRunningUntilTaken) {
  ErrorManager errors;
  // Recorded before any name is set, so this message gets no "Procedure" prefix.
  errors.recordFault("thread", "disk full");
  errors.setProcedureName("w1");
  errors.recordFault("window procedure", "bad allocation");
  errors.recordFault("window procedure", "bad allocation");  // as on every message
  // The repeated record was dropped, so three records give only these two strings, in recording
  // order.
  EXPECT_EQ(errors.takeFaults(),
            (std::vector<std::string>{"thread: disk full",
                                      "Procedure w1, window procedure: bad allocation"}));
  // A message already taken is remembered, so recording it again yields nothing.
  errors.recordFault("window procedure", "bad allocation");
  EXPECT_TRUE(errors.takeFaults().empty()) << "a fault shown once is not shown again";
  // clear() forgets the messages already shown, so the same fault is reported again afterwards.
  errors.clear();
  errors.recordFault("thread", "disk full");
  EXPECT_EQ(errors.takeFaults(), std::vector<std::string>{"thread: disk full"});
}

constexpr rt::WindowDefinition kWindow{
    .name = "test$faults", .label = "P1$WINDOW", .title = "Faults", .width = 100, .height = 50};

void ThrowFromThread() {
  throw std::runtime_error("disk full");
}

// A window that starts a thread that fails as it sets up, and closes on its first event.
class FaultyThreadWindow : public ProcedureWindow {
 public:
  FaultyThreadWindow() : ProcedureWindow("Faulty", kWindow) {}
  std::vector<std::string> events;
  HWND handle = nullptr;

 protected:
  void setUp() override {
    handle = window()->handle();
    // The thread runs ThrowFromThread, whose std::runtime_error the sink set in the test turns
    // into "thread: disk full".
    rt::StartThread(ThrowFromThread, 25000);
    rt::WaitForStartedThreads(5000);
  }
  // Logs each event's kind and posts a close on the open event, so run() sees exactly the two
  // events expected at the end of the test.
  Level windowEvent() override {
    events.push_back(event().kind == rt::EventKind::OpenWindow    ? "open window"
                     : event().kind == rt::EventKind::CloseWindow ? "close window"
                                                                  : "other event");
    if (event().kind == rt::EventKind::OpenWindow) {
      postCloseWindow();
    }
    return ProcedureWindow::windowEvent();
  }
};

TEST(ErrorManager, AFaultIsShownBetweenTheWindowsEventsAndTheWindowGoesOn) {
  // Errors() is shared by the whole process, so it is cleared first, and the sink is removed after
  // the run so that later tests record nothing into it.
  Errors().clear();
  rt::SetFaultSink(
      [](std::string_view where, std::string_view what) { Errors().recordFault(where, what); });
  // "Faulty" is the procedure name given to the window's constructor, so it appears in the shown
  // text.
  const std::string text = "Procedure Faulty, thread: disk full";
  HWND box = nullptr;
  std::string caption;
  HWND owner = nullptr;
  // Another thread has to play the user, because run() blocks this one while the box is up; it
  // reads the caption and owner, then presses OK.
  std::thread user([&] {
    box = test::FindDialogShowing(GetCurrentProcessId(), text);
    if (box) {
      caption = test::WindowText(box);
      owner = GetWindow(box, GW_OWNER);
      PostMessageA(box, WM_COMMAND, IDOK, 0);
    }
  });
  FaultyThreadWindow window;
  window.run();
  user.join();
  rt::SetFaultSink(nullptr);

  ASSERT_NE(box, nullptr) << "the fault was not shown";
  EXPECT_EQ(caption, "Error");
  EXPECT_EQ(owner, window.handle) << "modal to the window it came up in";
  EXPECT_EQ(window.events, (std::vector<std::string>{"open window", "close window"}));
  // After run() the window's name has been forgotten, and the fault, already shown, is not handed
  // out again.
  EXPECT_EQ(Errors().procedureName(), "");
  EXPECT_TRUE(Errors().takeFaults().empty());
}

}  // namespace
}  // namespace fw
