#include "tests/support/process_memory.h"

#include <psapi.h>

namespace test {

std::int64_t PrivateBytes(HANDLE process) {
  // PagefileUsage is the commit charge, the private bytes; Wine fills it but leaves
  // PROCESS_MEMORY_COUNTERS_EX's PrivateUsage, which Windows also gives, at 0.
  PROCESS_MEMORY_COUNTERS counters{};
  if (!GetProcessMemoryInfo(process, &counters, sizeof counters)) {
    return 0;
  }
  return static_cast<std::int64_t>(counters.PagefileUsage);
}

}  // namespace test
