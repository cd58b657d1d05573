#pragma once

#include <optional>
#include <string_view>

namespace tirval {

// What a result of the shell's file copy means when it is one of the shell's own codes (0x402,
// 0x75 …), which are not system error codes and which the system has no text for; nothing for
// any other result, which is a system error code (ERROR_CANCELLED …).
std::optional<std::string_view> ShellCopyResultText(int result);

}  // namespace tirval
