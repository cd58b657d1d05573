#include "runtime/fault.h"

#include <windows.h>

#include <atomic>
#include <string>

#include "win32/wide_text.h"

namespace rt {
namespace {

std::atomic<FaultSink> installedSink{nullptr};

}  // namespace

void ReportFault(std::string_view where, std::string_view what) noexcept {
  try {
    const std::string line = std::string(where) + ": " + std::string(what) + "\n";
    OutputDebugStringW(Widen(line).c_str());
    if (const FaultSink sink = installedSink.load()) {
      sink(where, what);
    }
  } catch (...) {
    // Out of memory or a failing sink: the debugger is all that is left to tell.
    OutputDebugStringW(L"A fault could not be reported.\n");
  }
}

void SetFaultSink(FaultSink sink) noexcept {
  installedSink.store(sink);
}

}  // namespace rt
