// Texts of letters from several scripts, given to the runtime as UTF-8, reach Windows as the same
// letters and come back from it whole: no code page holds them all, so any narrow call on the way
// turns some of them into question marks.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/menu_ids.h"
#include "runtime/window.h"

namespace rt {
namespace {

// The same letters as kWideText, in UTF-8; the runtime's narrow side is compared with kText and
// Win32's wide side with kWideText.
constexpr char kText[] = "Gr\u00fc\u00dfe \u753b\u50cf \u042e\u043d\u0438\u043a\u043e\u0434";
constexpr wchar_t kWideText[] =
    L"Gr\u00fc\u00dfe \u753b\u50cf \u042e\u043d\u0438\u043a\u043e\u0434";
// A second mixed-script text, different from kText, so that a changed text can be told apart from
// the defined one.
constexpr char kOther[] = "\u00c4rger \u6f22\u5b57 \u0416";
constexpr wchar_t kWideOther[] = L"\u00c4rger \u6f22\u5b57 \u0416";

// Listed in field order from 1, so the third control, the Entry, is field 3 (kEntry); every
// control shows kText.
constexpr ControlDefinition kControls[] = {
    {.type = ControlType::Prompt, .label = "?PROMPT", .text = kText, .x = 4, .y = 4},
    {.type = ControlType::String, .label = "?STRING", .text = kText, .x = 4, .y = 16},
    {.type = ControlType::Entry, .label = "?ENTRY", .text = kText, .x = 4, .y = 28, .width = 120},
    {.type = ControlType::Text,
     .label = "?NOTES",
     .text = kText,
     .x = 4,
     .y = 42,
     .width = 120,
     .height = 24},
    {.type = ControlType::Button, .label = "?BUTTON", .text = kText, .x = 4, .y = 70},
    {.type = ControlType::CheckBox, .label = "?CHECK", .text = kText, .x = 4, .y = 88},
};
constexpr int kEntry = 3;
// The entry's message is kText too, so the status bar test can see it when the entry is
// highlighted.
constexpr MenuItemDefinition kEntries[] = {
    {.text = kText, .label = "?ENTRYITEM", .field = -2, .message = kText},
};
constexpr MenuItemDefinition kMenuBar[] = {
    {.kind = MenuItemKind::Popup, .text = kText, .field = -1, .items = kEntries},
};
constexpr WindowDefinition kWindow{.name = "test$unicode",
                                   .label = "P1$WINDOW",
                                   .title = kText,
                                   .width = 160,
                                   .height = 110,
                                   .menuBar = kMenuBar,
                                   .controls = kControls};

// Two status zones: the first 100 wide, the second taking the rest; zone 0 shows entry messages
// and zone 1 is set by the test.
constexpr int kZones[] = {100, kRemainingWidth};
// The frame and its child take the size Windows gives them.
constexpr WindowDefinition kFrame{.name = "test$unicodeframe",
                                  .label = "P1$APPFRAME",
                                  .title = kText,
                                  .applicationFrame = true,
                                  .statusZones = kZones,
                                  .menuBar = kMenuBar};
constexpr WindowDefinition kChild{
    .name = "test$unicodechild", .label = "P1$WINDOW", .title = kText, .mdiChild = true};

// A buffer of 128 wide characters holds these texts whole; anything longer would be cut off.
std::wstring WideWindowText(HWND window) {
  wchar_t text[128] = {};
  GetWindowTextW(window, text, 128);
  return text;
}

std::wstring WideMenuText(HMENU menu, int position) {
  wchar_t text[128] = {};
  GetMenuStringW(menu, static_cast<UINT>(position), text, 128, MF_BYPOSITION);
  return text;
}

std::wstring WideStatusText(const Window& frame, int zone) {
  wchar_t text[128] = {};
  // SB_GETTEXTW copies the zone's text as UTF-16 into the buffer.
  SendMessageW(frame.statusBar(), SB_GETTEXTW, zone, reinterpret_cast<LPARAM>(text));
  return text;
}

// A field of the window and how Win32 reads its text.
struct Field {
  int number;
  std::function<std::wstring(const Window&)> win32Text;
};

// Covers fields 0 through lastField, read as window texts, plus -1 (the bar's popup) and -2 (its
// first entry), read as menu strings by position.
std::vector<Field> EveryField(const Window& window) {
  std::vector<Field> fields;
  for (int field = 0; field <= window.lastField(); ++field) {
    // The lambda captures field by value, since the loop variable moves on.
    fields.push_back({field, [field](const Window& w) { return WideWindowText(w.handle(field)); }});
  }
  fields.push_back({-1, [](const Window& w) { return WideMenuText(GetMenu(w.handle()), 0); }});
  fields.push_back(
      {-2, [](const Window& w) { return WideMenuText(GetSubMenu(GetMenu(w.handle()), 0), 0); }});
  return fields;
}

TEST(UnicodeText, DefinedTextsShowEveryLetter) {
  Window window(kWindow);
  for (const Field& field : EveryField(window)) {
    EXPECT_EQ(field.win32Text(window), kWideText) << "field " << field.number;
    EXPECT_EQ(window.text(field.number), kText) << "field " << field.number;
  }
}

TEST(UnicodeText, TextsSetThroughTheRuntimeOrWin32ReadBackWholeThroughBoth) {
  Window window(kWindow);
  for (const Field& field : EveryField(window)) {
    window.setText(field.number, kOther);
    EXPECT_EQ(field.win32Text(window), kWideOther) << "field " << field.number;
    EXPECT_EQ(window.text(field.number), kOther) << "field " << field.number;
  }
  // Added under popup -1 at run time, the new entry sits at position 1, after the defined entry at
  // position 0.
  const int added = window.createMenuItem(ControlType::MenuEntry, -1);
  window.setText(added, kText);
  EXPECT_EQ(WideMenuText(GetSubMenu(GetMenu(window.handle()), 0), 1), kWideText);
  EXPECT_EQ(window.text(added), kText);

  std::string bound;
  // Binds the Entry's label to bound, so that update copies the control's text into it.
  const Use uses[] = {{"?ENTRY", &bound}};
  Window entry(kWindow, uses);
  // Set directly through Win32, bypassing the runtime, so the runtime must read the text back from
  // the wide control.
  SetWindowTextW(entry.handle(kEntry), kWideOther);
  EXPECT_EQ(entry.text(kEntry), kOther);
  entry.update(kEntry);
  EXPECT_EQ(bound, kOther);
}

TEST(UnicodeText, LettersTypedIntoAnEntryArriveWhole) {
  Window window(kWindow);
  // Takes the first event off the queue, so the later nextEvent returns the posted Moved event.
  window.nextEvent();
  window.setText(kEntry, "");
  SetFocus(window.handle(kEntry));
  // Posted, they pass through the window's message loop as keys typed do.
  for (const wchar_t letter : std::wstring_view(L"\u00fc\u753b\u042e")) {
    // Each of these letters fits in one UTF-16 unit, so one WM_CHAR carries one whole letter.
    PostMessageW(window.handle(kEntry), WM_CHAR, letter, 0);
  }
  // Queued behind the characters; waiting for it lets the loop handle every WM_CHAR first, so the
  // text is complete when read.
  window.post(EventKind::Moved);
  EXPECT_EQ(window.nextEvent().kind, EventKind::Moved);
  EXPECT_EQ(window.text(kEntry), "\u00fc\u753b\u042e");
}

TEST(UnicodeText, StatusBarShowsTextsAndEntryMessagesWhole) {
  Window frame(kFrame);
  frame.setStatusText(1, kOther);
  EXPECT_EQ(WideStatusText(frame, 1), kWideOther);
  // Highlighting a menu entry shows its message.
  SendMessageW(frame.handle(), WM_MENUSELECT, MAKEWPARAM(MenuCommandId(-2), MF_HILITE),
               reinterpret_cast<LPARAM>(GetSubMenu(GetMenu(frame.handle()), 0)));
  EXPECT_EQ(WideStatusText(frame, 0), kWideText);
}

TEST(UnicodeText, ChildWindowOfTheFrameShowsItsTitleWhole) {
  Window frame(kFrame);
  // Created while the frame exists, as an MDI child of it.
  Window child(kChild);
  ASSERT_NE(child.handle(), nullptr);
  EXPECT_EQ(WideWindowText(child.handle()), kWideText);
  EXPECT_EQ(child.text(), kText);
}

}  // namespace
}  // namespace rt
