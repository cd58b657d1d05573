/*
 * Builds and parses the temporary BMP names, whose fixed layout (prefix, eight hex digits of
 * process id, a dash, one to eight hex serial digits, extension) lets a later run recover which
 * process made each file.
 */
#include "effect_objects/temporary_bmp_name.h"

#include <cstdio>

namespace fx {
namespace {

constexpr std::string_view kPrefix = "Bcr";
constexpr std::string_view kExtension = ".bmp";
constexpr std::size_t kProcessDigits = 8;
constexpr std::size_t kMaxSerialDigits = 8;

// Accepts one to eight hex digits of either case, so the value always fits 32 bits; an empty or
// longer run, or any other character, yields nullopt.
std::optional<std::uint32_t> HexNumber(std::string_view digits) {
  if (digits.empty() || digits.size() > kProcessDigits) {
    return std::nullopt;
  }
  std::uint32_t value = 0;
  for (const char c : digits) {
    const int digit = c >= '0' && c <= '9'   ? c - '0'
                      : c >= 'A' && c <= 'F' ? c - 'A' + 10
                      : c >= 'a' && c <= 'f' ? c - 'a' + 10
                                             : -1;
    if (digit < 0) {
      return std::nullopt;
    }
    value = value * 16 + static_cast<std::uint32_t>(digit);
  }
  return value;
}

// Folds only ASCII A–Z, which is all the fixed prefix and extension contain.
bool SameLetters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) {
    return false;
  }
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    if (lower(a[i]) != lower(b[i])) {
      return false;
    }
  }
  return true;
}

}  // namespace

// At most 24 characters plus NUL, so 32 bytes always suffice; e.g. id 0x1A2B, serial 10 gives
// "Bcr00001A2B-A.bmp".
std::string TemporaryBmpName(std::uint32_t processId, std::uint32_t serial) {
  char name[32];
  std::snprintf(name, sizeof name, "Bcr%08X-%X.bmp", static_cast<unsigned>(processId),
                static_cast<unsigned>(serial));
  return name;
}

std::optional<std::uint32_t> TemporaryBmpOwner(std::string_view name) {
  // File names compare without regard to case, as the file system compares them.
  const std::size_t fixed = kPrefix.size() + kProcessDigits + 1 + kExtension.size();
  // fixed is 16, so names of 17 to 24 characters pass, leaving one to eight serial digits.
  if (name.size() <= fixed || name.size() > fixed + kMaxSerialDigits ||
      !SameLetters(name.substr(0, kPrefix.size()), kPrefix) ||
      !SameLetters(name.substr(name.size() - kExtension.size()), kExtension) ||
      name[kPrefix.size() + kProcessDigits] != '-') {
    return std::nullopt;
  }
  const std::string_view serial =
      name.substr(kPrefix.size() + kProcessDigits + 1, name.size() - fixed);
  // The serial's value is not used; it only has to be valid hex.
  if (!HexNumber(serial)) {
    return std::nullopt;
  }
  return HexNumber(name.substr(kPrefix.size(), kProcessDigits));
}

}  // namespace fx
