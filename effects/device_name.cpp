#include "effects/device_name.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace fx {
namespace {

bool SameLetters(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) {
    return std::toupper(static_cast<unsigned char>(x)) ==
           std::toupper(static_cast<unsigned char>(y));
  });
}

// The last part of a path: after its last separator, or after a drive's colon ("C:NUL").
std::string_view LastPart(std::string_view path) {
  const std::size_t separator = path.find_last_of("\\/:");
  return separator == std::string_view::npos ? path : path.substr(separator + 1);
}

// Windows reads a device name up to the first dot, and drops the blanks before it.
std::string_view Stem(std::string_view part) {
  std::string_view stem = part.substr(0, part.find('.'));
  while (!stem.empty() && stem.back() == ' ') {
    stem.remove_suffix(1);
  }
  return stem;
}

bool IsReservedStem(std::string_view stem) {
  constexpr std::array<std::string_view, 6> kNames{"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"};
  if (std::ranges::any_of(kNames,
                          [stem](std::string_view name) { return SameLetters(stem, name); })) {
    return true;
  }
  if (stem.size() < 4 ||
      !(SameLetters(stem.substr(0, 3), "COM") || SameLetters(stem.substr(0, 3), "LPT"))) {
    return false;
  }
  // The port's number: a digit 1 to 9, or the superscripts ¹ ² ³ Windows takes as well.
  const std::string_view number = stem.substr(3);
  constexpr std::array<std::string_view, 3> kSuperscripts{"\xC2\xB9", "\xC2\xB2", "\xC2\xB3"};
  return (number.size() == 1 && number[0] >= '1' && number[0] <= '9') ||
         std::ranges::find(kSuperscripts, number) != kSuperscripts.end();
}

}  // namespace

bool NamesDevice(std::string_view path) {
  if (path.starts_with("\\\\.\\") || path.starts_with("//./")) {
    return true;
  }
  return IsReservedStem(Stem(LastPart(path)));
}

}  // namespace fx
