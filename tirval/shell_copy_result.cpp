/*
 * Looks up a shell file-copy result in a fixed table of the shell's own codes by linear search and
 * returns its sentence. A result not in the table gives nothing, so the caller treats it as a
 * system error code.
 */
#include "tirval/shell_copy_result.h"

#include <algorithm>
#include <array>

namespace tirval {
namespace {

// One row of the table: a shell result code and the sentence shown for it.
struct ShellCode {
  int code;
  std::string_view text;
};

// There must be exactly 25 entries, the array's size. More would fail to compile. Fewer would
// leave zero-filled rows with code 0, which a result of 0 would then match.
constexpr std::array<ShellCode, 25> kShellCodes{{
    {0x71, "The source and the destination are the same file."},
    {0x72, "Several sources were named, but only one destination."},
    {0x73, "The destination is in another folder."},
    {0x74, "The source is the root folder of a drive."},
    {0x75, "The operation was cancelled."},
    {0x76, "The destination is inside the source folder."},
    {0x78, "Access to the source was denied."},
    {0x79, "The source or destination path is too long."},
    {0x7A, "Several destinations were named."},
    {0x7C, "The source or destination path is not valid."},
    {0x7D, "The source and the destination are in the same folder."},
    {0x7E, "The destination is a file, not a folder."},
    {0x80, "The destination is a folder, not a file."},
    {0x81, "The file name is too long."},
    {0x82, "The destination is a read-only CD."},
    {0x83, "The destination is a read-only DVD."},
    {0x84, "The destination is a writable CD that may not be formatted."},
    {0x85, "The file is too large for the destination."},
    {0x86, "The source is a read-only CD."},
    {0x87, "The source is a read-only DVD."},
    {0x88, "The source is a writable CD that may not be formatted."},
    {0xB7, "A path grew too long during the operation."},
    {0x402, "The source or destination path is not valid, or the source does not exist."},
    {0x10000, "The destination could not be written."},
    {0x10074, "The destination is the root folder of a drive."},
}};

}  // namespace

// find_if stops at the first match, and the codes are distinct, so row order does not matter. For
// example, 0x75 finds "The operation was cancelled.", while 5 finds nothing.
std::optional<std::string_view> ShellCopyResultText(int result) {
  const auto found = std::find_if(kShellCodes.begin(), kShellCodes.end(),
                                  [result](const ShellCode& each) { return each.code == result; });
  if (found == kShellCodes.end()) {
    return std::nullopt;
  }
  // The view refers to a string literal, so it stays valid for the whole run.
  return found->text;
}

}  // namespace tirval
