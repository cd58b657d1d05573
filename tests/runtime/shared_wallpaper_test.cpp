// Wallpapers shown by name share one decoded image across windows and threads, are bounded in
// size, and are freed with the last window that shows them; checked by the process's memory,
// the count of images held, and pixels.
#include <windows.h>

#include <gtest/gtest.h>

#include <condition_variable>
#include <cstdint>
#include <latch>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "runtime/image.h"
#include "runtime/image_cache.h"
#include "runtime/image_prefetch.h"
#include "runtime/window.h"
#include "tests/support/file_bytes.h"
#include "tests/support/gdi_table.h"
#include "tests/support/halves_bmp.h"
#include "tests/support/pixels.h"
#include "tests/support/process_memory.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/wait.h"

namespace rt {
namespace {

using test::Erased;
using test::PrivateBytes;

constexpr std::uint32_t kRed = test::kLeftHalf;
constexpr std::uint32_t kBlue = test::kRightHalf;

void WriteHalvesBmp(const std::string& path, int width, int height) {
  test::WriteFileBytes(path, test::HalvesBmp(width, height));
}

constexpr WindowDefinition kPlain{
    .name = "test$plain", .label = "P1$WINDOW", .title = "Plain", .width = 150, .height = 100};

// The first pixel a window paints as its background.
std::uint32_t Corner(const Window& window) {
  return Erased(window.handle(), 1, 1).at(0, 0);
}

// Windows each opened by a thread of its own, all showing one wallpaper, half of them tiled,
// until they are closed together.
class WindowsOnThreads {
 public:
  WindowsOnThreads(int count, const std::string& wallPaper)
      : opened_(count), shown_(count), corners_(count) {
    for (int i = 0; i < count; ++i) {
      threads_.emplace_back([this, i, wallPaper] {
        Window window(kPlain);
        shown_[i] = window.setWallPaper(wallPaper);
        window.setTiled(i % 2 == 0);
        corners_[i] = Corner(window);
        opened_.count_down();
        std::unique_lock lock(mutex_);
        closing_.wait(lock, [this] { return close_; });
      });
    }
    opened_.wait();
  }
  ~WindowsOnThreads() { close(); }

  // Closes every window and waits until their threads have ended.
  void close() {
    {
      const std::lock_guard lock(mutex_);
      close_ = true;
    }
    closing_.notify_all();
    for (std::thread& thread : threads_) {
      if (thread.joinable()) {
        thread.join();
      }
    }
  }
  bool shown(int i) const { return shown_[i] != 0; }
  std::uint32_t corner(int i) const { return corners_[i]; }

