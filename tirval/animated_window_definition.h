/*
 * Describes the "Animated Window" as compile-time data. It derives the two field numbers its
 * procedure needs from the control order: the entry that shows the effect's name and the Close
 * button.
 */
#pragma once

#include "runtime/field_of.h"
#include "runtime/window_definition.h"

namespace tirval {
namespace animated_window {

// Fields follow this order, so ?ANIMATIONTYPE is 2 and ?CANCELBUTTON is 5. Inserting a control
// before either one shifts its number.
inline constexpr rt::ControlDefinition kControls[] = {
    {.type = rt::ControlType::Prompt,
     .label = "?PROMPT1",
     .text = "Animated Window Effects",
     .x = 55,
     .y = 6,
     .font = {"MS Serif", 10, 700, 204},
     .fontColor = 0x800000},
    {.type = rt::ControlType::Entry,
     .label = "?ANIMATIONTYPE",
     .x = 40,
     .y = 26,
     .width = 137,
     .height = 10,
     .picture = "s40"},
    {.type = rt::ControlType::Panel,
     .label = "?PANEL1",
     .x = 5,
     .y = 48,
     .width = 215,
     .height = 75},
    {.type = rt::ControlType::Text, .label = "?TS", .x = 13, .y = 53, .width = 202, .height = 63},
    {.type = rt::ControlType::Button,
     .label = "?CANCELBUTTON",
     .text = "&Close",
     .x = 187,
     .y = 132,
     .width = 36,
     .height = 14},
};

}  // namespace animated_window

// "Animated Window", opened and closed with an animation.
inline constexpr rt::WindowDefinition kAnimatedWindow{
    .name = "tirval$tirva002",
    .label = "P1$WINDOW",
    .title = "Animated Window",
    .width = 231,
    .height = 150,
    .centred = true,
    .systemMenu = true,
    .gray = true,
    .doubleFrame = true,
    .font = {"MS Sans Serif", 8, 400, 204},
    .controls = animated_window::kControls,
};

// The fields its procedure and the tests use.
namespace animated_window {
// Both are resolved at compile time from kAnimatedWindow, so the procedure's display call and
// acceptedField check follow any reordering of kControls.
inline constexpr int kAnimationType = rt::FieldOf(kAnimatedWindow, "?ANIMATIONTYPE");
inline constexpr int kClose = rt::FieldOf(kAnimatedWindow, "?CANCELBUTTON");
}  // namespace animated_window

}  // namespace tirval
