// Captures of real windows on the screen of the run: pixels, headers, names, failures and leaks.
// The same tests run on screens of 24 (32 bits per pixel under Wine), 16 and 8 bits.
#include "window_effects/capture.h"

#include <windows.h>
#include <psapi.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "effects/bmp_layout.h"
#include "effects/kept_capture.h"
#include "win32/handles.h"
#include "tests/support/bmp_reader.h"
#include "tests/effects/pattern_window.h"
#include "tests/support/gdi_table.h"
#include "tests/support/png_reader.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/unicode_folder.h"
#include "tests/support/wait.h"

namespace fx {
namespace {

constexpr int kPatternWidth = 301;
constexpr int kPatternHeight = 200;

int ScreenBitsPerPixel() {
  HDC screen = GetDC(nullptr);
  const int bits = GetDeviceCaps(screen, BITSPIXEL);
  ReleaseDC(nullptr, screen);
  return bits;
}

// What a capture file holds on a screen of each depth.
struct DepthCase {
  int bitsPerPixel;
  std::uint32_t compression;
  std::uint32_t masks[3];       // bit fields: red, green, blue
  std::uint32_t rowSizeFor301;  // bytes in a row 301 pixels wide
};
constexpr DepthCase kDepths[] = {
    {32, BI_BITFIELDS, {0xFF0000, 0xFF00, 0xFF}, 1204},
    {16, BI_BITFIELDS, {0x7C00, 0x3E0, 0x1F}, 604},
    {8, BI_RGB, {}, 304},
};

const DepthCase* ThisScreensDepth() {
  for (const DepthCase& depth : kDepths) {
    if (depth.bitsPerPixel == ScreenBitsPerPixel()) {
      return &depth;
    }
  }
  return nullptr;
}

std::optional<test::BmpFile> Decode(const std::string& path) {
  return test::DecodeBmp(test::ReadAllBytes(path));
}

// The first pixel of `area` (at `left`, `top` in the image) that differs from the pattern.
template <typename Picture>
testing::AssertionResult ShowsPattern(const Picture& image, int left, int top, int width,
                                      int height) {
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const std::uint32_t expected = test::PatternColor(x, y, width, height);
      const std::uint32_t actual = image.at(left + x, top + y);
      if (actual != expected) {
        char text[96];
        std::snprintf(text, sizeof text, "pixel (%d, %d) is %06X, not %06X", x, y, actual,
                      expected);
        return testing::AssertionFailure() << text;
      }
    }
  }
  return testing::AssertionSuccess();
}

bool Exists(const std::string& path) {
  return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

void WriteText(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

std::string ReadText(const std::string& path) {
  const std::vector<std::uint8_t> bytes = test::ReadAllBytes(path);
  return {bytes.begin(), bytes.end()};
}

// With CAPTURE_SAMPLES naming a folder, keeps a capture of the pattern there, under its own
// extension, together with the pattern's pixels as raw RGB, for other readers to decode and
// compare (check_captures.sh).
void KeepSample(const std::string& capture, int width, int height) {
  const char* folder = std::getenv("CAPTURE_SAMPLES");
  if (!folder || !*folder) {
    return;
  }
  const std::string name =
      std::string(folder) + "\\pattern-" + std::to_string(ScreenBitsPerPixel()) + "bpp";
  const std::string extension = capture.substr(capture.rfind('.'));
  ASSERT_TRUE(CopyFileA(capture.c_str(), (name + extension).c_str(), FALSE));
  std::string rgb;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const std::uint32_t color = test::PatternColor(x, y, width, height);
      rgb += static_cast<char>(color >> 16);
      rgb += static_cast<char>(color >> 8);
      rgb += static_cast<char>(color);
    }
  }
  WriteText(name + ".rgb", rgb);
}

