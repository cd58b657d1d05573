/*
 * Describes the Copy File dialog as compile-time data: a source entry with a look-up button, a
 * destination entry, Copy and Close buttons, and a tab order over their labels. CopyWindow binds
 * the two entries to its strings through the ?SOURCE and ?DEST labels. CopyWindowManager compares
 * the accepted field against the numbers derived at the end from the same labels. A label renamed
 * here must therefore be renamed in both places.
 */
#pragma once

#include "runtime/field_of.h"
#include "runtime/window_definition.h"

namespace tirval {
namespace copy_window {

// Both entries let the user type at most 127 characters, by their s127 picture. A file picked
// through ?LOOKUPFILE is stored in full, whatever its length.
inline constexpr rt::ControlDefinition kControls[] = {
    {.type = rt::ControlType::Entry,
     .label = "?SOURCE",
     .x = 57,
     .y = 18,
     .width = 139,
     .height = 10,
     .picture = "s127"},
    {.type = rt::ControlType::Button,
     .label = "?LOOKUPFILE",
     .text = "...",
     .x = 200,
     .y = 17,
     .width = 12,
     .height = 12},
    {.type = rt::ControlType::Prompt,
     .label = "?PROMPT1:2",
     .text = "Destination",
     .x = 5,
     .y = 39},
    {.type = rt::ControlType::Entry,
     .label = "?DEST",
     .x = 57,
     .y = 39,
     .width = 139,
     .height = 10,
     .picture = "s127"},
    {.type = rt::ControlType::Prompt, .label = "?PROMPT1", .text = "Source File:", .x = 5, .y = 18},
    {.type = rt::ControlType::Button,
     .label = "?OKBUTTON",
     .text = "Copy",
     .x = 117,
     .y = 60,
     .width = 58,
     .height = 14,
     .defaultButton = true},
    {.type = rt::ControlType::Button,
     .label = "?CANCELBUTTON",
     .text = "Close",
     .x = 181,
     .y = 60,
     .width = 36,
     .height = 14},
};

// Each prompt right before the box it names.
inline constexpr std::string_view kTabOrder[] = {
    "?PROMPT1", "?SOURCE", "?LOOKUPFILE", "?PROMPT1:2", "?DEST", "?OKBUTTON", "?CANCELBUTTON",
};

}  // namespace copy_window

// "Copy File", a file copy handed to the shell.
inline constexpr rt::WindowDefinition kCopyWindow{
    .name = "tirval$tirva001",
    .label = "P1$WINDOW",
    .title = "Copy File",
    .width = 228,
    .height = 91,
    .centred = true,
    .resizable = true,
    .systemMenu = true,
    .gray = true,
    .font = {"MS Sans Serif", 8, 400, 204},
    .controls = copy_window::kControls,
    .tabOrder = copy_window::kTabOrder,
};

// The fields its procedure and the tests use.
namespace copy_window {
// These are worked out at compile time from the labels. Of them, kLookUpFile, kCopy and kClose are
// the ones CopyWindowManager::accepted compares against.
inline constexpr int kSource = rt::FieldOf(kCopyWindow, "?SOURCE");
inline constexpr int kLookUpFile = rt::FieldOf(kCopyWindow, "?LOOKUPFILE");
inline constexpr int kDestination = rt::FieldOf(kCopyWindow, "?DEST");
inline constexpr int kCopy = rt::FieldOf(kCopyWindow, "?OKBUTTON");
inline constexpr int kClose = rt::FieldOf(kCopyWindow, "?CANCELBUTTON");
}  // namespace copy_window

}  // namespace tirval
