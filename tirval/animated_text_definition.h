/*
 * Defines the Animated Text demo window as compile-time data: its controls, its tab order and the
 * window built from them. It then derives the field numbers the demo's procedure needs by looking
 * labels up in that definition. FieldOf numbers controls from one in kControls order, so
 * reordering kControls changes kSampleLine, kHeading, kAnimate and kClose. The tab order is a
 * separate list of labels and has no effect on the numbering.
 */
#pragma once

#include "effects/color.h"
#include "runtime/field_of.h"
#include "runtime/window_definition.h"

namespace tirval {
namespace animated_text {

// The heading's font and the window font both use this value, so they share one character set.
inline constexpr int kCyrillicCharSet = 204;

// Field numbers follow this order: ?STRING1 1, ?PROMPT3 2, ?INITIALSPACING 3, ?DELAY 4, ?PROMPT1:2
// 5, ?OKBUTTON 6, ?CANCELBUTTON 7, ?BUTTON3 8, ?PROMPT1 9. A font's third value ORs a weight, 700
// or 400, with the kFontUnderline flag. ?BUTTON3 is hidden and is absent from kTabOrder.
inline constexpr rt::ControlDefinition kControls[] = {
    {.type = rt::ControlType::String,
     .label = "?STRING1",
     .text = "Letters in motion",
     .x = 8,
     .y = 17,
     .font = {"Verdana", 18, 700 | rt::kFontUnderline},
     .fontColor = fx::PackColor(0, 0, 128),
     .hidden = true},
    {.type = rt::ControlType::String,
     .label = "?PROMPT3",
     .text = "Animated Text Demo from Vantor",
     .x = 8,
     .y = 6,
     .font = {"MS Sans Serif", 9, 400 | rt::kFontUnderline, kCyrillicCharSet},
     .hidden = true},
    {.type = rt::ControlType::SpinBox,
     .label = "?INITIALSPACING",
     .x = 51,
     .y = 60,
     .width = 31,
     .height = 10,
     .picture = "n3",
     .rangeLow = -999,
     .rangeHigh = 999,
     .step = 1},
    {.type = rt::ControlType::SpinBox,
     .label = "?DELAY",
     .x = 115,
     .y = 60,
     .width = 31,
     .height = 10,
     .picture = "n3",
     .rangeLow = -999,
     .rangeHigh = 999,
     .step = 1},
    {.type = rt::ControlType::Prompt, .label = "?PROMPT1:2", .text = "Delay:", .x = 91, .y = 60},
    {.type = rt::ControlType::Button,
     .label = "?OKBUTTON",
     .text = "&Animate",
     .x = 153,
     .y = 58,
     .width = 58,
     .height = 14,
     .defaultButton = true},
    {.type = rt::ControlType::Button,
     .label = "?CANCELBUTTON",
     .text = "Close",
     .x = 214,
     .y = 58,
     .width = 36,
     .height = 14},
    {.type = rt::ControlType::Button,
     .label = "?BUTTON3",
     .text = "Button 3",
     .x = 29,
     .y = 73,
     .width = 36,
     .height = 14,
     .hidden = true},
    {.type = rt::ControlType::Prompt,
     .label = "?PROMPT1",
     .text = "Start Spacing:",
     .x = 3,
     .y = 60},
};

// The lines first, then each prompt right before the box it names.
inline constexpr std::string_view kTabOrder[] = {
    "?PROMPT3",   "?STRING1", "?PROMPT1",  "?INITIALSPACING",
    "?PROMPT1:2", "?DELAY",   "?OKBUTTON", "?CANCELBUTTON",
};

}  // namespace animated_text

// The Animated Text demo window.
inline constexpr rt::WindowDefinition kAnimatedTextWindow{
    .name = "tirval$tirva004",
    .label = "P1$WINDOW",
    .title = "Animated Text",
    .width = 257,
    .height = 89,
    .centred = true,
    .resizable = true,
    .systemMenu = true,
    .gray = true,
    .font = {"MS Sans Serif", 8, 400, animated_text::kCyrillicCharSet},
    .controls = animated_text::kControls,
    .tabOrder = animated_text::kTabOrder,
};

// The fields its procedure and the tests use.
namespace animated_text {
// With the order above these come to 1, 2, 6 and 7. The demo compares acceptedField against
// kAnimate and kClose and passes kHeading and kSampleLine to AnimateControlText.
inline constexpr int kSampleLine = rt::FieldOf(kAnimatedTextWindow, "?STRING1");
inline constexpr int kHeading = rt::FieldOf(kAnimatedTextWindow, "?PROMPT3");
inline constexpr int kAnimate = rt::FieldOf(kAnimatedTextWindow, "?OKBUTTON");
inline constexpr int kClose = rt::FieldOf(kAnimatedTextWindow, "?CANCELBUTTON");
}  // namespace animated_text

}  // namespace tirval
