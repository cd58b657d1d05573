#pragma once

#include <windows.h>

namespace fx {

// The error a failed call left, or `fallback` for one that failed without setting any (GDI and
// clipboard calls often do), so that a failure is never taken for success.
inline DWORD LastErrorOr(DWORD fallback) {
  const DWORD error = GetLastError();
  return error != ERROR_SUCCESS ? error : fallback;
}

}  // namespace fx
