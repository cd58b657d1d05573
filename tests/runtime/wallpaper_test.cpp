// Images by name (resources, files, bad files) and window wallpapers, checked by their pixels.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "runtime/image.h"
#include "win32/wide_text.h"
#include "runtime/window.h"
#include "tests/support/gdi_table.h"
#include "tests/support/pixels.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/user_settings_guard.h"
#include "tests/support/wait.h"

namespace rt {
namespace {

using test::Erased;
using test::Pixels;
using test::PixelsOf;
using test::Rgb;

// A 24-bit bottom-up BMP file with these pixels (rows top-down).
void WriteBmp(const std::string& path, const Pixels& pixels) {
  // Each BMP row is padded to a multiple of four bytes: a 2-pixel row takes 6 bytes, and (6 + 3) &
  // ~3 gives 8, so two zero bytes follow the pixels.
  const int stride = (pixels.width * 3 + 3) & ~3;
  BITMAPFILEHEADER file{};
  BITMAPINFOHEADER header{};
  file.bfType = 0x4D42;
  // The rows start right after the two headers; a 24-bit image with no colours listed in the
  // header has no colour table.
  file.bfOffBits = sizeof file + sizeof header;
  file.bfSize = file.bfOffBits + stride * pixels.height;
  header.biSize = sizeof header;
  header.biWidth = pixels.width;
  // A positive height marks the rows as stored bottom-up, which is why the loop below writes the
  // last row first.
  header.biHeight = pixels.height;
  header.biPlanes = 1;
  header.biBitCount = 24;
  // The path goes through Widen so a name with non-ASCII letters, as in the folder test below, is
  // opened under its real name.
  std::ofstream out(std::filesystem::path(Widen(path)), std::ios::binary);
  out.write(reinterpret_cast<const char*>(&file), sizeof file);
  out.write(reinterpret_cast<const char*>(&header), sizeof header);
  for (int y = pixels.height - 1; y >= 0; --y) {
    // A fresh zeroed row for each line keeps the padding bytes zero.
    std::vector<char> row(stride, 0);
    for (int x = 0; x < pixels.width; ++x) {
      const std::uint32_t c = pixels.at(x, y);
      // BMP stores each pixel as blue, green, red, so the value's low byte is written first and
      // bits 16 to 23 last.
      row[x * 3] = static_cast<char>(c & 0xFF);
      row[x * 3 + 1] = static_cast<char>(c >> 8 & 0xFF);
      row[x * 3 + 2] = static_cast<char>(c >> 16 & 0xFF);
    }
    out.write(row.data(), stride);
  }
}

void WriteBytes(const std::string& path, const std::string& bytes) {
  // Binary mode writes the bytes unchanged; the temporary stream is flushed and closed at the end
  // of the statement.
  std::ofstream(path, std::ios::binary) << bytes;
}

// Four different colours, so a decode that swaps rows, columns or colour channels shows up as a
// mismatch.
const Pixels kQuadrants{2, 2, {Rgb(255, 0, 0), Rgb(0, 255, 0), Rgb(0, 0, 255), Rgb(255, 255, 0)}};

// Runs each test in a fresh current folder, where relative image file names are looked for.
class Images : public testing::Test {
 protected:
  void SetUp() override {
    char base[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, base);
    char name[MAX_PATH] = {};
    // With 0 as the unique number, GetTempFileNameA creates an empty file under a fresh name;
    // deleting it frees that name for the test's own folder.
    GetTempFileNameA(base, "img", 0, name);
    DeleteFileA(name);
    folder_ = name;
    CreateDirectoryA(folder_.c_str(), nullptr);
    // The previous current folder is saved so TearDown can go back to it.
    GetCurrentDirectoryA(MAX_PATH, previous_);
    SetCurrentDirectoryA(folder_.c_str());
  }
  void TearDown() override {
    // Windows keeps the current folder open, so the process returns to the previous one first or
    // the folder could not be removed.
    SetCurrentDirectoryA(previous_);
    for (const std::string& file : files_) {
      // Only names handed out by file() are deleted; RemoveDirectoryA removes only an empty
      // folder, so anything else left behind keeps it on disk.
      DeleteFileA((folder_ + "\\" + file).c_str());
    }
    RemoveDirectoryA(folder_.c_str());
  }
  // A file in the current folder, removed after the test.
  std::string file(const std::string& name) {
    // The name stays relative, so it resolves in the test's own folder.
    files_.push_back(name);
    return name;
  }

