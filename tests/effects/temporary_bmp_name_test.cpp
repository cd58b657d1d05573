/*
 * Checks that temporary bitmap names record a process and a serial, and that the process can be
 * read back from such a name. TemporaryBmpName writes the process as eight hex digits and the
 * serial as unpadded hex after a dash. TemporaryBmpOwner gives back the process only for names of
 * exactly that shape, ignoring case, and gives nullopt for anything else.
 */
#include "effect_objects/temporary_bmp_name.h"

#include <gtest/gtest.h>

namespace fx {
namespace {

TEST(TemporaryBmpName, NamesCarryTheProcessAndReadBackToIt) {
  const struct {
    std::uint32_t process, serial;
    const char* name;
  } cases[] = {
      {0x1C, 0, "Bcr0000001C-0.bmp"},
      {0xFFFFFFFC, 0xFFFFFFFF, "BcrFFFFFFFC-FFFFFFFF.bmp"},
      {4, 0x2A, "Bcr00000004-2A.bmp"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TemporaryBmpName(c.process, c.serial), c.name);
    EXPECT_EQ(TemporaryBmpOwner(c.name), c.process) << c.name;
  }
}

TEST(TemporaryBmpName, OnlyNamesOfThatShapeHaveAnOwner) {
  const struct {
    const char* name;
    std::optional<std::uint32_t> owner;
  } cases[] = {
      {"bcr0000001c-a.BMP", 0x1C},    // the file system ignores case
      {"Bcr1A2B.bmp", std::nullopt},  // a name of the older kind: whose it is cannot be told
      {"Bcr0000001C.bmp", std::nullopt},
      {"Bcr0000001C-.bmp", std::nullopt},
      {"Bcr0000001C-1.tmp", std::nullopt},
      {"Bcr000001C-1.bmp", std::nullopt},  // seven digits
      {"Bcr0000001G-1.bmp", std::nullopt},
      {"Bcr0000001C-1G.bmp", std::nullopt},
      {"Bcr0000001C-123456789.bmp", std::nullopt},
      {"Xyz0000001C-1.bmp", std::nullopt},
      {"Bcr0000001C_1.bmp", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) {
    // Any break in the shape gives no owner: a missing dash or serial, a serial of nine digits, a
    // seven-digit process, a non-hex digit, a wrong prefix or extension, or an empty name.
    EXPECT_EQ(TemporaryBmpOwner(c.name), c.owner) << c.name;
  }
}

}  // namespace
}  // namespace fx
