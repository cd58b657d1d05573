/*
 * Shared checks for the DPI tests: which resolution the run expects, which font a control has,
 * whether a font was made for a resolution and whether a control sits where its dialog units put
 * it. The expected DPI comes from EXPECTED_DPI, falling back to the system's when unset. A font is
 * checked twice, by the LOGFONT height asked for and by the height the font mapper produced in a
 * screen DC. Placement compares each edge the definition gives with the control's rectangle in its
 * window's client coordinates.
 */
#include "tests/dpi/dpi_expectations.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "win32/dpi.h"
#include "win32/dpi_scale.h"
#include "runtime/font.h"

namespace test {

int ExpectedDpi() {
  const char* expected = std::getenv("EXPECTED_DPI");
  return expected ? std::atoi(expected) : rt::DpiOfWindow(nullptr);
}

HFONT FontOf(HWND hwnd) {
  return reinterpret_cast<HFONT>(SendMessageA(hwnd, WM_GETFONT, 0, 0));
}

void ExpectFontFor(HFONT font, const rt::FontDefinition& defined, int dpi,
                   const std::string& what) {
  // A font definition without a name stands for the default font.
  const rt::FontDefinition& used = defined.name.empty() ? rt::kDefaultFont : defined;
  LOGFONTA made{};
  ASSERT_TRUE(GetObjectA(font, sizeof made, &made)) << what;
  EXPECT_EQ(made.lfHeight, rt::FontHeightForDpi(used.points, dpi)) << what;
  // What the font mapper gave is as tall as asked, give or take the pixel of rounding.
  const rt::WindowDc screen(nullptr);
  const rt::SelectedObject selected(screen.get(), font);
  TEXTMETRICA metrics{};
  GetTextMetricsA(screen.get(), &metrics);
  // tmHeight minus the internal leading is the character height, which a negative lfHeight asks
  // for.
  EXPECT_NEAR(metrics.tmHeight - metrics.tmInternalLeading, -made.lfHeight, 1) << what;
}

void ExpectPlacedInDialogUnits(const rt::Window& window, int field, rt::DialogBaseUnits base,
                               const std::string& what) {
  const rt::ControlDefinition& control = window.definition().controls[field - 1];
  RECT rect{};
  GetWindowRect(window.handle(field), &rect);
  MapWindowPoints(nullptr, window.handle(), reinterpret_cast<POINT*>(&rect), 2);
  if (control.x != rt::kDefault) {
    EXPECT_EQ(rect.left, rt::DialogToPixelsX(control.x, base)) << what;
  }
  if (control.y != rt::kDefault) {
    EXPECT_EQ(rect.top, rt::DialogToPixelsY(control.y, base)) << what;
  }
  // A spin box's arrows take the right end of the width it was given.
  if (control.width != rt::kDefault && control.type != rt::ControlType::SpinBox) {
    EXPECT_EQ(rect.right - rect.left, rt::DialogToPixelsX(control.width, base)) << what;
  }
  if (control.height != rt::kDefault) {
    EXPECT_EQ(rect.bottom - rect.top, rt::DialogToPixelsY(control.height, base)) << what;
  }
}

}  // namespace test
