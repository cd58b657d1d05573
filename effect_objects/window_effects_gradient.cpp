#include "effect_objects/window_effects.h"
#include "effects/gradient_painting.h"
#include "effects/kept_capture.h"
#include "runtime/window.h"
#include "win32/handles.h"

namespace fx {
namespace {

constexpr std::int16_t kBackgroundOnly = 3;
constexpr std::int32_t kDarkBlue = 0x7F0000;

// The extent the window's Width and Height give, from its client area's origin.
RECT ExtentOf(const rt::Window& window) {
  return {0, 0, window.width(), window.height()};
}

}  // namespace

void WindowEffects::BlueGradient(std::int16_t style) {
  rt::Window* window = rt::CurrentWindow();
  if (!window) {
    return;
  }
  for (int field = window->firstField(); field <= window->lastField(); ++field) {
    window->hide(field);
  }
  if (style == kBackgroundOnly) {
    window->setColor(kDarkBlue);
  } else {
    window->setPixels(true);
    if (const rt::WindowDc dc(window->clientHandle()); dc) {
      PaintBlueBands(dc.get(), ExtentOf(*window), style);
    }
  }
  for (int field = window->firstField(); field <= window->lastField(); ++field) {
    window->unhide(field);
  }
}

void WindowEffects::GradientFill(std::int16_t style, std::int32_t fromColor, std::int32_t toColor) {
  rt::Window* window = rt::CurrentWindow();
  if (!window) {
    return;
  }
  window->setPixels(true);
  if (const rt::WindowDc dc(window->clientHandle()); dc) {
    PaintGradientBands(dc.get(), ExtentOf(*window), style, fromColor, toColor);
  }
  // The file is written as SaveClientImage writes it, and the wallpaper is made of the pixels
  // it was written from: reading back and decoding several megabytes would cost more than all
  // the rest, and a file that could not be written still leaves the gradient showing.
  window->setWallPaper(GRADIENTFILE,
                       CaptureClientPixelsToBmpAndKeep(window->clientHandle(), window->width(),
                                                       window->height(), GRADIENTFILE));
  window->display();
}

}  // namespace fx
