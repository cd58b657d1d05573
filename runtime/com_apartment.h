#pragma once

#include <objbase.h>

#include "win32/system_function.h"

namespace rt {

// COM for the calling thread while it lives (a single-threaded apartment); each thread that
// decodes images needs it. Nested ones only count references.
class ComApartment {
 public:
  ComApartment() {
    static const auto initialize =
        SystemFunction<decltype(CoInitializeEx)>(L"ole32.dll", "CoInitializeEx");
    initialised_ = initialize && SUCCEEDED(initialize(nullptr, COINIT_APARTMENTTHREADED));
  }
  ComApartment(const ComApartment&) = delete;
  ComApartment& operator=(const ComApartment&) = delete;
  ~ComApartment() {
    static const auto uninitialize =
        SystemFunction<decltype(CoUninitialize)>(L"ole32.dll", "CoUninitialize");
    if (initialised_) {
      uninitialize();
    }
  }

 private:
  bool initialised_ = false;  // false when the thread already had another kind of apartment
};

}  // namespace rt
