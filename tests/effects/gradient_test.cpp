// Gradient fills on real windows: the bands read back from the screen, the step count kept per
// process, the wallpaper made of the saved image, and the controls around the blue ramp.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "effects/color.h"
#include "window_effects/gradient.h"
#include "effect_objects/window_effects.h"
#include "tests/support/window_gradient.h"
#include "win32/handles.h"
#include "runtime/window.h"
#include "tests/support/bmp_reader.h"
#include "tests/support/user_settings_guard.h"
#include "tests/support/gdi_table.h"
#include "tests/support/pixels.h"
#include "tests/support/wait.h"

namespace fx {
namespace {

using test::Pixels;

// Colours here are red + green * 256 + blue * 65536, so 0x0000FF is pure red and 0xFFFFFF is
// white.
constexpr std::int32_t kWhite = 0xFFFFFF;
constexpr std::int32_t kRed = 0x0000FF;

// A colour value (red + green * 256 + blue * 65536) as test::Pixels hold it.
std::uint32_t Shown(std::int32_t color) {
  // For example, 0x0000FF splits into red 255, green 0 and blue 0. The shifts bind tighter than &,
  // so each byte is shifted down before it is masked.
  return test::Rgb(color & 0xFF, color >> 8 & 0xFF, color >> 16 & 0xFF);
}

constexpr rt::WindowDefinition kPlain{
    .name = "test$gradient", .label = "P1$WINDOW", .title = "Gradient", .width = 150};

// A window whose client area is `width` x `height` pixels, painted and ready.
class Canvas {
 public:
  // Same order as the fixtures: the window is opened, set up with setPixels(true), resized, and
  // then given messages so its paint settles before a test reads it.
  Canvas(int width, int height) : window_(kPlain) {
    window_.nextEvent();
    window_.setPixels(true);
    window_.setSize(width, height);
    test::PumpMessages(30);
  }
  HWND handle() const { return window_.handle(); }
  // Reads the client area anew on each call, so each read sees the latest painting.
  Pixels pixels() const { return test::ClientPixels(window_.handle()); }

