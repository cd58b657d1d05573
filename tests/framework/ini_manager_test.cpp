/*
 * Tests IniManager against real profile files. SettingsPath puts a bare name beside the
 * executable. fetch and update are checked with defaults, long and empty values, and a closed
 * manager. Files in non-ASCII folders, ANSI files and UTF-16 files keep their encoding.
 * updatePlacement and fetchPlacement save a window's position, size and maximised state in a
 * section and restore them. The Settings fixture opens a fresh temporary file for each test and
 * deletes it afterwards. The placement tests also check that missing, malformed or off-screen
 * values still leave a usable window.
 */
#include "framework/ini_manager.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "win32/wide_text.h"
#include "runtime/window.h"
#include "tests/support/file_bytes.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/wait.h"

namespace fw {
namespace {

// A name with no folder is joined to the executable's folder with a backslash, even when that
// folder uses forward slashes; an executable with no folder gives ".\". A name with any folder
// part comes back unchanged.
TEST(SettingsPath, PlainNameLivesBesideTheExecutable) {
  struct Case {
    const char* name;
    const char* executable;
    const char* expected;
  };
  const Case cases[] = {
      {"tirval.INI", "C:\\apps\\demo\\tirval.exe", "C:\\apps\\demo\\tirval.INI"},
      {"tirval.INI", "Z:/work/build/tirval.exe", "Z:/work/build\\tirval.INI"},
      {"tirval.INI", "tirval.exe", ".\\tirval.INI"},
      {"C:\\settings\\x.ini", "C:\\apps\\x.exe", "C:\\settings\\x.ini"},
      {"sub\\x.ini", "C:\\apps\\x.exe", "sub\\x.ini"},
      {"lumboABC.INI", "C:\\\u041f\u0430\u043f\u043a\u0430 \u753b\u50cf\\lumboABC.exe",
       "C:\\\u041f\u0430\u043f\u043a\u0430 \u753b\u50cf\\lumboABC.INI"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SettingsPath(c.name, c.executable), c.expected) << c.name;
  }
}

class Settings : public testing::Test {
 protected:
  void SetUp() override {
    char folder[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, folder);
    char name[MAX_PATH] = {};
    // With 0 as the unique number, this creates the empty file that open() then uses.
    GetTempFileNameA(folder, "ini", 0, name);
    path = name;
    ini.open(path);
  }
  void TearDown() override {
    ini.close();
    DeleteFileA(path.c_str());
  }
  std::string path;
  IniManager ini;
};

TEST_F(Settings, UpdatedValueIsFetchedBackAndWrittenAsAProfile) {
  EXPECT_EQ(ini.path(), path);
  // A missing key gives the supplied default, or "" when none is supplied.
  EXPECT_EQ(ini.fetch("Preserved", "Missing", "fallback"), "fallback");
  EXPECT_EQ(ini.fetch("Preserved", "Missing"), "");
  ASSERT_TRUE(ini.update("Preserved", "lumboGLO:WallPaper", "~BkgndG1.gif"));
  EXPECT_EQ(ini.fetch("Preserved", "lumboGLO:WallPaper"), "~BkgndG1.gif");
  char raw[64] = {};
  // Reading the value through the Windows profile API shows that the file is an ordinary profile.
  GetPrivateProfileStringA("Preserved", "lumboGLO:WallPaper", "", raw, sizeof raw, path.c_str());
  EXPECT_STREQ(raw, "~BkgndG1.gif");
}

// A 1000-character value must come back whole. An empty value counts as present, so the default is
// not returned for it.
TEST_F(Settings, LongValuesComeBackWhole) {
  const std::string longValue(1000, 'x');
  ASSERT_TRUE(ini.update("S", "K", longValue));
  EXPECT_EQ(ini.fetch("S", "K"), longValue);
  ASSERT_TRUE(ini.update("S", "K", ""));
  EXPECT_EQ(ini.fetch("S", "K", "unused"), "");
}

// Once closed, fetch returns the default and update reports failure.
TEST_F(Settings, ClosedManagerReadsNothingAndWritesNothing) {
  ini.close();
  EXPECT_FALSE(ini.isOpen());
  EXPECT_EQ(ini.fetch("S", "K", "fallback"), "fallback");
  EXPECT_FALSE(ini.update("S", "K", "v"));
}

// Settings files as programs find them: in a folder of any name, written as plain ANSI bytes by an
// older program, or kept as Unicode.
class SettingsFiles : public testing::Test {
 protected:
  // Members are initialised in declaration order, so `temporary` exists before `folder` calls its
  // makeFolder.
  const test::TemporaryFolder temporary;
  const std::string folder = temporary.makeFolder("\u041f\u0430\u043f\u043a\u0430 \u753b\u50cf");
  IniManager ini;
};

TEST_F(SettingsFiles, FileInAFolderOfAnyLettersIsWrittenAndReadBackAsAPlainProfile) {
  const std::string path =
      folder + "\\\u041d\u0430\u0441\u0442\u0440\u043e\u0439\u043a\u0438 \u8a2d\u5b9a.INI";
  ini.open(path);
  EXPECT_EQ(ini.path(), path);
  ASSERT_TRUE(ini.update("Preserved", "lumboGLO:WallPaper", "~BkgndG1.gif"));
  EXPECT_EQ(ini.fetch("Preserved", "lumboGLO:WallPaper"), "~BkgndG1.gif");
  // The exact bytes show plain single-byte text with CRLF endings and no byte-order mark.
  EXPECT_EQ(test::ReadFileBytes(path), "[Preserved]\r\nlumboGLO:WallPaper=~BkgndG1.gif\r\n");
}

TEST_F(SettingsFiles, AnsiFileReadsTheSameAndStaysAnsiWhenUpdated) {
  const std::string path = folder + "\\lumboABC.INI";
  const std::string owner =
      "Gr\xFC\xDF"
      "e";  // in the ANSI code page
  test::WriteFileBytes(path,
                       "[Preserved]\r\nlumboGLO:WallPaper=~BkgndG1.gif\r\nOwner=" + owner + "\r\n");
  wchar_t ownerText[16] = {};
  // The expected value is the ANSI bytes converted through the ANSI code page and then passed
  // through rt::Narrow, which is how fetch has to return them.
  MultiByteToWideChar(CP_ACP, 0, owner.data(), static_cast<int>(owner.size()), ownerText, 16);
  ini.open(path);
  EXPECT_EQ(ini.fetch("Preserved", "lumboGLO:WallPaper"), "~BkgndG1.gif");
  EXPECT_EQ(ini.fetch("Preserved", "Owner"), rt::Narrow(ownerText));
  ASSERT_TRUE(ini.update("Preserved", "lumboGLO:WallPaper", "~BkgndB1.gif"));
  // Only the updated line changes; the Owner line keeps its original ANSI bytes.
  EXPECT_EQ(test::ReadFileBytes(path),
            "[Preserved]\r\nlumboGLO:WallPaper=~BkgndB1.gif\r\nOwner=" + owner + "\r\n");
}

TEST_F(SettingsFiles, UnicodeFileKeepsLettersOfEveryScriptAndStaysUnicode) {
  const std::string path = folder + "\\Unicode.INI";
  // The file is written as the raw bytes of a wide string with a byte-order mark, two bytes for
  // each wchar_t on Windows.
  const std::wstring start = L"\uFEFF[Preserved]\r\n";
  test::WriteFileBytes(path,
                       std::string(reinterpret_cast<const char*>(start.data()), start.size() * 2));
  const std::string key = "\u0422\u0438\u0442\u0443\u043b \u984c";
  const std::string value = "Gr\u00fc\u00dfe \u753b\u50cf \u042e\u043d\u0438\u043a\u043e\u0434";
  ini.open(path);
  ASSERT_TRUE(ini.update("Preserved", key, value));
  EXPECT_EQ(ini.fetch("Preserved", key), value);
  // FF FE followed by '[' and 'P' as two-byte units shows the file is still little-endian UTF-16
  // after the update.
  EXPECT_TRUE(test::ReadFileBytes(path).starts_with(std::string_view("\xFF\xFE[\0P\0", 6)))
      << "no longer UTF-16";
}

constexpr rt::WindowDefinition kResizable{.name = "test$frame",
                                          .label = "P1$APPFRAME",
                                          .title = "Placed",
                                          .width = 200,
                                          .height = 120,
                                          .resizable = true,
                                          .systemMenu = true,
                                          .maximizeBox = true,
                                          .applicationFrame = true};
constexpr rt::WindowDefinition kFixed{
    .name = "test$fixed", .label = "P1$WINDOW", .title = "Fixed", .width = 120, .height = 80};

// A saved placement value of section "Main", or "(none)".
std::string Saved(const IniManager& ini, const char* key) {
  // The "(none)" default tells a key that was never written apart from any value that was.
  return ini.fetch("Main", key, "(none)");
}

TEST_F(Settings, PlacementSavedPlacementIsRestoredInANewWindow) {
  int x = 0, y = 0, width = 0, height = 0;
  {
    rt::Window window(kResizable);
    window.nextEvent();
    window.setPixels(true);  // the saved values are dialog units all the same
    window.setPosition(37, 53);
    window.setSize(420, 260);
    // Lets the window handle its move and resize before the values are read back.
    test::PumpMessages(20);
    // The expected values are read with pixels off; the saved values are in these units whatever
    // mode the window is in.
    window.setPixels(false);
    x = window.xpos(), y = window.ypos(), width = window.width(), height = window.height();
    window.setPixels(true);
    // updatePlacement must leave the window's pixel setting as it found it, as the next line
    // checks.
    ASSERT_TRUE(ini.updatePlacement("Main", window));
    EXPECT_TRUE(window.pixels());
  }
  EXPECT_EQ(Saved(ini, "Maximize"), "No");
  EXPECT_EQ(Saved(ini, "XPos"), std::to_string(x));
  EXPECT_EQ(Saved(ini, "YPos"), std::to_string(y));
  EXPECT_EQ(Saved(ini, "Width"), std::to_string(width));
  EXPECT_EQ(Saved(ini, "Height"), std::to_string(height));

  // fetchPlacement only places the new window; it stays hidden.
  rt::Window again(kResizable);
  ini.fetchPlacement("Main", again);
  EXPECT_FALSE(IsWindowVisible(again.handle()));
  EXPECT_EQ(again.xpos(), x);
  EXPECT_EQ(again.ypos(), y);
  EXPECT_EQ(again.width(), width);
  EXPECT_EQ(again.height(), height);
  // And saving it again writes the same values: no drift from restart to restart.
  ASSERT_TRUE(ini.updatePlacement("Main", again));
  EXPECT_EQ(Saved(ini, "Width"), std::to_string(width));
  EXPECT_EQ(Saved(ini, "XPos"), std::to_string(x));
}

TEST_F(Settings, PlacementMaximisedWindowKeepsItsPositionUnwrittenAndComesBackMaximised) {
  // A maximised window writes Maximize=Yes but leaves these earlier XPos and YPos values
  // untouched.
  ini.update("Main", "XPos", "11");
  ini.update("Main", "YPos", "12");
  {
    rt::Window window(kResizable);
    window.nextEvent();
    window.maximize();
    ASSERT_TRUE(ini.updatePlacement("Main", window));
  }
  EXPECT_EQ(Saved(ini, "Maximize"), "Yes");
  EXPECT_EQ(Saved(ini, "XPos"), "11");
  EXPECT_EQ(Saved(ini, "YPos"), "12");
  rt::Window again(kResizable);
  ini.fetchPlacement("Main", again);
  EXPECT_TRUE(again.maximized());
}

TEST_F(Settings, PlacementMinimisedWindowWritesNothingAndFixedSizeWindowNoSize) {
  {
    rt::Window window(kResizable);
    window.nextEvent();
    ShowWindow(window.handle(), SW_MINIMIZE);
    ASSERT_TRUE(window.minimized());
    // Saving a minimised window succeeds but writes no keys at all.
    EXPECT_TRUE(ini.updatePlacement("Main", window));
  }
  EXPECT_EQ(Saved(ini, "Maximize"), "(none)");
  EXPECT_EQ(Saved(ini, "XPos"), "(none)");
  rt::Window fixed(kFixed);
  ASSERT_TRUE(ini.updatePlacement("Main", fixed));
  EXPECT_EQ(Saved(ini, "Maximize"), "No");
  EXPECT_NE(Saved(ini, "XPos"), "(none)");
  // A window of fixed size writes its position but no Width or Height.
  EXPECT_EQ(Saved(ini, "Width"), "(none)");
  EXPECT_EQ(Saved(ini, "Height"), "(none)");
}

TEST_F(Settings, PlacementMissingOrBadValuesLeaveTheWindowAsItWas) {
  struct Case {
    const char* key;
    const char* value;
  };
  // Each case stores one key whose value fetchPlacement must ignore, leaving the definition's
  // size, no maximising and a hidden window.
  const Case cases[] = {
      {"Width", "abc"},
      {"Width", "0"},
      {"Width", "-50"},
      {"Height", "12x"},
      {"XPos", ""},
      {"XPos", "1e9"},
      {"YPos", " "},
      {"Maximize", "yes please"},
      {"Height", "9999999999999"},
  };
  rt::Window reference(kResizable);
  for (const Case& c : cases) {
    // A null key and value delete the whole section, so each case starts with only its own key.
    WritePrivateProfileStringA("Main", nullptr, nullptr, path.c_str());  // no section at all
    ini.update("Main", c.key, c.value);
    rt::Window window(kResizable);
    ini.fetchPlacement("Main", window);
    EXPECT_EQ(window.width(), reference.width()) << c.key << "=" << c.value;
    EXPECT_EQ(window.height(), reference.height()) << c.key << "=" << c.value;
    EXPECT_FALSE(window.maximized()) << c.key << "=" << c.value;
    EXPECT_FALSE(IsWindowVisible(window.handle())) << c.key << "=" << c.value;
  }
}

TEST_F(Settings, PlacementOffEveryMonitorOrBeyondIntComesBackOnScreenAndSavesSaneValues) {
  struct Case {
    const char* x;
    const char* y;
    const char* width;
    const char* height;
  };
  // The cases are far to the right, far to the left, INT_MAX everywhere, and INT_MIN with a width
  // of 1.
  const Case cases[] = {
      {"5000", "5000", "200", "100"},
      {"-5000", "10", "200", "100"},
      {"2147483647", "2147483647", "2147483647", "2147483647"},
      {"-2147483648", "-2147483648", "1", "-2147483648"},
  };
  rt::Window reference(kResizable);
  RECT work{};
  // The primary monitor's work area, which any placed window must at least partly overlap.
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  for (const Case& c : cases) {
    const std::string label = std::string(c.x) + "," + c.y + " " + c.width + "x" + c.height;
    ini.update("Main", "XPos", c.x);
    ini.update("Main", "YPos", c.y);
    ini.update("Main", "Width", c.width);
    ini.update("Main", "Height", c.height);
    rt::Window window(kResizable);
    ini.fetchPlacement("Main", window);
    RECT placed{};
    GetWindowRect(window.handle(), &placed);
    RECT overlap{};
    EXPECT_TRUE(IntersectRect(&overlap, &placed, &work)) << label;
    // Only the 200x100 cases carry a usable size; the others must fall back to the definition's
    // size.
    if (std::string(c.width) != "200") {
      EXPECT_EQ(window.width(), reference.width()) << label << ": the definition's size";
      EXPECT_EQ(window.height(), reference.height()) << label;
    }
    // Saving the corrected window writes the position it really has and a positive height, not the
    // bad input.
    ASSERT_TRUE(ini.updatePlacement("Main", window));
    EXPECT_EQ(Saved(ini, "XPos"), std::to_string(window.xpos())) << label;
    EXPECT_GT(std::stoi(Saved(ini, "Height")), 0) << label;
  }
}

}  // namespace
}  // namespace fw
