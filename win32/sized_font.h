#pragma once

#include "win32/handles.h"

namespace rt {

// The outline face that stands in for a bitmap face: Windows' scalable twin of MS Sans Serif.
inline constexpr wchar_t kOutlineFace[] = L"Microsoft Sans Serif";

// `font` itself, unless the font mapper made it from a bitmap face that lacks the size asked for
// (bitmap faces come in a few sizes, and at 200 % MS Sans Serif 8 pt would get its 150 % size):
// then the same font in kOutlineFace, which has every size, so that a window laid out in its
// font keeps growing with the resolution. Used whenever a font is made for a resolution.
GdiObject FontInSizeAsked(GdiObject font);

}  // namespace rt
