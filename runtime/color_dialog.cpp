/*
 * Runs the system colour dialog, ChooseColorW looked up in comdlg32.dll, owned by the current
 * window and starting from a given colour, keeping the thread's custom colours between calls. A
 * hook gives the dialog its title and, when standard colours are not wanted, hides the basic
 * colour grid with its label in a dialog opened full, then swallows clicks that land where the
 * hidden grid is. The result is the chosen colour, or nothing when the dialog is cancelled or
 * unavailable.
 */
#include "runtime/color_dialog.h"

#include <windows.h>
#include <commdlg.h>
#include <colordlg.h>
#include <windowsx.h>

#include <array>
#include <climits>

#include "win32/system_function.h"
#include "runtime/window.h"
#include "runtime/window_text.h"

namespace rt {
namespace {

// The custom colours the user defined, kept for the thread's next dialog.
thread_local std::array<COLORREF, 16> customColors = [] {
  // All 16 custom colour slots start white on each thread.
  std::array<COLORREF, 16> white;
  white.fill(RGB(255, 255, 255));
  return white;
}();

// The text above the basic colours' grid: the closest static control above it.
HWND LabelAbove(HWND dialog, HWND grid) {
  RECT gridArea{};
  GetWindowRect(grid, &gridArea);
  HWND label = nullptr;
  LONG closest = LONG_MAX;
  for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    wchar_t className[16] = {};
    GetClassNameW(child, className, static_cast<int>(std::size(className)));
    RECT area{};
    GetWindowRect(child, &area);
    // Only statics that overlap the grid horizontally and end at or above its top count, and the
    // smallest gap wins. For example, with gaps of 30 and 4 pixels, the static 4 pixels above is
    // picked.
    const bool besideGrid = area.left < gridArea.right && area.right > gridArea.left;
    if (child != grid && lstrcmpiW(className, L"Static") == 0 && besideGrid &&
        area.bottom <= gridArea.top && gridArea.top - area.bottom < closest) {
      closest = gridArea.top - area.bottom;
      label = child;
    }
  }
  return label;
}

UINT_PTR CALLBACK Hook(HWND dialog, UINT message, WPARAM, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG: {
      const auto* choose = reinterpret_cast<const CHOOSECOLORW*>(lParam);
      const auto& args = *reinterpret_cast<const ColorDialogArgs*>(choose->lCustData);
      ChangeWindowText(dialog, args.title);
      if (!args.standardColors) {
        HWND grid = GetDlgItem(dialog, COLOR_BOX1);
        if (HWND label = LabelAbove(dialog, grid)) {
          ShowWindow(label, SW_HIDE);
        }
        ShowWindow(grid, SW_HIDE);
      }
      return FALSE;  // the dialog sets the focus
    }
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
      // The dialog picks a basic colour by where the click falls, hidden grid or not.
      HWND grid = GetDlgItem(dialog, COLOR_BOX1);
      // lParam holds client coordinates, so the point is moved to screen coordinates to compare it
      // with GetWindowRect's area.
      POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      ClientToScreen(dialog, &at);
      RECT gridArea{};
      GetWindowRect(grid, &gridArea);
      // A nonzero result keeps the dialog from handling the click, and it is returned only while
      // the grid is hidden and the click lies inside it.
      return !IsWindowVisible(grid) && PtInRect(&gridArea, at);
    }
    default:
      return FALSE;
  }
}

}  // namespace

std::optional<std::int32_t> ColorDialog(const ColorDialogArgs& args) {
  const Window* current = CurrentWindow();
  CHOOSECOLORW choose{};
  choose.lStructSize = sizeof choose;
  choose.hwndOwner = current ? current->handle() : nullptr;
  // Masked to the low 24 bits, so any high byte of the caller's value is dropped before CC_RGBINIT
  // uses it.
  choose.rgbResult = static_cast<COLORREF>(args.initial) & 0xFFFFFF;
  choose.lpCustColors = customColors.data();
  choose.Flags = CC_RGBINIT | CC_ENABLEHOOK | (args.standardColors ? 0 : CC_FULLOPEN);
  // The args reach the hook through lCustData, and their address stays valid because the dialog
  // runs inside this call.
  choose.lCustData = reinterpret_cast<LPARAM>(&args);
  choose.lpfnHook = Hook;
  static const auto chooseColor =
      SystemFunction<decltype(ChooseColorW)>(L"comdlg32.dll", "ChooseColorW");
  if (!chooseColor || !chooseColor(&choose)) {
    return std::nullopt;
  }
  return static_cast<std::int32_t>(choose.rgbResult);
}

}  // namespace rt
