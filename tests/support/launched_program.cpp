/*
 * Runs a private copy of an executable. The constructor copies it into a TemporaryFolder, writes
 * the laid files beside it and starts it with that folder as its working folder. findWindow,
 * waitForExit, exitCode and kill all work through the PROCESS_INFORMATION it fills. The destructor
 * ends the process in its body, before the folder member is destroyed, so the folder is not
 * removed while the program still runs from it. The free functions read window text across
 * processes and type keys through SendInput.
 */
#include "tests/support/launched_program.h"

#include <vector>

#include "win32/wide_text.h"
#include "tests/support/file_bytes.h"
#include "tests/support/wait.h"

namespace test {
namespace {

std::string FileName(const std::string& path) {
  const std::size_t slash = path.find_last_of("\\/");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

struct Search {
  DWORD processId;
  const char* title;
  HWND found;
};

BOOL CALLBACK MatchWindow(HWND window, LPARAM context) {
  auto* search = reinterpret_cast<Search*>(context);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (owner == search->processId && IsWindowVisible(window) &&
      WindowText(window) == search->title) {
    search->found = window;
    // FALSE stops EnumWindows at the first match.
    return FALSE;
  }
  return TRUE;
}

void SendKey(WORD key, bool up) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = key;
  input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
  SendInput(1, &input, sizeof input);
}

}  // namespace

// folder_ is declared before programFolder_, so it already exists when this initializer uses it.
LaunchedProgram::LaunchedProgram(const std::string& executable, const std::vector<LaidFile>& files,
                                 std::string_view subfolder)
    : programFolder_(subfolder.empty() ? folder_.path() : folder_.makeFolder(subfolder)) {
  const std::wstring copy = rt::Widen(programFolder_ + "\\" + FileName(executable));
  CopyFileW(rt::Widen(executable).c_str(), copy.c_str(), FALSE);
  for (const auto& [name, contents] : files) {
    WriteFileBytes(programFolder_ + "\\" + name, contents);
  }
  // The path is quoted so that a folder name with spaces stays one argument; CreateProcessW takes
  // a writable command line, hence data() of a local string.
  std::wstring commandLine = L"\"" + copy + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  CreateProcessW(copy.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                 rt::Widen(programFolder_).c_str(), &startup, &process_);
}

LaunchedProgram::~LaunchedProgram() {
  if (process_.hProcess) {
    // A zero timeout only asks whether the process has ended already.
    if (!waitForExit(0)) {
      kill();
    }
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
  }
}

HWND LaunchedProgram::findWindow(const char* title, DWORD timeoutMs) const {
  Search search{process_.dwProcessId, title, nullptr};
  WaitUntil(
      [&] {
        EnumWindows(MatchWindow, reinterpret_cast<LPARAM>(&search));
        return search.found != nullptr;
      },
      timeoutMs);
  return search.found;
}

bool LaunchedProgram::waitForExit(DWORD timeoutMs) const {
  return process_.hProcess && WaitForSingleObject(process_.hProcess, timeoutMs) == WAIT_OBJECT_0;
}

DWORD LaunchedProgram::exitCode() const {
  DWORD code = STILL_ACTIVE;
  GetExitCodeProcess(process_.hProcess, &code);
  return code;
}

void LaunchedProgram::kill() const {
  TerminateProcess(process_.hProcess, 1);
  WaitForSingleObject(process_.hProcess, 5000);
}

std::string WindowText(HWND window) {
  wchar_t text[512] = {};
  DWORD_PTR length = 0;
  SendMessageTimeoutW(window, WM_GETTEXT, std::size(text), reinterpret_cast<LPARAM>(text),
                      SMTO_ABORTIFHUNG, 10000, &length);
  return rt::Narrow(text);
}

// Alt goes down first and comes up last, so the system sees one Alt combination.
void PressAltAnd(WORD altKey) {
  SendKey(VK_MENU, false);
  SendKey(altKey, false);
  SendKey(altKey, true);
  SendKey(VK_MENU, true);
}

void PressCtrlAnd(WORD key) {
  SendKey(VK_CONTROL, false);
  SendKey(key, false);
  SendKey(key, true);
  SendKey(VK_CONTROL, true);
}

void PressShiftAnd(WORD key) {
  SendKey(VK_SHIFT, false);
  PressKey(key);
  SendKey(VK_SHIFT, true);
}

void PressKey(WORD key) {
  SendKey(key, false);
  SendKey(key, true);
}

// Success is judged by polling GetForegroundWindow for up to three seconds, not by what
// SetForegroundWindow returns.
bool BringToFront(HWND window) {
  SetForegroundWindow(window);
  return WaitUntil([&] { return GetForegroundWindow() == window; }, 3000);
}

}  // namespace test
