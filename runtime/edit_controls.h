#pragma once

#include "runtime/control.h"

namespace rt {

// An entry: one line of text the user types, no longer than its picture allows. Once edited,
// it is Accepted, its text taken into its variable, when the focus leaves it.
class Entry : public Control {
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

// A text: several lines, with a vertical scroll bar when its definition asks for one.
class TextArea : public Entry {
 public:
  using Entry::Entry;

 protected:
  Win32Class win32Class() const override;
};

// A spin box: an entry for a number of a numeric variable, kept within its range, with up-down
// arrows beside it that step through that range.
class SpinBox : public Entry {
 public:
  using Entry::Entry;
  ~SpinBox() override;
  bool owns(HWND window) const override {
    return Entry::owns(window) || (window && window == arrows_);
  }
  void display() override;
  void update() override;
  void show(bool visible) override;

 protected:
  void created(HWND parent) override;

 private:
  HWND arrows_ = nullptr;
};

}  // namespace rt
