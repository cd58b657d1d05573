// The capture operations of WindowEffects on the runtime's current window.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "effects/bmp_layout.h"
#include "effects/color.h"
#include "effect_objects/window_effects.h"
#include "runtime/window.h"
#include "tests/support/bmp_reader.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/unicode_folder.h"
#include "tests/support/wait.h"

namespace fx {
namespace {

// The value the decoded pixels are compared with for the window painted in PackColor(0, 0, 255).
constexpr std::uint32_t kBlue = 0x0000FF;

constexpr rt::WindowDefinition kBlueWindow{.name = "test$captured",
                                           .label = "P1$WINDOW",
                                           .title = "Captured",
                                           .width = 150,
                                           .height = 80,
                                           .resizable = true,
                                           .systemMenu = true,
                                           .color = PackColor(0, 0, 255)};

// The current window, shown and painted.
class CurrentWindow : public testing::Test {
 protected:
  void SetUp() override {
    // The message pump then lets the window paint before anything is captured.
    window.nextEvent();  // shows it: OpenWindow
    test::PumpMessages(50);
  }

  static std::optional<test::BmpFile> Decode(const std::string& path) {
    return test::DecodeBmp(test::ReadAllBytes(path));
  }
  // Also true for an image with no pixels.
  static bool AllPixelsAre(const test::BmpFile& image, std::uint32_t color) {
    for (std::uint32_t pixel : image.pixels) {
      if (pixel != color) {
        return false;
      }
    }
    return true;
  }
  RECT clientRect() const {
    RECT rect{};
    GetClientRect(window.handle(), &rect);
    return rect;
  }

  rt::Window window{kBlueWindow};
  test::TemporaryFolder folder;
};

TEST_F(CurrentWindow, CaptureClientTakesItsClientAreaAndCaptureWindowItsFrameToo) {
  WindowEffects effects;
  // The file is read back under the name without the trailing spaces, which Windows drops from
  // file names.
  effects.CaptureClient(folder.file("client.bmp   "));  // handed on to CaptureToFile unchanged
  std::optional<test::BmpFile> image = Decode(folder.file("client.bmp"));
  ASSERT_TRUE(image);
  EXPECT_EQ(image->width, clientRect().right);
  EXPECT_EQ(image->height, clientRect().bottom);
  EXPECT_TRUE(AllPixelsAre(*image, kBlue));

  effects.CaptureWindow(folder.file("window.bmp"));
  image = Decode(folder.file("window.bmp"));
  ASSERT_TRUE(image);
  RECT outer{};
  GetWindowRect(window.handle(), &outer);
  // The captured width follows the same rule as WholeWindowCaptureWidth, which can add one column
  // to the window's outer width.
  EXPECT_EQ(image->width, bmp::WholeWindowCaptureWidth(outer.right - outer.left));
  EXPECT_EQ(image->height, outer.bottom - outer.top);
  POINT client{0, 0};
  ClientToScreen(window.handle(), &client);
  // The client area's offset inside the whole-window image.
  const int left = client.x - outer.left;
  const int top = client.y - outer.top;
  EXPECT_GT(top, 0) << "the caption is above the client area";
  EXPECT_EQ(image->at(left, top), kBlue);
  EXPECT_EQ(image->at(left + clientRect().right - 1, top + clientRect().bottom - 1), kBlue);
  // The row just above the client area belongs to the caption, so the window capture includes the
  // frame.
  EXPECT_NE(image->at(left, top - 1), kBlue);
}

TEST_F(CurrentWindow, CaptureDesktopTakesTheScreen) {
  WindowEffects effects;
  effects.CaptureDesktop(folder.file("desktop.bmp"));
  const std::optional<test::BmpFile> image = Decode(folder.file("desktop.bmp"));
  ASSERT_TRUE(image);
  EXPECT_EQ(image->width, bmp::WholeWindowCaptureWidth(GetSystemMetrics(SM_CXSCREEN)));
  EXPECT_EQ(image->height, GetSystemMetrics(SM_CYSCREEN));
}

TEST_F(CurrentWindow, CaptureToFileTakesModeZeroOrOneAndWritesNothingForOtherModes) {
  WindowEffects effects;
  effects.CaptureToFile(folder.file("mode0.bmp"), window.handle(), 0);
  effects.CaptureToFile(folder.file("mode1.bmp"), window.handle(), 1);
  effects.CaptureToFile(folder.file("mode2.bmp"), window.handle(), 2);
  effects.CaptureToFile(folder.file("mode255.bmp"), window.handle(), 255);
  // Only modes 0 and 1 left a file.
  EXPECT_EQ(folder.fileNames(), (std::vector<std::string>{"mode0.bmp", "mode1.bmp"}));
  EXPECT_EQ(Decode(folder.file("mode0.bmp"))->width, clientRect().right);
}

TEST_F(CurrentWindow, SaveClientImageWritesTheClientAreaIntoItsOwnFileInPixels) {
  WindowEffects effects;
  // SaveClientImage sets the window's pixels flag back on.
  window.setPixels(false);
  effects.SaveClientImage();
  EXPECT_TRUE(window.pixels());
  const std::optional<test::BmpFile> image = Decode(effects.GRADIENTFILE);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->width, clientRect().right);
  EXPECT_EQ(image->height, clientRect().bottom);
  EXPECT_TRUE(AllPixelsAre(*image, kBlue));
}

// Points TMP at a folder while it lives, through the wide functions: the name may lie outside
// the code page.
class TemporaryDirectory {
 public:
  explicit TemporaryDirectory(const std::wstring& folder) {
    wchar_t saved[MAX_PATH] = {};
    // A result of zero means TMP was not set, so the destructor deletes it rather than setting it
    // to an empty value.
    hadTmp_ = GetEnvironmentVariableW(L"TMP", saved, MAX_PATH) > 0;
    saved_ = saved;
    SetEnvironmentVariableW(L"TMP", folder.c_str());
  }
  TemporaryDirectory(const TemporaryDirectory&) = delete;
  TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;
  // Passing nullptr removes TMP.
  ~TemporaryDirectory() { SetEnvironmentVariableW(L"TMP", hadTmp_ ? saved_.c_str() : nullptr); }