 private:
  rt::Window window_;
};

// The from colour sits on the edge(s) where the bands start; band i is the colour i steps on.
std::int32_t Step(std::int32_t from, int i) {
  // Red is kept while green and blue each fall by i. For example, Step(kWhite, 10) is red 255 with
  // green and blue at 245, and from white it reaches pure red at i = 255.
  return PackColor(from & 0xFF, (from >> 8 & 0xFF) - i, (from >> 16 & 0xFF) - i);
}

TEST(PaintGradient, WhiteToRedHorizontalGives256BandsWithPureRedAtTheTop) {
  const Canvas canvas(200, 300);
  // Style 1 on 200 x 300: the height reaches 256, so 256 one-pixel bands run up from row 299 to
  // row 44, and the last band is pure red.
  EXPECT_EQ(test::PaintGradientBands(canvas.handle(), {1, kWhite, kRed, 200, 300}), 256);
  const Pixels shown = canvas.pixels();
  ASSERT_EQ(shown.height, 300);
  for (int i = 0; i < 256; ++i) {
    for (int x : {0, 100, 199}) {
      // Red stays 255 while green and blue fall together.
      ASSERT_EQ(shown.at(x, 299 - i), Shown(Step(kWhite, i))) << "band " << i << ", x " << x;
    }
  }
  // 300 rows minus 256 bands leaves rows 0 to 43 above the last band, and those rows must show the
  // to colour.
  for (int y = 0; y < 44; ++y) {
    ASSERT_EQ(shown.at(150, y), Shown(kRed)) << y;
  }
}

TEST(PaintGradient, DiagonalOn300x200BandsOfOnePixelNeverReachTheToColour) {
  const Canvas canvas(300, 200);
  // Style 0, black to grey 200, on 300 x 200: the count is cut to the smaller extent, 200. Band i
  // is grey i, so the last band is grey 199 and grey 200 never shows.
  EXPECT_EQ(test::PaintGradientBands(canvas.handle(), {0, 0x000000, 0xC8C8C8, 300, 200}), 200);
  const Pixels shown = canvas.pixels();
  for (int i = 0; i < 200; ++i) {
    const std::uint32_t band = test::Rgb(i, i, i);
    // Band i is an L made of row 199 - i and column 299 - i, meeting at their corner.
    ASSERT_EQ(shown.at(299 - i, 199 - i), band) << i;  // the corner of the L
    ASSERT_EQ(shown.at(0, 199 - i), band) << i;        // along the bottom strip
    ASSERT_EQ(shown.at(299 - i, 0), band) << i;        // up the right strip
  }
  // The top-left corner belongs to the last band; the rest, (0, 0, 100, 0), is empty.
  EXPECT_EQ(shown.at(0, 0), test::Rgb(199, 199, 199));
}

TEST(PaintGradient, ACallCutToASmallWindowLeavesLaterCallsTheirFullCount) {
  const Canvas canvas(400, 300);
  // Cut to 400 x 100, the horizontal count is 100, the area's height.
  EXPECT_EQ(test::PaintGradientBands(canvas.handle(), {1, kWhite, kRed, 400, 100}), 100);
  const Pixels before = canvas.pixels();
  // Zero-width areas return 0 for style 0 and style 2 alike, and they must leave the earlier bands
  // untouched.
  EXPECT_EQ(test::PaintGradientBands(canvas.handle(), {0, kWhite, kRed, 0, 300}), 0);
  EXPECT_EQ(test::PaintGradientBands(canvas.handle(), {2, kWhite, kRed, 0, 300}), 0);
  EXPECT_EQ(canvas.pixels().values, before.values) << "an area of width 0 has nothing to paint";

  // The next call gets the full 256 again, so the cut made in the first call is not carried over.
  EXPECT_EQ(test::PaintGradientBands(canvas.handle(), {2, kWhite, kRed, 400, 300}), 256);
  const Pixels shown = canvas.pixels();
  for (int i = 0; i < 256; ++i) {
    // Style 2 bands are columns running leftwards from x = 399. Band 255 lands at x = 144, so x =
    // 143 and everything left of it is red.
    ASSERT_EQ(shown.at(399 - i, 150), Shown(Step(kWhite, i))) << "a band one pixel wide: " << i;
  }
  EXPECT_EQ(shown.at(143, 150), Shown(kRed));
  EXPECT_EQ(shown.at(0, 0), Shown(kRed));
}

TEST(PaintGradient, OtherStylesPaintUncutVerticalBands) {
  const Canvas canvas(300, 120);
  // Styles other than 0, 1 and 2, here 3, 7 and -1, are expected to paint like style 2: 256
  // columns from x = 299 down to 44, with red to the left of them.
  for (std::int16_t style : {3, 7, -1}) {
    EXPECT_EQ(test::PaintGradientBands(canvas.handle(), {style, kWhite, kRed, 300, 120}), 256)
        << style;
    const Pixels shown = canvas.pixels();
    for (int i = 0; i < 256; ++i) {
      ASSERT_EQ(shown.at(299 - i, 60), Shown(Step(kWhite, i))) << style << " band " << i;
    }
    EXPECT_EQ(shown.at(43, 119), Shown(kRed)) << style;
  }
  // Narrower than the count: bands of no width, and the whole area in the to colour.
  EXPECT_EQ(test::PaintGradientBands(canvas.handle(), {7, kWhite, 0x00FF00, 100, 120}), 256);
  EXPECT_EQ(canvas.pixels().at(99, 119), Shown(0x00FF00));
  // Column 100 lies outside the 100-wide area, so it keeps band 199 of the earlier style -1 paint,
  // since 299 - 199 = 100.
  EXPECT_EQ(canvas.pixels().at(100, 119), Shown(Step(kWhite, 199))) << "outside the area given";
}

// With equal from and to colours, every pixel must be that colour in all three styles, with no
// band off by one step.
TEST(PaintGradient, EqualColoursGiveOneFlatColour) {
  const Canvas canvas(260, 260);
  for (std::int16_t style : {0, 1, 2}) {
    test::PaintGradientBands(canvas.handle(), {style, 0x3366CC, 0x3366CC, 260, 260});
    const Pixels shown = canvas.pixels();
    int other = 0;
    for (std::uint32_t value : shown.values) {
      other += value != Shown(0x3366CC);
    }
    EXPECT_EQ(other, 0) << style;
  }
}

TEST(PaintGradient, NoWindowOrDcPaintsNothingAndSaysWhy) {
  // The last error is cleared before each call so the checked value comes from that call.
  SetLastError(0);
  EXPECT_EQ(PaintGradient(HWND{}, Gradient{}), -1);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
  SetLastError(0);
  // A handle value that is not a window is refused in the same way as a null one.
  EXPECT_EQ(PaintGradient(reinterpret_cast<HWND>(0x1234), Gradient{}), -1);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
  for (const int painted : {PaintGradient(HDC{}, RECT{0, 0, 10, 10}, Gradient{}),
                            PaintBlueRamp(HDC{}, RECT{0, 0, 10, 10}, GradientStyle::Vertical)}) {
    EXPECT_EQ(painted, -1);
  }
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
}

// The effect objects act on the current window.
constexpr rt::ControlDefinition kControls[] = {
    {.type = rt::ControlType::Prompt,
     .label = "?PROMPT",
     .text = "Over the gradient",
     .x = 10,
     .y = 10,
     .width = 120,
     .transparent = true},
    {.type = rt::ControlType::Button,
     .label = "?BUTTON",
     .text = "Button",
     .x = 10,
     .y = 30,
     .width = 50,
     .height = 14},
    {.type = rt::ControlType::String,
     .label = "?HIDDEN",
     .text = "Hidden",
     .x = 70,
     .y = 30,
     .hidden = true},
};
// The transparent prompt lets the wallpaper test look through a control, and the hidden string
// lets BlueGradient be checked for showing every control.
constexpr rt::WindowDefinition kWithControls{.name = "test$gradientcontrols",
                                             .label = "P1$WINDOW",
                                             .title = "Gradient controls",
                                             .width = 200,
                                             .height = 150,
                                             .gray = true,
                                             .controls = kControls};

class OnCurrentWindow : public testing::Test {
 protected:
  void SetUp() override {
    window.nextEvent();
    test::PumpMessages(30);
  }

