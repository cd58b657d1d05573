/*
 * Builds and tears down WindowEffects around its temporary BMP file and forwards AnimateText and
 * SetFont to the templates shared with TextEffect. The constructor names the file in GRADIENTFILE;
 * the destructor deletes whatever path that field holds then.
 */
#include "effect_objects/window_effects.h"

#include <windows.h>

#include <optional>
#include <string>

#include "effect_objects/current_window_text.h"
#include "effect_objects/font_fields.h"
#include "effects/name_conversion.h"
#include "effect_objects/temporary_file.h"

namespace fx {

WindowEffects::WindowEffects()
    : BDOEFFECT(0),
      GRADIENTFILE{},
      FONTNAME{},
      FONTSIZE(0),
      FONTWEIGHT(0),
      ITALICFONT(0),
      UNDERLINEFONT(0),
      STRIKEOUTFONT(0) {
  // Runs after the fields are cleared; on failure GRADIENTFILE stays empty, which the destructor
  // skips.
  CreateTemporaryBmp(GRADIENTFILE, sizeof(GRADIENTFILE));
}

WindowEffects::~WindowEffects() {
  // The UTF-8 path is converted to UTF-16 first; a field that fails conversion or is empty deletes
  // nothing.
  if (const std::optional<std::wstring> path = WideName(GRADIENTFILE); path && !path->empty()) {
    DeleteFileW(path->c_str());
  }
}

void WindowEffects::AnimateText(std::string_view text, std::int32_t x, std::int32_t y,
                                std::int32_t startSpacing, std::int32_t stopSpacing,
                                std::int32_t textColor, std::int32_t delay) {
  AnimateOnCurrentWindow(*this, text, x, y, startSpacing, stopSpacing, textColor, delay);
}

void WindowEffects::SetFont(std::string_view fontName, std::int32_t fontSize,
                            std::int32_t fontWeight, std::uint8_t italic, std::uint8_t underline,
                            std::uint8_t strikeOut) {
  StoreFontSetting(*this, fontName, fontSize, fontWeight, italic, underline, strikeOut);
}

}  // namespace fx