 private:
  std::vector<std::thread> threads_;
  std::latch opened_;
  std::vector<char> shown_;  // not vector<bool>, whose elements the threads could not write apart
  std::vector<std::uint32_t> corners_;
  std::mutex mutex_;
  std::condition_variable closing_;
  bool close_ = false;
};

TEST(SharedWallPaper, ALargeImageShownInTwelveWindowsOnTheirOwnThreadsIsHeldOnce) {
  const test::TemporaryFolder folder;
  const std::string large = folder.file("large.bmp");
  constexpr int kSide = 4000;
  WriteHalvesBmp(large, kSide, kSide);
  constexpr std::int64_t kDecoded = std::int64_t{kSide} * kSide * 4;
  const std::size_t heldBefore = SharedImagesHeld();
  const std::int64_t before = PrivateBytes();
  {
    constexpr int kWindows = 12;
    WindowsOnThreads windows(kWindows, large);
    const std::int64_t growth = PrivateBytes() - before;
    for (int i = 0; i < kWindows; ++i) {
      EXPECT_TRUE(windows.shown(i)) << i;
      EXPECT_EQ(windows.corner(i), kRed) << i;
    }
    EXPECT_EQ(SharedImagesHeld(), heldBefore + 1);
    // The decoded image and the tiling brush copied from it, once: a copy per window would be
    // twelve times the image at least.
    EXPECT_LT(growth, 3 * kDecoded) << "grew by " << growth / (1 << 20) << " MB";
    windows.close();
  }
  EXPECT_EQ(SharedImagesHeld(), heldBefore);
  const std::int64_t left = PrivateBytes() - before;
  EXPECT_LT(left, kDecoded / 4) << "still holds " << left / (1 << 20) << " MB";
}

TEST(SharedWallPaper, AnImageBeyondTheBoundIsRefusedAndOtherWindowsKeepTheirs) {
  const test::TemporaryFolder folder;
  Window keeps(kPlain);
  ASSERT_TRUE(keeps.setWallPaper("~TestTile.gif"));
  const std::uint32_t tile = Corner(keeps);
  Window plain(kPlain);
  const std::uint32_t background = Corner(plain);
  // 16 megapixels is the bound: 4096 x 4096, or the widest image GDI makes, 32767 pixels wide.
  const struct {
    int width;
    int height;
    bool shows;
  } cases[] = {
      {4096, 4096, true}, {4097, 4096, false}, {4096, 4097, false},
      {32767, 512, true}, {32767, 513, false},
  };
  for (const auto& c : cases) {
    const std::string name =
        folder.file(std::to_string(c.width) + "x" + std::to_string(c.height) + ".bmp");
    WriteHalvesBmp(name, c.width, c.height);
    const std::string what = std::to_string(c.width) + " x " + std::to_string(c.height);
    EXPECT_EQ(static_cast<bool>(LoadNamedImage(name)), c.shows) << what;
    EXPECT_EQ(plain.setWallPaper(name), c.shows) << what;
    EXPECT_EQ(plain.wallPaper(), name) << what;
    EXPECT_EQ(Corner(plain), c.shows ? kRed : background) << what;
    EXPECT_EQ(Corner(keeps), tile) << what;
  }
}

TEST(SharedWallPaper, TheImageIsFreedWhenTheLastWindowShowingItLetsGo) {
  const std::size_t held = SharedImagesHeld();
  auto first = std::make_unique<Window>(kPlain);
  Window second(kPlain);
  ASSERT_TRUE(first->setWallPaper("~TestTile.gif"));
  ASSERT_TRUE(second.setWallPaper("~TestTile.gif"));
  EXPECT_EQ(SharedImagesHeld(), held + 1) << "both windows show one image";
  first.reset();
  EXPECT_EQ(SharedImagesHeld(), held + 1) << "the second window still shows it";
  EXPECT_TRUE(second.setWallPaper("~TestMenu.bmp"));
  EXPECT_EQ(SharedImagesHeld(), held + 1) << "the tile went with its last window";
  second.setWallPaper("");
  EXPECT_EQ(SharedImagesHeld(), held);
}

TEST(SharedWallPaper, AnImageDecodedAheadIsTheOneAWindowThenShowsAndGoesWithThatWindow) {
  const std::size_t held = SharedImagesHeld();
  {
    ImagePrefetch ahead("~TestTile.gif");
    // Decoded by itself, before any window asks for it.
    test::WaitUntil([&] { return SharedImagesHeld() != held; });
    EXPECT_EQ(SharedImagesHeld(), held + 1);
    Window window(kPlain);
    ASSERT_TRUE(window.setWallPaper("~TestTile.gif"));
    EXPECT_EQ(SharedImagesHeld(), held + 1) << "one copy, shared";
    ahead.release();
    EXPECT_EQ(SharedImagesHeld(), held + 1) << "the window holds it";
    window.setWallPaper("");
    EXPECT_EQ(SharedImagesHeld(), held) << "let go ahead, it went with the window";
  }
  // Nothing to decode, or nothing that decodes: nothing held, and letting go returns.
  for (const char* name : {"", "~NoSuchImage.gif", "C:\\no such folder\\tile.gif"}) {
    ImagePrefetch ahead(name);
    ahead.release();
    EXPECT_EQ(SharedImagesHeld(), held) << name;
  }
}

TEST(SharedWallPaper, AFileWrittenAnewOrNamedFromAnotherFolderIsAnotherImage) {
  const test::TemporaryFolder folder;
  const std::string red = folder.makeFolder("red");
  const std::string blue = folder.makeFolder("blue");
  char previous[MAX_PATH] = {};
  GetCurrentDirectoryA(MAX_PATH, previous);
  // The left half of a 2 x 1 image is red; a 1 x 1 or 1 x 2 image is blue.
  WriteHalvesBmp(red + "\\same.bmp", 2, 1);
  WriteHalvesBmp(blue + "\\same.bmp", 1, 1);
  Window inRed(kPlain);
  Window inBlue(kPlain);
  SetCurrentDirectoryA(red.c_str());
  EXPECT_TRUE(inRed.setWallPaper("same.bmp"));
  SetCurrentDirectoryA(blue.c_str());
  EXPECT_TRUE(inBlue.setWallPaper("same.bmp"));
  EXPECT_EQ(Corner(inRed), kRed);
  EXPECT_EQ(Corner(inBlue), kBlue);

  Window rewritten(kPlain);
  SetCurrentDirectoryA(red.c_str());
  WriteHalvesBmp("same.bmp", 1, 2);
  EXPECT_TRUE(rewritten.setWallPaper("same.bmp"));
  EXPECT_EQ(Corner(rewritten), kBlue);
  EXPECT_EQ(Corner(inRed), kRed) << "a window keeps the image it was shown";
  SetCurrentDirectoryA(previous);
}

TEST(SharedWallPaper, ShowingAndClosingASharedWallPaperAThousandTimesLeaksNoHandle) {
  Window keeper(kPlain);
  const test::NearlyFullGdiTable table;
  ASSERT_GT(table.filled(), 1000);
  for (int i = 0; i < 1000; ++i) {
    // Every other time the keeper lets go first, and the image goes with the window's close.
    keeper.setWallPaper(i % 2 == 0 ? "~TestTile.gif" : "");
    keeper.setTiled(i % 4 < 2);
    Window window(kPlain);
    window.setWallPaper("~TestTile.gif");
    window.setTiled(i % 3 == 0);
    Erased(window.handle(), 8, 8);
    Erased(keeper.handle(), 8, 8);
  }
  EXPECT_TRUE(test::NearlyFullGdiTable::CanCreateBrush());
}

}  // namespace
}  // namespace rt
