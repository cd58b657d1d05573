#include "tests/support/compositor_stand_in.h"

namespace test {
namespace {

using SetAnswer = void (*)(BOOL, HRESULT, const RECT*);

}  // namespace

CompositorStandIn::CompositorStandIn() : library_(LoadLibraryA(kLibrary)) {
  if (library_) {
    wchar_t path[MAX_PATH] = {};
    path_.assign(path, GetModuleFileNameW(library_, path, MAX_PATH));
  }
}

CompositorStandIn::~CompositorStandIn() {
  if (library_) {
    FreeLibrary(library_);
  }
}

void CompositorStandIn::answer(const CompositorAnswer& answer) const {
  const auto set = reinterpret_cast<SetAnswer>(
      reinterpret_cast<void (*)()>(GetProcAddress(library_, "SetCompositorAnswer")));
  if (set) {
    set(answer.composed, answer.result, &answer.frame);
  }
}

}  // namespace test
