/*
 * Base of the window controls: each is built from its definition, a field number and its parent,
 * and owns the child window it creates. Font and colours come from the definition when it sets
 * them, otherwise from the parent, and placement turns dialog units into pixels, falling back to
 * the text's natural size. The parent passes its messages to reflect, which hands commands,
 * colours and owner drawing to the virtual onCommand, colour and draw. display and update move a
 * bound text variable to and from the screen.
 */
#include "runtime/control.h"

#include "runtime/control_ids.h"
#include "runtime/font.h"
#include "win32/wide_text.h"
#include "runtime/window_text.h"

namespace rt {

Control::Control(const ControlDefinition& definition, int field, const ControlParent& parent)
    : definition_(definition),
      field_(field),
      windowFont_(parent.font),
      dpi_(parent.dpi),
      fontColor_(definition.fontColor),
      fill_(definition.fill) {
  // A font named by the control wins, then the parent's definition, then kDefaultFont. Only a
  // control naming its own font gets ownFont_; the others use the parent's font handle.
  const FontDefinition& font =
      definition.font.name.empty()
          ? (parent.fontDefinition.name.empty() ? kDefaultFont : parent.fontDefinition)
          : definition.font;
  fontName_ = font.name;
  fontSize_ = font.points;
  fontStyle_ = font.style;
  fontCharSet_ = font.charSet;
  if (!definition.font.name.empty()) {
    ownFont_ = createOwnFont();
  }
}

Control::~Control() {
  // A control that was never created has no window to destroy.
  if (hwnd_) {
    DestroyWindow(hwnd_);
  }
}

HFONT Control::font() const {
  return ownFont_ ? static_cast<HFONT>(ownFont_.get()) : windowFont_;
}

SIZE Control::naturalSize(std::string_view text) const {
  // The text is measured on the screen's DC with the control's font selected. The height is then
  // taken from the font's tmHeight, not from the extent.
  WindowDc screen(nullptr);
  SelectedObject selected(screen.get(), font());
  const std::wstring wide = Widen(text);
  SIZE size{};
  GetTextExtentPoint32W(screen.get(), wide.data(), static_cast<int>(wide.size()), &size);
  TEXTMETRICW metrics{};
  GetTextMetricsW(screen.get(), &metrics);
  size.cy = metrics.tmHeight;
  return size;
}

Control::Place Control::placement(const ControlParent& parent) const {
  const SIZE natural = naturalSize(definition_.text);
  // A kDefault position means 0, and a kDefault size means the natural pixel size; a width of
  // kDefault on text "OK" takes the measured width of "OK".
  const int x = definition_.x == kDefault ? 0 : DialogToPixelsX(definition_.x, parent.base);
  const int y = definition_.y == kDefault ? 0 : DialogToPixelsY(definition_.y, parent.base);
  const int width =
      definition_.width == kDefault ? natural.cx : DialogToPixelsX(definition_.width, parent.base);
  const int height = definition_.height == kDefault
                         ? natural.cy
                         : DialogToPixelsY(definition_.height, parent.base);
  return {x, y, width, height};
}

GdiObject Control::createOwnFont() const {
  return CreateDefinedFont({fontName_, fontSize_, fontStyle_, fontCharSet_}, dpi_);
}

void Control::create(const ControlParent& parent, DWORD groupStyle) {
  const Win32Class win32 = win32Class();
  const std::string text(definition_.text);
  const auto [x, y, width, height] = placement(parent);
  // The window is visible unless the definition hides it, groupStyle comes from the caller, and
  // the control's ID is derived from its field with ControlId.
  DWORD style = WS_CHILD | win32.style | groupStyle | (definition_.hidden ? 0 : WS_VISIBLE);
  DWORD extendedStyle = win32.extendedStyle | (definition_.transparent ? WS_EX_TRANSPARENT : 0);
  hwnd_ =
      CreateWindowExW(extendedStyle, win32.name, Widen(text).c_str(), style, x, y, width, height,
                      parent.hwnd, reinterpret_cast<HMENU>(static_cast<INT_PTR>(ControlId(field_))),
                      GetModuleHandleW(nullptr), nullptr);
  // The font is sent without a redraw because the window was only just made, and then created is
  // called with the parent.
  SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(font()), FALSE);
  created(parent.hwnd);
}

void Control::display() {
  // Only a std::string variable is handled here; the subclasses handle the other kinds.
  if (auto* text = std::get_if<std::string*>(&variable_)) {
    setScreenText(**text);
  }
}

void Control::update() {
  if (auto* text = std::get_if<std::string*>(&variable_)) {
    **text = screenText();
  }
}

void Control::show(bool visible) {
  // SW_SHOWNA shows the control without activating it.
  ShowWindow(hwnd_, visible ? SW_SHOWNA : SW_HIDE);
}

std::string Control::screenText() const {
  return WindowText(hwnd_);
}

void Control::setScreenText(std::string_view text) {
  // Setting the same text again would only make the control flicker.
  if (screenText() != text) {
    ChangeWindowText(hwnd_, text);
  }
}

void Control::setFont(std::string_view name, int points, int style) {
  fontName_ = name;
  fontSize_ = points;
  fontStyle_ = style;
  // setFont resets the character set to kDefaultCharSet and always makes a font of the control's
  // own, even for a control that used its parent's; TRUE redraws it.
  fontCharSet_ = kDefaultCharSet;
  ownFont_ = createOwnFont();
  SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(font()), TRUE);
}

void Control::setFontColor(std::int32_t color) {
  fontColor_ = color;
  // The control repaints later with its background erased, while setFill also forces that paint at
  // once with UpdateWindow.
  InvalidateRect(hwnd_, nullptr, TRUE);
}

void Control::setFill(std::int32_t color) {
  fill_ = color;
  InvalidateRect(hwnd_, nullptr, TRUE);
  UpdateWindow(hwnd_);
}

HWND Control::stackAfter(HWND previous) const {
  // With no previous control it goes to the top of the sibling order, and returning its own handle
  // lets the next control be stacked after it.
  SetWindowPos(hwnd_, previous ? previous : HWND_TOP, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  return hwnd_;
}

bool Control::reflect(UINT message, WPARAM wParam, LPARAM lParam, ControlHost& host,
                      LRESULT& result) {
  switch (message) {
    case WM_COMMAND:
      // The notification code is the high word of wParam.
      onCommand(HIWORD(wParam), host);
      return true;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLOREDIT:
      // The brush colour returns becomes the message's result.
      result = reinterpret_cast<LRESULT>(colour(reinterpret_cast<HDC>(wParam), host));
      return true;
    case WM_DRAWITEM:
      draw(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
      result = TRUE;
      return true;
    default:
      return false;
  }
}

void Control::setTextColour(HDC dc) const {
  // kNoColor falls back to the system's window text colour.
  SetTextColor(dc, fontColor_ != kNoColor ? static_cast<COLORREF>(fontColor_)
                                          : GetSysColor(COLOR_WINDOWTEXT));
}

HBRUSH Control::colour(HDC dc, const ControlHost& host) const {
  setTextColour(dc);
  // A transparent control draws its text without a background and is given the host's background
  // under it. Otherwise the text background is set to the host brush's colour and that brush is
  // returned.
  if (definition_.transparent) {
    SetBkMode(dc, TRANSPARENT);
    return host.backgroundUnder(hwnd_, dc);
  }
  const HBRUSH windowBrush = host.backgroundBrush();
  LOGBRUSH brush{};
  GetObjectW(windowBrush, sizeof brush, &brush);
  SetBkColor(dc, brush.lbColor);
  return windowBrush;
}

}  // namespace rt
