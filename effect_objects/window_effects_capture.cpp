/*
 * The window captures take their target from the current runtime window and write no file when
 * none is current; each goes through CaptureToFile's mode switch, while the desktop capture calls
 * the capture library directly.
 */
#include <windows.h>

#include "window_effects/capture.h"
#include "effect_objects/window_effects.h"
#include "runtime/window.h"

// The capture operations of WindowEffects: the current window or the desktop into BMP files.
namespace fx {
namespace {

constexpr std::uint8_t kClientMode = 0;
constexpr std::uint8_t kWholeWindowMode = 1;

}  // namespace

void WindowEffects::SaveClientImage() {
  rt::Window* window = rt::CurrentWindow();
  if (!window) {
    return;
  }
  // Switched on before the capture so that width() and height() are taken in pixels; it stays on
  // afterwards.
  window->setPixels(true);
  CaptureClientPixelsToBmp(window->clientHandle(), window->width(), window->height(), GRADIENTFILE);
}

void WindowEffects::CaptureToFile(std::string_view fileName, HWND window, std::uint8_t mode) {
  // Modes 0 and 1 map to the two CaptureArea values; any other byte falls through and writes
  // nothing.
  if (mode == kClientMode) {
    CaptureToBmp(window, CaptureArea::Client, fileName);
  } else if (mode == kWholeWindowMode) {
    CaptureToBmp(window, CaptureArea::Whole, fileName);
  }
}

void WindowEffects::CaptureDesktop(std::string_view fileName) {
  CaptureDesktopToBmp(fileName);
}

void WindowEffects::CaptureClient(std::string_view fileName) {
  if (const rt::Window* window = rt::CurrentWindow()) {
    CaptureToFile(fileName, window->clientHandle(), kClientMode);
  }
}

void WindowEffects::CaptureWindow(std::string_view fileName) {
  if (const rt::Window* window = rt::CurrentWindow()) {
    CaptureToFile(fileName, window->handle(), kWholeWindowMode);
  }
}

}  // namespace fx
