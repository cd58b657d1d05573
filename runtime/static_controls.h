#pragma once

#include "runtime/control.h"

namespace rt {

// A string, shown as it is, or a prompt, whose '&' marks the mnemonic of the control after it.
class Label : public Control {
 public:
  using Control::Control;

 protected:
  Win32Class win32Class() const override;
  SIZE naturalSize(std::string_view text) const override;
};

// An option group: the field whose numeric variable its radio buttons choose, a title over
// them or, boxed, a frame around them with the title on it.
class OptionGroup : public Control {
 public:
  using Control::Control;

 protected:
  Win32Class win32Class() const override;
};

// A panel: only a frame, the window's background showing through it.
class Panel : public Control {
 public:
  using Control::Control;

 protected:
  Win32Class win32Class() const override;
};

// A region: a rectangle painted in its fill colour inside a frame of its border colour.
class Region : public Control {
 public:
  using Control::Control;

 protected:
  Win32Class win32Class() const override;
  void draw(const DRAWITEMSTRUCT& item) const override;
};

}  // namespace rt
