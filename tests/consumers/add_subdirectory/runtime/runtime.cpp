/*
 * Registers one class named kMainClass with the given procedure and the arrow cursor; returns
 * false when RegisterClassW fails, as on a second registration.
 */
#include "runtime/runtime.h"

namespace consumer {

bool RegisterMainClass(HINSTANCE instance, WNDPROC procedure) {
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  windowClass.lpszClassName = kMainClass;
  return RegisterClassW(&windowClass) != 0;
}

}  // namespace consumer
