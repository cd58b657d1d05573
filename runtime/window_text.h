#pragma once

#include <windows.h>

#include <string>
#include <string_view>

// A window's or a control's text as UTF-8, through the wide functions, so that letters outside
// the system's code page survive.
namespace rt {

// The text the window shows (its title, a control's text).
std::string WindowText(HWND window);
// Sets the text the window shows; returns whether the window took it.
bool ChangeWindowText(HWND window, std::string_view text);

}  // namespace rt
