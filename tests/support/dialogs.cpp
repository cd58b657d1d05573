/*
 * Finds the visible top-level dialog boxes of one process and matches them by title or by the text
 * of a child control. It enumerates every top-level window and keeps those of the process whose
 * class is "#32770". Texts come from InternalGetWindowText, so a hung or closing program is never
 * sent a message. The two Find functions repeat the search through WaitUntil until a dialog
 * matches or the timeout passes, and give nullptr when none came.
 */
#include "tests/support/dialogs.h"

#include "win32/wide_text.h"
#include "tests/support/wait.h"

namespace test {
namespace {

// GetClassNameA cuts a longer name to fit the buffer; the buffer starts zeroed, so a failed call
// gives "".
std::string ClassOf(HWND window) {
  char name[64] = {};
  GetClassNameA(window, name, sizeof name);
  return name;
}

// Callback for EnumChildWindows, where `list` is the vector Children passes; returning TRUE keeps
// the enumeration going over every descendant, not only direct children.
BOOL CALLBACK AddChild(HWND child, LPARAM list) {
  reinterpret_cast<std::vector<HWND>*>(list)->push_back(child);
  return TRUE;
}

std::vector<HWND> Children(HWND window) {
  std::vector<HWND> children;
  EnumChildWindows(window, AddChild, reinterpret_cast<LPARAM>(&children));
  return children;
}

struct DialogSearch {
  DWORD processId;
  std::vector<HWND> found;
};

// Callback for EnumWindows that collects every match instead of stopping at the first, so the
// callers can test each dialog in turn.
BOOL CALLBACK AddDialog(HWND window, LPARAM context) {
  auto* search = reinterpret_cast<DialogSearch*>(context);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (owner == search->processId && IsWindowVisible(window) && ClassOf(window) == "#32770") {
    search->found.push_back(window);
  }
  return TRUE;
}

std::vector<HWND> DialogsOf(DWORD processId) {
  DialogSearch search{processId, {}};
  EnumWindows(AddDialog, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// The text the system keeps for a window, read without sending it a message: a control of a
// dialog that is closing may never answer one, and a sender would wait for its whole timeout.
std::string StoredText(HWND window) {
  wchar_t wide[512] = {};
  // `length` is the count of characters copied, so the narrowed text is exactly that long;
  // anything past 511 characters is cut.
  const int length = InternalGetWindowText(window, wide, 512);
  return rt::Narrow({wide, static_cast<std::size_t>(length)});
}

// Drops every '&', so "&Save" and "Save" compare equal; a doubled "&&" loses both ampersands, but
// it does so on both sides of a comparison alike.
std::string WithoutMnemonics(const std::string& text) {
  std::string plain;
  for (char c : text) {
    if (c != '&') {
      plain += c;
    }
  }
  return plain;
}

}  // namespace

HWND FindDialogShowing(DWORD processId, const std::string& text, DWORD timeoutMs) {
  HWND found = nullptr;
  WaitUntil(
      [&] {
        // Each attempt enumerates afresh, so a dialog that appears after the first pass is still
        // found.
        for (HWND dialog : DialogsOf(processId)) {
          if (ChildWithText(dialog, text)) {
            found = dialog;
            return true;
          }
        }
        return false;
      },
      timeoutMs);
  return found;
}

HWND FindDialogTitled(DWORD processId, const std::string& title, DWORD timeoutMs) {
  HWND found = nullptr;
  WaitUntil(
      [&] {
        for (HWND dialog : DialogsOf(processId)) {
          if (StoredText(dialog) == title) {
            found = dialog;
            return true;
          }
        }
        return false;
      },
      timeoutMs);
  return found;
}

HWND AnyDialogOf(DWORD processId) {
  const std::vector<HWND> dialogs = DialogsOf(processId);
  return dialogs.empty() ? nullptr : dialogs.front();
}

HWND ChildWithText(HWND window, const std::string& text) {
  for (HWND child : Children(window)) {
    // Both sides are stripped, so the caller may pass the label with or without its mnemonic.
    if (WithoutMnemonics(StoredText(child)) == WithoutMnemonics(text)) {
      return child;
    }
  }
  return nullptr;
}

std::vector<std::string> ChildTexts(HWND window, const char* className) {
  std::vector<std::string> texts;
  for (HWND child : Children(window)) {
    // _stricmp makes the class match case-insensitive: "button" finds "Button" controls.
    if (IsWindowVisible(child) && _stricmp(ClassOf(child).c_str(), className) == 0) {
      texts.push_back(StoredText(child));
    }
  }
  return texts;
}

}  // namespace test
