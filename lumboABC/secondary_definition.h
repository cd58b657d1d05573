/*
 * Declares the secondary window as constexpr data: a centred MDI child holding one transparent
 * string control drawn in kNavy.
 */
#pragma once

#include "runtime/field_of.h"
#include "runtime/window_definition.h"

namespace lumbo {
namespace secondary_window {

inline constexpr std::int32_t kNavy = 0x800000;

// Being transparent, the string takes its background from the window beneath it through
// Control::colour, so the tiled wallpaper shows around the text.
inline constexpr rt::ControlDefinition kControls[] = {
    {.type = rt::ControlType::String,
     .label = "?STRING1",
     .text = "Let your users choose window background!",
     .x = 14,
     .y = 41,
     .fontColor = kNavy,
     .transparent = true},
};

}  // namespace secondary_window

// The secondary window "Window", a child of the frame.
inline constexpr rt::WindowDefinition kSecondaryWindow{
    .name = "lumboABC$lumbo002",
    .label = "P1$WINDOW",
    .title = "Window",
    .width = 167,
    .height = 100,
    .centred = true,
    .systemMenu = true,
    .gray = true,
    .mdiChild = true,
    .controls = secondary_window::kControls,
};

}  // namespace lumbo
