#pragma once

#include <cstddef>
#include <string_view>

// Cutting UTF-8 text short without splitting a character: a cut falls before the first byte of
// a character, never among the bytes that continue it, so the part kept still converts whole.
namespace fx {

// The first `characters` characters of `text`, or all of it when it has fewer. Used where a
// length is counted in characters (a file name, the animated text, an entry's limit).
std::string_view FirstCharacters(std::string_view text, std::size_t characters);

// The longest start of `text` that fits in `bytes` bytes. Used to fill a fixed-size field.
std::string_view FittingBytes(std::string_view text, std::size_t bytes);

}  // namespace fx
