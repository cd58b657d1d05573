#include "effects/utf8_cut.h"

#include <gtest/gtest.h>

#include <string>

namespace fx {
namespace {

// "ü" takes two bytes, "画" three, "😀" four.
TEST(Utf8Cut, CharactersAreCountedWholeAndNeverSplit) {
  constexpr auto kCharacters = &FirstCharacters;  // the limit counts characters
  constexpr auto kBytes = &FittingBytes;          // the limit counts bytes
  const struct {
    std::string_view (*cut)(std::string_view, std::size_t);
    std::string text;
    std::size_t limit;
    std::string kept;
  } cases[] = {
      {kCharacters, "cap.bmp", 3, "cap"},
      {kCharacters, "cap.bmp", 7, "cap.bmp"},
      {kCharacters, "cap.bmp", 100, "cap.bmp"},
      {kCharacters, "", 5, ""},
      {kCharacters, "Grüße", 3, "Grü"},
      {kCharacters, "Grüße", 0, ""},
      {kCharacters, "画像.bmp", 1, "画"},
      {kCharacters, "画像.bmp", 2, "画像"},
      {kCharacters, "a😀b", 2, "a😀"},
      // A stray continuation byte counts with the character before it, so it is never left
      // dangling at the end of what is kept.
      {kCharacters, "a\x80\x80z", 1, "a\x80\x80"},
      {kBytes, "Verdana", 31, "Verdana"},
      {kBytes, "Verdana", 3, "Ver"},
      {kBytes, "", 0, ""},
      {kBytes, "画像", 6, "画像"},
      {kBytes, "画像", 5, "画"},
      {kBytes, "画像", 4, "画"},
      {kBytes, "画像", 3, "画"},
      {kBytes, "画像", 2, ""},
      {kBytes, "aü", 2, "a"},
      {kBytes, "a😀", 4, "a"},
      {kBytes, "a😀", 5, "a😀"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.cut(c.text, c.limit), c.kept)
        << c.text << ", " << c.limit << (c.cut == kCharacters ? " characters" : " bytes");
  }
}

}  // namespace
}  // namespace fx
