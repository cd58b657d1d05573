#pragma once

#include "runtime/control.h"

namespace rt {

// A push button: a click is Accepted; the default button is the one Enter presses.
class PushButton final : public Control {
 public:
  using Control::Control;

 private:
  Win32Class win32Class() const override;
  SIZE naturalSize(std::string_view text) const override;
  void onCommand(int code, ControlHost& host) override;
};

// A button with its box before its text: a check box or a radio button.
class BoxedButton : public Control {
 public:
  using Control::Control;

 protected:
  SIZE naturalSize(std::string_view text) const override;
};

// A check box, showing a byte variable as checked (non-zero) or not; a click fills the variable
// and is Accepted.
class CheckBox final : public BoxedButton {
 public:
  using BoxedButton::BoxedButton;
  void display() override;
  void update() override;

 private:
  Win32Class win32Class() const override;
  void onCommand(int code, ControlHost& host) override;
};

// A radio button of an option group: it shows itself chosen when the group's variable holds its
// value, and choosing it gives the group its value and accepts the group.
class RadioButton final : public BoxedButton {
 public:
  // `group` is the option group it belongs to, or nullptr.
  RadioButton(const ControlDefinition& definition, int field, const ControlParent& parent,
              const Control* group);
  void display() override;

 private:
  Win32Class win32Class() const override;
  void onCommand(int code, ControlHost& host) override;
  std::int32_t value() const;
  std::int32_t* groupVariable() const;

  const Control* group_;
};

}  // namespace rt
