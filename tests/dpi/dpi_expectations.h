// What holds of any window at its resolution, checked the same way by every DPI test.
#pragma once

#include <windows.h>

#include <string>

#include "win32/dialog_units.h"
#include "runtime/window.h"
#include "runtime/window_definition.h"

namespace test {

// The resolution the run was started at (EXPECTED_DPI, set by the test's entry); the system's
// where it is not set.
int ExpectedDpi();

// The font a window or control draws with (WM_GETFONT).
HFONT FontOf(HWND hwnd);

// `font` is `defined` (its size in points) made for `dpi`.
void ExpectFontFor(HFONT font, const rt::FontDefinition& defined, int dpi, const std::string& what);

// The control of `field` is where its definition puts it in dialog units of `base`, for each of
// the four edges the definition gives.
void ExpectPlacedInDialogUnits(const rt::Window& window, int field, rt::DialogBaseUnits base,
                               const std::string& what);

}  // namespace test
