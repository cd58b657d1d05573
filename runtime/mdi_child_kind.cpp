#include "runtime/mdi_child_kind.h"

#include <optional>

#include "runtime/application_frame.h"
#include "runtime/child_window_turn.h"
#include "runtime/runtime.h"
#include "win32/wide_text.h"
#include "runtime/window.h"
#include "runtime/window_shape.h"

namespace rt {
namespace {

void OnShownOrHidden(HWND child, UINT flags) {
  // A child that appears is the active one, as a new child always is; the frame activates it
  // while this thread still has its turn (it shows a window). The Window menu lists only the
  // children that show.
  HWND client = GetParent(child);
  if (flags & SWP_SHOWWINDOW) {
    SendMessageW(client, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(child), 0);
  }
  if (flags & (SWP_SHOWWINDOW | SWP_HIDEWINDOW)) {
    PostMessageW(client, WM_MDIREFRESHMENU, 0, 0);
  }
}

}  // namespace

HWND MdiChildKind::create(MenuBar& menu) {
  HWND client = ApplicationFrameClient();
  if (!client) {
    return nullptr;  // no frame to open in: the window does not open
  }
  const WindowDefinition& definition = window().definition();
  const DWORD style = StyleOf(definition) | WS_CHILD | WS_CLIPSIBLINGS;
  RECT centreArea{};
  GetClientRect(client, &centreArea);
  const Placement place = PlaceWindow(definition, window().baseUnits(), style, WS_EX_MDICHILD,
                                      menu.handle() != nullptr, centreArea);
  // Created by this thread, the child belongs to it: its messages come to this thread's loop.
  const ChildWindowTurn turn;
  HWND child = CreateMDIWindowW(kWindowClass, Widen(definition.title).c_str(), style, place.x,
                                place.y, place.width, place.height, client,
                                GetModuleHandleW(nullptr), reinterpret_cast<LPARAM>(&window()));
  // One keyboard for the frame and its children, as Windows gives child windows of another
  // thread by itself: the frame's menus then take the keys typed while a child has the focus.
  AttachThreadInput(GetCurrentThreadId(), GetWindowThreadProcessId(client, nullptr), TRUE);
  if (child && ApplicationFrameClient() != client) {
    PostMessageW(child, WM_CLOSE, 0, 0);  // the frame began to close while this one opened
  }
  return child;
}

void MdiChildKind::destroy(HWND hwnd) {
  if (!hwnd) {
    return;
  }
  HWND client = GetParent(hwnd);
  {
    const ChildWindowTurn turn;
    // Destroyed by its own thread rather than through the client, the active child would stay
    // the client's active one and leave the keyboard nowhere: the next child takes over first, with
    // the focus, as it does when the client destroys a child.
    if (reinterpret_cast<HWND>(SendMessageW(client, WM_MDIGETACTIVE, 0, 0)) == hwnd) {
      SendMessageW(client, WM_MDINEXT, reinterpret_cast<WPARAM>(hwnd), 0);
    }
    DestroyWindow(hwnd);
  }
  PostMessageW(client, WM_MDIREFRESHMENU, 0, 0);  // the Window menu lists it no more
}

void MdiChildKind::changeVisibility(const std::function<void()>& change) {
  const ChildWindowTurn turn;
  change();
}

bool MdiChildKind::translate(MSG& message) const {
  // A child's keys (Ctrl+F4, Ctrl+F6) come to its own thread, not to the frame's.
  return TranslateMDISysAccel(GetParent(window().handle()), &message) ||
         WindowKind::translate(message);
}

bool MdiChildKind::handleMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT&) {
  switch (message) {
    case WM_SYSCOMMAND:
      // Alt and a letter open the frame's menu bar. Posted to the frame's thread: a menu tracked
      // from inside a message sent by this thread does not open its popups.
      if ((wParam & 0xFFF0) == SC_KEYMENU && lParam != ' ') {
        PostMessageW(GetAncestor(hwnd, GA_ROOT), WM_SYSCOMMAND, wParam, lParam);
        return true;
      }
      return false;
    case WM_CLOSE:
      // The closing frame waits for this thread: a menu it tracks (the system menu, a popup)
      // would otherwise hold it until the user leaves the menu.
      EndMenu();
      return false;
    case WM_WINDOWPOSCHANGED:
      OnShownOrHidden(hwnd, reinterpret_cast<const WINDOWPOS*>(lParam)->flags);
      return false;
    default:
      return false;
  }
}

LRESULT MdiChildKind::defaultProcedure(HWND hwnd, UINT message, WPARAM wParam,
                                       LPARAM lParam) const {
  // These update the frame's list of children and its Window menu from this thread.
  const bool bookkeeping = message == WM_SETFOCUS || message == WM_CHILDACTIVATE ||
                           message == WM_SIZE || message == WM_DESTROY;
  const auto turn = bookkeeping ? TurnUnlessAnswering() : std::nullopt;
  return DefMDIChildProcW(hwnd, message, wParam, lParam);
}

}  // namespace rt
