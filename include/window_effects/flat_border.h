#pragma once

#include <windows.h>

#include "window_effects/control_kind.h"

// Flat, thin-edged borders for standard controls: the three-dimensional edges of buttons, check
// boxes, labels and edit fields replaced with the one-pixel static edge.
namespace fx {

// The kind of `control`, read from its window class ("Button", "Static", "Edit", whatever the
// case) and, for buttons, its style. Other for any other class and for a group box.
ControlKind KindOfControl(HWND control);

// Gives `control` the flat border of its kind, read by KindOfControl(). Its extended style is
// replaced and Windows recalculates and redraws its frame at once, without moving, sizing or
// reordering it. False when `control` is not a window (ERROR_INVALID_WINDOW_HANDLE); it is then
// left alone.
bool ApplyFlatBorder(HWND control);

// The same with the kind given, for a control of a class of its own that looks like one of them.
bool ApplyFlatBorder(HWND control, ControlKind kind);

}  // namespace fx
