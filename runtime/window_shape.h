#pragma once

#include <windows.h>

#include "win32/dialog_units.h"
#include "runtime/menu_bar.h"
#include "runtime/window_definition.h"

// The styles and the place that every kind of window takes from its definition.
namespace rt {

class Window;

// Where a window opens and how large it is, in pixels; CW_USEDEFAULT where Windows chooses.
struct Placement {
  int x = CW_USEDEFAULT;
  int y = CW_USEDEFAULT;
  int width = CW_USEDEFAULT;
  int height = CW_USEDEFAULT;
};

// The frame, caption and boxes the definition asks for.
DWORD StyleOf(const WindowDefinition& definition);
DWORD ExtendedStyleOf(const WindowDefinition& definition);

// The place of a window of these styles whose client area has the definition's size: centred in
// `centreArea` when the definition says so, else at the definition's position.
Placement PlaceWindow(const WindowDefinition& definition, DialogBaseUnits base, DWORD style,
                      DWORD extendedStyle, bool hasMenu, const RECT& centreArea);

// Creates a plain window or a frame, hidden, with the menu bar attached: owned by `owner` and
// centred over it when there is one, else centred in the desktop's work area.
HWND CreateTopLevelWindow(Window& window, const wchar_t* windowClass, MenuBar& menu, HWND owner);

}  // namespace rt