// The bytes the clipboard holds in `format` (perhaps rounded up by the memory block); empty when
// it holds none.
std::vector<std::uint8_t> ClipboardBytes(UINT format) {
  std::vector<std::uint8_t> bytes;
  if (!OpenClipboard(nullptr)) {
    return bytes;
  }
  if (HANDLE data = GetClipboardData(format)) {
    if (const auto* locked = static_cast<const std::uint8_t*>(GlobalLock(data))) {
      bytes.assign(locked, locked + GlobalSize(data));
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  return bytes;
}

// Puts `text` on the clipboard, owned by `owner`.
void PutTextOnClipboard(HWND owner, const std::string& text) {
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
  std::memcpy(GlobalLock(block), text.c_str(), text.size() + 1);
  GlobalUnlock(block);
  ASSERT_TRUE(OpenClipboard(owner));
  EmptyClipboard();
  EXPECT_TRUE(SetClipboardData(CF_TEXT, block));
  CloseClipboard();
}

class Capture : public testing::Test {
 protected:
  test::TemporaryFolder folder;
};

TEST_F(Capture, ClientAreaIsWrittenPixelForPixelInTheScreensFormat) {
  const DepthCase* depth = ThisScreensDepth();
  ASSERT_NE(depth, nullptr) << ScreenBitsPerPixel() << " bits per pixel";
  test::PatternWindow window(40, 40, kPatternWidth, kPatternHeight);
  const std::string path = folder.file("client.bmp");
  ASSERT_TRUE(CaptureToBmp(window.handle(), CaptureArea::Client, path));

  const std::vector<std::uint8_t> bytes = test::ReadAllBytes(path);
  const std::optional<test::BmpFile> image = test::DecodeBmp(bytes);
  ASSERT_TRUE(image);
  const std::uint32_t imageSize = depth->rowSizeFor301 * kPatternHeight;
  EXPECT_EQ(image->type, 0x4D42);
  EXPECT_EQ(image->fileSize, imageSize + 1078);
  EXPECT_EQ(bytes.size(), imageSize + 1078);
  EXPECT_EQ(image->reserved1, 0);
  EXPECT_EQ(image->reserved2, 0);
  EXPECT_EQ(image->pixelOffset, 1078u);
  EXPECT_EQ(image->infoSize, 40u);
  EXPECT_EQ(image->width, kPatternWidth);
  EXPECT_EQ(image->height, kPatternHeight);  // positive: rows run from the bottom up
  EXPECT_EQ(image->planes, 1);
  EXPECT_EQ(image->bitCount, depth->bitsPerPixel);
  EXPECT_EQ(image->compression, depth->compression);
  EXPECT_EQ(image->rowSize, depth->rowSizeFor301);
  EXPECT_TRUE(ShowsPattern(*image, 0, 0, kPatternWidth, kPatternHeight));

  // The colour area: a whole 256-colour table on a palette screen, else the three bit fields,
  // and zeros after them.
  std::size_t stored = 0;
  if (depth->bitsPerPixel == 8) {
    std::set<std::uint32_t> table;
    for (std::size_t i = 0; i < 256; ++i) {
      table.insert(image->colorWord(i));
    }
    EXPECT_GT(table.size(), 200u);
    for (std::uint32_t pure : {0x000000, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF}) {
      EXPECT_TRUE(table.count(pure)) << std::hex << pure;
    }
    stored = 1024;
  } else {
    for (std::size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(image->colorWord(i), depth->masks[i]) << "mask " << i;
    }
    stored = 12;
  }
  for (std::size_t i = stored; i < image->colorArea.size(); ++i) {
    ASSERT_EQ(image->colorArea[i], 0) << "colour area byte " << i;
  }
  KeepSample(path, kPatternWidth, kPatternHeight);
}

TEST_F(Capture, WholeWindowsWidenARemainderOfThreeAndClientAreasNever) {
  struct Case {
    int width, wholeCapture;
  };
  const Case cases[] = {{299, 300}, {300, 300}, {301, 301}, {302, 302}, {303, 304}};
  test::PatternWindow framed(40, 40, 200, 100, WS_OVERLAPPED | WS_CAPTION | WS_THICKFRAME);
  test::PatternWindow popup(40, 300, 200, 100);  // its whole window is its client area
  for (const Case& c : cases) {
    framed.setOuterWidth(c.width);
    popup.setOuterWidth(c.width);
    RECT outer{};
    GetWindowRect(framed.handle(), &outer);
    const std::string whole = folder.file("whole" + std::to_string(c.width) + ".bmp");
    ASSERT_TRUE(CaptureToBmp(framed.handle(), CaptureArea::Whole, whole));
    std::optional<test::BmpFile> image = Decode(whole);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, c.wholeCapture) << c.width;
    EXPECT_EQ(image->height, outer.bottom - outer.top) << c.width;

    const std::string client = folder.file("client" + std::to_string(c.width) + ".bmp");
    ASSERT_TRUE(CaptureToBmp(popup.handle(), CaptureArea::Client, client));
    image = Decode(client);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, c.width);
    EXPECT_TRUE(ShowsPattern(*image, 0, 0, c.width, 100)) << c.width;

    // The widened capture starts at the window's left edge: its columns are the window's.
    const std::string popupWhole = folder.file("popup" + std::to_string(c.width) + ".bmp");
    ASSERT_TRUE(CaptureToBmp(popup.handle(), CaptureArea::Whole, popupWhole));
    image = Decode(popupWhole);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, c.wholeCapture);
    EXPECT_TRUE(ShowsPattern(*image, 0, 0, c.width, 100)) << c.width;
  }
}

