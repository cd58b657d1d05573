/*
 * Edit and SpinBox are the controls the user types in. Each Edit keeps a flag, edited_, that
 * records whether the user has changed its text since the value was last shown or taken. When the
 * focus leaves after such a change, the Edit copies its text into its variable and queues an
 * Accepted event for its field. SpinBox adds an up-down window that is a sibling of the edit box
 * and is buddied to it. That window must be shown, stacked, re-buddied and destroyed along with
 * the edit box.
 */
#include "runtime/edit_controls.h"

#include <commctrl.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>

namespace rt {
namespace {

// The most characters a picture lets the user type: "s40" 40, "n3" 3 digits and a sign.
int PictureLength(std::string_view picture) {
  // A picture shorter than two characters gives 0, and no limit is set.
  if (picture.size() < 2) {
    return 0;
  }
  int length = 0;
  // Parsing stops at the first non-digit, and length stays 0 when no digit follows the letter.
  std::from_chars(picture.data() + 1, picture.data() + picture.size(), length);
  return picture[0] == 'n' ? length + 1 : length;
}

}  // namespace

void Edit::display() {
  Control::display();
  // The flag is cleared after the base has shown the value, so a change notification raised while
  // showing it does not count as an edit.
  edited_ = false;
}

void Edit::update() {
  Control::update();
  // The text now matches the variable, so the next loss of focus does not accept it again.
  edited_ = false;
}

Win32Class Edit::win32Class() const {
  if (type() != ControlType::Text) {
    return {L"EDIT", ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE};
  }
  const DWORD scrollBar = definition().verticalScrollBar ? WS_VSCROLL : 0;
  // With ES_WANTRETURN, Enter starts a new line instead of going to the window.
  return {L"EDIT", ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | scrollBar | WS_TABSTOP,
          WS_EX_CLIENTEDGE};
}

void Edit::created(HWND) {
  if (const int length = PictureLength(definition().picture); length > 0) {
    SendMessageW(handle(), EM_LIMITTEXT, length, 0);
  }
}

void Edit::onCommand(int code, ControlHost& host) {
  if (code == EN_CHANGE) {
    edited_ = true;
  } else if (code == EN_KILLFOCUS && edited_) {
    update();
    host.accept(field());
  }
}

HBRUSH Edit::colour(HDC dc, const ControlHost&) const {
  setTextColour(dc);
  // The background is always the system window colour, whatever the host paints around the
  // control.
  SetBkColor(dc, GetSysColor(COLOR_WINDOW));
  return GetSysColorBrush(COLOR_WINDOW);
}

SpinBox::~SpinBox() {
  if (arrows_) {
    // The arrows are a child of the window, not of the edit box, so they are destroyed here.
    DestroyWindow(arrows_);
  }
}

bool SpinBox::owns(HWND window) const {
  // arrows_ is null until created(), so a null window must not match it.
  return Edit::owns(window) || (window && window == arrows_);
}

void SpinBox::display() {
  if (auto* number = std::get_if<std::int32_t*>(&variable())) {
    setScreenText(std::to_string(**number));
  }
  Edit::display();
}

void SpinBox::update() {
  if (auto* number = std::get_if<std::int32_t*>(&variable())) {
    // Text that is not a number parses as 0. With a range of 1 to 10, "25" stores 10 and "abc"
    // stores 1.
    const long value = std::strtol(screenText().c_str(), nullptr, 10);
    **number = static_cast<std::int32_t>(
        std::clamp<long>(value, definition().rangeLow, definition().rangeHigh));
  }
  Edit::update();
}

void SpinBox::show(bool visible) {
  Edit::show(visible);
  ShowWindow(arrows_, visible ? SW_SHOWNA : SW_HIDE);
}

HWND SpinBox::stackAfter(HWND previous) const {
  const HWND edit = Edit::stackAfter(previous);
  // The arrows go right after the edit box, and they are returned so that the next control follows
  // them in Tab order.
  SetWindowPos(arrows_, edit, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  return arrows_;
}

void SpinBox::created(HWND parent) {
  Edit::created(parent);
  // The arrows are created with zero size; buddying them with UDS_ALIGNRIGHT sizes them and places
  // them at the edit box's right.
  arrows_ = CreateWindowExW(0, UPDOWN_CLASSW, nullptr,
                            WS_CHILD | UDS_ALIGNRIGHT | UDS_SETBUDDYINT | UDS_ARROWKEYS |
                                UDS_NOTHOUSANDS | (definition().hidden ? 0 : WS_VISIBLE),
                            0, 0, 0, 0, parent, nullptr, GetModuleHandleW(nullptr), nullptr);
  SendMessageW(arrows_, UDM_SETBUDDY, reinterpret_cast<WPARAM>(handle()), 0);
  SendMessageW(arrows_, UDM_SETRANGE32, definition().rangeLow, definition().rangeHigh);
  // A single acceleration step applies from the start, and a step below 1 becomes 1.
  UDACCEL accel{0, static_cast<UINT>(std::max(1, definition().step))};
  SendMessageW(arrows_, UDM_SETACCEL, 1, reinterpret_cast<LPARAM>(&accel));
}

void SpinBox::relaidOut() {
  // Buddied again, the arrows move to the edit box's new right end and narrow it as at first.
  SendMessageW(arrows_, UDM_SETBUDDY, reinterpret_cast<WPARAM>(handle()), 0);
}

}  // namespace rt
