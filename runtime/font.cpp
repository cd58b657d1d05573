/*
 * Creates the fonts that definitions describe, at a given resolution, and measures a font's dialog
 * base units on the screen.
 */
#include "runtime/font.h"

#include "win32/dpi_scale.h"
#include "win32/sized_font.h"
#include "win32/wide_text.h"

namespace rt {

GdiObject CreateDefinedFont(const FontDefinition& font, int dpi) {
  // An empty name takes the whole default font, including its size and style.
  const FontDefinition& used = font.name.empty() ? kDefaultFont : font;
  LOGFONTW logFont{};
  logFont.lfHeight = FontHeightForDpi(used.points, dpi);
  // The low 12 bits of style carry the weight; the italic, underline and strike-out flags lie
  // above them.
  logFont.lfWeight = used.style & 0xFFF;
  logFont.lfItalic = (used.style & kFontItalic) != 0;
  logFont.lfUnderline = (used.style & kFontUnderline) != 0;
  logFont.lfStrikeOut = (used.style & kFontStrikeOut) != 0;
  logFont.lfCharSet = static_cast<BYTE>(used.charSet);
  lstrcpynW(logFont.lfFaceName, Widen(used.name).c_str(), LF_FACESIZE);
  return FontInSizeAsked(GdiObject(CreateFontIndirectW(&logFont)));
}

DialogBaseUnits MeasureBaseUnits(HFONT font) {
  static constexpr wchar_t kAlphabet[] = L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  WindowDc screen(nullptr);
  SelectedObject selected(screen.get(), font);
  SIZE extent{};
  // The width of all 52 letters gives the average character width.
  GetTextExtentPoint32W(screen.get(), kAlphabet, 52, &extent);
  TEXTMETRICW metrics{};
  GetTextMetricsW(screen.get(), &metrics);
  return BaseUnitsFromFont(extent.cx, metrics.tmHeight);
}

}  // namespace rt
