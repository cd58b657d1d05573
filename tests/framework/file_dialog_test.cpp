/*
 * Drives FileDialog::askFileName on the test thread while a helper thread finds the dialog by its
 * title and works it as a user would, typing a path into the file-name box and pressing OK or
 * Cancel. The tests check the returned full path, the dialog's owner and first file type, how a
 * missing file is refused, and paths, titles and filters in non-ASCII scripts. The last test
 * checks how setTitle trims long titles by characters.
 */
#include "framework/file_dialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>

#include "win32/wide_text.h"
#include "runtime/window.h"
#include "tests/support/dialogs.h"
#include "tests/support/file_bytes.h"
#include "tests/support/launched_program.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/wait.h"

namespace fw {
namespace {

constexpr rt::WindowDefinition kOwner{
    .name = "test$owner", .label = "P1$WINDOW", .title = "Owner", .width = 120, .height = 60};

constexpr char kTitle[] = "Select File to copy";
// IDs of the controls the helper thread types the path into and reads the first filter from.
constexpr int kFileName = 0x47C;   // cmb13
constexpr int kFileTypes = 0x470;  // cmb1

// A file that exists for the life of the test.
class TemporaryFile {
 public:
  // GetTempFileNameA with 0 as its unique number creates an empty file under a new name, so the
  // file exists until the destructor deletes it.
  TemporaryFile() {
    char folder[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, folder);
    char name[MAX_PATH] = {};
    GetTempFileNameA(folder, "fd", 0, name);
    path_ = name;
  }
  ~TemporaryFile() { DeleteFileA(path_.c_str()); }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

class FileDialogTest : public testing::Test {
 protected:
  // Each test starts with a single filter and the title the helper thread searches for.
  FileDialogTest() {
    dialog.addFilter("All Files", "*.*");
    dialog.setTitle(kTitle);
  }

  // Asks for a file name while `user` works the dialog from another thread.
  std::string Ask(const std::function<void(HWND dialog)>& user) {
    // The helper thread starts before askFileName, which blocks until the dialog closes; it looks
    // for a dialog of this process with the current title for up to 20000 ms.
    std::thread userThread([&] {
      HWND shown = test::FindDialogTitled(GetCurrentProcessId(), dialog.title(), 20000);
      if (!shown) {
        ADD_FAILURE() << "no file dialog appeared";
        return;
      }
      user(shown);
      // A dialog left open would hang the test: cancel it.
      if (!test::WaitUntil([&] { return !IsWindow(shown); }, 5000)) {
        ADD_FAILURE() << "the file dialog stayed open";
        PostMessageA(shown, WM_COMMAND, IDCANCEL, 0);
      }
    });
    std::string name = dialog.askFileName(owner.handle());
    // Joined only after the dialog has returned, so anything `user` recorded is complete before
    // the result is checked.
    userThread.join();
    return name;
  }

