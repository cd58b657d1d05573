// The demo windows at the screen resolution the test runs at: 96, 144 or 192 DPI, one run each
// (tools/at-dpi.sh), told by EXPECTED_DPI. Each window lays out its dialog units in its font made
// for that resolution, and so grows with it.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "effects/bmp_layout.h"
#include "window_effects/capture.h"
#include "lumboABC/main_definition.h"
#include "win32/dpi.h"
#include "win32/dpi_scale.h"
#include "runtime/font.h"
#include "runtime/window.h"
#include "tests/dpi/dpi_expectations.h"
#include "tests/support/bmp_reader.h"
#include "tests/support/temporary_folder.h"
#include "tirval/definitions.h"

namespace {

// The client sizes the demo windows have at 96 DPI (Capture Options grew by its two check boxes).
struct DemoWindow {
  const rt::WindowDefinition* definition;
  SIZE clientAt96;
};

const DemoWindow kDemoWindows[] = {
    {&tirval::kMainFrameWindow, {465, 309}},    {&tirval::kAnimatedTextWindow, {450, 145}},
    {&tirval::kOf2000BorderWindow, {399, 148}}, {&tirval::kAnimatedWindow, {404, 244}},
    {&tirval::kCopyWindow, {399, 148}},         {&tirval::kScreenCaptureWindow, {329, 247}},
    {&tirval::kGradientDemoWindow, {450, 307}}, {&lumbo::kMainWindow, {465, 309}},
};

// Letters are whole pixels and fonts come in whole sizes: a window follows the resolution only
// so closely.
constexpr double kScaleTolerance = 0.12;

RECT ClientRectOf(HWND hwnd) {
  RECT rect{};
  GetClientRect(hwnd, &rect);
  return rect;
}

TEST(DemoWindowsAtDpi, TheScreenHasTheResolutionAskedFor) {
  EXPECT_EQ(rt::DpiOfWindow(nullptr), test::ExpectedDpi());
}

TEST(DemoWindowsAtDpi, EachWindowAndItsControlsAreItsDialogUnitsAtItsResolution) {
  const int dpi = test::ExpectedDpi();
  for (const DemoWindow& demo : kDemoWindows) {
    const rt::WindowDefinition& definition = *demo.definition;
    rt::Window window(definition);
    ASSERT_NE(window.handle(), nullptr) << definition.name;
    EXPECT_EQ(window.dpi(), dpi) << definition.name;
    const rt::GdiObject font = rt::CreateDefinedFont(definition.font, dpi);
    const rt::DialogBaseUnits base = rt::MeasureBaseUnits(static_cast<HFONT>(font.get()));
    const RECT client = ClientRectOf(window.handle());
    EXPECT_EQ(client.right, rt::DialogToPixelsX(definition.width, base)) << definition.name;
    EXPECT_EQ(client.bottom, rt::DialogToPixelsY(definition.height, base)) << definition.name;

    const double scale = static_cast<double>(dpi) / rt::kDefaultDpi;
    EXPECT_NEAR(client.right, demo.clientAt96.cx * scale,
                demo.clientAt96.cx * scale * kScaleTolerance)
        << definition.name;
    EXPECT_NEAR(client.bottom, demo.clientAt96.cy * scale,
                demo.clientAt96.cy * scale * kScaleTolerance)
        << definition.name;

    test::ExpectFontFor(window.font(), definition.font, dpi, std::string(definition.name));
    for (int field = window.firstField(); field <= window.lastField(); ++field) {
      const rt::ControlDefinition& control = definition.controls[field - 1];
      const std::string what = std::string(definition.name) + " " + std::string(control.label);
      test::ExpectPlacedInDialogUnits(window, field, base, what);
      if (!control.font.name.empty()) {
        test::ExpectFontFor(test::FontOf(window.handle(field)), control.font, dpi, what);
      }
    }
  }
}

TEST(DemoWindowsAtDpi, AWholeWindowCaptureIsTheWindowsSizeOnTheScreen) {
  const test::TemporaryFolder folder;
  for (const DemoWindow& demo : kDemoWindows) {
    rt::Window window(*demo.definition);
    const std::string path = folder.file("window.bmp");
    ASSERT_TRUE(fx::CaptureToBmp(window.handle(), fx::CaptureArea::Whole, path));
    const std::optional<test::BmpFile> bmp = test::DecodeBmp(test::ReadAllBytes(path));
    ASSERT_TRUE(bmp) << demo.definition->name;
    RECT rect{};
    GetWindowRect(window.handle(), &rect);
    EXPECT_EQ(bmp->width, fx::bmp::WholeWindowCaptureWidth(rect.right - rect.left))
        << demo.definition->name;
    EXPECT_EQ(bmp->height, rect.bottom - rect.top) << demo.definition->name;
  }
}

}  // namespace
