// The example program (examples/effects_example.cpp) as a user meets it: started from a folder of
// its own, its window found and read off the screen, its buttons pressed, closed by WM_CLOSE.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "tests/support/bmp_reader.h"
#include "tests/support/launched_program.h"
#include "tests/support/pixels.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/wait.h"

namespace {

std::string gExample;  // path of the program under test, from the command line

constexpr char kTitle[] = "Window Effects Example";
constexpr char kCaptureName[] = "window-effects-example.bmp";
// The example's gradient: this colour at the top, white along the bottom.
constexpr int kTopRed = 0;
constexpr int kTopGreen = 40;
constexpr int kTopBlue = 110;

int Red(std::uint32_t pixel) {
  return pixel >> 16 & 0xFF;
}
int Green(std::uint32_t pixel) {
  return pixel >> 8 & 0xFF;
}
int Blue(std::uint32_t pixel) {
  return pixel & 0xFF;
}

// Whether column `x` of `shown` runs from the gradient's top colour down to white in bands that
// only ever grow lighter. The example keeps its controls and text 16 pixels (at 96 DPI) away from
// the left edge, so a column near it shows the gradient alone.
bool ColumnIsTheGradient(const test::Pixels& shown, int x) {
  if (shown.width <= x || shown.height < 100) {
    return false;
  }
  const std::uint32_t top = shown.at(x, 0);
  const std::uint32_t bottom = shown.at(x, shown.height - 1);
  if (std::abs(Red(top) - kTopRed) > 24 || std::abs(Green(top) - kTopGreen) > 24 ||
      std::abs(Blue(top) - kTopBlue) > 24) {
    return false;
  }
  if (Red(bottom) < 220 || Green(bottom) < 220 || Blue(bottom) < 220) {
    return false;
  }
  std::set<std::uint32_t> bands;
  for (int y = 1; y < shown.height; ++y) {
    const std::uint32_t above = shown.at(x, y - 1);
    const std::uint32_t here = shown.at(x, y);
    if (Red(here) < Red(above) || Green(here) < Green(above) || Blue(here) < Blue(above)) {
      return false;
    }
    bands.insert(here);
  }
  return bands.size() >= 8;
}

// The rows of `shown` above the status line, where the heading is: 64 pixels at 96 DPI. (A press
// leaves its button looking focused, so the window as a whole does not come back.)
std::vector<std::uint32_t> HeadingRows(const test::Pixels& shown) {
  const std::size_t end = static_cast<std::size_t>(shown.width) * std::min(shown.height, 60);
  return {shown.values.begin(), shown.values.begin() + static_cast<std::ptrdiff_t>(end)};
}

// The example started afresh, its window found; TMP, which it inherits, points at a folder of the
// test's own, where its capture goes.
class Example : public testing::Test {
 protected:
  void SetUp() override {
    saved_.resize(MAX_PATH);
    saved_.resize(GetEnvironmentVariableA("TMP", saved_.data(), MAX_PATH));
    SetEnvironmentVariableA("TMP", temp_.path().c_str());
    program_ = std::make_unique<test::LaunchedProgram>(gExample);
    window_ = program_->findWindow(kTitle);
    ASSERT_NE(window_, nullptr) << gExample << " showed no window titled \"" << kTitle << "\"";
  }

  void TearDown() override {
    program_.reset();  // ends the program if a test left it running
    SetEnvironmentVariableA("TMP", saved_.empty() ? nullptr : saved_.c_str());
  }

  HWND button(const char* text) const { return FindWindowExA(window_, nullptr, "Button", text); }

  // Closes the window as its close box does; the program must end by itself, with exit code 0.
  void closeCleanly() const {
    PostMessageA(window_, WM_CLOSE, 0, 0);
    ASSERT_TRUE(program_->waitForExit(15000)) << "the example did not end after WM_CLOSE";
    EXPECT_EQ(program_->exitCode(), 0u);
  }

