/*
 * Asks the system for the message text into a fixed buffer, trims the trailing blanks and line
 * breaks, and narrows it to UTF-8. When no text comes back, it uses a numbered fallback.
 */
#include "effects/error_text.h"

#include <string_view>

#include "win32/wide_text.h"

namespace fx {
namespace {

constexpr DWORD kTextCapacity = 1024;

}  // namespace

std::string ErrorText(DWORD code) {
  wchar_t text[kTextCapacity];
  const DWORD length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                      nullptr, code, 0, text, kTextCapacity, nullptr);
  // FormatMessageW returns 0 on failure, which leaves the view empty and leads to the fallback.
  std::wstring_view message(text, length);
  // The system ends its texts with a line break.
  const std::size_t end = message.find_last_not_of(L" \r\n");
  // "Access is denied.\r\n" becomes "Access is denied."; text made only of blanks and breaks
  // becomes empty.
  message = message.substr(0, end == std::wstring_view::npos ? 0 : end + 1);
  if (message.empty()) {
    return "Error " + std::to_string(code);
  }
  return rt::Narrow(message);
}

}  // namespace fx
