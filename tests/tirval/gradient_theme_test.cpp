// The Gradient Demo run in-process, told of a theme change as Windows tells its top-level windows.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <thread>

#include "tests/support/pixels.h"
#include "tests/support/user_settings_guard.h"
#include "tests/support/wait.h"
#include "tirval/gradient_demo.h"

namespace tirval {
namespace {

constexpr char kTitle[] = "Gradient Demo";

std::uint32_t SystemWindowColor() {
  const COLORREF color = GetSysColor(COLOR_WINDOW);
  return test::Rgb(GetRValue(color), GetGValue(color), GetBValue(color));
}

constexpr std::uint32_t kRed = test::Rgb(255, 0, 0);

// The top right corner of the client area, which no control covers: red in the first gradient.
std::uint32_t Corner(const test::Pixels& pixels) {
  return pixels.at(pixels.width - 3, 2);
}

struct Seen {
  std::uint32_t before = 0;          // the gradient as the window opened
  std::uint32_t inHighContrast = 0;  // on the screen once the theme changed
  std::uint32_t wallPaper = 0;       // what the window erases its background with then
  std::uint32_t afterwards = 0;      // once the theme changed back
};

// Plays the system: waits for the window's gradient, switches high contrast on and tells the
// window with `message`, then off again, and closes the window.
Seen ChangeTheme(UINT message, WPARAM wParam) {
  Seen seen;
  HWND window = nullptr;
  test::WaitUntil(
      [&] {
        window = FindWindowA(nullptr, kTitle);
        return window && IsWindowVisible(window);
      },
      10000);
  if (!window) {
    return seen;
  }
  const auto corner = [&] { return Corner(test::ClientPixels(window)); };
  test::WaitUntil([&] { return corner() == kRed; }, 5000);
  seen.before = corner();
  {
    const test::HighContrastSeen highContrast(true);
    SendMessageA(window, message, wParam, 0);
    test::WaitUntil([&] { return corner() == SystemWindowColor(); }, 5000);
    seen.inHighContrast = corner();
    RECT client{};
    GetClientRect(window, &client);
    seen.wallPaper = Corner(test::Erased(window, client.right, client.bottom));
  }
  SendMessageA(window, message, wParam, 0);
  test::WaitUntil([&] { return corner() == seen.before; }, 5000);
  seen.afterwards = corner();
  PostMessageA(window, WM_CLOSE, 0, 0);
  return seen;
}

TEST(GradientDemoTheme,
     ThemeChangeRepaintsTheGradientInTheSystemWindowColourWhileHighContrastIsOn) {
  const struct {
    UINT message;
    WPARAM wParam;
  } rows[] = {{WM_SYSCOLORCHANGE, 0}, {WM_SETTINGCHANGE, SPI_SETHIGHCONTRAST}};
  for (const auto& row : rows) {
    Seen seen;
    std::thread system([&] { seen = ChangeTheme(row.message, row.wParam); });
    GradientDemo();
    system.join();
    EXPECT_EQ(seen.before, kRed) << row.message;
    EXPECT_EQ(seen.inHighContrast, SystemWindowColor()) << row.message;
    EXPECT_EQ(seen.wallPaper, SystemWindowColor()) << "the saved gradient, " << row.message;
    EXPECT_EQ(seen.afterwards, seen.before) << row.message;
  }
}

}  // namespace
}  // namespace tirval
