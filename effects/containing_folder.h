#pragma once

#include <optional>
#include <string>

namespace fx {

// The full path of the folder the file `path` would lie in, ending in a separator. Used to check
// that folder, or to write beside the file. Nothing when `path` names no file, ending in a
// separator (ERROR_INVALID_NAME), or is too long (ERROR_FILENAME_EXCED_RANGE), or when Windows
// cannot make it a full path; GetLastError then tells why.
std::optional<std::wstring> ContainingFolder(const std::wstring& path);

}  // namespace fx
