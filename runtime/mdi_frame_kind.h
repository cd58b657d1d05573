#pragma once

#include "runtime/window_kind.h"

namespace rt {

// The application frame: its MDI client holds the child windows of every thread, and its status
// bar, when the definition gives zones, runs along the bottom. Closing, it has the children of
// other threads closed by their threads first.
class MdiFrameKind : public WindowKind {
 public:
  using WindowKind::WindowKind;

  HWND create(MenuBar& menu) override;
  void beginClosing() override;
  bool translate(MSG& message) const override;
  bool handleMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                     LRESULT& result) override;
  LRESULT defaultProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) const override;
  HWND clientArea() const override;
  HWND statusBar() const override { return statusBar_; }
  void fontChanged() override;

 private:
  void createParts(HWND frame, const MenuBar& menu);
  // Gives the status bar the window's font and lays out the frame's parts for it.
  void takeFont(HWND frame) const;
  void layout(int width, int height) const;
  void onMenuLoop(HWND frame, bool entered);
  // Gives each child window a ThemeChanged event, as the frame has one.
  void tellChildrenOfThemeChange() const;

  HWND client_ = nullptr;
  HWND statusBar_ = nullptr;
  bool inMenuLoop_ = false;  // the frame's menu is open
};

}  // namespace rt
