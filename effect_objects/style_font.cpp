/*
 * Splits a FontStyle into a weight and three style flags by masking off the flag bits; what
 * remains counts as a weight only for three values.
 */
#include "effect_objects/style_font.h"

namespace fx {
namespace {

constexpr std::int32_t kItalic = 0x1000;
constexpr std::int32_t kUnderline = 0x2000;
constexpr std::int32_t kStrikeOut = 0x4000;

}  // namespace

StyleFont FontOfStyle(std::int32_t fontStyle) {
  StyleFont font;
  const std::int32_t weight = fontStyle & ~(kItalic | kUnderline | kStrikeOut);
  // For example, 0x1190 keeps weight 400 (0x190) and sets italic, while a leftover of 500 leaves
  // weight at 0.
  if (weight == 100 || weight == 400 || weight == 700) {
    font.weight = weight;
  }
  font.italic = (fontStyle & kItalic) != 0;
  font.underline = (fontStyle & kUnderline) != 0;
  font.strikeOut = (fontStyle & kStrikeOut) != 0;
  return font;
}

}  // namespace fx
