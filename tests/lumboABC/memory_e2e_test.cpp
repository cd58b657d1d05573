// lumboABC with a large wallpaper file, seen from outside: every secondary window shows the one
// image the process holds, and an image beyond the bound leaves the program running without one.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "win32/handles.h"
#include "tests/lumboABC/e2e.h"
#include "tests/support/halves_bmp.h"
#include "tests/support/launched_program.h"
#include "tests/support/process_memory.h"

namespace e2e {
namespace {

using LargeWallPaper = LumboABC;

// Starts the program with a `width` x `height` image saved as its background.
void StartWithImage(std::unique_ptr<test::LaunchedProgram>& program, HWND& frame, int width,
                    int height) {
  program = std::make_unique<test::LaunchedProgram>(
      ProgramPath(), std::vector<test::LaidFile>{{"large.bmp", test::HalvesBmp(width, height)},
                                                 SavedIni("large.bmp")});
  frame = program->findWindow(kFrameTitle, kTimeoutMs);
}

TEST_F(LargeWallPaper, TwelveWindowsShowingItCostAboutWhatOneDoes) {
  constexpr int kSide = 4000;
  constexpr std::int64_t kDecoded = std::int64_t{kSide} * kSide * 4;
  StartWithImage(program, frame, kSide, kSide);
  ASSERT_NE(frame, nullptr);
  ASSERT_EQ(WaitForWindows(frame, 1).size(), 1u);
  const rt::KernelObject process(
      OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, program->processId()));
  ASSERT_TRUE(process);
  const std::int64_t before = test::PrivateBytes(process.get());
  ASSERT_GT(before, kDecoded) << "the frame and the first window hold the image";
  for (int i = 0; i < 11; ++i) {
    Choose(frame, kShowWindow);
  }
  const std::vector<HWND> windows = WaitForWindows(frame, 12);
  ASSERT_EQ(windows.size(), 12u);
  const std::int64_t growth = test::PrivateBytes(process.get()) - before;
  for (HWND window : windows) {
    EXPECT_EQ(ClientPixelsOf(window).at(0, 0), test::kLeftHalf) << "the image's corner shows";
  }
  // A copy of its own in each new window would be eleven images at least.
  EXPECT_LT(growth, kDecoded) << "grew by " << growth / (1 << 20) << " MB";
}

TEST_F(LargeWallPaper, AnImageBeyondTheBoundLeavesTheProgramRunningWithoutWallpaper) {
  StartWithImage(program, frame, 4097, 4096);
  ASSERT_NE(frame, nullptr);
  const std::vector<HWND> windows = WaitForWindows(frame, 1);
  ASSERT_EQ(windows.size(), 1u);
  EXPECT_TRUE(IsPlain(ScreenPixelsOf(frame)));
  Choose(frame, kShowWindow);
  ASSERT_EQ(WaitForWindows(frame, 2).size(), 2u) << "Show Window still opens windows";
  EXPECT_FALSE(program->waitForExit(0));
}

}  // namespace
}  // namespace e2e
