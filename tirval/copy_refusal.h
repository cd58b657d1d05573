#pragma once

#include <optional>
#include <string>

namespace tirval {

// Why the shell must not be asked to copy `source` to `destination` (each a name in UTF-16, as
// ShellPathList gives it), in words for the user; nothing when the copy may go ahead. The shell
// reads * and ? as wildcards and makes up missing folders, so it is handed exactly one file, not
// a folder, and a destination that is a folder or lies in one that exists. A source that does
// not exist is left to the shell, which says so itself.
std::optional<std::string> CopyRefusal(const std::wstring& source, const std::wstring& destination);

}  // namespace tirval
