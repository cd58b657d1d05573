#pragma once

#include "runtime/control.h"

namespace rt {

// Text and frames that take no input: a string, shown as it is; a prompt, whose '&' marks the
// mnemonic of the control after it; an option group, the field whose numeric variable its radio
// buttons choose, titled or, boxed, framed around them; a panel, only a frame with the window's
// background showing through it.
class StaticControl final : public Control {
 public:
  using Control::Control;

 private:
  Win32Class win32Class() const override;
  SIZE naturalSize(std::string_view text) const override;
};

// A region: a rectangle painted in its fill colour inside a frame of its border colour.
class Region final : public Control {
 public:
  using Control::Control;

 private:
  Win32Class win32Class() const override;
  void draw(const DRAWITEMSTRUCT& item) const override;
};

}  // namespace rt
