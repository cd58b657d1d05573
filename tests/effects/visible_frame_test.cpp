// Whole-window captures where the desktop is composed, through a stand-in for the compositor that
// reports the visible frame the test chooses.
#include "effects/compositor.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>

#include "tests/effects/pattern_window.h"
#include "tests/support/bmp_reader.h"
#include "tests/support/compositor_stand_in.h"
#include "tests/support/temporary_folder.h"

namespace fx {
namespace {

constexpr int kWidth = 301;
constexpr int kHeight = 200;

// Whether `image` is the `width` x `height` pattern from its pixel (`left`, `top`) on, as far as
// the image reaches.
testing::AssertionResult ShowsPatternFrom(const test::BmpFile& image, int left, int top, int width,
                                          int height) {
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const std::uint32_t expected = test::PatternColor(left + x, top + y, width, height);
      if (image.at(x, y) != expected) {
        char text[96];
        std::snprintf(text, sizeof text, "pixel (%d, %d) is %06X, not %06X", x, y, image.at(x, y),
                      expected);
        return testing::AssertionFailure() << text;
      }
    }
  }
  return testing::AssertionSuccess();
}

// A window whose whole area shows the pattern (it has no frame), so that every part of it that a
// capture takes can be checked.
class WholeWindowCapture : public testing::Test {
 protected:
  std::optional<test::BmpFile> capture(const std::string& name, CaptureArea area,
                                       CaptureSource from, const Compositor& compositor) const {
    const std::string path = folder.file(name);
    if (!CaptureToFile(window.handle(), area, path, CaptureFormat::Bmp, from, compositor)) {
      return std::nullopt;
    }
    return test::DecodeBmp(test::ReadAllBytes(path));
  }
  RECT windowRect() const {
    RECT rect{};
    GetWindowRect(window.handle(), &rect);
    return rect;
  }

  test::TemporaryFolder folder;
  test::PatternWindow window{40, 40, kWidth, kHeight};
};

TEST_F(WholeWindowCapture, TakesExactlyTheVisibleFrameTheCompositorReportsWhateverTheSource) {
  const RECT outer = windowRect();
  // 287 wide: with the column more a width three above a multiple of four takes, 288.
  const RECT frame{outer.left + 7, outer.top + 3, outer.left + 7 + 287, outer.top + 3 + 190};
  {
    const test::CompositorStandIn standIn;
    ASSERT_TRUE(standIn.loaded());
    standIn.answer({.frame = frame});
    const Compositor compositor{standIn.path().c_str()};
    for (const CaptureSource from : {CaptureSource::Screen, CaptureSource::OwnContent}) {
      const std::string name = from == CaptureSource::Screen ? "screen.bmp" : "own.bmp";
      const std::optional<test::BmpFile> image =
          capture(name, CaptureArea::Whole, from, compositor);
      ASSERT_TRUE(image) << name;
      EXPECT_EQ(image->width, 288) << name;
      EXPECT_EQ(image->height, 190) << name;
      EXPECT_TRUE(ShowsPatternFrom(*image, 7, 3, kWidth, kHeight)) << name;
    }
    // The client area has no invisible borders.
    const std::optional<test::BmpFile> client =
        capture("client.bmp", CaptureArea::Client, CaptureSource::Screen, compositor);
    ASSERT_TRUE(client);
    EXPECT_EQ(client->width, kWidth);
    EXPECT_EQ(client->height, kHeight);
  }
  EXPECT_EQ(GetModuleHandleA(test::CompositorStandIn::kLibrary), nullptr)
      << "the captures keep the compositor's library loaded";
}

TEST_F(WholeWindowCapture, TakesTheWindowWhereTheCompositorGivesNoFrame) {
  const test::CompositorStandIn standIn;
  ASSERT_TRUE(standIn.loaded());
  const RECT outer = windowRect();
  const RECT frame{outer.left + 7, outer.top, outer.right - 7, outer.bottom - 7};
  struct Case {
    const char* what;
    test::CompositorAnswer answer;
    const wchar_t* library;
  };
  const Case cases[] = {
      {"the desktop not composed", {.composed = false, .frame = frame}, standIn.path().c_str()},
      {"the call failing", {.result = E_FAIL, .frame = frame}, standIn.path().c_str()},
      {"no such library", {.frame = frame}, L"no_such_library.dll"},
      {"a library without the functions", {.frame = frame}, L"user32.dll"},
  };
  for (const Case& c : cases) {
    standIn.answer(c.answer);
    const std::optional<test::BmpFile> image =
        capture("window.bmp", CaptureArea::Whole, CaptureSource::Screen, Compositor{c.library});
    ASSERT_TRUE(image) << c.what;
    EXPECT_EQ(image->width, kWidth) << c.what;
    EXPECT_EQ(image->height, kHeight) << c.what;
    EXPECT_TRUE(ShowsPatternFrom(*image, 0, 0, kWidth, kHeight)) << c.what;
  }
}

}  // namespace
}  // namespace fx
