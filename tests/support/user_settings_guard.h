#pragma once

#include <windows.h>

#include "effects/high_contrast_reader.h"

namespace test {

// Sets the system's animation setting for the life of the object and puts back what it was, even
// when a test fails on the way. Not sent to other windows: only this process reads it.
class AnimationSetting {
 public:
  explicit AnimationSetting(bool on) {
    SystemParametersInfoW(SPI_GETCLIENTAREAANIMATION, 0, &before_, 0);
    set(on);
  }
  AnimationSetting(const AnimationSetting&) = delete;
  AnimationSetting& operator=(const AnimationSetting&) = delete;
  ~AnimationSetting() { set(before_ != FALSE); }

  void set(bool on) const {
    SystemParametersInfoW(SPI_SETCLIENTAREAANIMATION, 0,
                          reinterpret_cast<void*>(static_cast<UINT_PTR>(on)), 0);
  }

 private:
  BOOL before_ = TRUE;
};

// Makes the library see a high-contrast theme switched on or off, as Wine cannot, for the life of
// the object.
class HighContrastSeen {
 public:
  explicit HighContrastSeen(bool on)
      : replaced_(
            fx::ReplaceHighContrastReader(on ? +[] { return true; } : +[] { return false; })) {}
  HighContrastSeen(const HighContrastSeen&) = delete;
  HighContrastSeen& operator=(const HighContrastSeen&) = delete;
  ~HighContrastSeen() { fx::ReplaceHighContrastReader(replaced_); }

 private:
  fx::HighContrastReader replaced_;
};

}  // namespace test
