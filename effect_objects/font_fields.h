#pragma once

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "effects/utf8_cut.h"
#include "win32/handles.h"
#include "win32/wide_text.h"

// The font setting both effect classes repeat in their own fields (FONTNAME … STRIKEOUTFONT).
namespace fx {

// Stores a font setting into an effect object's fields; a typeface name (UTF-8) too long for its
// field is cut between two characters.
template <typename Effect>
void StoreFontSetting(Effect& effect, std::string_view name, std::int32_t size, std::int32_t weight,
                      std::uint8_t italic, std::uint8_t underline, std::uint8_t strikeOut) {
  const std::string_view kept = FittingBytes(name, sizeof(effect.FONTNAME) - 1);
  std::copy_n(kept.data(), kept.size(), effect.FONTNAME);
  effect.FONTNAME[kept.size()] = '\0';
  effect.FONTSIZE = size;
  effect.FONTWEIGHT = weight;
  effect.ITALICFONT = italic;
  effect.UNDERLINEFONT = underline;
  effect.STRIKEOUTFONT = strikeOut;
}

// The font an effect object's fields describe; every other LOGFONT member stays 0.
template <typename Effect>
LOGFONTW LogFontOf(const Effect& effect) {
  LOGFONTW font{};
  // 31 bytes of UTF-8 never take more than 31 UTF-16 units; a field filled to its last byte by
  // hand has no NUL and is cut.
  const std::wstring face =
      rt::Widen({effect.FONTNAME, strnlen(effect.FONTNAME, sizeof(effect.FONTNAME))});
  std::copy_n(face.c_str(), std::min<std::size_t>(face.size(), LF_FACESIZE - 1), font.lfFaceName);
  font.lfHeight = effect.FONTSIZE;
  font.lfWeight = effect.FONTWEIGHT;
  font.lfItalic = effect.ITALICFONT;
  font.lfUnderline = effect.UNDERLINEFONT;
  font.lfStrikeOut = effect.STRIKEOUTFONT;
  return font;
}

// Makes the font an effect object's fields describe.
template <typename Effect>
rt::GdiObject CreateEffectFont(const Effect& effect) {
  const LOGFONTW font = LogFontOf(effect);
  return rt::GdiObject(CreateFontIndirectW(&font));
}

}  // namespace fx
