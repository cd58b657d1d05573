// Faults caught where no exception may pass: reported with where they happened and what they were.
#include "runtime/fault.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/thread.h"
#include "tests/support/wait.h"

namespace rt {
namespace {

// The faults the sink was given, from any thread.
class Reports {
 public:
  // Reports can arrive from other threads, so every access takes the mutex.
  void add(std::string_view where, std::string_view what) {
    const std::lock_guard lock(mutex_);
    seen_.push_back(std::string(where) + " | " + std::string(what));
  }
  // Returns a copy, so callers can read it while threads keep adding.
  std::vector<std::string> seen() {
    const std::lock_guard lock(mutex_);
    return seen_;
  }

 private:
  std::mutex mutex_;
  std::vector<std::string> seen_;
};

// The sink is a plain function with no context, so Record reaches the fixture's Reports through
// this pointer.
Reports* reports = nullptr;

void Record(std::string_view where, std::string_view what) {
  reports->add(where, what);
}

// Installs the recording sink for one test and removes it afterwards.
class FaultSinkTest : public testing::Test {
 protected:
  void SetUp() override {
    // The pointer is set before the sink is installed, and cleared only after it is removed, so
    // Record never sees null.
    reports = &recorded;
    SetFaultSink(Record);
  }
  void TearDown() override {
    SetFaultSink(nullptr);
    reports = nullptr;
  }

  Reports recorded;
};

void ThrowStandard() {
  throw std::runtime_error("disk full");
}

void ThrowOther() {
  throw 42;
}

void Finish() {}

struct FaultCase {
  void (*body)();
  bool finishes;
  const char* what;  // as reported; nullptr when nothing is
};

// A std::exception is reported by its what() text, and any other thrown value as "unknown
// exception". A body that returns reports nothing and makes RunReportingFaults return true.
constexpr FaultCase kCases[] = {
    {ThrowStandard, false, "disk full"},
    {ThrowOther, false, "unknown exception"},
    {Finish, true, nullptr},
};

TEST_F(FaultSinkTest, AGuardedBodyThatThrowsIsReportedWithWhereAndWhatAndGoesNoFurther) {
  for (const FaultCase& each : kCases) {
    // The count from before this case is kept, so only reports added by this case are compared.
    const std::size_t before = recorded.seen().size();
    EXPECT_EQ(RunReportingFaults("test step", each.body), each.finishes);
    const std::vector<std::string> after = recorded.seen();
    const std::vector<std::string> added(after.begin() + static_cast<std::ptrdiff_t>(before),
                                         after.end());
    const std::vector<std::string> expected =
        each.what ? std::vector<std::string>{std::string("test step | ") + each.what}
                  : std::vector<std::string>{};
    EXPECT_EQ(added, expected);
  }
}

TEST_F(FaultSinkTest, AThreadBodyThatThrowsIsReportedAndOtherThreadsGoOn) {
  // Each body runs on a thread of its own with a 25000-byte stack. A throw there is reported with
  // "thread" as its place.
  ASSERT_TRUE(StartThread(ThrowStandard, 25000));
  ASSERT_TRUE(StartThread(ThrowOther, 25000));
  ASSERT_TRUE(test::WaitUntil([&] { return recorded.seen().size() == 2; }));
  // Waits for the started threads to end before the report list is read.
  EXPECT_TRUE(WaitForStartedThreads(5000));
  std::vector<std::string> seen = recorded.seen();
  std::sort(seen.begin(), seen.end());  // the two threads end in either order
  EXPECT_EQ(seen, (std::vector<std::string>{"thread | disk full", "thread | unknown exception"}));

  ASSERT_TRUE(StartThread(Finish, 25000));
  EXPECT_TRUE(WaitForStartedThreads(5000));
  // A thread that ends normally adds no report.
  EXPECT_EQ(recorded.seen().size(), 2u);
}

TEST_F(FaultSinkTest, ARemovedSinkIsGivenNothingMore) {
  // ReportFault passes a fault straight to the sink. Once the sink is removed, later faults reach
  // no one.
  ReportFault("window procedure", "before");
  SetFaultSink(nullptr);
  ReportFault("window procedure", "after");
  EXPECT_EQ(recorded.seen(), std::vector<std::string>{"window procedure | before"});
}

}  // namespace
}  // namespace rt