TEST_F(Capture, APngIsWrittenForAPngNameOrWhenAskedForAndHoldsTheScreensPixels) {
  test::PatternWindow window(40, 40, kPatternWidth, kPatternHeight);
  struct Case {
    const char* name;
    CaptureFormat format;
    bool png;
  };
  const Case cases[] = {
      {"cap.png", CaptureFormat::ByName, true},  {"CAP2.PNG  ", CaptureFormat::ByName, true},
      {"cap.bmp", CaptureFormat::ByName, false}, {"cap", CaptureFormat::ByName, false},
      {"asked.bmp", CaptureFormat::Png, true},   {"asked.png", CaptureFormat::Bmp, false},
  };
  for (const Case& c : cases) {
    const std::string path = folder.file(bmp::CaptureFileName(c.name));
    ASSERT_TRUE(CaptureToFile(window.handle(), CaptureArea::Client, folder.file(c.name), c.format))
        << c.name;
    const std::vector<std::uint8_t> bytes = test::ReadAllBytes(path);
    if (!c.png) {
      const std::optional<test::BmpFile> image = test::DecodeBmp(bytes);
      ASSERT_TRUE(image) << c.name;
      EXPECT_EQ(image->bitCount, ScreenBitsPerPixel()) << c.name;
      EXPECT_TRUE(ShowsPattern(*image, 0, 0, kPatternWidth, kPatternHeight)) << c.name;
      continue;
    }
    const std::optional<test::PngFile> image = test::DecodePng(path);
    ASSERT_TRUE(image) << c.name;
    EXPECT_EQ(image->width, kPatternWidth) << c.name;
    EXPECT_EQ(image->height, kPatternHeight) << c.name;
    // Eight bits of red, green and blue whatever the screen's depth or palette.
    EXPECT_EQ(image->bitDepth, 8) << c.name;
    EXPECT_EQ(image->colorType, 2) << c.name;
    EXPECT_TRUE(ShowsPattern(*image, 0, 0, kPatternWidth, kPatternHeight)) << c.name;
  }
  KeepSample(folder.file("cap.png"), kPatternWidth, kPatternHeight);

  // The BMP functions keep their word whatever the name says.
  const std::string named = folder.file("named.png");
  ASSERT_TRUE(CaptureToBmp(window.handle(), CaptureArea::Client, named));
  EXPECT_TRUE(Decode(named));
}

