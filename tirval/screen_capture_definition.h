/*
 * Describes the Capture Options window as constant data: a prompt and an entry for the capture
 * file name, four buttons, and two check boxes, all placed in the dialog units of its 8-point
 * font. kScreenCaptureWindow points at kControls, so the array is the window's only list of
 * controls. The constants at the end turn control labels into field numbers at compile time for
 * the window's procedure and its tests.
 */
#pragma once

#include "runtime/field_of.h"
#include "runtime/window_definition.h"

namespace tirval {
namespace screen_capture {

// Order matters here: by the comment on the check box, a field's number follows its place in this
// array, so a new control added anywhere but the end would renumber those after it.
inline constexpr rt::ControlDefinition kControls[] = {
    {.type = rt::ControlType::Prompt,
     .label = "?CAPTUREFILE:PROMPT",
     .text = "Capture File:",
     .x = 46,
     .y = 15},
    {.type = rt::ControlType::Entry,
     .label = "?CAPTUREFILE",
     .x = 90,
     .y = 15,
     .width = 82,
     .height = 10,
     .picture = "s63"},
    {.type = rt::ControlType::Button,
     .label = "?CAPTUREWINDOW",
     .text = "Capture &Window",
     .x = 41,
     .y = 33,
     .width = 131,
     .height = 14},
    {.type = rt::ControlType::Button,
     .label = "?CAPTURECLIENT:2",
     .text = "C&apture Client Area",
     .x = 41,
     .y = 54,
     .width = 131,
     .height = 14},
    {.type = rt::ControlType::Button,
     .label = "?CAPTUREDESKTOP",
     .text = "Capture &Desktop",
     .x = 41,
     .y = 76,
     .width = 131,
     .height = 14},
    {.type = rt::ControlType::Button,
     .label = "?CLOSE",
     .text = "&Close",
     .x = 41,
     .y = 102,
     .width = 131,
     .height = 14},
    // Last, so that no other field's number moves.
    {.type = rt::ControlType::CheckBox,
     .label = "?COPYTOCLIPBOARD",
     .text = "Copy to c&lipboard too",
     .x = 41,
     .y = 122,
     .width = 131,
     .height = 10},
    {.type = rt::ControlType::CheckBox,
     .label = "?OWNCONTENT",
     .text = "Window's &own content",
     .x = 41,
     .y = 134,
     .width = 131,
     .height = 10},
};

}  // namespace screen_capture

// The Screen Capture demo window "Capture Options".
inline constexpr rt::WindowDefinition kScreenCaptureWindow{
    .name = "tirval$tirva007",
    .label = "P1$WINDOW",
    .title = "Capture Options",
    .width = 219,
    .height = 152,
    .centred = true,
    .resizable = true,
    .gray = true,
    .font = {"MS Sans Serif", 8},
    .controls = screen_capture::kControls,
};

// The fields its procedure and the tests use.
namespace screen_capture {
// Each constant is evaluated at compile time from kScreenCaptureWindow and a label copied from
// kControls, so a label here must be spelled exactly as it is there, the ':2' suffix included.
inline constexpr int kCaptureFile = rt::FieldOf(kScreenCaptureWindow, "?CAPTUREFILE");
inline constexpr int kCaptureWindow = rt::FieldOf(kScreenCaptureWindow, "?CAPTUREWINDOW");
inline constexpr int kCaptureClient = rt::FieldOf(kScreenCaptureWindow, "?CAPTURECLIENT:2");
inline constexpr int kCaptureDesktop = rt::FieldOf(kScreenCaptureWindow, "?CAPTUREDESKTOP");
inline constexpr int kClose = rt::FieldOf(kScreenCaptureWindow, "?CLOSE");
inline constexpr int kCopyToClipboard = rt::FieldOf(kScreenCaptureWindow, "?COPYTOCLIPBOARD");
inline constexpr int kOwnContent = rt::FieldOf(kScreenCaptureWindow, "?OWNCONTENT");
}  // namespace screen_capture

}  // namespace tirval
