/*
 * Describes the application frame as compile-time data: a menu bar of five popups, a Demo popup
 * with a nested Animation popup, and a status bar of four zones. Items under File, Edit, Window
 * and Help name a standard action. The demo items name none; MainFrameManager matches their
 * fields, derived at the end from the labels, against its table of demo procedures. It then runs
 * the chosen demo window until that window closes.
 */
#pragma once

#include "runtime/field_of.h"
#include "runtime/window_definition.h"

namespace tirval {
namespace main_frame {

// Field numbers run from -1 down to -24 across all the popups, with none repeated, so a new item
// needs a number not yet used.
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

// The labels do not follow the texts: ?DEMOANIMATIONROLL is Left to right and ?DEMOANIMATIONFADE
// is Top to bottom. Through kLeftToRight and kTopToBottom they run AnimatedWindow(4) and
// AnimatedWindow(3).
inline constexpr rt::MenuItemDefinition kAnimationMenu[] = {
    {.text = "&Expand", .label = "?DEMOANIMATIONEXPAND", .field = -10},
    {.text = "&Slide", .label = "?DEMOANIMATIONSLIDE", .field = -11},
    {.text = "&Left to right", .label = "?DEMOANIMATIONROLL", .field = -12},
    {.text = "&Top to bottom", .label = "?DEMOANIMATIONFADE", .field = -13},
};

// Office 2000 Style carries the label ?DEMOTEXTINPROGRESSBAR, which kOffice2000Style looks up.
// Animated Copy opens CopyWindow.
inline constexpr rt::MenuItemDefinition kDemoMenu[] = {
    {.kind = rt::MenuItemKind::Popup,
     .text = "&Animation",
     .label = "?DEMOANIMATION",
     .field = -9,
     .items = kAnimationMenu},
    {.text = "A&nimated Copy", .label = "?DEMOANIMATEDCOPY", .field = -14},
    {.text = "Animated &Text", .label = "?DEMOANIMATEDTEXT", .field = -15},
    {.text = "&Screen Capture", .label = "?DEMOSCREENCAPTURE", .field = -16},
    {.text = "&Gradient Demo", .label = "?DEMOGRADIENTDEMO", .field = -17},
    {.text = "&Office 2000 Style", .label = "?DEMOTEXTINPROGRESSBAR", .field = -18},
};

inline constexpr rt::MenuItemDefinition kWindowMenu[] = {
    {.text = "T&ile",
     .label = "?TILE",
     .field = -19,
     .message = "Make all open windows visible",
     .action = rt::StandardAction::Tile},
    {.text = "&Cascade",
     .label = "?CASCADE",
     .field = -20,
     .message = "Stack all open windows",
     .action = rt::StandardAction::Cascade},
    {.text = "&Arrange Icons",
     .label = "?ARRANGE",
     .field = -21,
     .message = "Align all window icons",
     .action = rt::StandardAction::ArrangeIcons},
};

inline constexpr rt::MenuItemDefinition kHelpMenu[] = {
    {.text = "&Contents",
     .label = "?HELPINDEX",
     .field = -22,
     .message = "View the contents of the help file",
     .action = rt::StandardAction::HelpContents},
    {.text = "&Search for Help On...",
     .label = "?HELPSEARCH",
     .field = -23,
     .message = "Search for help on a subject",
     .action = rt::StandardAction::HelpSearch},
    {.text = "&How to Use Help",
     .label = "?HELPONHELP",
     .field = -24,
     .message = "How to use Windows Help",
     .action = rt::StandardAction::HelpOnHelp},
};

// The Window and Help popups have neither label nor field, so no constant below names them. A
// popup's own field, such as kDemo's, is not in kDemoEntries, so accepting it runs no demo.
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
    {.kind = rt::MenuItemKind::Popup,
     .text = "&Demo",
     .label = "?DEMO",
     .field = -8,
     .items = kDemoMenu},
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

// Four status zones: the first is sized by rt::kRemainingWidth, the others are 80, 120 and 45
// wide.
inline constexpr int kStatusZones[] = {rt::kRemainingWidth, 80, 120, 45};

}  // namespace main_frame

// The application frame "Animation Effects Demo".
inline constexpr rt::WindowDefinition kMainFrameWindow{
    .name = "tirval$tirva003",
    .label = "P1$APPFRAME",
    .title = "Animation Effects Demo",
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
// These are computed at compile time from the labels. The nine from kExpand to kOffice2000Style
// are the keys of kDemoEntries in main_frame.cpp. Renaming a label above means renaming it in its
// lookup here.
inline constexpr int kExit = rt::MenuFieldOf(kMainFrameWindow, "?EXIT");
inline constexpr int kDemo = rt::MenuFieldOf(kMainFrameWindow, "?DEMO");
inline constexpr int kExpand = rt::MenuFieldOf(kMainFrameWindow, "?DEMOANIMATIONEXPAND");
inline constexpr int kSlide = rt::MenuFieldOf(kMainFrameWindow, "?DEMOANIMATIONSLIDE");
inline constexpr int kLeftToRight = rt::MenuFieldOf(kMainFrameWindow, "?DEMOANIMATIONROLL");
inline constexpr int kTopToBottom = rt::MenuFieldOf(kMainFrameWindow, "?DEMOANIMATIONFADE");
inline constexpr int kAnimatedCopy = rt::MenuFieldOf(kMainFrameWindow, "?DEMOANIMATEDCOPY");
inline constexpr int kAnimatedText = rt::MenuFieldOf(kMainFrameWindow, "?DEMOANIMATEDTEXT");
inline constexpr int kScreenCapture = rt::MenuFieldOf(kMainFrameWindow, "?DEMOSCREENCAPTURE");
inline constexpr int kGradientDemo = rt::MenuFieldOf(kMainFrameWindow, "?DEMOGRADIENTDEMO");
inline constexpr int kOffice2000Style = rt::MenuFieldOf(kMainFrameWindow, "?DEMOTEXTINPROGRESSBAR");
inline constexpr int kTile = rt::MenuFieldOf(kMainFrameWindow, "?TILE");
inline constexpr int kCascade = rt::MenuFieldOf(kMainFrameWindow, "?CASCADE");
inline constexpr int kArrangeIcons = rt::MenuFieldOf(kMainFrameWindow, "?ARRANGE");
inline constexpr int kHelpContents = rt::MenuFieldOf(kMainFrameWindow, "?HELPINDEX");
inline constexpr int kHelpSearch = rt::MenuFieldOf(kMainFrameWindow, "?HELPSEARCH");
}  // namespace main_frame

}  // namespace tirval
