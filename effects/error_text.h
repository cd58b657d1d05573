#pragma once

#include <windows.h>

#include <string>

namespace fx {

// The system's own text for error code `code` (as GetLastError gives it), in UTF-8 and without
// a line break at the end; "Error <code>" when the system has none. Used where a user is told
// why something failed.
std::string ErrorText(DWORD code);

}  // namespace fx
