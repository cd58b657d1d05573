/*
 * Tests the order in which WindowManager runs a window procedure's steps, as seen through
 * subclasses that override those steps. RecordingWindow appends a label at each step, and each
 * test compares that list with the expected order. Its initialise opens the window and queues two
 * Accepted events: field 4, then closeOnAccepted. accepted() posts a close when the field equals
 * closeOnAccepted. Other fixtures check a field registered to close the window, a procedure run
 * inside another's step, and when objects kept with keepUntilClosed are released relative to the
 * window's destruction.
 */
#include "framework/window_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/error_manager.h"

namespace fw {
namespace {

// Every window class in this file is built from this one definition.
constexpr rt::WindowDefinition kWindow{
    .name = "test$steps", .label = "P1$WINDOW", .title = "Steps", .width = 100, .height = 50};

// A window procedure that records its steps in the order the window pattern runs them.
class RecordingWindow : public WindowManager {
 public:
  RecordingWindow() : WindowManager(kWindow) {}
  std::vector<std::string> steps;
  bool failInitialise = false;
  // The field whose Accepted event makes accepted() post a close. It is also queued as the second
  // Accepted event, so a value of 7 gives the queue 4 then 7.
  int closeOnAccepted = 0;

 protected:
  Level initialise() override {
    Errors().setProcedureName("Recording");
    // Returns before the base initialise and before open(), so the test can check that no window
    // appears and no other step runs.
    if (failInitialise) {
      steps.push_back("initialise failed");
      return Level::Notify;
    }
    // Only Benign lets the procedure go on; any other level is returned unchanged.
    if (const Level level = WindowManager::initialise(); level != Level::Benign) {
      return level;
    }
    open();
    steps.push_back("initialise");
    // These are queued only after open(), on the window it made; the expected steps show them
    // handled after the OpenWindow event.
    window()->post(rt::EventKind::Accepted, 4);
    window()->post(rt::EventKind::Accepted, closeOnAccepted);
    return Level::Benign;
  }
  Level accepted() override {
    steps.push_back("accepted " + std::to_string(window()->acceptedField()));
    // postCloseWindow queues the close behind anything already posted; the base accepted still
    // runs for this field.
    if (window()->acceptedField() == closeOnAccepted) {
      postCloseWindow();
    }
    return WindowManager::accepted();
  }
  Level windowEvent() override {
    // The base handler runs first, and the label is chosen afterwards from the kind of the current
    // event.
    const Level level = WindowManager::windowEvent();
    steps.push_back(event().kind == rt::EventKind::OpenWindow    ? "open window"
                    : event().kind == rt::EventKind::CloseWindow ? "close window"
                                                                 : "other event");
    return level;
  }
  Level terminate() override {
    // The label is recorded before the base terminate runs, and it shows whether open() was
    // reached.
    steps.push_back(opened() ? "terminate" : "terminate unopened");
    const Level level = WindowManager::terminate();
    // The name set in initialise is forgotten only when the base terminate returns Benign.
    if (level == Level::Benign) {
      Errors().forgetProcedureName("Recording");
    }
    return level;
  }
};

TEST(WindowManager, StepsRunInTheOrderOfTheWindowPattern) {
  RecordingWindow window;
  // The queue is Accepted 4, then Accepted 7; 7 matches and posts the close, so close window and
  // terminate come last.
  window.closeOnAccepted = 7;
  window.run();
  const std::vector<std::string> expected = {"initialise", "open window",  "accepted 4",
                                             "accepted 7", "close window", "terminate"};
  EXPECT_EQ(window.steps, expected);
  EXPECT_EQ(window.responseCode(), 0);  // no registered field acted
  // The window stays through the terminate step, and is closed when run() returns; the
  // procedure's name is forgotten.
  EXPECT_FALSE(window.opened());
  EXPECT_EQ(rt::CurrentWindow(), nullptr);
  EXPECT_EQ(Errors().procedureName(), "");
}

TEST(WindowManager, FailedInitialiseOpensNoWindowAndRunsNoOtherStep) {
  RecordingWindow window;
  window.failInitialise = true;
  window.run();
  EXPECT_EQ(window.steps, std::vector<std::string>{"initialise failed"});
  EXPECT_FALSE(window.opened());
  // initialise set the procedure name and terminate never ran to forget it, so the shared error
  // manager is cleared before later tests.
  Errors().clear();
}

TEST(WindowManager, CloseBoxEndsTheLoopLikeACloseButton) {
  struct CloseBox : RecordingWindow {
    Level windowEvent() override {
      if (event().kind == rt::EventKind::OpenWindow) {
        // Posting WM_CLOSE stands for a click on the close box. The test checks only the last two
        // steps.
        PostMessageA(window()->handle(), WM_CLOSE, 0, 0);
      }
      return RecordingWindow::windowEvent();
    }
  } window;
  window.closeOnAccepted = -1;
  window.run();
  EXPECT_EQ(window.steps.back(), "terminate");
  EXPECT_EQ(window.steps[window.steps.size() - 2], "close window");
}

TEST(WindowManager, NestedWindowRunsInsideTheOuterStepAndReturnsToIt) {
  // The nested window sees whether its owner takes input while it runs.
  struct Nested : RecordingWindow {
    HWND owner = nullptr;
    bool ownerEnabled = true;
    Level terminate() override {
      // Read during terminate, while the nested window still exists, so it shows the owner's state
      // during the nested run.
      ownerEnabled = IsWindowEnabled(owner) != FALSE;
      return RecordingWindow::terminate();
    }
  };
  struct Outer : RecordingWindow {
    std::vector<std::string> inner;
    Level accepted() override {
      if (window()->acceptedField() == 4) {
        // Built and run to the end inside this step: run() returns only after the nested window,
        // which closes on field 9, has gone.
        Nested nested;
        nested.owner = window()->handle();
        nested.closeOnAccepted = 9;
        nested.run();
        EXPECT_FALSE(nested.ownerEnabled);
        EXPECT_TRUE(IsWindowEnabled(window()->handle()));
        inner = nested.steps;
      }
      return RecordingWindow::accepted();
    }
  } outer;
  outer.closeOnAccepted = 5;
  outer.run();
  EXPECT_EQ(outer.inner.back(), "terminate");
  const std::vector<std::string> expected = {"initialise", "open window",  "accepted 4",
                                             "accepted 5", "close window", "terminate"};
  EXPECT_EQ(outer.steps, expected);
}

// A window whose field 6 is registered to close it; it records the fields it was given.
class RegisteredCloseWindow : public WindowManager {
 public:
  RegisteredCloseWindow() : WindowManager(kWindow) {}
  std::vector<int> fields;
  std::vector<int> codes;  // the response code as each field arrived

