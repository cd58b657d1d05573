#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tirval {

// The list of one name that the shell's file operations take: what the user typed (UTF-8)
// without its trailing blanks, in UTF-16 and ended by two NUL characters (both part of the
// returned string, so the list ends inside it whatever its length). Nothing when the name is not
// UTF-8 or holds a NUL, which would make two names of one; GetLastError then tells why.
std::optional<std::wstring> ShellPathList(std::string_view typed);

}  // namespace tirval
