/*
 * Selects the font into a screen DC and reads its metrics. A bitmap face whose character height
 * misses the asked height by more than a pixel is rebuilt in the outline face.
 */
#include "win32/sized_font.h"

#include "win32/dpi_scale.h"

namespace rt {

GdiObject FontInSizeAsked(GdiObject font) {
  LOGFONTW asked{};
  if (!font || !GetObjectW(font.get(), sizeof asked, &asked) || asked.lfHeight >= 0) {
    return font;  // nothing to compare: no font, or one sized by its cell
  }
  TEXTMETRICW made{};
  {
    const WindowDc screen(nullptr);
    // The braces deselect the font before the screen DC is released.
    const SelectedObject selected(screen.get(), font.get());
    GetTextMetricsW(screen.get(), &made);
  }
  const bool outline = (made.tmPitchAndFamily & (TMPF_VECTOR | TMPF_TRUETYPE)) != 0;
  if (outline || BitmapSizeFits(-asked.lfHeight, made.tmHeight - made.tmInternalLeading)) {
    return font;
  }
  // Only the face name changes; the negative height and the rest of the LOGFONT stay. The original
  // font is deleted when the parameter goes out of scope.
  lstrcpynW(asked.lfFaceName, kOutlineFace, LF_FACESIZE);
  return GdiObject(CreateFontIndirectW(&asked));
}

}  // namespace rt
