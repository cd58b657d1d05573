// Threads and processes the runtime starts.
#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <string>

#include "win32/handles.h"
#include "runtime/process.h"
#include "runtime/thread.h"
#include "win32/wide_text.h"
#include "tests/support/file_bytes.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/wait.h"

namespace rt {
namespace {

// Written by RecordThread on started threads and polled from the test thread, hence atomic;
// ranOnThread keeps the id of whichever thread ran last.
std::atomic<DWORD> ranOnThread{0};
std::atomic<int> runs{0};

void RecordThread() {
  // A little stack in use, well past the first page the thread starts with.
  volatile char buffer[20000];
  // Writing the first and last bytes makes the thread touch the whole 20000-byte buffer, and
  // volatile keeps both stores.
  buffer[0] = 1;
  buffer[sizeof buffer - 1] = buffer[0];
  ranOnThread = GetCurrentThreadId();
  ++runs;
}

void Throw() {
  ++runs;
  // Counting before throwing lets the test tell that the procedure ran before its exception
  // escaped.
  throw 42;
}

TEST(Threads, ProcedureRunsOnAThreadOfItsOwnWithoutBeingWaitedFor) {
  runs = 0;
  ASSERT_TRUE(StartThread(RecordThread, 25000));
  ASSERT_TRUE(StartThread(RecordThread, 25000));
  ASSERT_TRUE(test::WaitUntil([] { return runs == 2; }));
  // StartThread returns without waiting for the procedure, so the test polls runs rather than
  // relying on the return.
  EXPECT_NE(ranOnThread.load(), GetCurrentThreadId());
}

TEST(Threads, AnExceptionEndsOnlyItsThread) {
  runs = 0;
  ASSERT_TRUE(StartThread(Throw, 25000));
  ASSERT_TRUE(test::WaitUntil([] { return runs == 1; }));
  // A thread started after the throw shows that the process, and starting threads, survived it.
  ASSERT_TRUE(StartThread(RecordThread, 25000));
  EXPECT_TRUE(test::WaitUntil([] { return runs == 2; }));
}

TEST(Processes, ProgramFileNameIsThisExecutable) {
  const std::string name = ProgramFileName();
  EXPECT_TRUE(name.ends_with("runtime_tests.exe")) << name;
  EXPECT_NE(GetFileAttributesA(name.c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST(Processes, ProgramInAFolderOfAnyLettersStartsAndFindsItsOwnFileName) {
  const test::TemporaryFolder temporary;
  const std::string folder = temporary.makeFolder("\u041f\u0430\u043f\u043a\u0430 \u753b\u50cf");
  const std::string program = folder + "\\\u041f\u0443\u0441\u043a \u7a0b\u5e8f.exe";
  const std::string tests = ProgramFileName();
  // started_program.exe is expected beside this test executable; copying it under Cyrillic and CJK
  // names means both the path and the folder need wide-character calls.
  const std::string helper = tests.substr(0, tests.find_last_of('\\')) + "\\started_program.exe";
  ASSERT_TRUE(CopyFileW(Widen(helper).c_str(), Widen(program).c_str(), FALSE)) << helper;

  ASSERT_TRUE(StartProgram(program));
  std::string report;
  // Polls up to 20000 until the helper's report is non-empty; the helper renames the report into
  // place only once it is whole, so a non-empty read is complete.
  ASSERT_TRUE(test::WaitUntil(
      [&] { return !(report = test::ReadFileBytes(program + ".started")).empty(); }, 20000));
  const std::size_t lineEnd = report.find('\n');
  EXPECT_EQ(report.substr(0, lineEnd), program);
  // The folder goes once the program has ended.
  const KernelObject started(
      OpenProcess(SYNCHRONIZE, FALSE, std::stoul(report.substr(lineEnd + 1))));
  EXPECT_TRUE(!started || WaitForSingleObject(started.get(), 10000) == WAIT_OBJECT_0);
}

TEST(Processes, ProgramThatCannotStartIsReported) {
  // An empty name, a path in a folder that does not exist, and a missing file beside this
  // executable must all fail.
  EXPECT_FALSE(StartProgram(""));
  EXPECT_FALSE(StartProgram("Z:\\no\\such\\folder\\program.exe"));
  EXPECT_FALSE(StartProgram(ProgramFileName() + ".missing"));
}

}  // namespace
}  // namespace rt
