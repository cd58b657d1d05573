#pragma once

#include <windows.h>

#include "win32/dialog_units.h"
#include "win32/handles.h"
#include "runtime/window_definition.h"

namespace rt {

// The font of windows whose definition names none.
inline constexpr FontDefinition kDefaultFont{"MS Sans Serif", 8, 400, kDefaultCharSet};

// Creates the font a definition describes, its size in points at `dpi` pixels per inch (the
// resolution of the window it is for); a bitmap face without that size gives way (FontInSizeAsked).
GdiObject CreateDefinedFont(const FontDefinition& font, int dpi);
// The dialog base units of a font, measured on the screen as Windows measures them.
DialogBaseUnits MeasureBaseUnits(HFONT font);

}  // namespace rt
