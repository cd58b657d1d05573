#pragma once

#include <windows.h>

#include <cstdint>

namespace test {

// The private memory that `process` (this one by default) has in use now, in bytes; 0 when it
// cannot be read.
std::int64_t PrivateBytes(HANDLE process = GetCurrentProcess());

}  // namespace test