TEST_F(Capture, AWholeWindowPngHoldsExactlyThePixelsOfTheBmp) {
  test::PatternWindow framed(40, 40, 200, 100, WS_OVERLAPPED | WS_CAPTION | WS_THICKFRAME);
  framed.setOuterWidth(303);  // widened to 304 in both
  const std::string png = folder.file("whole.png");
  const std::string bmp = folder.file("whole.bmp");
  ASSERT_TRUE(CaptureToFile(framed.handle(), CaptureArea::Whole, png));
  ASSERT_TRUE(CaptureToFile(framed.handle(), CaptureArea::Whole, bmp));
  const std::optional<test::PngFile> pngImage = test::DecodePng(png);
  const std::optional<test::BmpFile> bmpImage = Decode(bmp);
  ASSERT_TRUE(pngImage);
  ASSERT_TRUE(bmpImage);
  EXPECT_EQ(pngImage->width, 304);
  EXPECT_EQ(pngImage->height, bmpImage->height);
  // Frame included, decoded alike: our BMP reader widens 5- and 6-bit channels by rounding.
  EXPECT_TRUE(pngImage->pixels == test::SystemDecodedPixels(bmp));
}

TEST_F(Capture, TheClipboardHoldsTheCaptureAsTheBmpFilesBitmapAndAsAPng) {
  test::PatternWindow window(40, 40, kPatternWidth, kPatternHeight);
  const std::string file = folder.file("cap.bmp");
  ASSERT_TRUE(CaptureToFile(window.handle(), CaptureArea::Client, file));
  ASSERT_TRUE(CaptureToClipboard(window.handle(), CaptureArea::Client));

  // CF_DIB is the file without its file header, with only the colours its depth needs.
  const std::vector<std::uint8_t> bmp = test::ReadAllBytes(file);
  const std::optional<test::BmpFile> image = test::DecodeBmp(bmp);
  ASSERT_TRUE(image);
  const std::size_t colors = bmp::PackedColorSize(image->bitCount, image->compression == 3);
  std::vector<std::uint8_t> expected(bmp.begin() + 14, bmp.begin() + 54 + colors);
  expected.insert(expected.end(), bmp.begin() + 1078, bmp.end());
  std::vector<std::uint8_t> dib = ClipboardBytes(CF_DIB);
  ASSERT_GE(dib.size(), expected.size());
  dib.resize(expected.size());
  EXPECT_TRUE(dib == expected);
  EXPECT_TRUE(ShowsPattern(*image, 0, 0, kPatternWidth, kPatternHeight));

  const std::string png = folder.file("pasted.png");
  const std::vector<std::uint8_t> pasted = ClipboardBytes(RegisterClipboardFormatW(L"PNG"));
  WriteText(png, std::string(pasted.begin(), pasted.end()));
  const std::optional<test::PngFile> pngImage = test::DecodePng(png);
  ASSERT_TRUE(pngImage);
  EXPECT_TRUE(pngImage->pixels == test::SystemDecodedPixels(file));
}

TEST_F(Capture, AClipboardCaptureThatFailsLeavesTheClipboardAsItWas) {
  test::PatternWindow window(40, 40, 30, 20);
  PutTextOnClipboard(window.handle(), "kept");
  // Held open by another thread, as another program would.
  HANDLE opened = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  HANDLE done = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  std::thread holder([&] {
    OpenClipboard(nullptr);
    SetEvent(opened);
    WaitForSingleObject(done, 10000);
    CloseClipboard();
  });
  WaitForSingleObject(opened, 10000);
  SetLastError(ERROR_SUCCESS);
  EXPECT_FALSE(CaptureToClipboard(window.handle(), CaptureArea::Client));
  EXPECT_NE(GetLastError(), static_cast<DWORD>(ERROR_SUCCESS));
  SetEvent(done);
  holder.join();
  CloseHandle(opened);
  CloseHandle(done);

  SetLastError(ERROR_SUCCESS);
  EXPECT_FALSE(CaptureToClipboard(nullptr, CaptureArea::Whole));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));

  const std::vector<std::uint8_t> text = ClipboardBytes(CF_TEXT);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(text.data())), "kept");
  EXPECT_FALSE(IsClipboardFormatAvailable(CF_DIB));
}

