#include "effects/device_name.h"

#include <gtest/gtest.h>

#include <string>

namespace fx {
namespace {

TEST(DeviceName, ReservedNamesReachADeviceInEveryFormAndLookalikesAreFiles) {
  struct Case {
    std::string name;
    bool device;
  };
  const Case cases[] = {
      {"CON", true},
      {"PRN", true},
      {"AUX", true},
      {"NUL", true},
      {"COM1", true},
      {"COM9", true},
      {"LPT1", true},
      {"LPT9", true},
      {"CONIN$", true},
      {"CONOUT$", true},
      // Any case, any extension.
      {"nul", true},
      {"aux", true},
      {"Com1", true},
      {"lpt3", true},
      {"NUL.bmp", true},
      {"com1.bmp", true},
      {"con.tar.gz", true},
      {"Nul.", true},
      // Trailing blanks and dots, also before the extension.
      {"NUL ", true},
      {"NUL...", true},
      {"NUL. .", true},
      {"nul .bmp", true},
      {"COM1  .txt", true},
      // As the last part of a path, after any separator or a drive's colon.
      {"C:\\captures\\nul.bmp", true},
      {"captures/COM1", true},
      {"C:NUL", true},
      {"..\\aux.bmp", true},
      {"画像\\LPT2.bmp", true},
      // The superscript ports Windows counts as well.
      {"COM\xC2\xB9", true},
      {"lpt\xC2\xB3.bmp", true},
      // The device space itself.
      {"\\\\.\\COM1", true},
      {"\\\\.\\PhysicalDrive0", true},
      {"\\\\.\\C:", true},
      {"//./pipe/x", true},
      // Files whose names only look like devices.
      {"", false},
      {"cap.bmp", false},
      {"console.bmp", false},
      {"NULL", false},
      {"nul1", false},
      {"auxiliary.bmp", false},
      {"COM", false},
      {"COM0", false},
      {"COM10", false},
      {"LPT", false},
      {"LPT0", false},
      {"comA.bmp", false},
      {"my nul.bmp", false},
      {"x.nul", false},
      {".nul", false},
      {"COM\xC2\xB4", false},
      {"画像.bmp", false},
      // A device's name earlier in a path is a folder's.
      {"CON\\cap.bmp", false},
      {"NUL\\x", false},
      // Other path forms that reach files.
      {"\\\\server\\share\\cap.bmp", false},
      {"\\\\?\\C:\\captures\\cap.bmp", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NamesDevice(c.name), c.device) << '"' << c.name << '"';
  }
}

}  // namespace
}  // namespace fx
