// The Animated Copy demo of the real tirval.exe: files copied by the shell into folders of the
// program's temporary folder, its questions answered and its messages read as a user would.
#include <windows.h>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "runtime/control_ids.h"
#include "runtime/menu_ids.h"
#include "tests/support/dialogs.h"
#include "tests/support/launched_program.h"
#include "tests/support/unicode_folder.h"
#include "tests/support/wait.h"
#include "tests/tirval/e2e.h"
#include "tirval/copy_window_definition.h"
#include "tirval/main_frame_definition.h"

namespace {

constexpr char kFrameTitle[] = "Animation Effects Demo";
constexpr char kTitle[] = "Copy File";
using namespace tirval::copy_window;
// The file-name box of the open dialog; tests fill it with SetDlgItemTextA instead of typing into
// it.
constexpr int kFileDialogName = 0x47C;  // cmb13

// True for a folder as well as a file, since any attributes count.
bool Exists(const std::string& path) {
  return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// Binary mode keeps the bytes as given so ReadFile comparisons are exact; the temporary stream
// flushes and closes at the end of the statement.
void WriteFile(const std::string& path, const std::string& contents) {
  std::ofstream(path, std::ios::binary) << contents;
}

// Gives an empty string when the file cannot be opened, so a missing copy shows up as a mismatch
// against the expected text.
std::string ReadFile(const std::string& path) {
  std::ostringstream contents;
  contents << std::ifstream(path, std::ios::binary).rdbuf();
  return contents.str();
}

// Each test gets its own launched program with the Copy File window opened from the menu, plus
// source.txt and an empty target folder in the program's folder.
class TirvalCopy : public testing::Test {
 protected:
  void SetUp() override {
    frame = program.findWindow(kFrameTitle);
    ASSERT_NE(frame, nullptr);
    // Posts the Animated Copy menu command, then waits for a window titled Copy File.
    PostMessageA(frame, WM_COMMAND, rt::MenuCommandId(tirval::main_frame::kAnimatedCopy), 0);
    window = program.findWindow(kTitle);
    ASSERT_NE(window, nullptr) << "Demo, Animated Copy opened no window";
    // Every path the tests build lies under this folder.
    folder = program.folder();
    WriteFile(folder + "\\source.txt", "the file to copy");
    CreateDirectoryA((folder + "\\target").c_str(), nullptr);
  }

  // Maps a field number through rt::ControlId to that child of the Copy File window.
  HWND control(int field) const { return GetDlgItem(window, rt::ControlId(field)); }
  // Sets the text with WM_SETTEXT rather than keystrokes. The timeout of 2 seconds with
  // SMTO_ABORTIFHUNG keeps a hung program from stalling the test, and the result is ignored.
  void type(int field, const std::string& text) const {
    DWORD_PTR result = 0;
    SendMessageTimeoutA(control(field), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()),
                        SMTO_ABORTIFHUNG, 2000, &result);
  }
  // Text outside the test's code page goes in as the control keeps it, in UTF-16.
  void type(int field, const std::wstring& text) const {
    DWORD_PTR result = 0;
    SendMessageTimeoutW(control(field), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()),
                        SMTO_ABORTIFHUNG, 2000, &result);
  }
  void press(int field) const { PostMessageA(control(field), BM_CLICK, 0, 0); }
  // Copies `source` to `destination` as typed into the entries.
  void copy(const std::string& source, const std::string& destination) const {
    type(kSource, source);
    type(kDestination, destination);
    press(kCopy);
  }
  // Waits for the program's message box showing `text`, checks it is text only with one OK
  // button and an empty title, and closes it.
  void answerMessage(const std::string& text) const {
    // ASSERT returns only from this helper, so the calling test goes on after a failed find and
    // reports its own checks.
    HWND box = test::FindDialogShowing(program.processId(), text);
    ASSERT_NE(box, nullptr) << "no message \"" << text << "\"";
    EXPECT_EQ(test::WindowText(box), "");
    EXPECT_EQ(test::ChildTexts(box, "Button"), std::vector<std::string>{"OK"});
    // The owner check ties the message to the Copy File window.
    EXPECT_EQ(GetWindow(box, GW_OWNER), window);
    // Posting IDOK to the box is what pressing OK sends; the wait confirms the box is gone before
    // the caller's next step.
    PostMessageA(box, WM_COMMAND, IDOK, 0);
    EXPECT_TRUE(test::WaitUntil([&] { return !IsWindow(box); }, 3000));
  }
  // No dialog box of the program shows up for a while.
  bool staysQuiet() const {
    // True when no dialog of the process appears within 500 ms; one that shows up later goes
    // unnoticed.
    return !test::WaitUntil([&] { return test::AnyDialogOf(program.processId()) != nullptr; }, 500);
  }

