/*
 * Moves the window to a new resolution. changeDpi makes the window's font anew for the DPI,
 * measures its base units again from that font, lays each control out again, and lets the kind
 * refit what it made. Only then does it take the given rectangle and repaint everything.
 * followParentDpi hands changeDpi a rectangle scaled from the current one.
 */
#include <utility>

#include "runtime/application_frame.h"
#include "win32/dpi.h"
#include "win32/dpi_scale.h"
#include "runtime/font.h"
#include "runtime/window.h"

namespace rt {

void Window::changeDpi(int dpi, const RECT& suggested) {
  dpi_ = dpi;
  // Kept until the controls and the status bar have taken the new font.
  const GdiObject previous = std::exchange(font_, CreateDefinedFont(definition_.font, dpi));
  // Base units must follow the new font before relayOut, because the controls turn their
  // dialog-unit places into pixels with them.
  base_ = MeasureBaseUnits(font());
  const ControlParent parent{hwnd_, font(), definition_.font, base_, dpi_};
  for (const auto& each : controls_) {
    each->relayOut(parent);
  }
  kind_->fontChanged();
  SetWindowPos(hwnd_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
               suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
  RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

void Window::followParentDpi() {
  const int dpi = DpiOfWindow(hwnd_);
  // At the same resolution there is nothing to rescale.
  if (dpi == dpi_) {
    return;
  }
  const RECT place = outerRect();
  const auto scale = [&](LONG pixels) { return RescalePixels(pixels, dpi_, dpi); };
  changeDpi(dpi, {scale(place.left), scale(place.top), scale(place.right), scale(place.bottom)});
}

int Window::OpeningDpi(const WindowDefinition& definition) {
  if (definition.mdiChild) {
    return DpiOfWindow(ApplicationFrameClient());
  }
  const Window* owner = CurrentWindow();
  return DpiOfWindow(owner ? owner->handle() : nullptr);
}

}  // namespace rt