TEST_F(Capture, ALayeredWindowOverTheDesktopIsInItsCapture) {
  const test::PatternWindow layered(100, 60, 120, 80);
  SetWindowLongPtrW(layered.handle(), GWL_EXSTYLE,
                    GetWindowLongPtrW(layered.handle(), GWL_EXSTYLE) | WS_EX_LAYERED);
  ASSERT_TRUE(SetLayeredWindowAttributes(layered.handle(), 0, 255, LWA_ALPHA));
  SetWindowPos(layered.handle(), HWND_TOPMOST, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  RedrawWindow(layered.handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  const std::string path = folder.file("desktop.bmp");
  ASSERT_TRUE(CaptureToFile(GetDesktopWindow(), CaptureArea::Whole, path));
  const std::optional<test::BmpFile> image = Decode(path);
  ASSERT_TRUE(image);
  EXPECT_TRUE(ShowsPattern(*image, 100 - GetSystemMetrics(SM_XVIRTUALSCREEN),
                           60 - GetSystemMetrics(SM_YVIRTUALSCREEN), 120, 80));
}

TEST_F(Capture, DesktopIsTheWholeVirtualScreenAsShown) {
  test::PatternWindow window(100, 60, 120, 80);
  const std::string path = folder.file("desktop.bmp");
  ASSERT_TRUE(CaptureToBmp(GetDesktopWindow(), CaptureArea::Whole, path));
  const std::optional<test::BmpFile> image = Decode(path);
  ASSERT_TRUE(image);
  // Every monitor, from the leftmost and topmost one; on one monitor, that monitor.
  const int left = GetSystemMetrics(SM_XVIRTUALSCREEN);
  const int top = GetSystemMetrics(SM_YVIRTUALSCREEN);
  EXPECT_EQ(image->width, bmp::WholeWindowCaptureWidth(GetSystemMetrics(SM_CXVIRTUALSCREEN)));
  EXPECT_EQ(image->height, GetSystemMetrics(SM_CYVIRTUALSCREEN));
  EXPECT_TRUE(ShowsPattern(*image, 100 - left, 60 - top, 120, 80));

  // The desktop window, which this program does not own, owns the clipboard as well as any.
  ASSERT_TRUE(CaptureToClipboard(GetDesktopWindow(), CaptureArea::Whole));
  const std::vector<std::uint8_t> dib = ClipboardBytes(CF_DIB);
  ASSERT_GE(dib.size(), 40u);
  BITMAPINFOHEADER header{};
  std::memcpy(&header, dib.data(), sizeof header);
  EXPECT_EQ(header.biWidth, GetSystemMetrics(SM_CXSCREEN));
  EXPECT_EQ(header.biHeight, GetSystemMetrics(SM_CYSCREEN));
}

TEST_F(Capture, AWindowsOwnContentIsWhatItDrawsNotWhatTheScreenShows) {
  // Black painted over part of the window behind its back, as a window laid over it would leave
  // the screen (Wine keeps each window's own pixels apart, so a real cover would not show).
  test::PatternWindow window(40, 40, kPatternWidth, kPatternHeight);
  HDC dc = GetDC(window.handle());
  PatBlt(dc, 60, 40, 60, 50, BLACKNESS);
  ReleaseDC(window.handle(), dc);
  GdiFlush();
  const std::string own = folder.file("own.png");
  const std::string screen = folder.file("screen.png");
  ASSERT_TRUE(CaptureToFile(window.handle(), CaptureArea::Client, own, CaptureFormat::ByName,
                            CaptureSource::OwnContent));
  ASSERT_TRUE(CaptureToFile(window.handle(), CaptureArea::Client, screen));
  const std::optional<test::PngFile> ownImage = test::DecodePng(own);
  const std::optional<test::PngFile> screenImage = test::DecodePng(screen);
  ASSERT_TRUE(ownImage);
  ASSERT_TRUE(screenImage);
  EXPECT_TRUE(ShowsPattern(*ownImage, 0, 0, kPatternWidth, kPatternHeight));
  int patternNotBlack = 0;
  for (int y = 40; y < 90; ++y) {
    for (int x = 60; x < 120; ++x) {
      ASSERT_EQ(screenImage->at(x, y), 0x000000u) << x << ", " << y;
      patternNotBlack += test::PatternColor(x, y, kPatternWidth, kPatternHeight) != 0;
    }
  }
  EXPECT_GT(patternNotBlack, 0);
}

TEST_F(Capture, AnExistingFileIsReplacedWhole) {
  const std::string path = folder.file("cap.bmp");
  WriteText(path, std::string(1 << 20, 'x'));  // longer than the capture
  test::PatternWindow window(40, 40, kPatternWidth, kPatternHeight);
  ASSERT_TRUE(CaptureToBmp(window.handle(), CaptureArea::Client, path));
  const std::optional<test::BmpFile> image = Decode(path);
  ASSERT_TRUE(image);
  EXPECT_EQ(test::ReadAllBytes(path).size(), image->fileSize);
  EXPECT_TRUE(ShowsPattern(*image, 0, 0, kPatternWidth, kPatternHeight));
}

TEST_F(Capture, NamesLoseTrailingBlanksAndAreWrittenWholeUpTo255Characters) {
  test::PatternWindow window(40, 40, 30, 20);
  const std::string long255 = folder.file(std::string(255 - folder.path().size() - 1, 'n'));
  ASSERT_EQ(long255.size(), 255u);
  struct Case {
    std::string name, written;
  };
  const Case cases[] = {
      {folder.file("blanks.bmp   "), "blanks.bmp"},
      {long255, long255.substr(folder.path().size() + 1)},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(CaptureToBmp(window.handle(), CaptureArea::Client, c.name)) << c.name;
    EXPECT_EQ(folder.fileNames(), std::vector<std::string>{c.written});
    const std::optional<test::BmpFile> image = Decode(folder.file(c.written));
    ASSERT_TRUE(image);
    EXPECT_TRUE(ShowsPattern(*image, 0, 0, 30, 20));
    DeleteFileA(folder.file(c.written).c_str());
  }
}

TEST_F(Capture, ALongerNameIsRefusedNotCutIntoTheNameOfAnotherFile) {
  test::PatternWindow window(40, 40, 30, 20);
  const std::string long300 = folder.file(std::string(300 - folder.path().size() - 1, 'n'));
  ASSERT_EQ(long300.size(), 300u);
  // The file its first 255 characters name, which a cut name would have replaced.
  const std::string cut = long300.substr(0, 255);
  WriteText(cut, "another file");
  SetLastError(ERROR_SUCCESS);
  EXPECT_FALSE(CaptureToBmp(window.handle(), CaptureArea::Client, long300));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILENAME_EXCED_RANGE));
  EXPECT_EQ(folder.fileNames(), std::vector<std::string>{cut.substr(folder.path().size() + 1)});
  EXPECT_EQ(ReadText(cut), "another file");
}

