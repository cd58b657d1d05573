#include "runtime/control.h"

#include <utility>

namespace rt {

void Control::relayOut(const ControlParent& parent) {
  dpi_ = parent.dpi;
  windowFont_ = parent.font;
  GdiObject previous;  // kept until the control has taken the new font
  if (ownFont_) {
    previous = std::exchange(ownFont_, createOwnFont());
  }
  SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(font()), FALSE);
  // Measured in the new font: a control sized by its text takes the text's new size.
  const Place place = placement(parent);
  MoveWindow(hwnd_, place.x, place.y, place.width, place.height, TRUE);
  relaidOut();
}

}  // namespace rt
