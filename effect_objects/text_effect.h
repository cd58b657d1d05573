#pragma once

#include <cstdint>
#include <string_view>

namespace fx {

// Text animation with a font setting of its own. The fields follow the table pointer in this
// order and with these sizes; the virtual operations keep their slot order. Texts, given and kept,
// are UTF-8.
class TextEffect {
 public:
  // All fields cleared.
  TextEffect();

  // Plays the letter-spacing animation of `text` at (x, y) on the current window's client area,
  // in pixels, while BDOEFFECT is non-zero; returns when it has ended.
  virtual void AnimateText(std::string_view text, std::int32_t x, std::int32_t y,
                           std::int32_t startSpacing, std::int32_t stopSpacing,
                           std::int32_t textColor, std::int32_t delay);

  // Stores the font the next animation draws with; a longer name than 31 bytes is cut between
  // two characters to fit.
  virtual void SetFont(std::string_view fontName, std::int32_t fontSize, std::int32_t fontWeight,
                       std::uint8_t italic, std::uint8_t underline, std::uint8_t strikeOut);

  // Virtual, after the operations so that their slots stay where they are: an effect of a derived
  // class is destroyed whole through a TextEffect pointer.
  virtual ~TextEffect() = default;

  std::int32_t BDOEFFECT;  // the animation runs only while non-zero
  char FONTNAME[32];       // typeface, UTF-8, NUL-terminated
  std::int32_t FONTSIZE;   // as LOGFONT.lfHeight
  std::int32_t FONTWEIGHT;
  std::uint8_t ITALICFONT;
  std::uint8_t UNDERLINEFONT;
  std::uint8_t STRIKEOUTFONT;
};

}  // namespace fx