TEST_F(Capture, AUnicodeNameIsWrittenExactlyAsGivenWhateverTheCodePage) {
  // Outside code page 1252 (画像) and inside it but in more than one UTF-8 byte (Ünï), in a
  // folder of such a name too.
  const test::UnicodeFolder unicode(folder.path(), L"画像 Ünï");
  test::PatternWindow window(40, 40, 30, 20);
  ASSERT_TRUE(
      CaptureToBmp(window.handle(), CaptureArea::Client, unicode.utf8File(L"画像 Ünï.bmp") + "  "));
  EXPECT_EQ(unicode.fileNames(), std::vector<std::wstring>{L"画像 Ünï.bmp"});
  const std::optional<test::BmpFile> image = test::DecodeBmp(unicode.bytes(L"画像 Ünï.bmp"));
  ASSERT_TRUE(image);
  EXPECT_TRUE(ShowsPattern(*image, 0, 0, 30, 20));
}

// Whether this platform keeps a program from writing a read-only file: Wine run as root does not.
bool ReadOnlyIsEnforced(const std::string& path) {
  HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    return true;
  }
  CloseHandle(file);
  return false;
}

TEST_F(Capture, ANameThatCannotBeWrittenLeavesEverythingAsItWas) {
  test::PatternWindow window(40, 40, 30, 20);
  const std::string older = "an older capture";
  const std::string readOnly = folder.file("read-only.bmp");
  WriteText(readOnly, older);
  ASSERT_TRUE(SetFileAttributesA(readOnly.c_str(), FILE_ATTRIBUTE_READONLY));
  const std::string inUse = folder.file("in-use.bmp");
  WriteText(inUse, older);
  // Held open by another program that shares it with nobody.
  HANDLE held = CreateFileA(inUse.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  // Each leaves the error of what failed, for the caller to tell the user.
  struct Case {
    const char* what;
    std::string name;
    DWORD error;
  };
  std::vector<Case> cases = {
      {"missing folder", folder.file("missing\\cap.bmp"), ERROR_PATH_NOT_FOUND},
      {"empty name", "", ERROR_INVALID_NAME},
      {"blanks only", "     ", ERROR_INVALID_NAME},
      {"invalid characters", folder.file("a<b>|.bmp"), ERROR_INVALID_NAME},
      {"a folder's name", folder.path(), ERROR_ACCESS_DENIED},
      {"file in use", inUse, ERROR_SHARING_VIOLATION},
      // Not written under another name: "a.bmp" alone, or U+FFFD in place of the bad byte.
      {"a NUL inside", folder.file(std::string("a.bmp\0.txt", 10)), ERROR_INVALID_NAME},
      {"not UTF-8", folder.file("caf\xE9.bmp"), ERROR_NO_UNICODE_TRANSLATION},
      // Devices, not files: a port would be written to, the others swallow it all.
      {"a serial port", "COM1", ERROR_INVALID_NAME},
      {"the null device", "NUL", ERROR_INVALID_NAME},
      {"the null device with an extension", folder.file("NUL.bmp"), ERROR_INVALID_NAME},
      {"a device in small letters", "aux", ERROR_INVALID_NAME},
      {"a device path", "\\\\.\\COM1", ERROR_INVALID_NAME},
  };
  if (ReadOnlyIsEnforced(readOnly)) {
    cases.push_back({"read-only file", readOnly, ERROR_ACCESS_DENIED});
  } else {
    std::printf("note: read-only files are writable here; that case is left out\n");
  }
  const std::vector<std::string> before = folder.fileNames();
  // A PNG is refused the same way: it is encoded before the file is touched.
  for (const CaptureFormat format : {CaptureFormat::Bmp, CaptureFormat::Png}) {
    for (const Case& c : cases) {
      SetLastError(ERROR_SUCCESS);
      EXPECT_FALSE(CaptureToFile(window.handle(), CaptureArea::Client, c.name, format)) << c.what;
      EXPECT_EQ(GetLastError(), c.error) << c.what;
      EXPECT_EQ(folder.fileNames(), before) << c.what;
    }
  }
  CloseHandle(held);
  EXPECT_TRUE(ReadText(readOnly) == older);
  EXPECT_TRUE(ReadText(inUse) == older);
  EXPECT_FALSE(Exists(folder.file("missing")));
}

TEST_F(Capture, AFileThatCannotBeReplacedIsKeptByteForByteAndNothingIsLeftBeside) {
  test::PatternWindow window(40, 40, 30, 20);
  const std::string path = folder.file("cap.bmp");
  std::string older(70000, '\0');  // longer than the capture, and not text
  for (std::size_t i = 0; i < older.size(); ++i) {
    older[i] = static_cast<char>(i * 7);
  }
  WriteText(path, older);
  {
    // Open for reading and writing by anyone, but never to be deleted or replaced: the new
    // capture is written in full and fails only at the very end.
    const rt::File held(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                    nullptr, OPEN_EXISTING, 0, nullptr));
    ASSERT_TRUE(held);
    for (const CaptureFormat format : {CaptureFormat::Bmp, CaptureFormat::Png}) {
      SetLastError(ERROR_SUCCESS);
      EXPECT_FALSE(CaptureToFile(window.handle(), CaptureArea::Client, path, format));
      EXPECT_NE(GetLastError(), static_cast<DWORD>(ERROR_SUCCESS));
    }
  }
  EXPECT_EQ(folder.fileNames(), std::vector<std::string>{"cap.bmp"});
  EXPECT_TRUE(ReadText(path) == older);
}

