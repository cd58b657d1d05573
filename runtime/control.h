#pragma once

#include <windows.h>

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "runtime/control_host.h"
#include "win32/dialog_units.h"
#include "win32/handles.h"
#include "runtime/variable.h"
#include "runtime/window_definition.h"

namespace rt {

// The window a control is created in, and what the control takes from it.
struct ControlParent {
  HWND hwnd;
  HFONT font;
  const FontDefinition& fontDefinition;
  DialogBaseUnits base;  // the control is placed in dialog units of these
  int dpi;               // the window's resolution, which the control's own font is made for
};

// The Win32 window class and styles a control is created with.
struct Win32Class {
  const wchar_t* name;
  DWORD style;
  DWORD extendedStyle = 0;
};

// One control of a window, created from its definition: its Win32 window, its own font and
// colours, and the program variable it shows. Each kind of control answers, through reflect(),
// what Windows tells its window about it.
class Control {
 public:
  // Creates the control of the kind its definition's type names as field `field` of `parent`;
  // `earlier` are the window's controls before it (a radio button belongs to the last option
  // group among them).
  static std::unique_ptr<Control> Create(const ControlDefinition& definition, int field,
                                         const ControlParent& parent,
                                         std::span<const std::unique_ptr<Control>> earlier);
  // Run by the kinds' constructors; the control's window is made by Create() once the kind is.
  Control(const ControlDefinition& definition, int field, const ControlParent& parent);
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;
  virtual ~Control();

  int field() const { return field_; }
  const ControlDefinition& definition() const { return definition_; }
  ControlType type() const { return definition_.type; }
  HWND handle() const { return hwnd_; }
  // Whether a Win32 window belongs to this control.
  virtual bool owns(HWND window) const { return window == hwnd_; }

  void bind(Variable variable) { variable_ = variable; }
  const Variable& variable() const { return variable_; }
  // Shows the variable's value.
  virtual void display();
  // Copies what the control shows into its variable.
  virtual void update();

  virtual void show(bool visible);
  std::string screenText() const;
  void setScreenText(std::string_view text);

  const std::string& fontName() const { return fontName_; }
  int fontSize() const { return fontSize_; }
  int fontStyle() const { return fontStyle_; }
  std::int32_t fontColor() const { return fontColor_; }
  void setFont(std::string_view name, int points, int style);
  void setFontColor(std::int32_t color);
  std::int32_t fill() const { return fill_; }
  // A region shows its new fill at once.
  void setFill(std::int32_t color);

  // Takes the window's font, base units and resolution anew (the window moved to a monitor of
  // another resolution): remakes its own font and goes back to its place in dialog units.
  void relayOut(const ControlParent& parent);

  // Places the control's windows right after `previous` among its window's children (first when
  // null), which is where Tab reaches it; returns the last of them, to place the next control
  // after.
  virtual HWND stackAfter(HWND previous) const;

  // Answers a message the window received about this control (WM_COMMAND, WM_CTLCOLOR*,
  // WM_DRAWITEM); returns true when it was handled into `result`.
  bool reflect(UINT message, WPARAM wParam, LPARAM lParam, ControlHost& host, LRESULT& result);

 protected:
  virtual Win32Class win32Class() const = 0;
  // The size the control takes when its definition gives none: its text's, in its font.
  virtual SIZE naturalSize(std::string_view text) const;
  // Run once the control's window exists, to add what the kind needs to it.
  virtual void created(HWND /*parent*/) {}
  // Run after relayOut() has moved the control, to move what the kind added to it.
  virtual void relaidOut() {}
  // A notification the control sent its window (BN_CLICKED, EN_CHANGE...).
  virtual void onCommand(int /*code*/, ControlHost& /*host*/) {}
  // Sets the DC's colours as the control is painted and returns its background brush.
  virtual HBRUSH colour(HDC dc, const ControlHost& host) const;
  // Paints an owner-drawn control.
  virtual void draw(const DRAWITEMSTRUCT& /*item*/) const {}

  // The text colour: the control's own, else the window text colour as Windows' default.
  void setTextColour(HDC dc) const;
  HFONT font() const;
  // The resolution the control is laid out for: pixel sizes not in dialog units scale with it.
  int dpi() const { return dpi_; }

 private:
  // `groupStyle` is WS_GROUP, with WS_TABSTOP for a radio button, where a run of radio buttons
  // starts or ends.
  void create(const ControlParent& parent, DWORD groupStyle);
  // Where the definition places the control in `parent`, in pixels.
  struct Place {
    int x, y, width, height;
  };
  Place placement(const ControlParent& parent) const;
  GdiObject createOwnFont() const;

  const ControlDefinition& definition_;
  int field_;
  HWND hwnd_ = nullptr;
  GdiObject ownFont_;
  HFONT windowFont_;
  std::string fontName_;
  int fontSize_ = 0;
  int fontStyle_ = 0;
  int fontCharSet_ = kDefaultCharSet;
  int dpi_;
  std::int32_t fontColor_ = kNoColor;
  std::int32_t fill_ = kNoColor;
  Variable variable_;
};

}  // namespace rt
