#pragma once

#include "runtime/control.h"

namespace rt {

// An entry (one line) or a text (several lines, with a vertical scroll bar when its definition
// asks for one) that the user types in, no more than its picture allows. Once edited, it is
// Accepted, its text taken into its variable, when the focus leaves it.
class Edit : public Control {
 public:
  using Control::Control;
  void display() override;
  void update() override;

 protected:
  Win32Class win32Class() const override;
  void created(HWND parent) override;
  void onCommand(int code, ControlHost& host) override;
  HBRUSH colour(HDC dc, const ControlHost& host) const override;

 private:
  bool edited_ = false;  // the user changed the text since it last showed or took its variable
};

// A spin box: an entry for a numeric variable, kept within its range, with up-down arrows beside
// it that step through that range.
class SpinBox final : public Edit {
 public:
  using Edit::Edit;
  ~SpinBox() override;
  bool owns(HWND window) const override;
  void display() override;
  void update() override;
  void show(bool visible) override;
  // The arrows follow their edit box.
  HWND stackAfter(HWND previous) const override;

 private:
  void created(HWND parent) override;
  void relaidOut() override;

  HWND arrows_ = nullptr;
};

}  // namespace rt
