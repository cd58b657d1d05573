#include "effects/device_name.h"

#include <gtest/gtest.h>

#include <string>

namespace fx {
namespace {

TEST(DeviceName, ReservedNamesReachADeviceInEveryForm) {
  const std::string names[] = {
      "CON",
      "PRN",
      "AUX",
      "NUL",
      "COM1",
      "COM9",
      "LPT1",
      "LPT9",
      "CONIN$",
      "CONOUT$",
      // Any case, any extension.
      "nul",
      "aux",
      "Com1",
      "lpt3",
      "NUL.bmp",
      "com1.bmp",
      "con.tar.gz",
      "Nul.",
      // Trailing blanks and dots, also before the extension.
      "NUL ",
      "NUL...",
      "NUL. .",
      "nul .bmp",
      "COM1  .txt",
      // As the last part of a path, after any separator or a drive's colon.
      "C:\\captures\\nul.bmp",
      "captures/COM1",
      "C:NUL",
      "..\\aux.bmp",
      "画像\\LPT2.bmp",
      // The superscript ports Windows counts as well.
      "COM\xC2\xB9",
      "lpt\xC2\xB3.bmp",
      // The device space itself.
      "\\\\.\\COM1",
      "\\\\.\\PhysicalDrive0",
      "\\\\.\\C:",
      "//./pipe/x",
  };
  for (const std::string& name : names) {
    EXPECT_TRUE(NamesDevice(name)) << name;
  }
}

TEST(DeviceName, FilesWhoseNamesOnlyLookLikeDevicesAreFiles) {
  const std::string names[] = {
      "",
      "cap.bmp",
      "console.bmp",
      "NULL",
      "nul1",
      "auxiliary.bmp",
      "COM",
      "COM0",
      "COM10",
      "LPT",
      "LPT0",
      "comA.bmp",
      "my nul.bmp",
      "x.nul",
      "CON\\cap.bmp",
      "NUL\\x",
      ".nul",
      "COM\xC2\xB4",
      "\\\\server\\share\\cap.bmp",
      "\\\\?\\C:\\captures\\cap.bmp",
      "画像.bmp",
  };
  for (const std::string& name : names) {
    EXPECT_FALSE(NamesDevice(name)) << name;
  }
}

}  // namespace
}  // namespace fx
