#include "runtime/process.h"

#include <windows.h>

#include <vector>

#include "win32/handles.h"
#include "win32/wide_text.h"

namespace rt {

std::string ProgramFileName() {
  std::vector<wchar_t> buffer(MAX_PATH);
  for (;;) {
    const DWORD length =
        GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
    if (length < buffer.size()) {
      return Narrow({buffer.data(), length});
    }
    buffer.resize(buffer.size() * 2);
  }
}

bool StartProgram(std::string_view path) {
  if (path.empty()) {
    return false;
  }
  const std::wstring program = Widen(path);
  // Quoted, so that a folder name with blanks is not taken for arguments; writable, as
  // CreateProcessW may change it in place.
  std::wstring commandLine = L"\"" + program + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = SW_SHOW;
  PROCESS_INFORMATION started{};
  if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      nullptr, &startup, &started)) {
    return false;
  }
  // Nobody waits for the program: its handles go at once.
  const KernelObject process(started.hProcess);
  const KernelObject thread(started.hThread);
  return true;
}

void Halt(int exitCode) {
  ExitProcess(static_cast<UINT>(exitCode));
}

}  // namespace rt
