/*
 * Checks that LabelsNamingNoControl returns, in the order of the uses, every use label that
 * matches no control label. It also checks that UnboundUseMessage names both the window and the
 * label. The uses bind labels to variables of two types, a string and a 32-bit integer.
 */
#include "runtime/unbound_uses.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace rt {
namespace {

constexpr ControlDefinition kControls[] = {
    {.type = ControlType::Entry, .label = "?SOURCE"},
    {.type = ControlType::Prompt, .label = "?PROMPT1"},
    {.type = ControlType::Prompt, .label = "?PROMPT1:2"},
};

// Matching is exact: ?source differs only by case, and ?PROMPT1: is a prefix of ?PROMPT1:2, yet
// neither matches. An unknown label used twice is reported once per use.
TEST(UnboundUses, AreTheLabelsThatNameNoControlInTheOrderOfTheUses) {
  std::string text;
  std::int32_t number = 0;
  const struct {
    const char* what;
    std::vector<Use> uses;
    std::vector<std::string_view> unbound;
  } cases[] = {
      {"none", {}, {}},
      {"all bound", {{"?SOURCE", &text}, {"?PROMPT1:2", &number}}, {}},
      {"one unknown", {{"?SOURCE", &text}, {"?DEST", &text}}, {"?DEST"}},
      {"labels compare exactly",
       {{"?source", &text}, {"?PROMPT1:", &text}},
       {"?source", "?PROMPT1:"}},
      {"an empty label", {{"", &number}}, {""}},
      {"each unknown use",
       {{"?DEST", &text}, {"?PROMPT1", &text}, {"?DEST", &number}},
       {"?DEST", "?DEST"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LabelsNamingNoControl(kControls, c.uses), c.unbound) << c.what;
  }
  // With no controls at all, every use is unbound.
  EXPECT_EQ(LabelsNamingNoControl({}, std::vector<Use>{{"?SOURCE", &text}}),
            std::vector<std::string_view>{"?SOURCE"});
}

TEST(UnboundUses, MessageNamesTheWindowAndTheLabel) {
  const std::string message = UnboundUseMessage("tirval$tirva001", "?DEST");
  EXPECT_NE(message.find("tirval$tirva001"), std::string::npos) << message;
  EXPECT_NE(message.find("\"?DEST\""), std::string::npos) << message;
}

}  // namespace
}  // namespace rt
