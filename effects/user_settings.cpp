/*
 * Decides whether effects animate and whether they use high-contrast colours, either from the
 * caller's explicit choice or from the system. High contrast is read through a replaceable
 * function, while animation always asks the system.
 */
#include "window_effects/user_settings.h"

#include <windows.h>

#include <atomic>

#include "effects/high_contrast_reader.h"

namespace fx {
namespace {

bool ReadSystemHighContrast() {
  HIGHCONTRASTW setting{};
  setting.cbSize = sizeof(setting);
  return SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof(setting), &setting, 0) != FALSE &&
         (setting.dwFlags & HCF_HIGHCONTRASTON) != 0;
}

// Atomic: effects on any thread ask while a test may be replacing it.
std::atomic<HighContrastReader> currentReader{ReadSystemHighContrast};

}  // namespace

HighContrastReader ReplaceHighContrastReader(HighContrastReader reader) {
  // A null reader puts the system reader back, and the previous reader is returned so it can be
  // restored.
  return currentReader.exchange(reader ? reader : ReadSystemHighContrast);
}

bool SystemAnimates() {
  BOOL on = TRUE;
  // A failed query counts as on, so animation stays enabled when the setting cannot be read.
  return SystemParametersInfoW(SPI_GETCLIENTAREAANIMATION, 0, &on, 0) == FALSE || on != FALSE;
}

bool SystemHighContrast() {
  return currentReader.load()();
}

bool Animates(Motion motion) {
  return motion == Motion::FollowSystem ? SystemAnimates() : motion == Motion::Always;
}

bool InHighContrast(HighContrast highContrast) {
  return highContrast == HighContrast::FollowSystem ? SystemHighContrast()
                                                    : highContrast == HighContrast::Always;
}

}  // namespace fx