TEST_F(Capture, AWindowWithNothingToCaptureWritesNothing) {
  test::PatternWindow empty(40, 40, 0, 0);
  const std::string path = folder.file("cap.bmp");
  struct Case {
    const char* what;
    std::function<bool()> capture;
    DWORD error;
  };
  const Case cases[] = {
      {"empty client area", [&] { return CaptureToBmp(empty.handle(), CaptureArea::Client, path); },
       ERROR_INVALID_PARAMETER},
      {"no window's client area", [&] { return CaptureToBmp(nullptr, CaptureArea::Client, path); },
       ERROR_INVALID_WINDOW_HANDLE},
      {"no window", [&] { return CaptureToBmp(nullptr, CaptureArea::Whole, path); },
       ERROR_INVALID_WINDOW_HANDLE},
      {"no window's pixels (not the screen)",
       [&] { return CaptureClientPixelsToBmp(nullptr, 10, 10, path); },
       ERROR_INVALID_WINDOW_HANDLE},
      {"no width", [&] { return CaptureClientPixelsToBmp(empty.handle(), 0, 10, path); },
       ERROR_INVALID_PARAMETER},
  };
  for (const Case& c : cases) {
    SetLastError(ERROR_SUCCESS);
    EXPECT_FALSE(c.capture()) << c.what;
    EXPECT_EQ(GetLastError(), c.error) << c.what;
  }
  EXPECT_TRUE(folder.fileNames().empty());
}

