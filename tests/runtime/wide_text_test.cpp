#include "win32/wide_text.h"

#include <gtest/gtest.h>

namespace rt {
namespace {

TEST(WideText, RoundTripsEveryPlane) {
  const std::string texts[] = {
      "",
      "cap.bmp",
      "Gr\u00fc\u00dfe",                       // Latin-1 letters, two bytes each
      "\u753b\u50cf \u00dcn\u00ef.bmp",        // CJK, three bytes each
      "\u0420\u0435\u0437\u044e\u043c\u0435",  // Cyrillic
      "\U0001F600 outside the BMP",            // a surrogate pair in UTF-16
      std::string("nul\0inside", 10),          // an embedded NUL is text like any other
  };
  for (const std::string& text : texts) {
    EXPECT_EQ(Narrow(Widen(text)), text) << text;
  }
  EXPECT_EQ(Widen("\u753b\u50cf"), L"\u753b\u50cf");
  EXPECT_EQ(Widen("\U0001F600").size(), 2u);
}

TEST(WideText, InvalidSequencesBecomeReplacementCharacters) {
  // A stray continuation byte, a truncated sequence at the end, and a lone high surrogate each
  // give U+FFFD and leave the text around them intact.
  EXPECT_EQ(Widen("a\x80z"), L"a\uFFFDz");
  EXPECT_EQ(Widen("ab\xE7\x94"), L"ab\uFFFD");
  EXPECT_EQ(Narrow(std::wstring{L'a', wchar_t(0xD800), L'z'}), "a\uFFFDz");
}

}  // namespace
}  // namespace rt
