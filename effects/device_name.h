#pragma once

#include <string_view>

namespace fx {

// Whether the file name `path` (UTF-8) reaches one of Windows's devices instead of a file: a
// reserved name (CON, PRN, AUX, NUL, COM1-9, LPT1-9, CONIN$, CONOUT$) as its last part, in any
// case, with or without an extension, trailing blanks or dots, or a path in the device space
// "\\.\". Used before a file is written, so that a capture never goes to a port or nowhere.
bool NamesDevice(std::string_view path);

}  // namespace fx