// The process's committed memory (Wine reports no PrivateUsage).
std::size_t CommittedBytes() {
  PROCESS_MEMORY_COUNTERS counters{};
  GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
  return counters.PagefileUsage;
}

TEST_F(Capture, AThousandCapturesWrittenOrFailedLeaveNoHandleAndNoMemoryBlock) {
  test::PatternWindow window(40, 40, kPatternWidth, kPatternHeight);
  const std::string written = folder.file("cap.bmp");
  const std::string writtenPng = folder.file("cap.png");
  const std::string failing = folder.file("missing\\cap.bmp");
  ASSERT_TRUE(CaptureToBmp(window.handle(), CaptureArea::Client, written));  // warm up
  ASSERT_TRUE(CaptureToFile(window.handle(), CaptureArea::Client, writtenPng));
  const std::size_t before = CommittedBytes();
  {
    const test::NearlyFullGdiTable table;
    ASSERT_GT(table.filled(), 10000);
    for (int i = 0; i < 1000; ++i) {
      ASSERT_TRUE(CaptureToBmp(window.handle(), CaptureArea::Client, written)) << i;
      ASSERT_FALSE(CaptureToBmp(window.handle(), CaptureArea::Whole, failing)) << i;
      ASSERT_TRUE(CaptureToClipboard(window.handle(), CaptureArea::Whole)) << i;
      // A PNG holds COM objects, a memory stream and a copy of the pixels besides.
      ASSERT_TRUE(CaptureToFile(window.handle(), CaptureArea::Client, writtenPng)) << i;
      ASSERT_FALSE(CaptureToFile(window.handle(), CaptureArea::Whole, failing, CaptureFormat::Png))
          << i;
    }
    EXPECT_TRUE(test::NearlyFullGdiTable::CanCreateBrush());
  }
  // A pixel block left behind by each capture would be hundreds of megabytes by now.
  EXPECT_LT(CommittedBytes(), before + (32u << 20));
}

}  // namespace
}  // namespace fx