  rt::Window owner{kOwner};
  FileDialog dialog;
};

// Sets the text through the wide API so that paths of any script survive, then posts OK as a press
// of the button would.
void Choose(HWND dialog, const std::string& path) {
  SetDlgItemTextW(dialog, kFileName, rt::Widen(path).c_str());
  PostMessageA(dialog, WM_COMMAND, IDOK, 0);
}

TEST_F(FileDialogTest, ReturnsTheChosenFilesFullPathFromAnOwnedDialogWithTheFilter) {
  const TemporaryFile file;
  HWND dialogOwner = nullptr;
  std::string fileType;
  const std::string chosen = Ask([&](HWND shown) {
    dialogOwner = GetWindow(shown, GW_OWNER);
    char text[64] = {};
    // Entry 0 of the file-type list is the first filter added.
    SendDlgItemMessageA(shown, kFileTypes, CB_GETLBTEXT, 0, reinterpret_cast<LPARAM>(text));
    fileType = text;
    Choose(shown, file.path());
  });
  // The comparison ignores case, so only the letters of the path are checked.
  EXPECT_EQ(_stricmp(chosen.c_str(), file.path().c_str()), 0) << chosen;
  EXPECT_EQ(dialogOwner, owner.handle());
  EXPECT_EQ(fileType, "All Files");
}

TEST_F(FileDialogTest, FileInAFolderOfAnyLettersIsChosenUnderATitleAndFileTypeOfAnyLetters) {
  const test::TemporaryFolder temporary;
  const std::string file = temporary.makeFolder("\u041f\u0430\u043f\u043a\u0430 \u753b\u50cf") +
                           "\\\u0424\u0430\u0439\u043b \u6587\u4ef6.txt";
  test::WriteFileBytes(file, "text");
  // Replaces the fixture's dialog, so the non-ASCII filter and title below are the only ones; Ask
  // still finds the dialog through dialog.title().
  dialog = FileDialog();
  dialog.addFilter("\u0412\u0441\u0435 \u5168\u90e8", "*.*");
  dialog.setTitle("\u0412\u044b\u0431\u043e\u0440 \u9078\u629e");
  std::wstring fileType;
  const std::string chosen = Ask([&](HWND shown) {
    wchar_t text[64] = {};
    // The W form of the message returns the entry as UTF-16, which can then be compared with the
    // wide literal.
    SendDlgItemMessageW(shown, kFileTypes, CB_GETLBTEXT, 0, reinterpret_cast<LPARAM>(text));
    fileType = text;
    Choose(shown, file);
  });
  // Both sides are widened so that the case-blind comparison works on characters rather than UTF-8
  // bytes.
  EXPECT_EQ(_wcsicmp(rt::Widen(chosen).c_str(), rt::Widen(file).c_str()), 0) << chosen;
  EXPECT_EQ(fileType, L"\u0412\u0441\u0435 \u5168\u90e8");
}

TEST_F(FileDialogTest, CancellingGivesAnEmptyName) {
  EXPECT_EQ(Ask([](HWND shown) { PostMessageA(shown, WM_COMMAND, IDCANCEL, 0); }), "");
}

TEST_F(FileDialogTest, AFileThatDoesNotExistIsRefused) {
  const TemporaryFile file;
  const std::string missing = file.path() + ".missing";
  bool refused = false;
  const std::string chosen = Ask([&](HWND shown) {
    Choose(shown, missing);
    // The dialog says so in a box of its own and stays open.
    refused = test::WaitUntil(
        [&] {
          HWND box = test::AnyDialogOf(GetCurrentProcessId());
          // The refusal is recognised as another dialog of this process owned by the file dialog;
          // pressing its OK makes the wait succeed.
          if (box && box != shown && GetWindow(box, GW_OWNER) == shown) {
            PostMessageA(box, WM_COMMAND, IDOK, 0);
            return true;
          }
          return false;
        },
        5000);
    // Waits until only the file dialog is left, then cancels it, so askFileName returns "".
    test::WaitUntil([&] { return test::AnyDialogOf(GetCurrentProcessId()) == shown; }, 5000);
    PostMessageA(shown, WM_COMMAND, IDCANCEL, 0);
  });
  EXPECT_TRUE(refused);
  EXPECT_EQ(chosen, "");
}

// `count` times `text`.
std::string Repeated(std::string_view text, int count) {
  std::string repeated;
  for (int i = 0; i < count; ++i) {
    repeated += text;
  }
  return repeated;
}

// The limit counts characters, not bytes. 100 three-byte letters are cut to 80. Seventy-nine T's
// plus two two-byte letters make 81 characters, so one letter goes. Eighty two-byte letters stay
// whole. A four-byte character counts as one, so 79 T's follow it.
TEST(FileDialog, TitleIsCutToEightyCharacters) {
  FileDialog dialog;
  dialog.setTitle(std::string(100, 'T'));
  EXPECT_EQ(dialog.title(), std::string(80, 'T'));
  dialog.setTitle(kTitle);
  EXPECT_EQ(dialog.title(), kTitle);
  // Characters, not bytes: a letter of several bytes is kept whole or left out whole.
  const struct {
    std::string title;
    std::string cut;
  } cases[] = {
      {Repeated("\u753b", 100), Repeated("\u753b", 80)},
      {Repeated("T", 79) + "\u00fc\u00fc", Repeated("T", 79) + "\u00fc"},
      {Repeated("\u042e", 80), Repeated("\u042e", 80)},
      {"\U0001F600" + Repeated("T", 80), "\U0001F600" + Repeated("T", 79)},
  };
  for (const auto& each : cases) {
    dialog.setTitle(each.title);
    EXPECT_EQ(dialog.title(), each.cut) << each.title;
  }
}

}  // namespace
}  // namespace fw
