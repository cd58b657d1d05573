/*
 * Lays out the Gradient Demo window as compile-time data: a heading, a three-way style option
 * group, two colour swatches each beside the button that picks its colour, and Close. The option
 * group is bound by its label to GradientDemo's style variable. Its radio values 0, 1 and 2 become
 * the style passed to the gradient fill. GradientDemoManager changes a swatch's fill once a colour
 * has been chosen for it. The field numbers at the end are derived from these labels, so the
 * labels, the rt::Use list and the manager's switch have to change together.
 */
#pragma once

#include "runtime/field_of.h"
#include "runtime/window_definition.h"

namespace tirval {
namespace gradient_demo {

// The Windows character-set number used by both the heading's font and the window's font.
inline constexpr int kCyrillicCharSet = 204;
inline constexpr std::int32_t kBlack = 0x000000;

// The swatch fills start as the manager's initial from and to colours, 0xFFFFFF and 0x0000FF;
// change both places together, or the swatches disagree with the gradient until a colour is
// chosen. Radio value 1 matches the style 1 that GradientDemo starts with.
inline constexpr rt::ControlDefinition kControls[] = {
    {.type = rt::ControlType::Prompt,
     .label = "?PROMPT1",
     .text = "Gradient Demo Window",
     .x = 39,
     .y = 10,
     .font = {"MS Sans Serif", 12, 700, kCyrillicCharSet},
     .fontColor = 0x800000,
     .transparent = true},
    {.type = rt::ControlType::OptionGroup,
     .label = "?GRADIENTSTYLE",
     .text = "Gradient Style",
     .x = 29,
     .y = 34,
     .width = 197,
     .height = 26,
     .transparent = true,
     .boxed = true},
    {.type = rt::ControlType::RadioButton,
     .label = "?GRADIENTSTYLE:RADIO1",
     .text = "Diagonal",
     .x = 37,
     .y = 45,
     .value = "0",
     .transparent = true},
    {.type = rt::ControlType::RadioButton,
     .label = "?GRADIENTSTYLE:RADIO1:2",
     .text = "Horizontal",
     .x = 85,
     .y = 45,
     .value = "1",
     .transparent = true},
    {.type = rt::ControlType::RadioButton,
     .label = "?GRADIENTSTYLE:RADIO1:3",
     .text = "Vertical",
     .x = 133,
     .y = 45,
     .value = "2",
     .transparent = true},
    {.type = rt::ControlType::Region,
     .label = "?FRMCLR",
     .x = 38,
     .y = 82,
     .width = 32,
     .height = 32,
     .fill = 0xFFFFFF,
     .border = kBlack},
    {.type = rt::ControlType::Button,
     .label = "?BUTTON2",
     .text = "Select From Color",
     .x = 80,
     .y = 87,
     .width = 72,
     .height = 22},
    {.type = rt::ControlType::Region,
     .label = "?TOCLR",
     .x = 38,
     .y = 120,
     .width = 32,
     .height = 32,
     .fill = 0x0000FF,
     .border = kBlack},
    {.type = rt::ControlType::Button,
     .label = "?BUTTON2:2",
     .text = "Select To Color",
     .x = 80,
     .y = 126,
     .width = 72,
     .height = 22},
    {.type = rt::ControlType::Button,
     .label = "?CANCELBUTTON",
     .text = "Close",
     .x = 217,
     .y = 171,
     .width = 36,
     .height = 14},
};

}  // namespace gradient_demo

// The Gradient Demo window. Resizable; the runtime reports moves and sizes as they happen.
inline constexpr rt::WindowDefinition kGradientDemoWindow{
    .name = "tirval$tirva005",
    .label = "P1$WINDOW",
    .title = "Gradient Demo",
    .width = 257,
    .height = 189,
    .centred = true,
    .resizable = true,
    .systemMenu = true,
    .gray = true,
    .font = {"MS Sans Serif", 8, 400, gradient_demo::kCyrillicCharSet},
    .controls = gradient_demo::kControls,
};

// The fields its procedure and the tests use.
namespace gradient_demo {
// GradientDemoManager::accepted repaints on kStyle. On kSelectFrom or kSelectTo it opens a colour
// dialog and fills kFromSwatch or kToSwatch with the confirmed colour.
inline constexpr int kStyle = rt::FieldOf(kGradientDemoWindow, "?GRADIENTSTYLE");
inline constexpr int kDiagonal = rt::FieldOf(kGradientDemoWindow, "?GRADIENTSTYLE:RADIO1");
inline constexpr int kHorizontal = rt::FieldOf(kGradientDemoWindow, "?GRADIENTSTYLE:RADIO1:2");
inline constexpr int kVertical = rt::FieldOf(kGradientDemoWindow, "?GRADIENTSTYLE:RADIO1:3");
inline constexpr int kFromSwatch = rt::FieldOf(kGradientDemoWindow, "?FRMCLR");
inline constexpr int kSelectFrom = rt::FieldOf(kGradientDemoWindow, "?BUTTON2");
inline constexpr int kToSwatch = rt::FieldOf(kGradientDemoWindow, "?TOCLR");
inline constexpr int kSelectTo = rt::FieldOf(kGradientDemoWindow, "?BUTTON2:2");
inline constexpr int kClose = rt::FieldOf(kGradientDemoWindow, "?CANCELBUTTON");
}  // namespace gradient_demo

}  // namespace tirval
