/*
 * Pumps messages until GetMessageW stops returning a positive value, then returns the last
 * message's wParam.
 */
#include "framework/framework.h"

namespace consumer {

int RunMessageLoop() {
  MSG message{};
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return static_cast<int>(message.wParam);
}

}  // namespace consumer