  // Declared before the handles that SetUp fills and constructed afresh for each test.
  test::LaunchedProgram program{test::TirvalExecutable()};
  HWND frame = nullptr;
  HWND window = nullptr;
  std::string folder;
};

// The destination is a folder, so the file keeps its name inside it.
TEST_F(TirvalCopy, CopiesAFileIntoAFolderWithoutAMessage) {
  copy(folder + "\\source.txt", folder + "\\target");
  const std::string copied = folder + "\\target\\source.txt";
  ASSERT_TRUE(test::WaitUntil([&] { return Exists(copied); }, 5000));
  EXPECT_TRUE(staysQuiet());
  EXPECT_EQ(ReadFile(copied), "the file to copy");
  EXPECT_TRUE(IsWindow(window));
}

// A second copy onto the existing file makes the shell ask about overwriting; answering No must
// leave the file untouched and report Operation Failed.
TEST_F(TirvalCopy, CopyingAgainAndAnsweringNoToTheOverwriteQuestionSaysOperationFailed) {
  copy(folder + "\\source.txt", folder + "\\target");
  // The first copy must finish quietly before the target is rewritten, so any question comes from
  // the second copy only.
  ASSERT_TRUE(test::WaitUntil([&] { return Exists(folder + "\\target\\source.txt"); }, 5000));
  ASSERT_TRUE(staysQuiet());
  WriteFile(folder + "\\target\\source.txt", "kept");
  press(kCopy);
  HWND question = nullptr;
  HWND no = nullptr;
  ASSERT_TRUE(test::WaitUntil(
      [&] {
        question = test::AnyDialogOf(program.processId());
        no = question ? test::ChildWithText(question, "No") : nullptr;
        // Waits for No to be enabled as well as present before answering.
        return no && IsWindowEnabled(no);
      },
      5000))
      << "the shell asked nothing with a No button";
  // What a click on No sends.
  PostMessageA(question, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(no), BN_CLICKED),
               reinterpret_cast<LPARAM>(no));
  answerMessage("Operation Failed");
  // The contents written after the first copy survive the refused overwrite.
  EXPECT_EQ(ReadFile(folder + "\\target\\source.txt"), "kept");
  EXPECT_TRUE(IsWindow(window));
}

// The names use characters outside the test's code page, so they go in through the UTF-16 type
// overload and are read back through UnicodeFolder.
TEST_F(TirvalCopy, CopiesAFileWhoseNameAndDestinationLieOutsideTheCodePage) {
  const test::UnicodeFolder data(folder, L"データ");
  const test::UnicodeFolder target(data.utf8Path(), L"宛先 Ziel");
  ASSERT_TRUE(data.write(L"Résumé 履歴.txt", "the file to copy"));
  type(kSource, data.file(L"Résumé 履歴.txt"));
  type(kDestination, target.path());
  press(kCopy);
  // Waits on the listing rather than on one path, since the copy's name is checked separately
  // below.
  ASSERT_TRUE(test::WaitUntil([&] { return !target.fileNames().empty(); }, 5000));
  EXPECT_TRUE(staysQuiet());
  EXPECT_EQ(target.fileNames(), std::vector<std::wstring>{L"Résumé 履歴.txt"});
  const std::vector<std::uint8_t> copied = target.bytes(L"Résumé 履歴.txt");
  EXPECT_EQ(std::string(copied.begin(), copied.end()), "the file to copy");
}

TEST_F(TirvalCopy, MissingSourceSaysErrorAndWhy) {
  copy(folder + "\\no such file.txt", folder + "\\target");
  // Wine's shell answers a missing source with its own code 0x402, not with a system error.
  answerMessage(
      "Error\n\nThe source or destination path is not valid, or the source does not "
      "exist.");
  EXPECT_TRUE(IsWindow(window));
  // The source entry keeps the typed path after the error.
  EXPECT_EQ(test::WindowText(control(kSource)), folder + "\\no such file.txt");
}

// A folder of three files, where a name read as a wildcard would copy more than one.
class TirvalCopyOneOfThree : public TirvalCopy {
 protected:
  // The base SetUp opens the window first; files and target are members and already exist when
  // this runs.
  void SetUp() override {
    TirvalCopy::SetUp();
    for (const auto& [name, contents] : {std::pair{L"画像.txt", "picture"},
                                         std::pair{L"ab.txt", "ab"}, std::pair{L"xy.txt", "xy"}}) {
      ASSERT_TRUE(files.write(name, contents));
    }
  }

