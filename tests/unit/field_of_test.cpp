/*
 * Checks the label-to-field lookups against one small window. Controls are numbered from one in
 * definition order. Menu items give the negative field written in their own definition, however
 * deeply they are nested. Unknown or empty labels give 0. The same tables feed the compile-time
 * FieldOf and MenuFieldOf checks and the run-time FindControlField and FindMenuField calls, and
 * FirstRunTimeMenuField is checked to start just below the lowest defined menu field.
 */
#include "runtime/field_of.h"

#include <gtest/gtest.h>

namespace rt {
namespace {

// The OK button is fourth, so its field is 4. The two prompts share the stem ?PROMPT1 and differ
// only by the :2 suffix, which tests whole-label matching.
constexpr ControlDefinition kControls[] = {
    {.type = ControlType::Prompt, .label = "?PROMPT1", .text = "Source"},
    {.type = ControlType::Entry, .label = "?SOURCE"},
    {.type = ControlType::Prompt, .label = "?PROMPT1:2", .text = "Destination"},
    {.type = ControlType::Button, .label = "?OKBUTTON", .text = "Copy"},
};

// The separator carries no label and no field, so it adds nothing between -2 and -3.
constexpr MenuItemDefinition kFileMenu[] = {
    {.text = "&Open", .label = "?OPEN", .field = -2},
    {.kind = MenuItemKind::Separator},
    {.text = "E&xit", .label = "?EXIT", .field = -3},
};
constexpr MenuItemDefinition kWindowMenu[] = {
    {.text = "&Cascade", .label = "?CASCADE", .field = -5},
};
// The Window popup has neither a label nor a field, yet its child ?CASCADE carries -5, so a lookup
// must descend into a popup even when the popup itself matches nothing.
constexpr MenuItemDefinition kMenuBar[] = {
    {.kind = MenuItemKind::Popup,
     .text = "&File",
     .label = "?FILE",
     .field = -1,
     .items = kFileMenu},
    {.text = "&Show", .label = "?SHOW", .field = -4},
    {.kind = MenuItemKind::Popup, .text = "&Window", .items = kWindowMenu},
};

constexpr WindowDefinition kWindow{
    .name = "test$fields", .menuBar = kMenuBar, .controls = kControls};

// Compile-time lookups are the ones programs and tests use.
static_assert(FieldOf(kWindow, "?OKBUTTON") == 4);
// ?CASCADE is reached only through the unlabelled Window popup, so this holds only if the lookup
// also descends at compile time.
static_assert(MenuFieldOf(kWindow, "?CASCADE") == -5);

TEST(FieldOf, ControlsCountFromOneInDefinitionOrder) {
  const struct {
    std::string_view label;
    int field;
  } cases[] = {
      {"?PROMPT1", 1},  {"?SOURCE", 2},   {"?PROMPT1:2", 3},
      {"?OKBUTTON", 4}, {"?PROMPT1:", 0},  // a same-named control is told apart by its whole label
      {"Copy", 0},                         // a text is no label
      {"?DEST", 0},     {"", 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FindControlField(kControls, c.label), c.field) << c.label;
  }
}

TEST(FieldOf, MenuItemsGiveTheirOwnFieldsAtAnyDepth) {
  const struct {
    std::string_view label;
    int field;
  } cases[] = {
      {"?FILE", -1},    {"?OPEN", -2}, {"?EXIT", -3}, {"?SHOW", -4},
      {"?CASCADE", -5}, {"?HELP", 0},  {"", 0},  // the Window menu has no label and no field
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FindMenuField(kMenuBar, c.label), c.field) << c.label;
  }
}

// The lowest defined field in kMenuBar is -5, so run-time items start at -6. kDeepest puts
// kMenuBar under a popup of field -1, and the result is still -6. With no menu, or with only a
// separator, nothing is defined and numbering starts at -1.
TEST(FieldOf, RunTimeMenuItemsStartBelowEveryDefinedField) {
  constexpr MenuItemDefinition kDeepest[] = {
      {.kind = MenuItemKind::Popup, .text = "&A", .label = "?A", .field = -1, .items = kMenuBar},
  };
  const struct {
    const char* what;
    std::span<const MenuItemDefinition> items;
    int first;
  } cases[] = {
      {"no menu", {}, -1},
      {"the lowest in a popup", kMenuBar, -6},
      {"the lowest two levels down", kDeepest, -6},
      {"a separator alone", std::span(kFileMenu).subspan(1, 1), -1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FirstRunTimeMenuField(c.items), c.first) << c.what;
  }
}

}  // namespace
}  // namespace rt
