/*
 * Carries out a menu entry's standard action on a window. Printer setup goes through the print
 * dialog, looked up in comdlg32 at run time. Cut, copy and paste are sent to the focused control.
 * Tile, cascade and arrange go to a frame's MDI client.
 */
#include "runtime/standard_actions.h"

#include <windows.h>
#include <commdlg.h>

#include "win32/system_function.h"
#include "runtime/window.h"

namespace rt {
namespace {

void PrinterSetup(HWND owner) {
  PRINTDLGW dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = owner;
  dialog.Flags = PD_PRINTSETUP;
  // Looked up once per process. When the library or export is missing, no dialog shows and both
  // returned handles stay null.
  static const auto printDialog = SystemFunction<decltype(PrintDlgW)>(L"comdlg32.dll", "PrintDlgW");
  if (printDialog) {
    printDialog(&dialog);
  }
  // The dialog hands back the chosen printer's settings; nothing here keeps them.
  GlobalMemory devMode(dialog.hDevMode);
  GlobalMemory devNames(dialog.hDevNames);
}

// Sends to the window that has keyboard focus on the calling thread. Nothing happens when none has
// it.
void SendToFocus(UINT message) {
  if (HWND focus = GetFocus()) {
    SendMessageW(focus, message, 0, 0);
  }
}

}  // namespace

void RunStandardAction(StandardAction action, const Window& window) {
  const HWND client = window.clientHandle();
  // The client handle differs from the window's own only for a frame with an MDI client. The three
  // arrangement actions need that client window.
  const bool hasChildren = client != window.handle();
  switch (action) {
    case StandardAction::None:
    case StandardAction::HelpContents:  // both need a help file, and the programs name none
    case StandardAction::HelpSearch:
      break;
    case StandardAction::PrintSetup:
      PrinterSetup(window.handle());
      break;
    case StandardAction::CloseWindow:
      // Posted, not sent, so it arrives through the message loop as WM_CLOSE, which the window
      // turns into a CloseWindow event.
      PostMessageW(window.handle(), WM_CLOSE, 0, 0);
      break;
    case StandardAction::Cut:
      SendToFocus(WM_CUT);
      break;
    case StandardAction::Copy:
      SendToFocus(WM_COPY);
      break;
    case StandardAction::Paste:
      SendToFocus(WM_PASTE);
      break;
    case StandardAction::Tile:
      if (hasChildren) {
        SendMessageW(client, WM_MDITILE, MDITILE_VERTICAL, 0);
      }
      break;
    case StandardAction::Cascade:
      if (hasChildren) {
        SendMessageW(client, WM_MDICASCADE, 0, 0);
      }
      break;
    case StandardAction::ArrangeIcons:
      if (hasChildren) {
        SendMessageW(client, WM_MDIICONARRANGE, 0, 0);
      }
      break;
    case StandardAction::HelpOnHelp:
      WinHelpW(window.handle(), nullptr, HELP_HELPONHELP, 0);
      break;
  }
}

}  // namespace rt
