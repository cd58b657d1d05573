/*
 * Checks CaptureFileKindForName against a table of names and the kind each must map to: Png when
 * the name, with its trailing blanks and dots dropped, ends in ".png" in any case, and Bmp for
 * every other name.
 */
#include "effects/capture_file_kind.h"

#include <gtest/gtest.h>

namespace fx {
namespace {

TEST(CaptureFileKind, OnlyAFileNameEndingInPngInAnyCaseIsWrittenAsPng) {
  struct Case {
    const char* name;
    CaptureFileKind kind;
  };
  // For example, "cap.png. ." loses ". ." and so ends in ".png", while "png" has no dot and
  // "cap.png.bmp" ends elsewhere.
  const Case cases[] = {
      {"cap.png", CaptureFileKind::Png},
      {"CAP.PNG", CaptureFileKind::Png},
      {"cap.Png", CaptureFileKind::Png},
      {"C:\\pictures\\cap.png", CaptureFileKind::Png},
      {"pictures/cap.png", CaptureFileKind::Png},
      {".png", CaptureFileKind::Png},
      // Windows creates these as "cap.png": the file must hold what its name says.
      {"cap.png   ", CaptureFileKind::Png},
      {"cap.png.", CaptureFileKind::Png},
      {"cap.png. .", CaptureFileKind::Png},
      {"cap.bmp", CaptureFileKind::Bmp},
      {"cap", CaptureFileKind::Bmp},
      {"cap.png.bmp", CaptureFileKind::Bmp},
      {"cap.pngx", CaptureFileKind::Bmp},
      {"cappng", CaptureFileKind::Bmp},
      {"png", CaptureFileKind::Bmp},
      {"pictures.png\\cap", CaptureFileKind::Bmp},
      {"pictures.png/", CaptureFileKind::Bmp},
      {"", CaptureFileKind::Bmp},
      {" . ", CaptureFileKind::Bmp},
      {"\xC3\xA9t\xC3\xA9.png", CaptureFileKind::Png},  // UTF-8 before the extension
  };
  for (const Case& c : cases) {
    // The quotes around the name make trailing blanks and the empty name visible in a failure
    // message.
    EXPECT_EQ(CaptureFileKindForName(c.name), c.kind) << '"' << c.name << '"';
  }
}

}  // namespace
}  // namespace fx
