#pragma once

#include <exception>
#include <string_view>

namespace rt {

// Receives each fault reported, on the thread that caught it.
using FaultSink = void (*)(std::string_view where, std::string_view what);

// Reports a fault caught where nothing can handle it (a window procedure, a thread's entry):
// writes a line to the debugger's output, then hands it to the installed sink. Any thread.
void ReportFault(std::string_view where, std::string_view what) noexcept;

// Installs the sink a higher layer gives faults to; nullptr removes it. Any thread.
void SetFaultSink(FaultSink sink) noexcept;

// Runs `body`; an exception it throws is reported as a fault at `where` and goes no further.
// Returns whether `body` finished. Used where no exception may pass: into Windows, out of a thread.
template <class Body>
bool RunReportingFaults(std::string_view where, Body&& body) noexcept {
  try {
    body();
    return true;
  } catch (const std::exception& fault) {
    ReportFault(where, fault.what());
  } catch (...) {
    ReportFault(where, "unknown exception");
  }
  return false;
}

}  // namespace rt