  // Declared before effects, so the window is constructed first and destroyed last.
  rt::Window window{kWithControls};
  WindowEffects effects;
};

TEST_F(OnCurrentWindow, BlueGradientShowsEveryControlAfterwardsAndPaintsTheBlueRamp) {
  // One field starts hidden, so the loop after BlueGradient shows that the call made that field
  // visible too.
  ASSERT_FALSE(IsWindowVisible(window.handle(3)));
  window.setPixels(true);
  window.setSize(300, 300);
  test::PumpMessages(30);
  // Style 1 blue ramp on 300 x 300: blue rises by one per row, from black on row 299 to 255 on row
  // 44, and the rows above stay pure blue.
  effects.BlueGradient(1);
  for (int field = window.firstField(); field <= window.lastField(); ++field) {
    EXPECT_TRUE(IsWindowVisible(window.handle(field))) << field;
  }
  const Pixels shown = test::ClientPixels(window.handle());
  for (int i = 0; i < 256; ++i) {
    ASSERT_EQ(shown.at(299, 299 - i), test::Rgb(0, 0, i)) << i;
  }
  EXPECT_EQ(shown.at(299, 0), test::Rgb(0, 0, 255));
  EXPECT_EQ(window.wallPaper(), "") << "the blue ramp keeps nothing";
}

TEST_F(OnCurrentWindow, BlueGradientStyle3OnlySetsADarkBlueBackground) {
  // The button is hidden first to check that style 3 also shows every control again.
  window.hide(2);
  effects.BlueGradient(3);
  // 0x7F0000 holds blue 0x7F in the red-low layout, which the bottom-right pixel must show once
  // painted.
  EXPECT_EQ(window.color(), 0x7F0000);
  for (int field = window.firstField(); field <= window.lastField(); ++field) {
    EXPECT_TRUE(IsWindowVisible(window.handle(field))) << field;
  }
  test::PumpMessages(50);
  const Pixels shown = test::ClientPixels(window.handle());
  EXPECT_EQ(shown.at(shown.width - 1, shown.height - 1), test::Rgb(0, 0, 0x7F));
}

TEST_F(OnCurrentWindow, GradientFillSavesWhatItPaintedAndRepaintsItAsTheWallPaper) {
  window.setPixels(true);
  window.setSize(300, 280);
  // Pixels are turned off before the fill, so the check that follows shows that GradientFill turns
  // them back on.
  window.setPixels(false);
  test::PumpMessages(30);
  effects.GradientFill(1, kWhite, kRed);
  EXPECT_TRUE(window.pixels());
  EXPECT_EQ(window.wallPaper(), effects.GRADIENTFILE);

  // The file holds the client area as it showed right after the bands were painted.
  const Pixels painted = test::ClientPixels(window.handle());
  // The file must be a bitmap of the same size, holding the same pixels the client area had when
  // it was read just after the fill.
  const auto saved = test::DecodeBmp(test::ReadAllBytes(effects.GRADIENTFILE));
  ASSERT_TRUE(saved.has_value());
  ASSERT_EQ(saved->width, 300);
  ASSERT_EQ(saved->height, 280);
  EXPECT_EQ(saved->pixels, painted.values);
  for (int i = 0; i < 256; ++i) {
    ASSERT_EQ(saved->at(299, 279 - i), Shown(Step(kWhite, i))) << i;
  }
  EXPECT_EQ(saved->at(299, 0), Shown(kRed));

  // From then on the window paints that picture as its background by itself, and the
  // transparent prompt shows it around its letters.
  test::PumpMessages(100);
  // After more messages, the erased background must match the file exactly.
  const Pixels erased = test::Erased(window.handle(), 300, 280);
  EXPECT_EQ(erased.values, saved->pixels);
  const Pixels shown = test::ClientPixels(window.handle());
  for (int y = 0; y < 280; ++y) {
    ASSERT_EQ(shown.at(299, y), saved->at(299, y)) << y;
  }
  // The middle of the prompt's right column; at that pixel the transparent prompt must let the
  // wallpaper show through.
  const int promptRight = window.xpos(1) + window.width(1) - 1;
  const int promptMiddle = window.ypos(1) + window.height(1) / 2;
  EXPECT_EQ(shown.at(promptRight, promptMiddle), saved->at(promptRight, promptMiddle));
}

TEST_F(OnCurrentWindow, InHighContrastGradientFillSavesAndShowsTheSystemsWindowColour) {
  // With the guard in scope, the fill is expected to paint the system window colour instead of the
  // white-to-red bands.
  const test::HighContrastSeen seen(true);
  effects.GradientFill(0, kWhite, kRed);
  EXPECT_EQ(window.wallPaper(), effects.GRADIENTFILE) << "kept as a wallpaper all the same";
  const auto saved = test::DecodeBmp(test::ReadAllBytes(effects.GRADIENTFILE));
  ASSERT_TRUE(saved.has_value());
  // GetSysColor returns a COLORREF, whose red-low layout matches the colours here, so Shown can
  // convert it.
  const std::uint32_t windowColor = Shown(static_cast<std::int32_t>(GetSysColor(COLOR_WINDOW)));
  // Along the right and bottom edges, clear of the controls, where the bands would start.
  for (int y = 0; y < saved->height; ++y) {
    ASSERT_EQ(saved->at(saved->width - 1, y), windowColor) << y;
  }
  for (int x = 0; x < saved->width; ++x) {
    ASSERT_EQ(saved->at(x, saved->height - 1), windowColor) << x;
  }
  test::PumpMessages(100);
  EXPECT_EQ(test::Erased(window.handle(), saved->width, saved->height).values, saved->pixels);
}

TEST_F(OnCurrentWindow, GradientFillShowsItsGradientWhenTheFileCannotBeWritten) {
  window.setPixels(true);
  window.setSize(300, 280);
  test::PumpMessages(30);
  {
    // Held open and shared with no one, the file cannot be written.
    const rt::File held(CreateFileA(effects.GRADIENTFILE, GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr));
    ASSERT_TRUE(held);
    // The fill runs while the file is held; held closes at the end of this block.
    effects.GradientFill(1, kWhite, kRed);
  }
  EXPECT_TRUE(test::ReadAllBytes(effects.GRADIENTFILE).empty()) << "nothing was written";
  EXPECT_EQ(window.wallPaper(), effects.GRADIENTFILE);

  test::PumpMessages(100);
  // Even though no file was written, the erased background shows the bands that the fill painted.
  const Pixels erased = test::Erased(window.handle(), 300, 280);
  for (int i = 0; i < 256; ++i) {
    ASSERT_EQ(erased.at(299, 279 - i), Shown(Step(kWhite, i))) << i;
  }
  EXPECT_EQ(erased.at(299, 0), Shown(kRed));
  EXPECT_EQ(test::ClientPixels(window.handle()).at(299, 0), Shown(kRed));
}

TEST(WithoutAWindow, TheGradientsDoNothing) {
  // No runtime window is open here, so the three calls have nothing to paint and must simply
  // return.
  ASSERT_EQ(rt::CurrentWindow(), nullptr);
  WindowEffects effects;
  effects.GradientFill(1, kWhite, kRed);
  effects.BlueGradient(1);
  effects.BlueGradient(3);
}

TEST_F(OnCurrentWindow, AThousandGradientsLeakNoHandle) {
  window.setPixels(true);
  window.setSize(60, 40);
  // The GDI table is filled close to its limit, so objects left behind by the 2000 calls below
  // would leave no room for the brush that CanCreateBrush tries to make.
  const test::NearlyFullGdiTable table;
  ASSERT_GT(table.filled(), 1000);
  for (int i = 0; i < 1000; ++i) {
    // Styles cycle through 0 to 2 and the to colour changes on each call; BlueGradient also runs
    // style 3.
    effects.GradientFill(static_cast<std::int16_t>(i % 3), kWhite, i);
    effects.BlueGradient(static_cast<std::int16_t>(i % 4));
  }
  EXPECT_TRUE(test::NearlyFullGdiTable::CanCreateBrush());
}

}  // namespace
}  // namespace fx
