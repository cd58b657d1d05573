#pragma once

namespace fx {

// Reads whether a high-contrast theme is on; SystemHighContrast() asks through it.
using HighContrastReader = bool (*)();

// Puts `reader` in place of the one SystemHighContrast() asks and returns the one it replaced;
// for tests, since Wine refuses to switch a high-contrast theme on.
HighContrastReader ReplaceHighContrastReader(HighContrastReader reader);

}  // namespace fx
