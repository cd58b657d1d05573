/*
 * Builds the shell's double-NUL-ended path list from typed text, trimming trailing blanks first.
 */
#include "tirval/shell_path_list.h"

#include "effects/name_conversion.h"

namespace tirval {

std::optional<std::wstring> ShellPathList(std::string_view typed) {
  // Text that is empty or all blanks gives npos, which trims to an empty name.
  const std::size_t end = typed.find_last_not_of(' ');
  std::optional<std::wstring> list =
      fx::WideName(typed.substr(0, end == std::string_view::npos ? 0 : end + 1));
  if (list) {
    list->append(2, L'\0');
  }
  return list;
}

}  // namespace tirval
