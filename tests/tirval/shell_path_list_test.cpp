/*
 * Checks that ShellPathList turns a typed UTF-8 path into a wide list ending in two NULs, trimming
 * trailing blanks but keeping leading ones. It also checks that a name holding a NUL or invalid
 * UTF-8 gives no list and sets the thread's last error.
 */
#include "tirval/shell_path_list.h"

#include <windows.h>

#include <gtest/gtest.h>

namespace tirval {
namespace {

using namespace std::string_literals;

TEST(ShellPathList, TrailingBlanksGoAndTwoNulsEndTheList) {
  // A 127-character name must come through whole, not shortened.
  const std::string longest(127, 'p');
  const std::wstring wideLongest(127, L'p');
  const struct {
    std::string typed;
    std::wstring list;
  } cases[] = {
      {"C:\\data\\a.txt", L"C:\\data\\a.txt\0\0"s},
      {"C:\\data\\a.txt   ", L"C:\\data\\a.txt\0\0"s},
      {"  C:\\lead.txt", L"  C:\\lead.txt\0\0"s},
      {"C:\\a b\\*.txt ", L"C:\\a b\\*.txt\0\0"s},
      {"", L"\0\0"s},
      {"    ", L"\0\0"s},
      {longest, wideLongest + L"\0\0"s},
      {"C:\\Résumé 履歴.txt ", L"C:\\Résumé 履歴.txt\0\0"s},
  };
  for (const auto& each : cases) {
    EXPECT_EQ(ShellPathList(each.typed), each.list) << each.typed;
  }
}

TEST(ShellPathList, ANameThatWouldNotStayOneWholeNameMakesNoList) {
  const struct {
    const char* what;
    std::string typed;
    DWORD error;
  } cases[] = {
      // The shell would read two names, the second one "b.txt".
      {"a NUL inside", "C:\\a.txt\0b.txt"s, ERROR_INVALID_NAME},
      {"not UTF-8", "C:\\R\xE9sum\xE9.txt", ERROR_NO_UNICODE_TRANSLATION},
  };
  for (const auto& each : cases) {
    // Clearing the last error first means the check sees the code ShellPathList set, not one left
    // by an earlier call.
    SetLastError(ERROR_SUCCESS);
    EXPECT_EQ(ShellPathList(each.typed), std::nullopt) << each.what;
    EXPECT_EQ(GetLastError(), each.error) << each.what;
  }
}

}  // namespace
}  // namespace tirval
