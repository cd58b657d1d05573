/*
 * Both functions own their box by the calling thread's current window, or leave it ownerless when
 * the thread has none.
 */
#include "runtime/message.h"

#include "win32/wide_text.h"
#include "runtime/window.h"

namespace rt {

void ShowMessage(std::string_view text, std::string_view caption, MessageIcon icon) {
  const Window* current = CurrentWindow();
  MessageBoxW(current ? current->handle() : nullptr, Widen(text).c_str(), Widen(caption).c_str(),
              MB_OK | (icon == MessageIcon::Exclamation ? MB_ICONEXCLAMATION : 0));
}

bool AskYesNo(std::string_view question, std::string_view caption) {
  const Window* current = CurrentWindow();
  // A failed call returns zero, which like No yields false.
  return MessageBoxW(current ? current->handle() : nullptr, Widen(question).c_str(),
                     Widen(caption).c_str(), MB_YESNO | MB_ICONQUESTION) == IDYES;
}

}  // namespace rt
