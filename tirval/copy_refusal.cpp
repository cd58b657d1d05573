/*
 * Decides whether a copy from one named file to another is refused, returning the message to show,
 * or nullopt to let the copy go ahead. The checks run in a fixed order and the first failure
 * decides the message.
 */
#include "tirval/copy_refusal.h"

#include <windows.h>

#include "effects/containing_folder.h"
#include "effects/device_name.h"
#include "win32/wide_text.h"

namespace tirval {
namespace {

// A single * or ? anywhere in the name is enough to refuse the copy.
bool HasWildcard(const std::wstring& name) {
  return name.find_first_of(L"*?") != std::wstring::npos;
}

bool IsFolder(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace

std::optional<std::string> CopyRefusal(const std::wstring& source,
                                       const std::wstring& destination) {
  // The lists end in NUL characters: the names are what comes before them.
  const std::wstring from = source.c_str();
  const std::wstring to = destination.c_str();
  if (HasWildcard(from) || HasWildcard(to)) {
    return "A file name cannot hold * or ?. Name exactly one file to copy, and its destination.";
  }
  if (fx::NamesDevice(rt::Narrow(from)) || fx::NamesDevice(rt::Narrow(to))) {
    return "The name is a device's, not a file's.";
  }
  // A missing source is not refused here, because IsFolder is false whenever the attributes cannot
  // be read.
  if (IsFolder(from)) {
    return "The source is a folder. Name exactly one file to copy.";
  }
  if (to.empty()) {
    return "No destination is named.";
  }
  // The destination passes if it is itself an existing folder or if its containing folder exists.
  // When ContainingFolder gives nothing, the copy is refused unless the destination is a folder.
  if (const std::optional<std::wstring> folder = fx::ContainingFolder(to);
      !IsFolder(to) && !(folder && IsFolder(*folder))) {
    return "The destination folder does not exist.";
  }
  return std::nullopt;
}

}  // namespace tirval