  // Whether anything at all, file or folder, is at `path`.
  static bool Exists(const std::wstring& path) {
    // Hides the base's std::string Exists inside this fixture's tests, so it can take wide paths.
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
  }

  // Members built with the fixture, after program in the base class, so program.folder() is
  // already usable here.
  const test::UnicodeFolder files{program.folder(), L"files"};
  const test::UnicodeFolder target{program.folder(), L"into"};
};

TEST_F(TirvalCopyOneOfThree, CopiesExactlyTheOneFileNamedUnderTheNameGiven) {
  // The destination names a file inside target, so the copy must arrive renamed as copy.txt.
  type(kSource, files.file(L"画像.txt"));
  type(kDestination, target.file(L"copy.txt"));
  press(kCopy);
  ASSERT_TRUE(test::WaitUntil([&] { return !target.fileNames().empty(); }, 5000));
  EXPECT_TRUE(staysQuiet());
  EXPECT_EQ(target.fileNames(), std::vector<std::wstring>{L"copy.txt"}) << "a file, not a folder";
  const std::vector<std::uint8_t> copied = target.bytes(L"copy.txt");
  EXPECT_EQ(std::string(copied.begin(), copied.end()), "picture");
}

TEST_F(TirvalCopyOneOfThree, WildcardsAndFoldersAreRefusedAndNothingIsCopied) {
  const std::string wildcards =
      "Error\n\nA file name cannot hold * or ?. Name exactly one file to copy, and its "
      "destination.";
  struct Case {
    std::wstring source, destination;
    std::string message;
  };
  // Three wildcard sources, one wildcard destination and a folder as source; each must be refused
  // with its message before anything is copied.
  const Case cases[] = {
      {files.file(L"*.txt"), target.file(L"copy.txt"), wildcards},
      {files.file(L"?.txt"), target.file(L"copy.txt"), wildcards},
      {files.file(L"??.txt"), target.path(), wildcards},
      {files.file(L"ab.txt"), target.file(L"*.txt"), wildcards},
      {files.path(), target.path(),
       "Error\n\nThe source is a folder. Name exactly one file to copy."},
  };
  for (const Case& c : cases) {
    type(kSource, c.source);
    type(kDestination, c.destination);
    press(kCopy);
    answerMessage(c.message);
    EXPECT_TRUE(staysQuiet());
    EXPECT_TRUE(target.fileNames().empty());
    // A refused copy could have left copy.txt behind as a file or as a folder; Exists catches
    // either.
    EXPECT_FALSE(Exists(target.file(L"copy.txt"))) << "not even a folder of that name";
    // The folder source must not reappear inside target under its own name.
    EXPECT_FALSE(Exists(target.file(L"files")));
  }
  EXPECT_TRUE(IsWindow(window));
}

TEST_F(TirvalCopyOneOfThree, ADestinationInAMissingFolderIsRefusedAndNoFolderIsMade) {
  const std::wstring missing = target.file(L"missing");
  // A file path inside the missing folder and the bare folder with a trailing backslash are both
  // refused.
  for (const std::wstring& destination : {missing + L"\\ab.txt", missing + L"\\"}) {
    type(kSource, files.file(L"ab.txt"));
    type(kDestination, destination);
    press(kCopy);
    answerMessage("Error\n\nThe destination folder does not exist.");
    EXPECT_TRUE(staysQuiet());
    // The refused copy must not have created the missing folder.
    EXPECT_FALSE(Exists(missing));
  }
  EXPECT_TRUE(target.fileNames().empty());
}

TEST_F(TirvalCopy, PathsOf127CharactersAreCopied) {
  // Both the source and the destination folder fill the entries to their last character.
  const std::string base = folder + "\\";
  // Needs at least 10 characters left for names. With a base of 40 characters, target is base plus
  // 87 'd's, and source is base plus 83 's's plus .txt, both 127 long.
  ASSERT_LT(base.size() + 10, 127u) << "temporary folder too deep for this test";
  const std::string target = base + std::string(127 - base.size(), 'd');
  const std::string source = base + std::string(127 - base.size() - 4, 's') + ".txt";
  ASSERT_EQ(target.size(), 127u);
  ASSERT_EQ(source.size(), 127u);
  ASSERT_TRUE(CreateDirectoryA(target.c_str(), nullptr));
  WriteFile(source, "long");
  copy(source, target);
  // substr(base.size() - 1) starts at the backslash before the file name, so copied is target, a
  // backslash, then the source's name.
  const std::string copied = target + source.substr(base.size() - 1);
  ASSERT_TRUE(test::WaitUntil([&] { return Exists(copied); }, 5000)) << copied;
  EXPECT_TRUE(staysQuiet());
  EXPECT_EQ(ReadFile(copied), "long");
}