  test::TemporaryFolder temp_;
  std::string saved_;
  std::unique_ptr<test::LaunchedProgram> program_;
  HWND window_ = nullptr;
};

TEST_F(Example, PaintsItsGradientAndClosesCleanly) {
  EXPECT_TRUE(
      test::WaitUntil([&] { return ColumnIsTheGradient(test::ScreenPixels(window_), 4); }, 10000))
      << "the window never showed its gradient";
  // Every control has the flat border.
  int controls = 0;
  for (HWND child = GetWindow(window_, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    EXPECT_TRUE(GetWindowLongW(child, GWL_EXSTYLE) & WS_EX_STATICEDGE) << test::WindowText(child);
    ++controls;
  }
  EXPECT_EQ(controls, 4);
  closeCleanly();
}

TEST_F(Example, CapturesItselfIntoABmpInTheTemporaryFolder) {
  HWND capture = button("Capture to BMP");
  ASSERT_NE(capture, nullptr);
  ASSERT_TRUE(
      test::WaitUntil([&] { return ColumnIsTheGradient(test::ScreenPixels(window_), 4); }, 10000));
  PostMessageA(capture, BM_CLICK, 0, 0);
  // The library writes the file whole under another name and then gives it its own: once the name
  // shows, the file is complete.
  const std::string file = temp_.file(kCaptureName);
  ASSERT_TRUE(test::WaitUntil(
      [&] { return GetFileAttributesA(file.c_str()) != INVALID_FILE_ATTRIBUTES; }, 15000))
      << "no " << file;
  const auto bmp = test::DecodeBmp(test::ReadAllBytes(file));
  ASSERT_TRUE(bmp.has_value()) << file << " is not a BMP picture";
  EXPECT_EQ(bmp->type, 0x4D42);  // "BM"
  // In the screen's own format.
  HDC screen = GetDC(nullptr);
  EXPECT_EQ(bmp->bitCount, GetDeviceCaps(screen, BITSPIXEL));
  ReleaseDC(nullptr, screen);
  // The whole window, frame included (a width three more than a multiple of four takes a column
  // more).
  RECT frame{};
  GetWindowRect(window_, &frame);
  EXPECT_GE(bmp->width, frame.right - frame.left);
  EXPECT_LE(bmp->width, frame.right - frame.left + 1);
  EXPECT_EQ(bmp->height, frame.bottom - frame.top);
  // The status line names the file.
  HWND status = FindWindowExA(window_, nullptr, "Static", nullptr);
  EXPECT_TRUE(
      test::WaitUntil([&] { return test::WindowText(status).rfind("Saved ", 0) == 0; }, 5000))
      << test::WindowText(status);
  closeCleanly();
}

TEST_F(Example, AnimatesItsHeadingOverTheGradientAndLeavesItAsItWas) {
  ASSERT_TRUE(
      test::WaitUntil([&] { return ColumnIsTheGradient(test::ScreenPixels(window_), 4); }, 10000));
  const std::vector<std::uint32_t> before = HeadingRows(test::ScreenPixels(window_));
  PostMessageA(button("Animate Text"), BM_CLICK, 0, 0);
  EXPECT_TRUE(
      test::WaitUntil([&] { return HeadingRows(test::ScreenPixels(window_)) != before; }, 10000))
      << "the heading never moved";
  // Each frame is erased by the window's own painting: the gradient stays whole around the text,
  // and once the letters have settled the window looks as it did before.
  EXPECT_TRUE(ColumnIsTheGradient(test::ScreenPixels(window_), 4));
  EXPECT_TRUE(
      test::WaitUntil([&] { return HeadingRows(test::ScreenPixels(window_)) == before; }, 15000))
      << "the settled heading differs from the one the window paints";
  closeCleanly();
}

TEST_F(Example, OpensAndClosesItsAnimatedWindow) {
  HWND open = button("Animated Window");
  ASSERT_NE(open, nullptr);
  PostMessageA(open, BM_CLICK, 0, 0);
  HWND popup = program_->findWindow("Animated Window", 15000);
  ASSERT_NE(popup, nullptr) << "the animated window did not open";
  EXPECT_EQ(GetWindow(popup, GW_OWNER), window_);
  HWND close = FindWindowExA(popup, nullptr, "Button", "Close");
  ASSERT_NE(close, nullptr);
  PostMessageA(close, BM_CLICK, 0, 0);
  EXPECT_TRUE(test::WaitUntil([&] { return !IsWindow(popup); }, 15000))
      << "the animated window did not close";
  closeCleanly();
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <path of window_effects_example.exe>\n", argv[0]);
    return 2;
  }
  gExample = argv[1];
  return RUN_ALL_TESTS();
}
