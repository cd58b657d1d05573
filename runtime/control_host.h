#pragma once

#include <windows.h>

namespace rt {

// What a control needs of the window it sits in while it answers what Windows says about it.
class ControlHost {
 public:
  // Queues an Accepted event for the field: the user has chosen it or finished editing it.
  virtual void accept(int field) = 0;
  // The brush the window's background is painted with.
  virtual HBRUSH backgroundBrush() const = 0;
  // The brush that paints, in a control's DC, the window's background under that control.
  virtual HBRUSH backgroundUnder(HWND control, HDC dc) const = 0;

 protected:
  ~ControlHost() = default;
};

}  // namespace rt
