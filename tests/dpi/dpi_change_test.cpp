// WM_DPICHANGED, as Windows sends it when a window moves to a monitor of another resolution (Wine
// never does: the test sends it, with the rectangle Windows would suggest).
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "win32/dpi_scale.h"
#include "runtime/font.h"
#include "runtime/window.h"
#include "tests/dpi/dpi_expectations.h"

namespace {

// Fields 1 to 5 in this order; the tests index kControls by field - 1, so the order must match the
// field numbers. Only ?TITLE has a font of its own; the others take the window's.
constexpr rt::ControlDefinition kControls[] = {
    {.type = rt::ControlType::Prompt, .label = "?PROMPT", .text = "Name:", .x = 4, .y = 6},
    {.type = rt::ControlType::Entry, .label = "?NAME", .x = 40, .y = 4, .width = 80, .height = 12},
    {.type = rt::ControlType::SpinBox,
     .label = "?COUNT",
     .x = 40,
     .y = 20,
     .width = 30,
     .height = 12,
     .rangeHigh = 9},
    {.type = rt::ControlType::String,
     .label = "?TITLE",
     .text = "Heading",
     .x = 4,
     .y = 40,
     .font = {"Verdana", 12, 700}},
    // Sized by its text and the room for its edges around it.
    {.type = rt::ControlType::Button, .label = "?APPLY", .text = "Apply", .x = 80, .y = 40},
};

// A resizable form whose controls are placed in dialog units, so a change of resolution must move
// and resize every one of them.
constexpr rt::WindowDefinition kForm{
    .name = "dpi$form",
    .title = "Form",
    .x = 20,
    .y = 30,
    .width = 140,
    .height = 70,
    .resizable = true,
    .systemMenu = true,
    .gray = true,
    .controls = kControls,
};

// Field of the Apply button, the fifth entry of kControls.
constexpr int kApply = 5;

// The other resolution a window goes to: twice or half as many pixels per inch.
int OtherDpi(int dpi) {
  // 96 becomes 192, 144 becomes 288, and 192 or more is halved, so 192 becomes 96.
  return dpi >= 192 ? dpi / 2 : dpi * 2;
}

TEST(DpiChange, TheWindowTakesTheSuggestedRectangleAndLaysItselfOutAnew) {
  rt::Window window(kForm);
  // Lets the window open (its first event) before it is measured and sent the message.
  window.nextEvent();
  const int dpi = OtherDpi(window.dpi());
  RECT before{};
  GetWindowRect(window.handle(), &before);
  // The rectangle Windows would suggest: moved 10 right and 20 down, with width and height
  // rescaled from the window's current resolution to the new one.
  const RECT suggested{
      before.left + 10, before.top + 20,
      before.left + 10 + rt::RescalePixels(before.right - before.left, window.dpi(), dpi),
      before.top + 20 + rt::RescalePixels(before.bottom - before.top, window.dpi(), dpi)};
  // Both words of wParam carry the new DPI and lParam points at the suggested rectangle, as
  // Windows sends them.
  SendMessageA(window.handle(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
               reinterpret_cast<LPARAM>(&suggested));

  RECT after{};
  GetWindowRect(window.handle(), &after);
  // The window must take the suggested rectangle exactly, not one it recomputes itself.
  EXPECT_EQ(after.left, suggested.left);
  EXPECT_EQ(after.top, suggested.top);
  EXPECT_EQ(after.right, suggested.right);
  EXPECT_EQ(after.bottom, suggested.bottom);
  EXPECT_EQ(window.dpi(), dpi);

  // The base units expected are measured from the window's defined font made for the new
  // resolution, and every control must be placed by them.
  const rt::GdiObject font = rt::CreateDefinedFont(kForm.font, dpi);
  const rt::DialogBaseUnits base = rt::MeasureBaseUnits(static_cast<HFONT>(font.get()));
  EXPECT_EQ(window.baseUnits().x, base.x);
  EXPECT_EQ(window.baseUnits().y, base.y);
  test::ExpectFontFor(window.font(), kForm.font, dpi, "window");
  for (int field = window.firstField(); field <= window.lastField(); ++field) {
    const std::string label(kControls[field - 1].label);
    test::ExpectPlacedInDialogUnits(window, field, base, label);
    const rt::FontDefinition& own = kControls[field - 1].font;
    // A control whose font has no name must carry the window's font at the new resolution.
    test::ExpectFontFor(test::FontOf(window.handle(field)), own.name.empty() ? kForm.font : own,
                        dpi, label);
  }

  // The button measured in its new font, with its edges' room at the new resolution.
  const rt::WindowDc screen(nullptr);
  // Measures "Apply" in the font the button actually has now.
  const rt::SelectedObject selected(screen.get(), test::FontOf(window.handle(kApply)));
  SIZE text{};
  GetTextExtentPoint32A(screen.get(), "Apply", 5, &text);
  RECT button{};
  GetWindowRect(window.handle(kApply), &button);
  // Text width plus 16 pixels of edge room scaled to the new resolution; this checks the button
  // was resized by its text, not only moved.
  EXPECT_EQ(button.right - button.left, text.cx + rt::ScaleForDpi(16, dpi));
}

TEST(DpiChange, WithoutAResolutionOrARectangleNothingChanges) {
  rt::Window window(kForm);
  window.nextEvent();
  const int dpi = window.dpi();
  RECT before{};
  GetWindowRect(window.handle(), &before);
  RECT place = before;
  // Two malformed messages: a new DPI with no rectangle, and a rectangle with a DPI of zero. Each
  // must leave place, resolution and font as they were.
  const struct {
    WPARAM dpis;
    LPARAM rectangle;
  } malformed[] = {
      {MAKEWPARAM(OtherDpi(dpi), OtherDpi(dpi)), 0},
      {0, reinterpret_cast<LPARAM>(&place)},
  };
  for (const auto& message : malformed) {
    SendMessageA(window.handle(), WM_DPICHANGED, message.dpis, message.rectangle);
    RECT after{};
    GetWindowRect(window.handle(), &after);
    // Compared with the rectangle from before the first message, so neither message may move the
    // window.
    EXPECT_TRUE(EqualRect(&after, &before));
    EXPECT_EQ(window.dpi(), dpi);
    test::ExpectFontFor(window.font(), kForm.font, dpi, "window");
  }
}

TEST(DpiChange, GoingBackRestoresTheLayoutTheWindowOpenedWith) {
  rt::Window window(kForm);
  window.nextEvent();
  const int opened = window.dpi();
  // Control rectangles in the window's client coordinates, so the window's own position does not
  // count.
  const auto controlRects = [&window] {
    std::vector<RECT> rects;
    for (int field = window.firstField(); field <= window.lastField(); ++field) {
      RECT rect{};
      GetWindowRect(window.handle(field), &rect);
      MapWindowPoints(nullptr, window.handle(), reinterpret_cast<POINT*>(&rect), 2);
      rects.push_back(rect);
    }
    return rects;
  };
  const std::vector<RECT> original = controlRects();
  RECT place{};
  GetWindowRect(window.handle(), &place);
  // Goes to the other resolution and back with the same place rectangle both times; rounding in
  // the two rescalings must not leave any control off by a pixel.
  for (const int dpi : {OtherDpi(opened), opened}) {
    SendMessageA(window.handle(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                 reinterpret_cast<LPARAM>(&place));
  }
  const std::vector<RECT> back = controlRects();
  ASSERT_EQ(back.size(), original.size());
  for (std::size_t i = 0; i < back.size(); ++i) {
    EXPECT_TRUE(EqualRect(&back[i], &original[i])) << kControls[i].label;
  }
}

}  // namespace
