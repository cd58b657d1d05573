// The INI manager's placement of windows.
#include <algorithm>
#include <charconv>
#include <climits>
#include <optional>
#include <string>

#include "framework/ini_manager.h"
#include "framework/on_screen.h"
#include "runtime/window.h"

namespace fw {
namespace {

constexpr char kMaximize[] = "Maximize";
constexpr char kXPos[] = "XPos";
constexpr char kYPos[] = "YPos";
constexpr char kWidth[] = "Width";
constexpr char kHeight[] = "Height";

std::optional<int> ParseNumber(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || stop != end) {
    return std::nullopt;
  }
  return value;
}

// Placements are kept in dialog units whatever the program set Pixels to meanwhile.
class DialogUnitsScope {
 public:
  explicit DialogUnitsScope(rt::Window& window) : window_(window), pixels_(window.pixels()) {
    window_.setPixels(false);
  }
  DialogUnitsScope(const DialogUnitsScope&) = delete;
  DialogUnitsScope& operator=(const DialogUnitsScope&) = delete;
  ~DialogUnitsScope() { window_.setPixels(pixels_); }

 private:
  rt::Window& window_;
  bool pixels_;
};

// Whether a saved client size in dialog units is one the window could have had.
bool PlausibleClientSize(const rt::Window& window, int width, int height) {
  return PlausibleSize(rt::DialogToPixelsX(width, window.baseUnits()),
                       rt::DialogToPixelsY(height, window.baseUnits()),
                       GetSystemMetrics(SM_CXVIRTUALSCREEN), GetSystemMetrics(SM_CYVIRTUALSCREEN));
}

// Moves the window to a saved place in dialog units. A top-level window whose place lies off
// every monitor (saved on one that is gone, or edited by hand) comes back onto the nearest one.
void MoveToSavedPlace(rt::Window& window, int x, int y) {
  HWND hwnd = window.handle();
  if (GetWindowLongPtrW(hwnd, GWL_STYLE) & WS_CHILD) {
    window.setPosition(x, y);
    return;
  }
  RECT outer{};
  GetWindowRect(hwnd, &outer);
  const long long left = rt::DialogToPixelsX(x, window.baseUnits());
  const long long top = rt::DialogToPixelsY(y, window.baseUnits());
  const ScreenRect saved{left, top, left + outer.right - outer.left,
                         top + outer.bottom - outer.top};
  // The monitor nearest to the saved place: the window stays there when it overlaps its work area.
  const auto inRange = [](long long edge) {
    return static_cast<LONG>(std::clamp<long long>(edge, INT_MIN, INT_MAX));
  };
  const RECT query{inRange(saved.left), inRange(saved.top), inRange(saved.right),
                   inRange(saved.bottom)};
  MONITORINFO monitor{.cbSize = sizeof(MONITORINFO)};
  GetMonitorInfoW(MonitorFromRect(&query, MONITOR_DEFAULTTONEAREST), &monitor);
  const RECT& work = monitor.rcWork;
  const ScreenRect placed = BroughtOnto(saved, {work.left, work.top, work.right, work.bottom});
  SetWindowPos(hwnd, nullptr, static_cast<int>(placed.left), static_cast<int>(placed.top), 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

void IniManager::fetchPlacement(std::string_view procedure, rt::Window& window) const {
  const DialogUnitsScope units(window);
  const auto value = [&](const char* key) { return ParseNumber(fetch(procedure, key)); };
  const std::optional<int> width = value(kWidth);
  const std::optional<int> height = value(kHeight);
  if (window.definition().resizable && width && height &&
      PlausibleClientSize(window, *width, *height)) {
    window.setSize(*width, *height);
  }
  const std::optional<int> x = value(kXPos);
  const std::optional<int> y = value(kYPos);
  if (x || y) {
    MoveToSavedPlace(window, x.value_or(window.xpos()), y.value_or(window.ypos()));
  }
  if (fetch(procedure, kMaximize) == "Yes") {
    window.maximize();
  }
}

bool IniManager::updatePlacement(std::string_view procedure, rt::Window& window) const {
  if (window.minimized()) {
    return true;
  }
  const DialogUnitsScope units(window);
  const bool maximized = window.maximized();
  bool written = update(procedure, kMaximize, maximized ? "Yes" : "No");
  if (!maximized) {
    written = update(procedure, kXPos, std::to_string(window.xpos())) && written;
    written = update(procedure, kYPos, std::to_string(window.ypos())) && written;
  }
  if (window.definition().resizable) {
    written = update(procedure, kWidth, std::to_string(window.width())) && written;
    written = update(procedure, kHeight, std::to_string(window.height())) && written;
  }
  return written;
}

}  // namespace fw
