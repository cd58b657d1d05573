/*
 * Lays out the Office 2000 style demo as compile-time data: a text that shows a sample sentence, a
 * sample button, prompt, entry and check box, and the Apply and Close buttons.
 * Of2000BorderManager::accepted acts only on Apply and Close. Apply gives a flat border to each
 * field from the window's first to its last. The text, entry and check box labels bind to
 * Of2000Border's variables through rt::Use.
 */
#pragma once

#include "runtime/field_of.h"
#include "runtime/window_definition.h"

namespace tirval {
namespace of2000_border {

inline constexpr int kCyrillicCharSet = 204;

// The entry lets the user type at most 20 characters, by its s20 picture. The check box is bound
// to an 8-bit flag that starts at 0.
inline constexpr rt::ControlDefinition kControls[] = {
    {.type = rt::ControlType::Text,
     .label = "?STRTEXT",
     .x = 10,
     .y = 1,
     .width = 202,
     .height = 30},
    {.type = rt::ControlType::Entry,
     .label = "?ENTRYFIELD",
     .x = 129,
     .y = 41,
     .width = 87,
     .height = 15,
     .picture = "s20"},
    {.type = rt::ControlType::Button,
     .label = "?OKBUTTON",
     .text = "Apply Office 2000 Style",
     .x = 84,
     .y = 76,
     .width = 97,
     .height = 14,
     .defaultButton = true},
    {.type = rt::ControlType::Button,
     .label = "?CANCELBUTTON",
     .text = "Close",
     .x = 189,
     .y = 76,
     .width = 36,
     .height = 14},
    {.type = rt::ControlType::Button,
     .label = "?BUTTON3",
     .text = "Button",
     .x = 12,
     .y = 39,
     .width = 55,
     .height = 14},
    {.type = rt::ControlType::Prompt, .label = "?PROMPT1", .text = "Prompt 1", .x = 96, .y = 42},
    {.type = rt::ControlType::CheckBox,
     .label = "?CHECKBOX",
     .text = "Check Box",
     .x = 16,
     .y = 58,
     .width = 51,
     .height = 18},
};

// As the controls read, row by row, the prompt right before the box it names.
inline constexpr std::string_view kTabOrder[] = {
    "?STRTEXT", "?BUTTON3", "?PROMPT1", "?ENTRYFIELD", "?CHECKBOX", "?OKBUTTON", "?CANCELBUTTON",
};

}  // namespace of2000_border

// The Office 2000 Style demo window.
inline constexpr rt::WindowDefinition kOf2000BorderWindow{
    .name = "tirval$tirva006",
    .label = "P1$WINDOW",
    .title = "Office 2000 style",
    .width = 228,
    .height = 91,
    .centred = true,
    .resizable = true,
    .systemMenu = true,
    .gray = true,
    .font = {"MS Sans Serif", 8, 400, of2000_border::kCyrillicCharSet},
    .controls = of2000_border::kControls,
    .tabOrder = of2000_border::kTabOrder,
};

// The fields its procedure and the tests use.
namespace of2000_border {
// These are worked out at compile time from the labels. kApply and kClose are the two that
// Of2000BorderManager::accepted switches on.
inline constexpr int kText = rt::FieldOf(kOf2000BorderWindow, "?STRTEXT");
inline constexpr int kEntry = rt::FieldOf(kOf2000BorderWindow, "?ENTRYFIELD");
inline constexpr int kApply = rt::FieldOf(kOf2000BorderWindow, "?OKBUTTON");
inline constexpr int kClose = rt::FieldOf(kOf2000BorderWindow, "?CANCELBUTTON");
inline constexpr int kButton = rt::FieldOf(kOf2000BorderWindow, "?BUTTON3");
inline constexpr int kPrompt = rt::FieldOf(kOf2000BorderWindow, "?PROMPT1");
inline constexpr int kCheckBox = rt::FieldOf(kOf2000BorderWindow, "?CHECKBOX");
}  // namespace of2000_border

}  // namespace tirval
