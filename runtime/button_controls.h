#pragma once

#include "runtime/control.h"

namespace rt {

// A push button: a click is Accepted; the default button is the one Enter presses.
class PushButton : public Control {
 public:
  using Control::Control;

 protected:
  Win32Class win32Class() const override;
  SIZE naturalSize(std::string_view text) const override;
  void onCommand(int code, ControlHost& host) override;
};

// A check box, showing a byte variable as checked (non-zero) or not; a click fills the variable
// and is Accepted.
class CheckBox : public Control {
 public:
  using Control::Control;
  void display() override;
  void update() override;

 protected:
  Win32Class win32Class() const override;
  SIZE naturalSize(std::string_view text) const override;
  void onCommand(int code, ControlHost& host) override;
};

// A radio button of an option group: it shows itself chosen when the group's variable holds its
// value, and choosing it gives the group its value and accepts the group.
class RadioButton : public Control {
 public:
  // `group` is the option group it belongs to, or nullptr.
  RadioButton(const ControlDefinition& definition, int field, const ControlParent& parent,
              const Control* group);
  void display() override;

 protected:
  Win32Class win32Class() const override;
  SIZE naturalSize(std::string_view text) const override;
  void onCommand(int code, ControlHost& host) override;

 private:
  std::int32_t value() const;
  std::int32_t* groupVariable() const;

  const Control* group_;
};

}  // namespace rt
