/*
 * Declares the application frame as constexpr data: its popup menus, each item with its text,
 * label, field number, message and standard action, then the menu bar, status zones and window
 * settings. The field numbers the frame's procedure needs are then derived by looking labels up in
 * that data. Changing a label here means changing the matching lookup at the end as well.
 */
#pragma once

#include "runtime/field_of.h"
#include "runtime/window_definition.h"

namespace lumbo {
namespace main_frame {

// Every item across the menu bar has its own negative field number. The separator has none, and
// the Window and Help popups have neither label nor field.
inline constexpr rt::MenuItemDefinition kFileMenu[] = {
    {.text = "P&rint Setup...",
     .label = "?PRINTSETUP",
     .field = -2,
     .message = "Setup Printer",
     .action = rt::StandardAction::PrintSetup},
    {.kind = rt::MenuItemKind::Separator},
    {.text = "E&xit",
     .label = "?EXIT",
     .field = -3,
     .message = "Exit this application",
     .action = rt::StandardAction::CloseWindow},
};

// Clipboard commands go to the runtime's standard actions rather than to the frame's procedure.
inline constexpr rt::MenuItemDefinition kEditMenu[] = {
    {.text = "Cu&t",
     .label = "?CUT",
     .field = -5,
     .message = "Remove item to Windows Clipboard",
     .action = rt::StandardAction::Cut},
    {.text = "&Copy",
     .label = "?COPY",
     .field = -6,
     .message = "Copy item to Windows Clipboard",
     .action = rt::StandardAction::Copy},
    {.text = "&Paste",
     .label = "?PASTE",
     .field = -7,
     .message = "Paste contents of Windows Clipboard",
     .action = rt::StandardAction::Paste},
};

inline constexpr rt::MenuItemDefinition kWindowMenu[] = {
    {.text = "T&ile",
     .label = "?TILE",
     .field = -10,
     .message = "Make all open windows visible",
     .action = rt::StandardAction::Tile},
    {.text = "&Cascade",
     .label = "?CASCADE",
     .field = -11,
     .message = "Stack all open windows",
     .action = rt::StandardAction::Cascade},
    {.text = "&Arrange Icons",
     .label = "?ARRANGE",
     .field = -12,
     .message = "Align all window icons",
     .action = rt::StandardAction::ArrangeIcons},
};

inline constexpr rt::MenuItemDefinition kHelpMenu[] = {
    {.text = "&Contents",
     .label = "?HELPINDEX",
     .field = -13,
     .message = "View the contents of the help file",
     .action = rt::StandardAction::HelpContents},
    {.text = "&Search for Help On...",
     .label = "?HELPSEARCH",
     .field = -14,
     .message = "Search for help on a subject",
     .action = rt::StandardAction::HelpSearch},
    {.text = "&How to Use Help",
     .label = "?HELPONHELP",
     .field = -15,
     .message = "How to use Windows Help",
     .action = rt::StandardAction::HelpOnHelp},
};

// Show Window is a plain item of the bar, not a popup, and it has no action. The frame's accepted
// handler catches its field and starts a secondary window.
inline constexpr rt::MenuItemDefinition kMenuBar[] = {
    {.kind = rt::MenuItemKind::Popup,
     .text = "&File",
     .label = "?FILEMENU",
     .field = -1,
     .items = kFileMenu},
    {.kind = rt::MenuItemKind::Popup,
     .text = "&Edit",
     .label = "?EDITMENU",
     .field = -4,
     .items = kEditMenu},
    // Empty here: the frame fills it with the Background menu when it opens.
    {.kind = rt::MenuItemKind::Popup,
     .text = "&Select Background",
     .label = "?SELECTBCKGR",
     .field = -8},
    {.text = "&Show Window", .label = "?AWINDOW", .field = -9},
    {.kind = rt::MenuItemKind::Popup,
     .text = "&Window",
     .message = "Create and Arrange windows",
     .windowList = true,
     .items = kWindowMenu},
    {.kind = rt::MenuItemKind::Popup,
     .text = "&Help",
     .message = "Windows Help",
     .items = kHelpMenu},
};

// Four zones: the first is given rt::kRemainingWidth, and the other three are given plain numbers.
inline constexpr int kStatusZones[] = {rt::kRemainingWidth, 80, 120, 45};

}  // namespace main_frame

// The application frame "Application".
inline constexpr rt::WindowDefinition kMainWindow{
    .name = "lumboABC$lumbo001",
    .label = "P1$APPFRAME",
    .title = "Application",
    .width = 310,
    .height = 190,
    .resizable = true,
    .systemMenu = true,
    .maximizeBox = true,
    .applicationFrame = true,
    .statusZones = main_frame::kStatusZones,
    .menuBar = main_frame::kMenuBar,
};

// The fields its procedure and the tests use.
namespace main_frame {
// Each constant is constexpr, so every lookup is evaluated while compiling, and one that cannot be
// evaluated as a constant stops the build.
inline constexpr int kExit = rt::MenuFieldOf(kMainWindow, "?EXIT");
inline constexpr int kSelectBackground = rt::MenuFieldOf(kMainWindow, "?SELECTBCKGR");
inline constexpr int kShowWindow = rt::MenuFieldOf(kMainWindow, "?AWINDOW");
inline constexpr int kTile = rt::MenuFieldOf(kMainWindow, "?TILE");
inline constexpr int kCascade = rt::MenuFieldOf(kMainWindow, "?CASCADE");
}  // namespace main_frame

}  // namespace lumbo
