/*
 * Tests the effect objects against a private temporary folder and against their fixed binary
 * layout. A fixture points TMP at a fresh folder, so each WindowEffects object's gradient file can
 * be seen appearing at construction and vanishing at destruction. RemoveStaleTemporaryBmps is
 * checked to remove only the files whose name carries an ended process's id. Other tests check
 * that SetFont cuts and stores the font settings and that CreateEffectFont turns them into a
 * matching LOGFONTW. The last tests pin each field's offset after the table pointer, and each
 * virtual function's slot.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdio>
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "effect_objects/font_fields.h"
#include "effect_objects/temporary_bmp_name.h"
#include "effect_objects/temporary_file.h"
#include "effect_objects/text_effect.h"
#include "effect_objects/window_effects.h"
#include "tests/support/temporary_folder.h"

namespace fx {
namespace {

// Points the process's temporary directory (TMP) at a fresh folder of its own for one test.
class PrivateTempFolder : public testing::Test {
 protected:
  // GetEnvironmentVariableA returns 0 when TMP is absent, so TearDown then deletes the variable
  // instead of setting it to an empty string.
  void SetUp() override {
    char saved[MAX_PATH] = {};
    hadTmp_ = GetEnvironmentVariableA("TMP", saved, MAX_PATH) > 0;
    savedTmp_ = saved;
    SetEnvironmentVariableA("TMP", folder_.c_str());
  }
  void TearDown() override {
    SetEnvironmentVariableA("TMP", hadTmp_ ? savedTmp_.c_str() : nullptr);
  }

  std::vector<std::string> Files() const { return temporary_.fileNames(); }

  // folder_ is a reference into temporary_, so temporary_ must stay declared first to be built
  // before folder_ binds to its path.
  const test::TemporaryFolder temporary_;  // made before TMP points at it
  const std::string& folder_ = temporary_.path();

 private:
  bool hadTmp_ = false;
  std::string savedTmp_;
};

// Reads the size from the file's attributes without opening it, and gives false for a missing file
// as well as a non-empty one.
bool IsEmptyFile(const std::string& path) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  return GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data) &&
         data.nFileSizeHigh == 0 && data.nFileSizeLow == 0;
}

// At most 64 bytes are read, enough for the marker text the tests write; a file that cannot be
// opened gives an empty string.
std::string ReadFile(const std::string& path) {
  std::string content;
  if (FILE* file = std::fopen(path.c_str(), "rb")) {
    char buffer[64];
    content.assign(buffer, std::fread(buffer, 1, sizeof buffer, file));
    std::fclose(file);
  }
  return content;
}

// The file exists as soon as the object is built, and GRADIENTFILE holds its full path, the TMP
// folder plus the Bcr…bmp name; destroying the object at the end of the scope must delete it.
TEST_F(PrivateTempFolder, WindowEffectsOwnsOneEmptyBcrBmpWhileAlive) {
  {
    WindowEffects effects;
    const std::vector<std::string> files = Files();
    ASSERT_EQ(files.size(), 1u);
    const std::string& name = files[0];
    EXPECT_EQ(_strnicmp(name.c_str(), "Bcr", 3), 0) << name;
    EXPECT_EQ(_stricmp(name.c_str() + name.size() - 4, ".bmp"), 0) << name;
    EXPECT_EQ(_stricmp(effects.GRADIENTFILE, (folder_ + "\\" + name).c_str()), 0)
        << effects.GRADIENTFILE;
    EXPECT_TRUE(IsEmptyFile(effects.GRADIENTFILE));
  }
  EXPECT_TRUE(Files().empty());
}

TEST_F(PrivateTempFolder, TwoObjectsHaveTwoFiles) {
  {
    WindowEffects first;
    WindowEffects second;
    EXPECT_STRNE(first.GRADIENTFILE, second.GRADIENTFILE);
    EXPECT_EQ(Files().size(), 2u);
  }
  EXPECT_TRUE(Files().empty());
}

TEST_F(PrivateTempFolder, ABmpAlreadyThereIsNeitherTakenNorDeleted) {
  // Windows numbers the names from its tick count: occupy the ".bmp" names of the numbers it
  // is about to pick, as leftovers or another object's files would.
  const unsigned now = GetTickCount() & 0xFFFF;
  std::vector<std::string> occupied;
  // Forty consecutive hex numbers from the low 16 bits of the tick count: a tick of 0x12345 gives
  // Bcr2345.bmp through Bcr236C.bmp.
  for (unsigned number = now; number < now + 40; ++number) {
    char path[MAX_PATH];
    std::snprintf(path, sizeof path, "%s\\Bcr%X.bmp", folder_.c_str(), number);
    FILE* file = std::fopen(path, "wb");
    ASSERT_NE(file, nullptr);
    std::fputs("someone else's", file);
    std::fclose(file);
    occupied.emplace_back(path);
  }
  {
    WindowEffects effects;
    ASSERT_NE(effects.GRADIENTFILE[0], '\0');
    for (const std::string& path : occupied) {
      EXPECT_NE(_stricmp(effects.GRADIENTFILE, path.c_str()), 0);
    }
    EXPECT_TRUE(IsEmptyFile(effects.GRADIENTFILE));
    EXPECT_EQ(Files().size(), occupied.size() + 1);  // no ".tmp" left behind
  }
  // Only the object's own file goes; the occupied files keep their contents, checked next.
  EXPECT_EQ(Files().size(), occupied.size());
  for (const std::string& path : occupied) {
    EXPECT_EQ(ReadFile(path), "someone else's") << path;
  }
}

// A cmd.exe of its own: ended once it has run, or held suspended, running, until TerminateProcess.
PROCESS_INFORMATION StartCommand(bool held) {
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION started{};
  wchar_t command[] = L"cmd.exe /c exit";
  // CREATE_SUSPENDED keeps the process alive until TerminateProcess, so its id stays in use for
  // the whole test.
  const DWORD flags = CREATE_NO_WINDOW | (held ? CREATE_SUSPENDED : 0);
  if (CreateProcessW(nullptr, command, nullptr, nullptr, FALSE, flags, nullptr, nullptr, &startup,
                     &started) &&
      !held) {
    // Waits up to 10 s for the command to end; if CreateProcessW fails, the zeroed handles come
    // back null, which callers assert against.
    WaitForSingleObject(started.hProcess, 10000);
  }
  return started;
}

// Of the files made here, only the one named for the ended process may go; a live process's file,
// this process's file, a name with no readable id, a foreign name and the live object's own file
// all stay.
TEST_F(PrivateTempFolder, AtStartTheFilesOfEndedProcessesGoAndAllOthersStay) {
  const PROCESS_INFORMATION killed = StartCommand(false);
  ASSERT_NE(killed.hProcess, nullptr);
  CloseHandle(killed.hThread);
  CloseHandle(killed.hProcess);  // its id now names no process, as a killed run's does
  const PROCESS_INFORMATION running = StartCommand(true);
  ASSERT_NE(running.hProcess, nullptr);

  // TemporaryBmpName builds the name for a process id and a number; this is the only file expected
  // to be removed.
  const std::string left = TemporaryBmpName(killed.dwProcessId, 3);
  std::vector<std::string> kept = {
      TemporaryBmpName(running.dwProcessId, 0),
      TemporaryBmpName(GetCurrentProcessId(), 7),
      "Bcr1A2B.bmp",  // whose it is cannot be told
      "Other.bmp",
  };
  for (const std::string& name : {left, kept[0], kept[1], kept[2], kept[3]}) {
    FILE* file = std::fopen((folder_ + "\\" + name).c_str(), "wb");
    ASSERT_NE(file, nullptr) << name;
    std::fclose(file);
  }
  {
    WindowEffects live;
    RemoveStaleTemporaryBmps();
    // The live object's file is added by its bare name, without the folder and its backslash.
    kept.push_back(std::string(live.GRADIENTFILE).substr(folder_.size() + 1));
    std::vector<std::string> files = Files();
    std::sort(files.begin(), files.end());
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(files, kept);
  }
  // The held process is ended only after the check, so its id names a running process throughout.
  TerminateProcess(running.hProcess, 0);
  CloseHandle(running.hThread);
  CloseHandle(running.hProcess);
}

// The folder path is padded to 150 characters, so with the Bcr name it cannot fit the 128-byte
// GRADIENTFILE; the object must leave the field empty and create no file, which RemoveDirectoryA
// then proves, since it fails on a non-empty folder.
TEST_F(PrivateTempFolder, APathTooLongForTheFieldMakesNoFile) {
  std::string deep = folder_ + "\\";
  deep.append(150 - deep.size(), 'd');
  ASSERT_TRUE(CreateDirectoryA(deep.c_str(), nullptr));
  SetEnvironmentVariableA("TMP", deep.c_str());
  {
    WindowEffects effects;
    EXPECT_STREQ(effects.GRADIENTFILE, "");
  }
  EXPECT_TRUE(RemoveDirectoryA(deep.c_str())) << "the folder should be empty";
}

// Shared by both classes, whose SetFont must behave alike.
template <typename Effect>
void ExpectSetFontStoresTheSetting() {
  Effect effect;
  EXPECT_EQ(effect.BDOEFFECT, 0);
  EXPECT_STREQ(effect.FONTNAME, "");
  const std::string forty = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmn";
  ASSERT_EQ(forty.size(), 40u);
  // Of the 40 characters, 31 are kept, leaving room for the terminator in the 32-byte FONTNAME.
  effect.SetFont(forty, -24, 700, 1, 0, 1);
  EXPECT_EQ(std::string(effect.FONTNAME), forty.substr(0, 31));
  EXPECT_EQ(effect.FONTSIZE, -24);
  EXPECT_EQ(effect.FONTWEIGHT, 700);
  EXPECT_EQ(effect.ITALICFONT, 1);
  EXPECT_EQ(effect.UNDERLINEFONT, 0);
  EXPECT_EQ(effect.STRIKEOUTFONT, 1);

  // A name in UTF-8 is cut between two characters: "画" would end at byte 32.
  const std::string thirty(30, 'n');
  // The whole character is dropped rather than split, leaving the 30 ASCII bytes.
  effect.SetFont(thirty + "画", -24, 700, 1, 0, 1);
  EXPECT_EQ(std::string(effect.FONTNAME), thirty);

  effect.SetFont("Verdana", 12, 400, 0, 1, 0);  // a shorter name replaces the longer one
  EXPECT_STREQ(effect.FONTNAME, "Verdana");
  EXPECT_EQ(effect.BDOEFFECT, 0);  // the setting never touches the running flag
}

TEST(SetFont, CutsTheNameTo31CharactersAndStoresTheRest) {
  ExpectSetFontStoresTheSetting<TextEffect>();
  ExpectSetFontStoresTheSetting<WindowEffects>();
}

TEST(FontCreation, MakesTheFontTheFieldsDescribe) {
  // The typeface name is kept in UTF-8 and reaches the font whole.
  const struct {
    const char* name;
    const wchar_t* face;
  } cases[] = {{"Verdana", L"Verdana"}, {"Grüße 画像 Sans", L"Grüße 画像 Sans"}};
  for (const auto& c : cases) {
    TextEffect effect;
    effect.SetFont(c.name, -24, 700, 1, 1, 1);
    // The UTF-8 name must be converted to the wide face name, so non-ASCII faces come out intact.
    const rt::GdiObject font = CreateEffectFont(effect);
    ASSERT_TRUE(font);
    LOGFONTW made{};
    ASSERT_EQ(GetObjectW(font.get(), sizeof made, &made), static_cast<int>(sizeof made));
    EXPECT_EQ(std::wstring(made.lfFaceName), c.face) << c.name;
    EXPECT_EQ(made.lfHeight, -24);
    EXPECT_EQ(made.lfWeight, 700);
    EXPECT_EQ(made.lfItalic, 1);
    EXPECT_EQ(made.lfUnderline, 1);
    EXPECT_EQ(made.lfStrikeOut, 1);
    EXPECT_EQ(made.lfWidth, 0);
    // Width, charset and quality are expected to stay 0 whatever the settings.
    EXPECT_EQ(made.lfCharSet, 0);
    EXPECT_EQ(made.lfQuality, 0);
  }
}

struct FieldPlace {
  const char* name;
  std::ptrdiff_t offset;  // after the table pointer
  std::size_t size;
};

template <typename Effect, typename Field>
FieldPlace PlaceOf(const Effect& effect, const char* name, const Field& field) {
  // Offset is the field's address minus the object's address minus one pointer: on 64-bit,
  // FONTNAME at byte 12 of a TextEffect gives 4.
  const auto offset = reinterpret_cast<const char*>(&field) -
                      reinterpret_cast<const char*>(&effect) -
                      static_cast<std::ptrdiff_t>(sizeof(void*));
  return {name, offset, sizeof field};
}

// Pairs are compared by index, so both lists must name the fields in the same order; names only
// label failures.
void ExpectPlaces(const std::vector<FieldPlace>& actual, const std::vector<FieldPlace>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < actual.size(); ++i) {
    EXPECT_EQ(actual[i].offset, expected[i].offset) << expected[i].name;
    EXPECT_EQ(actual[i].size, expected[i].size) << expected[i].name;
  }
}

// BDOEFFECT, the 32-byte FONTNAME and two ints come first, then the three one-byte flags packed
// together.
TEST(FieldLayout, TextEffectFieldsFollowTheTablePointerInOrder) {
  TextEffect e;
  ExpectPlaces(
      {PlaceOf(e, "BDOEFFECT", e.BDOEFFECT), PlaceOf(e, "FONTNAME", e.FONTNAME),
       PlaceOf(e, "FONTSIZE", e.FONTSIZE), PlaceOf(e, "FONTWEIGHT", e.FONTWEIGHT),
       PlaceOf(e, "ITALICFONT", e.ITALICFONT), PlaceOf(e, "UNDERLINEFONT", e.UNDERLINEFONT),
       PlaceOf(e, "STRIKEOUTFONT", e.STRIKEOUTFONT)},
      {{"BDOEFFECT", 0, 4},
       {"FONTNAME", 4, 32},
       {"FONTSIZE", 36, 4},
       {"FONTWEIGHT", 40, 4},
       {"ITALICFONT", 44, 1},
       {"UNDERLINEFONT", 45, 1},
       {"STRIKEOUTFONT", 46, 1}});
}

// GRADIENTFILE's 128 bytes sit between BDOEFFECT and FONTNAME, moving every font field along by
// 128 (4 + 128 = 132).
TEST(FieldLayout, WindowEffectsFieldsFollowTheTablePointerInOrder) {
  WindowEffects e;
  ExpectPlaces(
      {PlaceOf(e, "BDOEFFECT", e.BDOEFFECT), PlaceOf(e, "GRADIENTFILE", e.GRADIENTFILE),
       PlaceOf(e, "FONTNAME", e.FONTNAME), PlaceOf(e, "FONTSIZE", e.FONTSIZE),
       PlaceOf(e, "FONTWEIGHT", e.FONTWEIGHT), PlaceOf(e, "ITALICFONT", e.ITALICFONT),
       PlaceOf(e, "UNDERLINEFONT", e.UNDERLINEFONT), PlaceOf(e, "STRIKEOUTFONT", e.STRIKEOUTFONT)},
      {{"BDOEFFECT", 0, 4},
       {"GRADIENTFILE", 4, 128},
       {"FONTNAME", 132, 32},
       {"FONTSIZE", 164, 4},
       {"FONTWEIGHT", 168, 4},
       {"ITALICFONT", 172, 1},
       {"UNDERLINEFONT", 173, 1},
       {"STRIKEOUTFONT", 174, 1}});
}

#if defined(__GNUC__)
// Under the Itanium ABI a pointer to a virtual member holds 1 + its byte offset in the table.
template <typename Member>
std::ptrdiff_t SlotOf(Member member) {
  // The member pointer is two words: the encoded function value and a this-adjustment.
  struct {
    std::ptrdiff_t pointer, adjustment;
  } raw;
  static_assert(sizeof raw == sizeof member);
  std::memcpy(&raw, &member, sizeof raw);
  // On 64-bit, a slot at byte offset 8 is stored as 9, giving (9 − 1) / 8 = 1.
  return (raw.pointer - 1) / static_cast<std::ptrdiff_t>(sizeof(void*));
}

// In both classes' tables AnimateText must come first and SetFont second.
TEST(VirtualSlots, OperationsKeepTheirSlots) {
  EXPECT_EQ(SlotOf(&TextEffect::AnimateText), 0);
  EXPECT_EQ(SlotOf(&TextEffect::SetFont), 1);
  EXPECT_EQ(SlotOf(&WindowEffects::AnimateText), 0);
  EXPECT_EQ(SlotOf(&WindowEffects::SetFont), 1);
}
#endif

}  // namespace
}  // namespace fx
