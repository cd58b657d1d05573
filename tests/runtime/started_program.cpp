// Started by the process tests: writes its own file name and process id, one a line, into
// "<its file name>.started" beside itself, and ends.
#include <windows.h>

#include <string>

#include "win32/handles.h"
#include "runtime/process.h"
#include "win32/wide_text.h"

int main() {
  const std::string self = rt::ProgramFileName();
  const std::string report = self + "\n" + std::to_string(GetCurrentProcessId());
  const std::wstring writing = rt::Widen(self + ".writing");
  {
    const rt::File file(CreateFileW(writing.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr));
    DWORD written = 0;
    if (!file || !WriteFile(file.get(), report.data(), static_cast<DWORD>(report.size()), &written,
                            nullptr)) {
      return 1;
    }
  }
  // Renamed once whole, so that the test never reads half of it.
  return MoveFileW(writing.c_str(), rt::Widen(self + ".started").c_str()) ? 0 : 1;
}