 protected:
  Level initialise() override {
    if (const Level level = WindowManager::initialise(); level != Level::Benign) {
      return level;
    }
    open();
    // Field 6 closes the window through this registration, with no code of its own in accepted().
    registerField(6, Action::Close);
    // The fields are queued in the order 4, 6, 5, so 5 is already waiting when field 6 posts the
    // close.
    for (int field : {4, 6, 5}) {
      window()->post(rt::EventKind::Accepted, field);
    }
    return Level::Benign;
  }
  Level accepted() override {
    fields.push_back(window()->acceptedField());
    // The code is read before the base accepted runs, so it shows what the earlier fields did: 0,
    // 0, then 2 after field 6.
    codes.push_back(responseCode());
    return WindowManager::accepted();
  }
};

TEST(WindowManager, AFieldRegisteredToCloseSetsResponseCodeTwoAndPostsCloseWindow) {
  RegisteredCloseWindow window;
  window.run();
  // Field 6 closes the window through its registration alone; 5 was queued before the close.
  EXPECT_EQ(window.fields, (std::vector<int>{4, 6, 5}));
  EXPECT_EQ(window.codes, (std::vector<int>{0, 0, 2}));
  EXPECT_EQ(window.responseCode(), 2);
  // The last event handled before run() returned.
  EXPECT_EQ(window.event().kind, rt::EventKind::CloseWindow);
}

// Kept for a window: tells, as it is destroyed, whether that window still existed.
class Witness {
 public:
  // Holds a reference to the caller's handle variable, not a copy, so the destructor sees whatever
  // handle was stored there later.
  Witness(std::vector<std::string>& log, std::string name, const HWND& window)
      : log_(log), name_(std::move(name)), window_(window) {}
  Witness(const Witness&) = delete;
  Witness& operator=(const Witness&) = delete;
  // A handle that was never set stays null, and IsWindow reports false for it, so it logs "after
  // it".
  ~Witness() { log_.push_back(name_ + (IsWindow(window_) ? " with the window" : " after it")); }

 private:
  std::vector<std::string>& log_;
  std::string name_;
  const HWND& window_;
};

// A window that keeps two witnesses from its construction, and closes at once when it opens.
class KeepingWindow : public WindowManager {
 public:
  KeepingWindow(std::vector<std::string>& log, bool opens)
      : WindowManager(kWindow), log_(log), opens_(opens) {
    // The witnesses are made before initialise stores handle_, but they read it through the
    // reference, so they see the stored value.
    keepUntilClosed(std::make_shared<Witness>(log, "first", handle_));
    keepUntilClosed(std::make_shared<Witness>(log, "second", handle_));
  }

 protected:
  Level initialise() override {
    if (!opens_) {
      return Level::Notify;
    }
    open();
    handle_ = window()->handle();
    postCloseWindow();
    return Level::Benign;
  }
  Level terminate() override {
    log_.push_back(IsWindow(handle_) ? "terminate with the window" : "terminate after it");
    return WindowManager::terminate();
  }

 private:
  std::vector<std::string>& log_;
  bool opens_;
  HWND handle_ = nullptr;
};

// When the window opens, terminate runs while the window exists, and then the witnesses go, the
// last kept first. When initialise fails, terminate is not run, but the witnesses still go.
TEST(WindowManager, WhatItKeepsGoesAfterTheWindowHasClosedTheLastKeptFirst) {
  const struct {
    bool opens;
    std::vector<std::string> expected;
  } cases[] = {
      {true, {"terminate with the window", "second after it", "first after it"}},
      {false, {"second after it", "first after it"}},
  };
  for (const auto& each : cases) {
    std::vector<std::string> log;
    {
      KeepingWindow window(log, each.opens);
      window.run();
      EXPECT_EQ(log, each.expected) << each.opens;
    }
    // The log is unchanged after the window object is destroyed, so every witness was released
    // within run().
    EXPECT_EQ(log, each.expected) << "nothing is left for the manager's end";
  }
}

}  // namespace
}  // namespace fw
