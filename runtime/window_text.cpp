/*
 * Reads and sets a window's text as UTF-8 through the wide Win32 calls, sizing the read buffer
 * from the reported length plus the terminator.
 */
#include "runtime/window_text.h"

#include "win32/wide_text.h"

namespace rt {

std::string WindowText(HWND window) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(
      static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return Narrow(text);
}

bool ChangeWindowText(HWND window, std::string_view text) {
  return SetWindowTextW(window, Widen(text).c_str()) != FALSE;
}

}  // namespace rt
