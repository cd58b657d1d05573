#pragma once

#include <windows.h>

#include <functional>
#include <memory>

#include "runtime/menu_bar.h"

namespace rt {

class Window;

// What sets one kind of window apart (a plain or owned window, the MDI frame, an MDI child on a
// thread of its own): how it is created, shown and destroyed, which keys it translates, the
// messages it answers itself and its default procedure. The window keeps everything else.
class WindowKind {
 public:
  explicit WindowKind(Window& window) : window_(window) {}
  WindowKind(const WindowKind&) = delete;
  WindowKind& operator=(const WindowKind&) = delete;
  virtual ~WindowKind() = default;

  // Creates the Win32 window, hidden; nullptr when this kind of window cannot open now.
  virtual HWND create(MenuBar& menu) = 0;
  // Run first when the window closes, while it and its controls still exist.
  virtual void beginClosing() {}
  // Destroys the window once its controls are gone; `hwnd` is nullptr when it never opened.
  virtual void destroy(HWND hwnd);
  // Runs a show, a hide or an animation of the window, taking whatever turn the kind needs.
  virtual void changeVisibility(const std::function<void()>& change) { change(); }
  // Lets the kind's keyboard interface take a message of the window; true when it did.
  virtual bool translate(MSG& message) const;
  // Answers the messages of the kind's own, tried before those every window answers; returns
  // true when the message was handled into `result`.
  virtual bool handleMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                             LRESULT& result);
  // The default processing of the kind's messages.
  virtual LRESULT defaultProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) const;
  // The window that holds the client area: the MDI client of a frame, else the window.
  virtual HWND clientArea() const;
  // The status bar, or nullptr.
  virtual HWND statusBar() const { return nullptr; }
  // Run when the window's font has been made anew for another resolution, to give it to what
  // the kind made and lay that out again.
  virtual void fontChanged() {}

 protected:
  Window& window() const { return window_; }

 private:
  Window& window_;
};

// The kind of window the window's definition asks for.
std::unique_ptr<WindowKind> MakeWindowKind(Window& window);

}  // namespace rt