  std::string folder_;
  char previous_[MAX_PATH] = {};
  std::vector<std::string> files_;
};

TEST_F(Images, FileAndResourceImagesDecodePixelExactly) {
  WriteBmp(file("quad.bmp"), kQuadrants);
  GdiObject quad = LoadNamedImage("quad.bmp");
  ASSERT_TRUE(quad);
  const Pixels decoded = PixelsOf(quad.get());
  // Comparing every value checks the colours and that rows come out top-down.
  EXPECT_EQ(decoded.values, kQuadrants.values);

  // The resource, and the same bytes as a file, decode alike: a 32 x 32 GIF tile.
  const auto resource = ImageResourceBytes("~TestTile.gif");
  ASSERT_FALSE(resource.empty());
  // The resource's bytes are copied to a file so the same GIF also goes through the file loading
  // path.
  WriteBytes(file("copy.gif"), std::string(resource.begin(), resource.end()));
  GdiObject fromResource = LoadNamedImage("~TestTile.gif");
  GdiObject fromFile = LoadNamedImage("copy.gif");
  ASSERT_TRUE(fromResource && fromFile);
  const Pixels tile = PixelsOf(fromResource.get());
  EXPECT_EQ(tile.width, 32);
  EXPECT_EQ(tile.height, 32);
  EXPECT_EQ(tile.values, PixelsOf(fromFile.get()).values);
  EXPECT_EQ(PixelsOf(LoadNamedImage("~testmenu.BMP").get()).width, 32);  // any letter case
}

TEST_F(Images, TildeNameWithoutResourceFallsBackToTheFile) {
  // No resource has this name and the file does not yet exist, so the later success can only come
  // from the file.
  EXPECT_TRUE(ImageResourceBytes("~quad.bmp").empty());
  EXPECT_FALSE(LoadNamedImage("~quad.bmp"));
  WriteBmp(file("quad.bmp"), kQuadrants);
  // The file is found under the name with its tilde dropped.
  GdiObject quad = LoadNamedImage("~quad.bmp");
  ASSERT_TRUE(quad);
  EXPECT_EQ(PixelsOf(quad.get()).values, kQuadrants.values);
}

TEST_F(Images, BadNamesAndFilesLoadNothing) {
  WriteBytes(file("empty.gif"), "");
  WriteBytes(file("garbage.gif"), std::string(5000, '\x5A'));
  WriteBytes(file("text.bmp"), "BM this is not a bitmap");
  WriteBytes(file("cut.gif"), "GIF89a\x20\x00\x20\x00\xF7\x00\x00");
  // A well-formed start of a GIF of 30000 x 30000 pixels.
  WriteBytes(file("vast.gif"), std::string("GIF89a\x30\x75\x30\x75\x00\x00\x00,\x00\x00\x00\x00"
                                           "\x30\x75\x30\x75\x00\x02\x02\x44\x01\x00;",
                                           33));
  {
    // Larger than any wallpaper should be; sparse, so it costs no disk.
    File huge(CreateFileA(file("huge.bmp").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                          FILE_ATTRIBUTE_NORMAL, nullptr));
    // The handle, opened with no sharing, is closed at the end of this block, before the loader
    // tries to open the file.
    LARGE_INTEGER size{};
    // One byte past the limit, so the size check alone has to refuse it.
    size.QuadPart = kMaxImageFileBytes + 1;
    // Moving the pointer past the end and setting the end there makes the file that long without
    // writing any data.
    SetFilePointerEx(huge.get(), size, nullptr, FILE_BEGIN);
    SetEndOfFile(huge.get());
  }
  // A folder with an image's name must load nothing; file() records it, but DeleteFileA cannot
  // remove a folder, so the test removes it itself at the end.
  CreateDirectoryA(file("folder.gif").c_str(), nullptr);
  for (const char* name : {"", "~", "~", "missing.gif", "~Missing.gif", "empty.gif", "garbage.gif",
                           "text.bmp", "cut.gif", "vast.gif", "huge.bmp", "folder.gif",
                           "Z:\\no\\such\\folder\\x.gif", "\\\\?\\bad<>|name"}) {
    // Streaming the name labels which case failed.
    EXPECT_FALSE(LoadNamedImage(name)) << name;
  }
  RemoveDirectoryA("folder.gif");
}

constexpr WindowDefinition kPlain{
    .name = "test$plain", .label = "P1$WINDOW", .title = "Plain", .width = 150, .height = 100};

constexpr MenuItemDefinition kWindowMenu[] = {
    {.text = "T&ile", .label = "?TILE", .field = -2, .action = StandardAction::Tile},
};
constexpr MenuItemDefinition kFrameMenu[] = {
    {.kind = MenuItemKind::Popup, .text = "&Window", .windowList = true, .items = kWindowMenu},
};
// An application frame with a menu; the tests paint and read its wallpaper through clientHandle()
// rather than handle().
constexpr WindowDefinition kFrame{.name = "test$frame",
                                  .label = "P1$APPFRAME",
                                  .title = "Frame",
                                  .width = 200,
                                  .height = 120,
                                  .resizable = true,
                                  .applicationFrame = true,
                                  .menuBar = kFrameMenu};

// Compares every pixel with the tile repeated from the top-left corner: with a 32 x 32 tile, pixel
// (70, 40) is compared with tile pixel (6, 8); the total count shows how much is wrong, not only
// where it first fails.
void ExpectTiled(const Pixels& painted, const Pixels& tile) {
  int wrong = 0;
  for (int y = 0; y < painted.height; ++y) {
    for (int x = 0; x < painted.width; ++x) {
      wrong += painted.at(x, y) != tile.at(x % tile.width, y % tile.height);
    }
  }
  EXPECT_EQ(wrong, 0) << "of " << painted.width * painted.height << " pixels";
}

TEST_F(Images, LoadsInsideAndAfterABatchDecodeAlike) {
  WriteBmp(file("quad.bmp"), kQuadrants);
  {
    // Three runs within one batch check that repeated loads of the same file and resource still
    // decode the same.
    const ImageLoadBatch batch;
    for (int run = 0; run < 3; ++run) {
      EXPECT_EQ(PixelsOf(LoadNamedImage("quad.bmp").get()).values, kQuadrants.values) << run;
      EXPECT_EQ(PixelsOf(LoadNamedImage("~TestTile.gif").get()).width, 32) << run;
    }
  }
  EXPECT_EQ(PixelsOf(LoadNamedImage("quad.bmp").get()).values, kQuadrants.values)
      << "decoding still sets itself up once the batch has ended";
}

TEST_F(Images, AWallPaperShowsTheImageHandedToItWhoseFileIsMissing) {
  // The expected tile comes from a separate load of the same resource.
  const Pixels tile = PixelsOf(LoadNamedImage("~TestTile.gif").get());
  Window plain(kPlain);
  // The image is handed over already loaded, so no file by the given name has to exist; the name
  // is still kept as given.
  EXPECT_TRUE(plain.setWallPaper("unwritten.bmp", LoadNamedImage("~TestTile.gif")));
  plain.setTiled(true);
  EXPECT_EQ(plain.wallPaper(), "unwritten.bmp");
  ExpectTiled(Erased(plain.handle(), 100, 70), tile);
}

TEST_F(Images, TiledWallPaperRepeatsOverWindowAndFrameClientArea) {
  const Pixels tile = PixelsOf(LoadNamedImage("~TestTile.gif").get());
  ASSERT_EQ(tile.width, 32);
  Window plain(kPlain);
  Window frame(kFrame);
  // The same checks run on a plain window and on an application frame, both read through
  // clientHandle().
  for (Window* window : {&plain, &frame}) {
    EXPECT_TRUE(window->setWallPaper("~TestTile.gif"));
    window->setTiled(true);
    EXPECT_EQ(window->wallPaper(), "~TestTile.gif");
    EXPECT_TRUE(window->tiled());
    ExpectTiled(Erased(window->clientHandle(), 100, 70), tile);
  }
}

TEST_F(Images, FileInAFolderOfAnyLettersLoadsAndShowsAsWallPaper) {
  const test::TemporaryFolder temporary;
  // The folder and file names use non-ASCII letters, so writing, loading and painting must all
  // carry the path as Unicode.
  const std::string folder = temporary.makeFolder("\u041f\u0430\u043f\u043a\u0430 \u753b\u50cf");
  const std::string path = folder + "\\\u041e\u0431\u043e\u0438 \u58c1\u7d19.bmp";
  WriteBmp(path, kQuadrants);
  EXPECT_EQ(PixelsOf(LoadNamedImage(path).get()).values, kQuadrants.values);
  Window plain(kPlain);
  EXPECT_TRUE(plain.setWallPaper(path));
  EXPECT_EQ(plain.wallPaper(), path);
  plain.setTiled(true);
  // The 2 x 2 tile repeated over 40 x 30 pixels changes colour at every pixel, so any offset or
  // stretch shows.
  ExpectTiled(Erased(plain.handle(), 40, 30), kQuadrants);
}

// Waits until the window has painted what it had to; what it then shows.
Pixels ShownOnceRepainted(HWND area) {
  // GetUpdateRect returns zero once the update region is empty, that is once the pending WM_PAINT
  // has been handled.
  EXPECT_TRUE(test::WaitUntil([&] { return !GetUpdateRect(area, nullptr, FALSE); }));
  return test::ClientPixels(area);
}

// Tells the window's top-level window that the system's colours changed, as the system does.
void ChangeTheme(HWND area) {
  // Waiting first ensures the update region checked afterwards comes from the theme change, not
  // from earlier painting.
  EXPECT_TRUE(test::WaitUntil([&] { return !GetUpdateRect(area, nullptr, FALSE); }));
  // WM_SYSCOLORCHANGE goes to top-level windows, so it is sent to the root of the area, which may
  // be a frame's client window.
  SendMessageW(GetAncestor(area, GA_ROOT), WM_SYSCOLORCHANGE, 0, 0);
  EXPECT_TRUE(GetUpdateRect(area, nullptr, FALSE)) << "the theme change asks for a repaint";
}

TEST_F(Images, InHighContrastATiledPictureGivesWayToThePlainBackgroundOnAThemeChange) {
  WriteBmp(file("quad.bmp"), kQuadrants);
  Window plain(kPlain);
  Window frame(kFrame);
  for (Window* window : {&plain, &frame}) {
    // The first event shows the window, which must happen before its painted pixels can be read.
    ASSERT_EQ(window->nextEvent().kind, EventKind::OpenWindow);  // shown
    const HWND area = window->clientHandle();
    // The plain background is captured before any wallpaper, as the reference for the
    // high-contrast case.
    const Pixels background = ShownOnceRepainted(area);
    ASSERT_TRUE(window->setWallPaper("~TestTile.gif"));
    window->setTiled(true);
    const Pixels tiled = ShownOnceRepainted(area);
    // The tile must differ from the plain background, or the later comparisons would prove
    // nothing.
    ASSERT_NE(tiled.values, background.values);
    {
      const test::HighContrastSeen seen(true);
      ChangeTheme(area);
      EXPECT_EQ(ShownOnceRepainted(area).values, background.values);
      // What the window painted itself, such as a gradient saved as its wallpaper, still shows.
      ASSERT_TRUE(window->setWallPaper("quad.bmp"));
      window->setTiled(false);
      EXPECT_NE(ShownOnceRepainted(area).values, background.values);
      // The tiled wallpaper is set back before the block ends, so the theme change after it must
      // bring back the tiled pixels captured earlier.
      ASSERT_TRUE(window->setWallPaper("~TestTile.gif"));
      window->setTiled(true);
    }
    ChangeTheme(area);
    EXPECT_EQ(ShownOnceRepainted(area).values, tiled.values);
  }
}

TEST_F(Images, UntiledWallPaperIsStretchedOverTheClientArea) {
  WriteBmp(file("quad.bmp"), kQuadrants);
  Window plain(kPlain);
  plain.setWallPaper("quad.bmp");
  plain.setTiled(false);
  RECT client{};
  GetClientRect(plain.handle(), &client);
  const Pixels painted = Erased(plain.handle(), client.right, client.bottom);
  const int w = client.right, h = client.bottom;
  // Quarter and three-quarter points land in the middle of each stretched source pixel: in a 300 x
  // 200 client, (75, 50) lies in the top-left quarter, which must show kQuadrants.at(0, 0).
  EXPECT_EQ(painted.at(w / 4, h / 4), kQuadrants.at(0, 0));
  EXPECT_EQ(painted.at(3 * w / 4, h / 4), kQuadrants.at(1, 0));
  EXPECT_EQ(painted.at(w / 4, 3 * h / 4), kQuadrants.at(0, 1));
  // The bottom-right corner must still show the last source pixel, so the stretch reaches the
  // client area's edge.
  EXPECT_EQ(painted.at(w - 1, h - 1), kQuadrants.at(1, 1));
}

TEST_F(Images, WallPaperThatDoesNotLoadLeavesThePlainBackground) {
  WriteBytes(file("garbage.gif"), "GIF89a garbage");
  Window plain(kPlain);
  // Both backgrounds are captured before any wallpaper is set.
  const Pixels before = Erased(plain.handle(), 40, 30);
  Window frame(kFrame);
  const Pixels frameBefore = Erased(frame.clientHandle(), 40, 30);
  // A bad file, a missing file, a missing resource and an empty name each load nothing.
  for (const char* name : {"garbage.gif", "missing.gif", "~NoSuch.gif", ""}) {
    EXPECT_FALSE(plain.setWallPaper(name)) << name;
    EXPECT_FALSE(frame.setWallPaper(name)) << name;
    // Turning tiling on must not make a failed wallpaper show anything either.
    plain.setTiled(true);
    frame.setTiled(true);
    // A name that fails to load is still kept as the window's wallpaper name.
    EXPECT_EQ(plain.wallPaper(), name);
    EXPECT_EQ(Erased(plain.handle(), 40, 30).values, before.values) << name;
    EXPECT_EQ(Erased(frame.clientHandle(), 40, 30).values, frameBefore.values) << name;
  }
  // A wallpaper that showed goes away when the name changes to one that loads nothing.
  ASSERT_TRUE(plain.setWallPaper("~TestTile.gif"));
  EXPECT_NE(Erased(plain.handle(), 40, 30).values, before.values);
  plain.setWallPaper("missing.gif");
  EXPECT_EQ(Erased(plain.handle(), 40, 30).values, before.values);
}

// The tests refer to these as fields 1, 2 and 3 in this order; only the first prompt and the group
// box are transparent.
constexpr ControlDefinition kSeeThrough[] = {
    {.type = ControlType::Prompt,
     .label = "?CLEAR",
     .text = "Clear",
     .x = 10,
     .y = 8,
     .width = 50,
     .height = 20,
     .transparent = true},
    {.type = ControlType::Prompt, .label = "?SOLID", .x = 80, .y = 8, .width = 50, .height = 20},
    {.type = ControlType::OptionGroup,
     .label = "?GROUP",
     .text = "Group",
     .x = 10,
     .y = 40,
     .width = 120,
     .height = 30,
     .transparent = true,
     .boxed = true},
};
// Gray, so the solid prompt is expected to show the button face colour.
constexpr WindowDefinition kSeeThroughWindow{.name = "test$seethrough",
                                             .label = "P1$WINDOW",
                                             .title = "See through",
                                             .width = 150,
                                             .height = 80,
                                             .gray = true,
                                             .controls = kSeeThrough};

TEST_F(Images, TransparentControlsShowTheWallPaperThroughThem) {
  WriteBmp(file("quad.bmp"), kQuadrants);
  Window window(kSeeThroughWindow);
  window.nextEvent();
  window.setPixels(true);
  for (bool tiled : {false, true}) {
    window.setWallPaper(tiled ? "~TestTile.gif" : "quad.bmp");
    window.setTiled(tiled);
    // Pumping lets the window and its controls finish painting before the screen pixels are read.
    test::PumpMessages(100);
    // shown is what the client area displays, controls included; wallPaper is the window's
    // background alone at the same size.
    const Pixels shown = test::ClientPixels(window.handle());
    const Pixels wallPaper = Erased(window.handle(), shown.width, shown.height);
    // Counts the pixels of a field, across its full width and over rows top to bottom relative to
    // its y position, that the given test rejects against the wallpaper beneath.
    const auto mismatches = [&](int field, int top, int bottom, auto allowed) {
      int wrong = 0;
      for (int y = window.ypos(field) + top; y < window.ypos(field) + bottom; ++y) {
        for (int x = window.xpos(field); x < window.xpos(field) + window.width(field); ++x) {
          wrong += !allowed(shown.at(x, y), wallPaper.at(x, y));
        }
      }
      return wrong;
    };
    // Around its black letters a transparent prompt shows the wallpaper; the letters show too.
    const int height = window.height(1);
    // Every pixel of the transparent prompt is either the wallpaper beneath it or black text.
    EXPECT_EQ(mismatches(1, 0, height,
                         [](std::uint32_t pixel, std::uint32_t under) {
                           return pixel == under || pixel == 0;
                         }),
              0)
        << "tiled " << tiled;
    // Counts pixels that are black where the wallpaper is not; more than 10 means letters were
    // drawn, not the wallpaper alone.
    EXPECT_GT(mismatches(1, 0, height,
                         [](std::uint32_t pixel, std::uint32_t under) {
                           return !(pixel == 0 && under != 0);
                         }),
              10)
        << "the text was painted over, tiled " << tiled;
    // The button face colour is repacked with test::Rgb so it compares with captured pixel values.
    const std::uint32_t face =
        test::Rgb(GetRValue(GetSysColor(COLOR_BTNFACE)), GetGValue(GetSysColor(COLOR_BTNFACE)),
                  GetBValue(GetSysColor(COLOR_BTNFACE)));
    // The solid prompt is measured with the first prompt's height, since both are defined 20 high,
    // and must be entirely button face.
    EXPECT_EQ(
        mismatches(2, 0, height, [&](std::uint32_t pixel, std::uint32_t) { return pixel == face; }),
        0)
        << "tiled " << tiled;
    // Across the group box's title the frame's line is covered by the wallpaper, not drawn
    // through the letters, which are black.
    TEXTMETRICA metrics{};
    {
      // The metrics come from the group box's own font, selected into a DC of its window; both are
      // released at the end of the block.
      const WindowDc dc(window.handle(3));
      const SelectedObject font(
          dc.get(), reinterpret_cast<HGDIOBJ>(SendMessageA(window.handle(3), WM_GETFONT, 0, 0)));
      GetTextMetricsA(dc.get(), &metrics);
    }
    // The two rows at tmHeight / 2 - 1 and the one below are where the box's top line would cross
    // the title.
    const int line = metrics.tmHeight / 2 - 1;
    int wrong = 0;
    for (int y = line; y <= line + 1; ++y) {
      for (int x = 9; x < 9 + metrics.tmAveCharWidth * 4; ++x) {
        const int at = window.xpos(3) + x, row = window.ypos(3) + y;
        // A pixel there that is neither wallpaper nor black means the frame line was drawn through
        // the title.
        wrong += shown.at(at, row) != wallPaper.at(at, row) && shown.at(at, row) != 0;
      }
    }
    EXPECT_EQ(wrong, 0) << "tiled " << tiled;
  }
}

TEST_F(Images, SettingWallPapersAThousandTimesLeaksNoHandle) {
  WriteBytes(file("garbage.gif"), "GIF89a garbage");
  Window plain(kPlain);
  const test::NearlyFullGdiTable table;
  // With the table this full, a handle leaked on each of the 1000 iterations would leave no room
  // for the brush checked at the end.
  ASSERT_GT(table.filled(), 1000);
  for (int i = 0; i < 1000; ++i) {
    // Every third name fails to load and tiling alternates, so each six iterations cover loaded or
    // failed with tiled or stretched.
    plain.setWallPaper(i % 3 == 2 ? "garbage.gif" : "~TestTile.gif");
    plain.setTiled(i % 2 == 0);
    // Each iteration paints, so handles made only while painting are exercised too.
    Erased(plain.handle(), 8, 8);
  }
  EXPECT_TRUE(test::NearlyFullGdiTable::CanCreateBrush());
}

}  // namespace
}  // namespace rt
