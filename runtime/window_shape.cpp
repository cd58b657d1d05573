/*
 * Turns a window definition into Win32 styles and a pixel placement, then creates the hidden
 * top-level window. PlaceWindow converts the client size from dialog units to pixels and grows it
 * to the outer frame with AdjustWindowRectEx. It then either centres the window in an area or puts
 * it at the defined position. Sizes left at kDefault stay CW_USEDEFAULT.
 */
#include "runtime/window_shape.h"

#include "win32/wide_text.h"
#include "runtime/window.h"

namespace rt {

DWORD StyleOf(const WindowDefinition& definition) {
  DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_CLIPCHILDREN;
  if (definition.systemMenu) {
    style |= WS_SYSMENU;
  }
  if (definition.resizable) {
    style |= WS_THICKFRAME;
  }
  if (definition.maximizeBox) {
    style |= WS_MAXIMIZEBOX;
  }
  return style;
}

DWORD ExtendedStyleOf(const WindowDefinition& definition) {
  return definition.doubleFrame ? WS_EX_DLGMODALFRAME : 0;
}

Placement PlaceWindow(const WindowDefinition& definition, DialogBaseUnits base, DWORD style,
                      DWORD extendedStyle, bool hasMenu, const RECT& centreArea) {
  // A kDefault size is converted here too, but its result is never used below.
  RECT frame{0, 0, DialogToPixelsX(definition.width, base),
             DialogToPixelsY(definition.height, base)};
  AdjustWindowRectEx(&frame, style, hasMenu, extendedStyle);
  Placement place;
  if (definition.width != kDefault) {
    place.width = frame.right - frame.left;
  }
  if (definition.height != kDefault) {
    place.height = frame.bottom - frame.top;
  }
  // Centring needs both sizes known. For example, an area from 0 to 1280 and a width of 400 give x
  // = 0 + (1280 - 400) / 2 = 440.
  if (definition.centred && place.width != CW_USEDEFAULT && place.height != CW_USEDEFAULT) {
    place.x = centreArea.left + (centreArea.right - centreArea.left - place.width) / 2;
    place.y = centreArea.top + (centreArea.bottom - centreArea.top - place.height) / 2;
  } else if (definition.x != kDefault && definition.y != kDefault) {
    place.x = DialogToPixelsX(definition.x, base);
    place.y = DialogToPixelsY(definition.y, base);
  }
  return place;
}

HWND CreateTopLevelWindow(Window& window, const wchar_t* windowClass, MenuBar& menu, HWND owner) {
  const WindowDefinition& definition = window.definition();
  const DWORD style = StyleOf(definition);
  const DWORD extendedStyle = ExtendedStyleOf(definition);
  RECT centreArea{};
  // An owned window centres over its owner's outer rectangle, and any other window centres in the
  // work area.
  if (owner) {
    GetWindowRect(owner, &centreArea);
  } else {
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &centreArea, 0);
  }
  const Placement place = PlaceWindow(definition, window.baseUnits(), style, extendedStyle,
                                      menu.handle() != nullptr, centreArea);
  // The Window's address goes in as the creation parameter, so it reaches the window procedure in
  // CREATESTRUCT's lpCreateParams.
  return CreateWindowExW(extendedStyle, windowClass, Widen(definition.title).c_str(), style,
                         place.x, place.y, place.width, place.height, owner, menu.attach(),
                         GetModuleHandleW(nullptr), &window);
}

}  // namespace rt
