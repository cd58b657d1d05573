// The Screen Capture demo of the real tirval.exe: captures into typed names, the shell handing
// each file to the program registered for BMP and PNG files (a recorder of the test's), failures.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/control_ids.h"
#include "runtime/menu_ids.h"
#include "tests/support/bmp_reader.h"
#include "tests/support/dialogs.h"
#include "tests/support/launched_program.h"
#include "tests/support/png_reader.h"
#include "tests/support/unicode_folder.h"
#include "tests/support/wait.h"
#include "tests/tirval/e2e.h"
#include "tirval/main_frame_definition.h"
#include "tirval/screen_capture_definition.h"

namespace {

constexpr char kCaptureTitle[] = "Capture Options";
// The ProgID key that Association creates under HKEY_CLASSES_ROOT and deletes again.
constexpr char kProgId[] = "TirvalTest.CaptureViewer";
using namespace tirval::screen_capture;

std::string BesideThisProgram(const std::string& name) {
  // GetModuleFileNameA truncates the path at MAX_PATH characters.
  char path[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string folder = path;
  // If the path has no backslash, find_last_of gives npos, npos + 1 wraps to 0, and the result is
  // `name` alone.
  return folder.substr(0, folder.find_last_of('\\') + 1) + name;
}

// Makes the recorder the program the shell opens files of one extension with while it lives, and
// restores what was registered before. (Wine's shell looks at the machine's classes only.)
class Association {
 public:
  Association(const std::string& extension, const std::string& log) : extension_(extension) {
    char previous[256] = {};
    DWORD size = sizeof previous;
    // Reads the extension key's default value; on failure hadPrevious_ is false and previous_
    // stays empty.
    hadPrevious_ = RegGetValueA(HKEY_CLASSES_ROOT, extension_.c_str(), nullptr, RRF_RT_REG_SZ,
                                nullptr, previous, &size) == ERROR_SUCCESS;
    previous_ = previous;
    // The command is "<recorder>" "<log>" "%1", with the shell putting the opened file's path in
    // place of %1.
    std::string command = "\"";
    command += BesideThisProgram("open_recorder.exe");
    command += "\" \"";
    command += log;
    command += "\" \"%1\"";
    // The open command is written before the extension is pointed at the ProgID, so the extension
    // never names a ProgID that lacks a command.
    SetDefault(std::string(kProgId) + "\\shell\\open\\command", command);
    SetDefault(extension_, kProgId);
  }
  // Not copyable, since each copy's destructor would restore the old value and delete the ProgID
  // again.
  Association(const Association&) = delete;
  Association& operator=(const Association&) = delete;
  // Puts back the earlier default value, or deletes the whole extension key if there was none; the
  // ProgID tree is deleted in either case.
  ~Association() {
    if (hadPrevious_) {
      SetDefault(extension_, previous_);
    } else {
      RegDeleteTreeA(HKEY_CLASSES_ROOT, extension_.c_str());
    }
    RegDeleteTreeA(HKEY_CLASSES_ROOT, kProgId);
  }

 private:
  static void SetDefault(const std::string& key, const std::string& value) {
    // The size counts the terminating null, as REG_SZ data needs; a failure is reported with the
    // key and the test goes on.
    EXPECT_EQ(RegSetKeyValueA(HKEY_CLASSES_ROOT, key.c_str(), nullptr, REG_SZ, value.c_str(),
                              static_cast<DWORD>(value.size() + 1)),
              ERROR_SUCCESS)
        << key;
  }

  std::string extension_;
  bool hadPrevious_ = false;
  std::string previous_;
};

using test::SystemText;

// A log that does not exist yet gives an empty vector, so the count of opened files starts at
// zero.
std::vector<std::string> Lines(const std::string& path) {
  std::vector<std::string> lines;
  std::ifstream file(path);
  for (std::string line; std::getline(file, line);) {
    lines.push_back(line);
  }
  return lines;
}

// Everything after the last backslash, or the whole path if it has none, since npos + 1 wraps to
// 0.
std::string FileNameOf(const std::string& path) {
  return path.substr(path.find_last_of('\\') + 1);
}

struct Size {
  int width, height;
  // Defaulted equality compares width and height, which the EXPECT_EQ checks on sizes rely on.
  bool operator==(const Size&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Size& size) {
  return out << size.width << " x " << size.height;
}

// The bit count of the screen, which ExpectCapture requires each capture file to match.
int ScreenBitsPerPixel() {
  HDC screen = GetDC(nullptr);
  const int bits = GetDeviceCaps(screen, BITSPIXEL);
  ReleaseDC(nullptr, screen);
  return bits;
}

class ScreenCaptureDemo : public testing::Test {
 protected:
  void SetUp() override {
    HWND frame = program.findWindow("Animation Effects Demo");
    ASSERT_NE(frame, nullptr) << "the frame did not open";
    // Choosing the menu item by its command id opens the demo without pressing any keys.
    PostMessageA(frame, WM_COMMAND, rt::MenuCommandId(tirval::main_frame::kScreenCapture), 0);
    window = program.findWindow(kCaptureTitle);
    ASSERT_NE(window, nullptr) << "Demo, Screen Capture did not open its window";
    // The member is set only once both windows have been found.
    this->frame = frame;
  }
  // Ends the demo and the program as a user does, so that the demo's temporary file goes too.
  void TearDown() override {
    // Skipped when the test has already closed the window itself, as the Close test does.
    if (IsWindow(window)) {
      press(kClose);
      test::WaitUntil([&] { return !IsWindow(window); });
    }
    PostMessageA(frame, WM_CLOSE, 0, 0);
    // Fails the test if the program has not ended within 10 seconds of the frame being asked to
    // close.
    EXPECT_TRUE(program.waitForExit(10000));
  }

  HWND field(int number) const { return GetDlgItem(window, rt::ControlId(number)); }
  std::string inFolder(const std::string& name) const { return program.folder() + "\\" + name; }
  std::vector<std::string> opened() const { return Lines(log); }

  // Presses a button as a click does, without waiting for what it starts.
  void press(int button) const { PostMessageA(field(button), BM_CLICK, 0, 0); }

  // Presses a capture button and waits until the shell has handed on one more file.
  bool captureAndWaitForOpening(int button) const {
    // Waits for exactly one line more than before, so a second file handed on would also fail the
    // wait.
    const std::size_t before = opened().size();
    press(button);
    return test::WaitUntil([&] { return opened().size() == before + 1; }, 10000);
  }

  Size windowSize() const {
    RECT rect{};
    GetWindowRect(window, &rect);
    // The window rectangle includes the frame and title bar, so this is the whole window's size.
    return {rect.right - rect.left, rect.bottom - rect.top};
  }
  Size clientSize() const {
    RECT rect{};
    GetClientRect(window, &rect);
    // A client rectangle always starts at 0, 0, so right and bottom are its width and height.
    return {rect.right, rect.bottom};
  }

  // Checks a capture file's header against the size it should have on this screen.
  static void ExpectCapture(const std::string& path, Size size) {
    const std::vector<std::uint8_t> bytes = test::ReadAllBytes(path);
    const std::optional<test::BmpFile> image = test::DecodeBmp(bytes);
    ASSERT_TRUE(image) << path;
    EXPECT_EQ((Size{image->width, image->height}), size) << path;
    EXPECT_EQ(image->bitCount, ScreenBitsPerPixel()) << path;
    // The pixel rows must start at byte 1078.
    EXPECT_EQ(image->pixelOffset, 1078u) << path;
    EXPECT_EQ(image->fileSize, bytes.size()) << path;
    // The file must end right after the last pixel row: a row size of 400 with a height of 100
    // gives 40000 + 1078 = 41078 bytes.
    EXPECT_EQ(image->fileSize, image->rowSize * static_cast<std::uint32_t>(size.height) + 1078)
        << path;
  }

  test::LaunchedProgram program{test::TirvalExecutable()};
  const std::string log = program.folder() + "\\opened.log";
  Association bmpAssociation{".bmp", log};
  Association pngAssociation{".png", log};
  HWND frame = nullptr;
  HWND window = nullptr;
};

TEST_F(ScreenCaptureDemo, TheEntryStartsWithCapBmpAndTakesAtMost63Characters) {
  EXPECT_EQ(test::WindowText(field(kCaptureFile)), "cap.bmp");
  DWORD_PTR limit = 0;
  SendMessageTimeoutA(field(kCaptureFile), EM_GETLIMITTEXT, 0, 0, SMTO_ABORTIFHUNG, 2000, &limit);
  EXPECT_EQ(limit, 63u);
  EXPECT_FALSE(IsWindowEnabled(frame)) << "the frame waits for the demo window";
}

TEST_F(ScreenCaptureDemo, TheDefaultNameWritesCapBmpInTheWorkingFolderAndOverwritesIt) {
  ASSERT_TRUE(captureAndWaitForOpening(kCaptureWindow));
  const Size whole = windowSize();
  ExpectCapture(inFolder("cap.bmp"),
                {whole.width % 4 == 3 ? whole.width + 1 : whole.width, whole.height});
  ASSERT_TRUE(captureAndWaitForOpening(kCaptureClient));
  ExpectCapture(inFolder("cap.bmp"), clientSize());
  // Both captures reused the default name, so every opened file, compared without regard to case,
  // is cap.bmp.
  for (const std::string& file : opened()) {
    EXPECT_EQ(_stricmp(FileNameOf(file).c_str(), "cap.bmp"), 0) << file;
  }
}

TEST_F(ScreenCaptureDemo, EachButtonCapturesIntoTheNameTheEntryShowsNow) {
  // Typed as a user does; the entry is never left before the button is pressed.
  ASSERT_TRUE(test::BringToFront(window));  // the entry has the focus
  // Selecting from 0 to -1 selects all the text, so the keys typed next replace "cap.bmp".
  SendMessageTimeoutA(field(kCaptureFile), EM_SETSEL, 0, -1, SMTO_ABORTIFHUNG, 2000, nullptr);
  for (char key : std::string("WINDOW")) {
    // Virtual-key codes of capital letters pressed without Shift type small letters, which is why
    // the entry is then expected to read "window.bmp".
    test::PressKey(static_cast<WORD>(key));
  }
  test::PressKey(VK_OEM_PERIOD);
  for (char key : std::string("BMP")) {
    test::PressKey(static_cast<WORD>(key));
  }
  ASSERT_TRUE(
      test::WaitUntil([&] { return test::WindowText(field(kCaptureFile)) == "window.bmp"; }));
  ASSERT_TRUE(captureAndWaitForOpening(kCaptureWindow));

  SetWindowTextA(field(kCaptureFile), "client area.bmp");
  ASSERT_TRUE(captureAndWaitForOpening(kCaptureClient));
  SetWindowTextA(field(kCaptureFile), "desktop.bmp  ");  // trailing blanks are dropped
  ASSERT_TRUE(captureAndWaitForOpening(kCaptureDesktop));

  const Size whole = windowSize();
  ExpectCapture(inFolder("window.bmp"),
                {whole.width % 4 == 3 ? whole.width + 1 : whole.width, whole.height});
  ExpectCapture(inFolder("client area.bmp"), clientSize());
  // A desktop capture is expected to be the size of the primary screen.
  ExpectCapture(inFolder("desktop.bmp"),
                {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)});
  const std::vector<std::string> files = opened();
  // The recorder logs the files in the order the captures were made.
  ASSERT_EQ(files.size(), 3u);
  EXPECT_EQ(_stricmp(FileNameOf(files[0]).c_str(), "window.bmp"), 0) << files[0];
  EXPECT_EQ(_stricmp(FileNameOf(files[1]).c_str(), "client area.bmp"), 0) << files[1];
  EXPECT_EQ(_stricmp(FileNameOf(files[2]).c_str(), "desktop.bmp"), 0) << files[2];
}

TEST_F(ScreenCaptureDemo, APngNameWritesAPngThatIsThenReplacedWithoutAsking) {
  // The extension is in capital letters; the name handed to the shell is later compared with
  // "shot.png" without regard to case.
  SetWindowTextA(field(kCaptureFile), "shot.PNG");
  ASSERT_TRUE(captureAndWaitForOpening(kCaptureClient));
  std::optional<test::PngFile> image = test::DecodePng(inFolder("shot.PNG"));
  ASSERT_TRUE(image);
  EXPECT_EQ((Size{image->width, image->height}), clientSize());
  // A PNG is a picture: the next capture replaces it without a question.
  ASSERT_TRUE(captureAndWaitForOpening(kCaptureWindow));
  // No dialog is open, so the existing PNG was replaced without any question.
  EXPECT_EQ(test::AnyDialogOf(program.processId()), nullptr);
  image = test::DecodePng(inFolder("shot.PNG"));
  ASSERT_TRUE(image);
  const Size whole = windowSize();
  EXPECT_EQ((Size{image->width, image->height}),
            (Size{whole.width % 4 == 3 ? whole.width + 1 : whole.width, whole.height}));
  const std::vector<std::string> files = opened();
  ASSERT_EQ(files.size(), 2u);
  EXPECT_EQ(_stricmp(FileNameOf(files[1]).c_str(), "shot.png"), 0) << files[1];
}

TEST_F(ScreenCaptureDemo, TheCheckBoxPutsEachCaptureOnTheClipboardToo) {
  const auto checked = [&] {
    DWORD_PTR state = 0;
    SendMessageTimeoutA(field(kCopyToClipboard), BM_GETCHECK, 0, 0, SMTO_ABORTIFHUNG, 2000, &state);
    return state == BST_CHECKED;
  };
  // Empties the clipboard first, so that an image left there earlier cannot pass the checks below.
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  CloseClipboard();
  // Unchecked to begin with: a capture leaves the clipboard alone.
  EXPECT_FALSE(checked());
  ASSERT_TRUE(captureAndWaitForOpening(kCaptureClient));
  EXPECT_FALSE(IsClipboardFormatAvailable(CF_DIB));

  press(kCopyToClipboard);
  ASSERT_TRUE(test::WaitUntil(checked));
  ASSERT_TRUE(captureAndWaitForOpening(kCaptureWindow));
  // Besides CF_DIB, the clipboard must also carry the registered format named "PNG".
  EXPECT_TRUE(IsClipboardFormatAvailable(RegisterClipboardFormatW(L"PNG")));
  ASSERT_TRUE(OpenClipboard(nullptr));
  // Zero-initialised, so if there is no DIB the size is read as 0 x 0 and the comparison below
  // fails.
  BITMAPINFOHEADER header{};
  if (HANDLE dib = GetClipboardData(CF_DIB)) {
    // Only the header is copied out; the pixels that follow it are not read.
    std::memcpy(&header, GlobalLock(dib), sizeof header);
    GlobalUnlock(dib);
  }
  CloseClipboard();
  const Size whole = windowSize();
  EXPECT_EQ((Size{header.biWidth, header.biHeight}),
            (Size{whole.width % 4 == 3 ? whole.width + 1 : whole.width, whole.height}));
  EXPECT_EQ(test::AnyDialogOf(program.processId()), nullptr);
}

TEST_F(ScreenCaptureDemo, TheOwnContentCheckBoxStillCapturesEachAreaAtItsSize) {
  const auto checked = [&] {
    DWORD_PTR state = 0;
    SendMessageTimeoutA(field(kOwnContent), BM_GETCHECK, 0, 0, SMTO_ABORTIFHUNG, 2000, &state);
    return state == BST_CHECKED;
  };
  // The box starts unchecked, so the captures below are the first made with it checked.
  EXPECT_FALSE(checked());
  press(kOwnContent);
  ASSERT_TRUE(test::WaitUntil(checked));
  ASSERT_TRUE(captureAndWaitForOpening(kCaptureClient));
  ExpectCapture(inFolder("cap.bmp"), clientSize());
  ASSERT_TRUE(captureAndWaitForOpening(kCaptureWindow));
  const Size whole = windowSize();
  ExpectCapture(inFolder("cap.bmp"),
                {whole.width % 4 == 3 ? whole.width + 1 : whole.width, whole.height});
  EXPECT_EQ(test::AnyDialogOf(program.processId()), nullptr);
}

TEST_F(ScreenCaptureDemo, ANameOutsideTheCodePageIsWrittenUnderThatNameAndOpened) {
  const test::UnicodeFolder captures(program.folder(), L"画像");
  const std::wstring typed = captures.file(L"画像 Ünï.bmp");
  // 63 is the entry's limit checked in the first test, and the whole path is typed into it.
  ASSERT_LE(typed.size(), 63u) << "temporary folder too deep for the entry";
  DWORD_PTR result = 0;
  // The wide form passes the UTF-16 text as it is, without converting it through the ANSI code
  // page.
  SendMessageTimeoutW(field(kCaptureFile), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(typed.c_str()),
                      SMTO_ABORTIFHUNG, 2000, &result);
  ASSERT_TRUE(captureAndWaitForOpening(kCaptureClient));
  // Exactly one file, under exactly that name, was written into the folder.
  EXPECT_EQ(captures.fileNames(), std::vector<std::wstring>{L"画像 Ünï.bmp"});
  const std::optional<test::BmpFile> image = test::DecodeBmp(captures.bytes(L"画像 Ünï.bmp"));
  ASSERT_TRUE(image);
  EXPECT_EQ((Size{image->width, image->height}), clientSize());
}

TEST_F(ScreenCaptureDemo, AFailedCaptureSaysSoAndOpensNothingNotEvenAnOlderFile) {
  // An older capture of that name, held open by another program that shares it with nobody.
  const std::string older = inFolder("held.bmp");
  std::ofstream(older, std::ios::binary) << "an older capture";
  // A share mode of 0 keeps everyone else, the demo included, from opening the file while this
  // handle is open.
  HANDLE held = CreateFileA(older.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  // Each message says why, in the system's words.
  struct Case {
    const char* name;
    int button;
    DWORD error;
  };
  // Each case fails in its own way: a file held open, a folder that does not exist, and an empty
  // name.
  for (const Case& c : {Case{"held.bmp", kCaptureWindow, ERROR_SHARING_VIOLATION},
                        Case{"no such folder\\cap.bmp", kCaptureDesktop, ERROR_PATH_NOT_FOUND},
                        Case{"", kCaptureClient, ERROR_INVALID_NAME}}) {
    SetWindowTextA(field(kCaptureFile), c.name);
    press(c.button);
    const std::string message =
        "The file \"" + std::string(c.name) + "\" could not be written.\n\n" + SystemText(c.error);
    HWND box = test::FindDialogShowing(program.processId(), message, 10000);
    ASSERT_NE(box, nullptr) << c.name;
    EXPECT_EQ(test::WindowText(box), "Screen Capture");
    // Posting IDOK dismisses the box the way its OK button does.
    PostMessageA(box, WM_COMMAND, IDOK, 0);
    ASSERT_TRUE(test::WaitUntil([&] { return !IsWindow(box); })) << c.name;
  }
  CloseHandle(held);
  // Waits 500 ms after the last box closes, so that an opening would already have been recorded.
  test::PumpMessages(500);  // an opening would have been recorded by now
  EXPECT_TRUE(opened().empty());
  // The older file still has its original length, so it was neither overwritten nor truncated.
  EXPECT_EQ(test::ReadAllBytes(older).size(), std::string("an older capture").size());
  // The window goes on working.
  SetWindowTextA(field(kCaptureFile), "after.bmp");
  ASSERT_TRUE(captureAndWaitForOpening(kCaptureClient));
  ExpectCapture(inFolder("after.bmp"), clientSize());
}

TEST_F(ScreenCaptureDemo, DevicesAndNamesTooLongAreRefusedAndNothingIsWritten) {
  // The file the first 255 characters of the long name would have replaced.
  const std::string cut(255, 'n');
  std::ofstream(inFolder(cut), std::ios::binary) << "another file";
  const std::string device = "The name is a device's, not a file's.";
  struct Case {
    std::string name, reason;
  };
  // Device names count as devices also in small letters, with an extension, and with a blank
  // before the extension.
  const Case cases[] = {
      {"COM1", device},     {"NUL", device},
      {"NUL.bmp", device},  {"aux", device},
      {"con .bmp", device}, {cut + "nnnnn.bmp", SystemText(ERROR_FILENAME_EXCED_RANGE)},
  };
  for (const Case& c : cases) {
    DWORD_PTR result = 0;
    SendMessageTimeoutA(field(kCaptureFile), WM_SETTEXT, 0,
                        reinterpret_cast<LPARAM>(c.name.c_str()), SMTO_ABORTIFHUNG, 2000, &result);
    press(kCaptureClient);
    const std::string message = "The file \"" + c.name + "\" could not be written.\n\n" + c.reason;
    HWND box = test::FindDialogShowing(program.processId(), message, 10000);
    ASSERT_NE(box, nullptr) << c.name;
    PostMessageA(box, WM_COMMAND, IDOK, 0);
    ASSERT_TRUE(test::WaitUntil([&] { return !IsWindow(box); })) << c.name;
  }
  test::PumpMessages(500);  // an opening would have been recorded by now
  EXPECT_TRUE(opened().empty());
  // The file whose name matches the first 255 characters of the long name keeps its content.
  EXPECT_EQ(test::ReadAllBytes(inFolder(cut)).size(), std::string("another file").size());
}

TEST_F(ScreenCaptureDemo, AFileThatIsNotAPictureIsReplacedOnlyWhenTheUserSaysYes) {
  const std::string notes = inFolder("notes.bmp");  // its name says picture, its bytes do not
  const std::string text = "notes worth keeping";
  std::ofstream(notes, std::ios::binary) << text;
  SetWindowTextA(field(kCaptureFile), "notes.bmp");
  const std::string question =
      "The file \"notes.bmp\" is not a picture. Replace it with the capture?";
  // Answered No: nothing is written and nothing opened.
  press(kCaptureClient);
  HWND box = test::FindDialogShowing(program.processId(), question, 10000);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(test::WindowText(box), "Screen Capture");
  // Answering No leaves the existing file as it was and hands nothing to the shell.
  PostMessageA(box, WM_COMMAND, IDNO, 0);
  ASSERT_TRUE(test::WaitUntil([&] { return !IsWindow(box); }));
  test::PumpMessages(500);
  EXPECT_TRUE(opened().empty());
  const std::vector<std::uint8_t> kept = test::ReadAllBytes(notes);
  EXPECT_EQ(std::string(kept.begin(), kept.end()), text);
  // Answered Yes: the capture replaces it; from then on it is a picture, replaced without asking.
  const std::size_t before = opened().size();
  press(kCaptureClient);
  box = test::FindDialogShowing(program.processId(), question, 10000);
  ASSERT_NE(box, nullptr);
  PostMessageA(box, WM_COMMAND, IDYES, 0);
  ASSERT_TRUE(test::WaitUntil([&] { return opened().size() == before + 1; }, 10000));
  ExpectCapture(notes, clientSize());
  // The replaced file is now a picture, so the next capture must overwrite it without showing a
  // dialog.
  ASSERT_TRUE(captureAndWaitForOpening(kCaptureClient));
  EXPECT_EQ(test::AnyDialogOf(program.processId()), nullptr);
}

TEST_F(ScreenCaptureDemo, CloseEndsTheWindowWithoutACapture) {
  press(kClose);
  ASSERT_TRUE(test::WaitUntil([&] { return !IsWindow(window); }));
  // The frame is disabled while the demo is open and must be enabled again once the demo closes.
  EXPECT_TRUE(test::WaitUntil([&] { return IsWindowEnabled(frame) != FALSE; }));
  // No capture was made, so cap.bmp does not exist.
  EXPECT_EQ(GetFileAttributesA(inFolder("cap.bmp").c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_TRUE(opened().empty());
  // The demo opens afresh, with the default name again.
  PostMessageA(frame, WM_COMMAND, rt::MenuCommandId(tirval::main_frame::kScreenCapture), 0);
  window = program.findWindow(kCaptureTitle);
  ASSERT_NE(window, nullptr);
  // A freshly opened demo shows the default name again.
  EXPECT_EQ(test::WindowText(field(kCaptureFile)), "cap.bmp");
}

}  // namespace
