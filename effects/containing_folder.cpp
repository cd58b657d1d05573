/*
 * Turns a path into its full form in a MAX_PATH buffer and keeps the text up to the name part.
 */
#include "effects/containing_folder.h"

#include <windows.h>

namespace fx {

std::optional<std::wstring> ContainingFolder(const std::wstring& path) {
  wchar_t full[MAX_PATH];
  wchar_t* namePart = nullptr;
  const DWORD length = GetFullPathNameW(path.c_str(), MAX_PATH, full, &namePart);
  if (length == 0) {
    return std::nullopt;
  }
  // A buffer that is too small makes the call return the size it needs, so any length of MAX_PATH
  // or more means nothing usable was written.
  if (length >= MAX_PATH) {
    SetLastError(ERROR_FILENAME_EXCED_RANGE);
    return std::nullopt;
  }
  if (!namePart) {
    SetLastError(ERROR_INVALID_NAME);
    return std::nullopt;
  }
  return std::wstring(full, namePart);
}

}  // namespace fx