// Text is typed first so that cancelling must actively empty the entry, not just leave it
// unchanged.
TEST_F(TirvalCopy, TheFileDialogFillsTheSourceAndCancellingEmptiesIt) {
  type(kSource, "typed before");
  press(kLookUpFile);
  HWND dialog = test::FindDialogTitled(program.processId(), "Select File to copy", 10000);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(GetWindow(dialog, GW_OWNER), window);
  const std::string chosen = folder + "\\source.txt";
  // Filling the name box and posting IDOK does what choosing the file and pressing Open would.
  SetDlgItemTextA(dialog, kFileDialogName, chosen.c_str());
  PostMessageA(dialog, WM_COMMAND, IDOK, 0);
  // Compared without regard to case, since the dialog may hand back the path in another letter
  // case.
  EXPECT_TRUE(test::WaitUntil(
      [&] { return _stricmp(test::WindowText(control(kSource)).c_str(), chosen.c_str()) == 0; },
      5000))
      << test::WindowText(control(kSource));

  press(kLookUpFile);
  dialog = test::FindDialogTitled(program.processId(), "Select File to copy", 10000);
  ASSERT_NE(dialog, nullptr);
  PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
  EXPECT_TRUE(test::WaitUntil([&] { return test::WindowText(control(kSource)).empty(); }, 5000));
}

// chosen is folder, a backslash, 100 'd's, a backslash, 40 'f's and .txt, so over 147 characters
// however short folder is.
TEST_F(TirvalCopy, AChosenPathLongerThanTheEntryTakesIsKeptWholeAndCopied) {
  const std::string deep = folder + "\\" + std::string(100, 'd');
  ASSERT_TRUE(CreateDirectoryA(deep.c_str(), nullptr));
  const std::string chosen = deep + "\\" + std::string(40, 'f') + ".txt";
  ASSERT_GT(chosen.size(), 127u);
  WriteFile(chosen, "far away");
  press(kLookUpFile);
  HWND dialog = test::FindDialogTitled(program.processId(), "Select File to copy", 10000);
  ASSERT_NE(dialog, nullptr);
  SetDlgItemTextA(dialog, kFileDialogName, chosen.c_str());
  PostMessageA(dialog, WM_COMMAND, IDOK, 0);
  ASSERT_TRUE(test::WaitUntil(
      [&] { return _stricmp(test::WindowText(control(kSource)).c_str(), chosen.c_str()) == 0; },
      5000))
      << test::WindowText(control(kSource));
  type(kDestination, folder + "\\target");
  press(kCopy);
  const std::string copied = folder + "\\target\\" + std::string(40, 'f') + ".txt";
  ASSERT_TRUE(test::WaitUntil([&] { return Exists(copied); }, 5000));
  EXPECT_TRUE(staysQuiet());
  EXPECT_EQ(ReadFile(copied), "far away");
}

// Widening the window by 200 must move the Close button right by more than 100 while its height
// stays the same.
TEST_F(TirvalCopy, ControlsFollowTheWindowWhenItIsResized) {
  RECT before{};
  GetWindowRect(control(kClose), &before);
  RECT frameRect{};
  GetWindowRect(window, &frameRect);
  SetWindowPos(window, nullptr, 0, 0, frameRect.right - frameRect.left + 200,
               frameRect.bottom - frameRect.top + 100, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  RECT after{};
  EXPECT_TRUE(test::WaitUntil(
      [&] {
        GetWindowRect(control(kClose), &after);
        return after.right > before.right + 100;
      },
      3000));
  EXPECT_EQ(after.bottom - after.top, before.bottom - before.top);
}

// Closes by button, reopens from the menu, closes by close box, then closes the frame and expects
// the process to exit within 10 seconds.
TEST_F(TirvalCopy, CloseButtonAndCloseBoxBothClose) {
  press(kClose);
  EXPECT_TRUE(test::WaitUntil([&] { return !IsWindow(window); }, 3000));
  EXPECT_TRUE(test::WaitUntil([&] { return IsWindowEnabled(frame) != FALSE; }, 3000));
  PostMessageA(frame, WM_COMMAND, rt::MenuCommandId(tirval::main_frame::kAnimatedCopy), 0);
  window = program.findWindow(kTitle);
  ASSERT_NE(window, nullptr);
  PostMessageA(window, WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_TRUE(test::WaitUntil([&] { return !IsWindow(window); }, 3000));
  PostMessageA(frame, WM_CLOSE, 0, 0);
  EXPECT_TRUE(program.waitForExit(10000));
}

}  // namespace
