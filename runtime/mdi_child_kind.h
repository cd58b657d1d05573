#pragma once

#include "runtime/window_kind.h"

namespace rt {

// A child window of the application frame, owned by the thread that opens it, which may not be
// the frame's. Creating, showing, hiding and destroying it take the child window turn, and so do
// the default messages that update the frame's list of children; its thread shares the frame's
// keyboard, and the frame's menu bar takes its Alt keys.
class MdiChildKind : public WindowKind {
 public:
  using WindowKind::WindowKind;

  HWND create(MenuBar& menu) override;
  void destroy(HWND hwnd) override;
  void changeVisibility(const std::function<void()>& change) override;
  bool translate(MSG& message) const override;
  bool handleMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                     LRESULT& result) override;
  LRESULT defaultProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) const override;
};

}  // namespace rt
