#include "runtime/mdi_frame_kind.h"

#include <commctrl.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "runtime/application_frame.h"
#include "runtime/child_window_turn.h"
#include "runtime/runtime.h"
#include "runtime/status_layout.h"
#include "runtime/window.h"
#include "runtime/window_shape.h"

namespace rt {
namespace {

// MDI child windows get command ids from here up, clear of menu entries and controls.
constexpr UINT kFirstMdiChildId = 0xFF00;

// How long a closing frame waits for its children's threads: long enough for each to play its
// closing animation, short enough that a thread stuck in a dialog does not keep the program.
constexpr DWORD kChildrenCloseTimeoutMs = 5000;

// The MDI client paints the frame's wallpaper; everything else is its own.
LRESULT CALLBACK MdiClientProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                    DWORD_PTR window) {
  const auto* frame = reinterpret_cast<const Window*>(window);
  // The client's list of children is shared with the children's threads, which update it too.
  const bool bookkeeping =
      (message >= WM_MDICREATE && message <= WM_MDIREFRESHMENU) || message == WM_PARENTNOTIFY;
  const auto turn = bookkeeping ? TurnUnlessAnswering() : std::nullopt;
  switch (message) {
    case WM_ERASEBKGND:
      if (frame->paintWallPaper(hwnd, reinterpret_cast<HDC>(wParam))) {
        return 1;
      }
      break;
    case WM_SIZE:
      if (!frame->wallPaper().empty() && !frame->tiled()) {
        InvalidateRect(hwnd, nullptr, TRUE);  // a stretched image covers the new size anew
      }
      break;
    default:
      break;
  }
  return DefSubclassProc(hwnd, message, wParam, lParam);
}

}  // namespace

HWND MdiFrameKind::create(MenuBar& menu) {
  HWND frame = CreateTopLevelWindow(window(), kFrameClass, menu, nullptr);
  createParts(frame, menu);
  return frame;
}

void MdiFrameKind::createParts(HWND frame, const MenuBar& menu) {
  CLIENTCREATESTRUCT client{menu.windowList(), kFirstMdiChildId};
  // MDIS_ALLCHILDSTYLES: children keep the frame, caption and boxes their definitions give.
  client_ = CreateWindowExW(
      WS_EX_CLIENTEDGE, L"MDICLIENT", nullptr,
      WS_CHILD | WS_CLIPCHILDREN | WS_VSCROLL | WS_HSCROLL | WS_VISIBLE | MDIS_ALLCHILDSTYLES, 0, 0,
      0, 0, frame, nullptr, GetModuleHandleW(nullptr), &client);
  RegisterApplicationFrame(client_);
  SetWindowSubclass(client_, MdiClientProcedure, 0, reinterpret_cast<DWORD_PTR>(&window()));
  // Created with its scroll bars showing, the client would show them until it first counts its
  // children; with none yet there is nothing to scroll.
  ShowScrollBar(client_, SB_BOTH, FALSE);
  const WindowDefinition& definition = window().definition();
  if (!definition.statusZones.empty()) {
    statusBar_ =
        CreateWindowExW(0, STATUSCLASSNAMEW, nullptr,
                        WS_CHILD | WS_VISIBLE | (definition.resizable ? SBARS_SIZEGRIP : 0), 0, 0,
                        0, 0, frame, nullptr, GetModuleHandleW(nullptr), nullptr);
  }
  takeFont(frame);
}

void MdiFrameKind::fontChanged() {
  takeFont(window().handle());
}

void MdiFrameKind::takeFont(HWND frame) const {
  if (statusBar_) {
    SendMessageW(statusBar_, WM_SETFONT, reinterpret_cast<WPARAM>(window().font()), FALSE);
  }
  RECT area{};
  GetClientRect(frame, &area);
  layout(area.right, area.bottom);
}

void MdiFrameKind::layout(int width, int height) const {
  int statusHeight = 0;
  if (statusBar_) {
    SendMessageW(statusBar_, WM_SIZE, 0, 0);
    RECT bar{};
    GetWindowRect(statusBar_, &bar);
    statusHeight = bar.bottom - bar.top;
    std::vector<int> zones;
    for (int zone : window().definition().statusZones) {
      zones.push_back(zone == kRemainingWidth ? zone : DialogToPixelsX(zone, window().baseUnits()));
    }
    std::vector<int> edges = StatusZoneEdges(zones, width);
    SendMessageW(statusBar_, SB_SETPARTS, edges.size(), reinterpret_cast<LPARAM>(edges.data()));
  }
  if (client_) {
    MoveWindow(client_, 0, 0, width, std::max(0, height - statusHeight), TRUE);
  }
}

void MdiFrameKind::beginClosing() {
  // Children on other threads must be destroyed by their own threads, before the frame goes.
  if (client_) {
    CloseApplicationFrame(client_, kChildrenCloseTimeoutMs);
  }
}

bool MdiFrameKind::translate(MSG& message) const {
  return client_ && TranslateMDISysAccel(client_, &message);
}

bool MdiFrameKind::handleMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT&) {
  switch (message) {
    case WM_SIZE:
      layout(LOWORD(lParam), HIWORD(lParam));
      return true;  // kept from DefFrameProc, which would stretch the client over the status bar
    case WM_ENTERMENULOOP:
    case WM_EXITMENULOOP:
      onMenuLoop(hwnd, message == WM_ENTERMENULOOP);
      return false;
    case WM_SETFOCUS:
      return inMenuLoop_;  // the menu keeps the focus it took
    case WM_SYSCOLORCHANGE:
    case WM_SETTINGCHANGE:
      if (client_ && TellsThemeChange(message, wParam)) {
        tellChildrenOfThemeChange();
      }
      return false;
    default:
      return false;
  }
}

void MdiFrameKind::tellChildrenOfThemeChange() const {
  // Windows tells top-level windows only. Posted: a child's thread may be busy with a long run,
  // and the frame repaints the children with itself anyway.
  for (HWND child = GetWindow(client_, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    PostMessageW(child, kPostedEventMessage, static_cast<WPARAM>(EventKind::ThemeChanged), 0);
  }
}

void MdiFrameKind::onMenuLoop(HWND frame, bool entered) {
  // Keys go to the thread of the focused window, and a child's thread is not the one that runs
  // the frame's menu: the frame holds the focus while its menu is open and then gives it back.
  if (!client_) {
    return;
  }
  inMenuLoop_ = entered;
  if (entered) {
    SetFocus(frame);
  } else if (HWND active = reinterpret_cast<HWND>(SendMessageW(client_, WM_MDIGETACTIVE, 0, 0))) {
    SetFocus(active);
  }
}

LRESULT MdiFrameKind::defaultProcedure(HWND hwnd, UINT message, WPARAM wParam,
                                       LPARAM lParam) const {
  return DefFrameProcW(hwnd, client_, message, wParam, lParam);
}

HWND MdiFrameKind::clientArea() const {
  return client_ ? client_ : window().handle();
}

}  // namespace rt
