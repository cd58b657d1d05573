/*
 * Tests the arithmetic of the BMP writer with no window or file: row, image and file sizes, the
 * 14-byte file header, the widened capture width, capture file names and the colour table a packed
 * bitmap keeps. Each test walks a table of cases with the expected result beside its input and
 * reports a failure by the case's name or numbers.
 */
#include "effects/bmp_layout.h"

#include <gtest/gtest.h>

#include <string>

namespace fx::bmp {
namespace {

// Each row is rounded up to a multiple of 4 bytes: 301 pixels at 24 bits are 903 bytes, padded to
// 904. The file size is the image plus the 1078 bytes before the pixels.
TEST(BmpLayout, RowsArePaddedToWholeWordsAndTheFileStartsItsPixelsAt1078) {
  struct Case {
    const char* what;
    std::int32_t width, height, bitCount;
    std::uint32_t rowSize;
  };
  const Case cases[] = {
      {"24-bit client 301 x 200", 301, 200, 24, 904},  // 903 rounded up
      {"24-bit, no padding needed", 300, 200, 24, 900},
      {"32-bit: always whole words", 301, 200, 32, 1204},
      {"16-bit 301 wide", 301, 200, 16, 604},  // 602 rounded up
      {"16-bit even width", 302, 200, 16, 604},
      {"8-bit palette: width rounded up to 4", 301, 200, 8, 304},
      {"8-bit, a multiple of 4", 300, 200, 8, 300},
      {"8-bit, one pixel", 1, 1, 8, 4},
      {"desktop 1024 x 768 at 32 bits", 1024, 768, 32, 4096},
      {"1-bit, 33 pixels take two words", 33, 2, 1, 8},
  };
  for (const Case& c : cases) {
    const std::optional<Layout> layout = LayoutOf(c.width, c.height, c.bitCount);
    ASSERT_TRUE(layout) << c.what;
    const std::uint32_t imageSize = c.rowSize * static_cast<std::uint32_t>(c.height);
    EXPECT_EQ(*layout, (Layout{c.rowSize, imageSize, imageSize + 1078})) << c.what;
  }
  // 1078 is the 14-byte file header, the 40-byte info header and 256 four-byte palette entries.
  EXPECT_EQ(kPixelOffset, 14u + 40u + 1024u);
}

TEST(BmpLayout, SizesThatMakeNoFileHaveNoLayout) {
  struct Case {
    std::int32_t width, height, bitCount;
  };
  // Zero or negative sizes, a zero depth and images whose file size would not fit a 32-bit size
  // field give no layout.
  const Case cases[] = {
      {0, 200, 32},
      {301, 0, 32},
      {-4, 200, 32},
      {301, -200, 32},
      {301, 200, 0},
      {65536, 16384, 32},                     // exactly 4 GiB of rows
      {32767, 32767, 64},                     // 8 GiB
      {4, (0xFFFFFFFF - 1078) / 16 + 1, 32},  // one row more than the size field holds
  };
  // A row of 4 pixels at 32 bits is 16 bytes, so the last case is the first row count whose file
  // size, image plus 1078, passes 0xFFFFFFFF.
  for (const Case& c : cases) {
    EXPECT_FALSE(LayoutOf(c.width, c.height, c.bitCount))
        << c.width << " x " << c.height << " x " << c.bitCount;
  }
  // The largest file the size field can hold still has a layout.
  EXPECT_TRUE(LayoutOf(4, (0xFFFFFFFFu - 1078) / 16, 32));
}

TEST(BmpLayout, FileHeaderIsBmSizeZeroReservedAnd1078LittleEndian) {
  const Layout layout = *LayoutOf(301, 200, 24);  // image 180800 = 0x2C240, file 0x2C676
  // The file size 0x2C676 (180800 + 1078) and the offset 0x436 (1078) are written low byte first,
  // with two zero reserved words between them.
  const std::array<std::uint8_t, 14> expected = {
      'B', 'M', 0x76, 0xC6, 0x02, 0x00, 0, 0, 0, 0, 0x36, 0x04, 0x00, 0x00,
  };
  EXPECT_EQ(FileHeader(layout), expected);
}

TEST(BmpLayout, WholeWindowCapturesWidenOnlyARemainderOfThree) {
  struct Case {
    std::int32_t window, captured;
  };
  const Case cases[] = {
      {299, 300}, {300, 300}, {301, 301}, {302, 302}, {303, 304}, {3, 4}, {1024, 1024}, {1, 1},
  };
  // Only a width one short of a multiple of 4 gains a pixel: 299 becomes 300 and 303 becomes 304,
  // while 301 and 302 stay as they are.
  for (const Case& c : cases) {
    EXPECT_EQ(WholeWindowCaptureWidth(c.window), c.captured) << c.window;
  }
}

TEST(BmpLayout, CaptureFileNamesLoseTrailingBlanksOnly) {
  struct Case {
    std::string name, written;
  };
  const Case cases[] = {
      {"cap.bmp", "cap.bmp"},
      {"cap.bmp   ", "cap.bmp"},
      {"  cap.bmp", "  cap.bmp"},  // leading blanks are part of the name
      {"my cap.bmp", "my cap.bmp"},
      {"   ", ""},
      {"", ""},
      {"cap.bmp\t", "cap.bmp\t"},                      // only blanks are removed
      {std::string(300, 'c'), std::string(300, 'c')},  // never cut: see FitsCaptureFileName
  };
  // Trailing spaces are dropped; leading spaces, tabs and length are kept.
  for (const Case& c : cases) {
    EXPECT_EQ(CaptureFileName(c.name), c.written) << '"' << c.name << '"';
  }
}

// The limit counts characters: 253 letters plus two three-byte characters are 255 characters
// though 259 bytes, and 255 three-byte characters still fit.
TEST(BmpLayout, CaptureFileNamesFitUpTo255Characters) {
  std::string cjk255;
  for (int i = 0; i < 255; ++i) {
    cjk255 += "画";
  }
  struct Case {
    std::string name;
    bool fits;
  };
  const Case cases[] = {
      {"cap.bmp", true},
      {"", true},
      {std::string(255, 'c'), true},
      {std::string(256, 'c'), false},
      {"C:\\captures\\" + std::string(288, 'a'), false},
      // Characters, not bytes: each of these takes three.
      {std::string(253, 'c') + "画像", true},
      {std::string(254, 'c') + "画像", false},
      {cjk255, true},  // 765 bytes
      {cjk255 + "画", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FitsCaptureFileName(c.name), c.fits) << c.name.size() << " bytes";
  }
}

TEST(BmpLayout, APackedBitmapKeepsOnlyTheColoursItsDepthNeeds) {
  struct Case {
    std::int32_t bitCount;
    bool bitFields;
    std::uint32_t size;
  };
  const Case cases[] = {
      {32, true, 12},   {16, true, 12}, {24, false, 0}, {32, false, 0},
      {8, false, 1024}, {4, false, 64}, {1, false, 8},
  };
  // Bit-field depths keep three 4-byte masks, 12 bytes; 24 and 32 bits without them keep none;
  // palette depths keep 2 to the bit count entries of 4 bytes, so 8 bits keep 1024, 4 bits 64 and
  // 1 bit 8.
  for (const Case& c : cases) {
    EXPECT_EQ(PackedColorSize(c.bitCount, c.bitFields), c.size) << c.bitCount << " " << c.bitFields;
  }
}

}  // namespace
}  // namespace fx::bmp
