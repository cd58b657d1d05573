#pragma once

#include <objbase.h>

namespace rt {

// COM for the calling thread while it lives (a single-threaded apartment); each thread that
// decodes images needs it. Nested ones only count references.
class ComApartment {
 public:
  ComApartment() : initialised_(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
  ComApartment(const ComApartment&) = delete;
  ComApartment& operator=(const ComApartment&) = delete;
  ~ComApartment() {
    if (initialised_) {
      CoUninitialize();
    }
  }

 private:
  bool initialised_;  // false when the thread already had another kind of apartment
};

}  // namespace rt
