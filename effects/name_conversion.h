#pragma once

#include <optional>
#include <string>
#include <string_view>

// File names cross into Windows as UTF-16 and come back as UTF-8. Unlike text that is only
// shown, a name is never patched up: one that does not convert whole would name another file,
// so it is refused and the caller fails with the reason in GetLastError.
namespace fx {

// `utf8` in UTF-16 for the wide file functions. Nothing when it is not valid UTF-8
// (ERROR_NO_UNICODE_TRANSLATION) or holds a NUL, which would end the name early or, in the
// shell's lists of names, make two names of one (ERROR_INVALID_NAME).
std::optional<std::wstring> WideName(std::string_view utf8);

// A name Windows handed back, in UTF-8. Nothing when it holds a lone surrogate
// (ERROR_NO_UNICODE_TRANSLATION).
std::optional<std::string> Utf8Name(std::wstring_view utf16);

}  // namespace fx
