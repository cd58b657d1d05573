/*
 * Finds UTF-8 cut points by skipping continuation bytes.
 */
#include "effects/utf8_cut.h"

namespace fx {
namespace {

// The bytes 10xxxxxx continue a character begun by an earlier byte.
bool ContinuesACharacter(char byte) {
  return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

}  // namespace

std::string_view FirstCharacters(std::string_view text, std::size_t characters) {
  std::size_t started = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The cut falls where character `characters` + 1 begins: "héllo" cut to 2 keeps "hé", which is
    // 3 bytes.
    if (!ContinuesACharacter(text[i]) && started++ == characters) {
      return text.substr(0, i);
    }
  }
  return text;
}

std::string_view FittingBytes(std::string_view text, std::size_t bytes) {
  if (text.size() <= bytes) {
    return text;
  }
  std::size_t cut = bytes;
  // text[bytes] exists because the text is longer, and stepping back to a lead byte drops any
  // character that would be split.
  while (cut > 0 && ContinuesACharacter(text[cut])) {
    --cut;
  }
  return text.substr(0, cut);
}

}  // namespace fx
