#include "effects/name_conversion.h"

#include <windows.h>

#include "win32/wide_text.h"

namespace fx {

std::optional<std::wstring> WideName(std::string_view utf8) {
  if (utf8.find('\0') != std::string_view::npos) {
    SetLastError(ERROR_INVALID_NAME);
    return std::nullopt;
  }
  // Asked first with the strict flag, which sets the error itself; Widen would patch bad bytes.
  if (!utf8.empty() && MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(),
                                           static_cast<int>(utf8.size()), nullptr, 0) == 0) {
    return std::nullopt;
  }
  return rt::Widen(utf8);
}

std::optional<std::string> Utf8Name(std::wstring_view utf16) {
  if (!utf16.empty() &&
      WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, utf16.data(),
                          static_cast<int>(utf16.size()), nullptr, 0, nullptr, nullptr) == 0) {
    return std::nullopt;
  }
  return rt::Narrow(utf16);
}

}  // namespace fx
