#include "tirval/shell_copy_result.h"

#include <gtest/gtest.h>

namespace tirval {
namespace {

TEST(ShellCopyResult, TheShellsOwnCodesAreExplainedAndSystemErrorsLeftToTheSystem) {
  // Codes of the shell's own, some of them equal to unrelated system error codes (0x75 is 117),
  // so that the system's text for them would mislead.
  for (int code : {0x71, 0x75, 0x7C, 0x81, 0xB7, 0x402, 0x10000, 0x10074}) {
    const std::optional<std::string_view> text = ShellCopyResultText(code);
    ASSERT_TRUE(text) << std::hex << code;
    EXPECT_FALSE(text->empty()) << std::hex << code;
  }
  // System error codes the shell passes on: not found, access denied, invalid name, cancelled.
  for (int code : {2, 3, 5, 123, 1223}) {
    EXPECT_EQ(ShellCopyResultText(code), std::nullopt) << std::hex << code;
  }
}

}  // namespace
}  // namespace tirval
