#pragma once

#include <string>
#include <string_view>

namespace rt {

// Text is UTF-8 everywhere in the programs and the library; the wide ("W") functions of Windows
// take UTF-16. These convert at that boundary. A sequence that is not valid UTF-8 (or a lone
// surrogate in UTF-16) becomes U+FFFD, so one bad byte never truncates or drops the rest.
std::wstring Widen(std::string_view utf8);
std::string Narrow(std::wstring_view utf16);

}  // namespace rt
