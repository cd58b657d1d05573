#pragma once

#include "runtime/window_kind.h"

namespace rt {

// A top-level window. Opened while another window is current on the thread, it is owned by that
// window, which takes no input until this one closes.
class PlainWindowKind : public WindowKind {
 public:
  explicit PlainWindowKind(Window& window);

  HWND create(MenuBar& menu) override;
  void destroy(HWND hwnd) override;
  bool handleMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                     LRESULT& result) override;

 private:
  HWND owner_ = nullptr;
};

}  // namespace rt
