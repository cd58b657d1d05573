#pragma once

#include <windows.h>

#include <string>

namespace test {

// What the stand-in compositor answers for every window.
struct CompositorAnswer {
  bool composed = true;   // DwmIsCompositionEnabled
  HRESULT result = S_OK;  // DwmGetWindowAttribute(DWMWA_EXTENDED_FRAME_BOUNDS)
  RECT frame{};           // the visible frame it reports when `result` is a success
};

// Loads "compositor_stand_in.dll", whose DwmIsCompositionEnabled and DwmGetWindowAttribute answer
// what the test sets, and holds it loaded while this object lives.
class CompositorStandIn {
 public:
  static constexpr char kLibrary[] = "compositor_stand_in.dll";

  CompositorStandIn();
  CompositorStandIn(const CompositorStandIn&) = delete;
  CompositorStandIn& operator=(const CompositorStandIn&) = delete;
  ~CompositorStandIn();

  bool loaded() const { return library_ != nullptr; }
  // The full path it is loaded from, for the captures to load it too.
  const std::wstring& path() const { return path_; }
  void answer(const CompositorAnswer& answer) const;

 private:
  HMODULE library_;
  std::wstring path_;
};

}  // namespace test