 private:
  bool hadTmp_ = false;
  std::wstring saved_;
};

TEST_F(CurrentWindow, TheGradientFileWorksInATemporaryFolderOfCjkLetters) {
  const test::UnicodeFolder temporary(folder.path(), L"一時 画像");
  {
    // TMP must point at the folder before WindowEffects is constructed, because its file already
    // exists once the constructor returns.
    const TemporaryDirectory directory(temporary.path());
    WindowEffects effects;
    const std::vector<std::wstring> files = temporary.fileNames();
    ASSERT_EQ(files.size(), 1u);
    // GRADIENTFILE holds the wide file name as UTF-8.
    EXPECT_EQ(std::string(effects.GRADIENTFILE), temporary.utf8File(files[0]));
    EXPECT_EQ(files[0].substr(0, 3), L"Bcr");
    effects.SaveClientImage();
    const std::optional<test::BmpFile> image = test::DecodeBmp(temporary.bytes(files[0]));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, clientRect().right);
    EXPECT_TRUE(AllPixelsAre(*image, kBlue));
  }
  // The object's destruction removed its file from the folder.
  EXPECT_TRUE(temporary.fileNames().empty()) << "the file goes with the object";
}

// Runs without a current window, so no capture and no SaveClientImage writes a file; the gradient
// file reads back as empty.
TEST(NoCurrentWindow, TheWindowCapturesWriteNothing) {
  ASSERT_EQ(rt::CurrentWindow(), nullptr);
  test::TemporaryFolder folder;
  WindowEffects effects;
  effects.CaptureClient(folder.file("client.bmp"));
  effects.CaptureWindow(folder.file("window.bmp"));
  effects.SaveClientImage();
  EXPECT_TRUE(folder.fileNames().empty());
  EXPECT_TRUE(test::ReadAllBytes(effects.GRADIENTFILE).empty());
}

}  // namespace
}  // namespace fx
