// Menus and entries created while the window runs: field numbers, texts, images, choosing.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <string>

#include "runtime/menu_ids.h"
#include "runtime/window.h"
#include "tests/support/gdi_table.h"

namespace rt {
namespace {

// The only defined entry; defined menus and entries here take the negative fields -1, -2, -5 and
// -6.
constexpr MenuItemDefinition kFileMenu[] = {
    {.text = "E&xit", .label = "?EXIT", .field = -2, .action = StandardAction::CloseWindow},
};
// Position 1 on the bar is the Select popup that SelectMenu reads; Go at -6 is an entry on the bar
// itself.
constexpr MenuItemDefinition kMenuBar[] = {
    {.kind = MenuItemKind::Popup, .text = "&File", .field = -1, .items = kFileMenu},
    {.kind = MenuItemKind::Popup, .text = "&Select", .field = -5},  // empty until run time
    {.text = "&Go", .field = -6},
};
constexpr WindowDefinition kFrame{.name = "test$menus",
                                  .label = "P1$APPFRAME",
                                  .title = "Menus",
                                  .width = 200,
                                  .height = 120,
                                  .applicationFrame = true,
                                  .menuBar = kMenuBar};

// Position 1 of the frame's bar, the Select popup defined with no items.
HMENU SelectMenu(const Window& frame) {
  return GetSubMenu(GetMenu(frame.handle()), 1);
}

class RunTimeMenus : public testing::Test {
 protected:
  // The frame's first event must be OpenWindow; taking it here leaves later events, such as
  // Accepted, first in the queue.
  void SetUp() override { ASSERT_EQ(frame.nextEvent().kind, EventKind::OpenWindow); }
  Window frame{kFrame};
};

TEST_F(RunTimeMenus, NewItemsTakeTheNextFieldsBelowTheDefinedOnesInOrder) {
  // The lowest defined field is -6, so new items count down from -7: -7 for this menu, then -8, -9
  // and -10 for its entries.
  const int menu = frame.createMenuItem(ControlType::Menu, -5);
  EXPECT_EQ(menu, -7);
  frame.setText(menu, "Background");
  const int first = frame.createMenuItem(ControlType::MenuEntry, menu);
  const int second = frame.createMenuItem(ControlType::MenuEntry, menu);
  const int blank = frame.createMenuItem(ControlType::MenuEntry, menu);
  EXPECT_EQ(first, -8);
  EXPECT_EQ(second, -9);
  EXPECT_EQ(blank, -10);
  frame.setText(first, "1");
  frame.setText(second, "None");
  EXPECT_EQ(frame.type(menu), ControlType::Menu);
  EXPECT_EQ(frame.type(first), ControlType::MenuEntry);

  ASSERT_EQ(GetMenuItemCount(SelectMenu(frame)), 1);
  char text[32] = {};
  GetMenuStringA(SelectMenu(frame), 0, text, sizeof text, MF_BYPOSITION);
  EXPECT_STREQ(text, "Background");
  HMENU background = GetSubMenu(SelectMenu(frame), 0);
  ASSERT_NE(background, nullptr);
  ASSERT_EQ(GetMenuItemCount(background), 3);
  // Each entry's Win32 command id is MenuCommandId of its field, which is how a chosen WM_COMMAND
  // is matched back to the field.
  EXPECT_EQ(GetMenuItemID(background, 0), static_cast<UINT>(MenuCommandId(first)));
  EXPECT_EQ(GetMenuItemID(background, 2), static_cast<UINT>(MenuCommandId(blank)));
  EXPECT_EQ(frame.text(menu), "Background");
  EXPECT_EQ(frame.text(first), "1");
  EXPECT_EQ(frame.text(second), "None");
  EXPECT_EQ(frame.text(blank), "");
  // Texts of defined entries read and change the same way, on the bar too.
  EXPECT_EQ(frame.text(-6), "&Go");
  frame.setText(-6, "&Went");
  EXPECT_EQ(frame.text(-6), "&Went");
}

TEST_F(RunTimeMenus, OnlyMenusTakeNewItems) {
  // 0 is no menu, -2 and -6 are entries, and -99 and 5 match no item; each is refused with 0.
  for (int parent : {0, -2, -6, -99, 5}) {
    EXPECT_EQ(frame.createMenuItem(ControlType::MenuEntry, parent), 0) << parent;
  }
  // A Button is refused even under a real menu.
  EXPECT_EQ(frame.createMenuItem(ControlType::Button, -5), 0);
  EXPECT_EQ(GetMenuItemCount(SelectMenu(frame)), 0);
  // A refused item uses up no field number.
  EXPECT_EQ(frame.createMenuItem(ControlType::MenuEntry, -5), -7);
}

TEST_F(RunTimeMenus, ChosenEntriesAreAcceptedByTheirField) {
  const int menu = frame.createMenuItem(ControlType::Menu, -1);
  const int entry = frame.createMenuItem(ControlType::MenuEntry, menu);
  const int blank = frame.createMenuItem(ControlType::MenuEntry, menu);
  // Both are posted before reading, so nextEvent returns them in posting order; the second, which
  // has empty text, is still accepted.
  PostMessageA(frame.handle(), WM_COMMAND, MenuCommandId(entry), 0);
  PostMessageA(frame.handle(), WM_COMMAND, MenuCommandId(blank), 0);
  Event event = frame.nextEvent();
  EXPECT_EQ(event.kind, EventKind::Accepted);
  EXPECT_EQ(event.field, entry);
  event = frame.nextEvent();
  EXPECT_EQ(event.field, blank);
  // acceptedField holds the field of the last accepted choice.
  EXPECT_EQ(frame.acceptedField(), blank);
}

TEST_F(RunTimeMenus, IconNamesTheImageShownBesideTheEntry) {
  const int menu = frame.createMenuItem(ControlType::Menu, -5);
  const int entry = frame.createMenuItem(ControlType::MenuEntry, menu);
  const int missing = frame.createMenuItem(ControlType::MenuEntry, menu);
  EXPECT_EQ(frame.icon(entry), "");
  frame.setIcon(entry, "~TestMenu.bmp");
  frame.setIcon(missing, "~NoSuchImage.bmp");
  EXPECT_EQ(frame.icon(entry), "~TestMenu.bmp");
  EXPECT_EQ(frame.icon(missing), "~NoSuchImage.bmp");  // the name stays, though nothing shows

  // Reads the bitmap Windows holds for the entry at this position in the first popup under Select.
  const auto imageOf = [&](int position) {
    MENUITEMINFOA info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_BITMAP;
    GetMenuItemInfoA(GetSubMenu(SelectMenu(frame), 0), position, TRUE, &info);
    return info.hbmpItem;
  };
  HBITMAP shown = imageOf(0);
  ASSERT_NE(shown, nullptr);
  BITMAP size{};
  GetObjectA(shown, sizeof size, &size);
  EXPECT_EQ(size.bmWidth, 32);
  EXPECT_EQ(size.bmHeight, 15);
  // The missing image gives no bitmap, though its name is kept.
  EXPECT_EQ(imageOf(1), nullptr);
  frame.setIcon(entry, "");
  EXPECT_EQ(imageOf(0), nullptr);
  // GetObjectType returns 0 for a handle that no longer names a GDI object, so clearing the icon
  // deleted the bitmap.
  EXPECT_EQ(GetObjectType(shown), 0u);  // released with the change
}

// Counts the times the frame's non-client area is laid out again, as redrawing the bar does.
LRESULT CALLBACK CountFrameLayouts(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                   UINT_PTR, DWORD_PTR count) {
  // WM_NCCALCSIZE comes whenever the frame's non-client area is laid out again; the counter's
  // address arrives as the subclass reference data.
  if (message == WM_NCCALCSIZE) {
    ++*reinterpret_cast<int*>(count);
  }
  return DefSubclassProc(window, message, wParam, lParam);
}

TEST_F(RunTimeMenus, OnlyChangesOnTheBarItselfRedrawTheFrame) {
  const int menu = frame.createMenuItem(ControlType::Menu, -5);
  const int entry = frame.createMenuItem(ControlType::MenuEntry, menu);
  int layouts = 0;
  // Subclass id 1 carries the address of layouts; the subclass is removed before layouts goes out
  // of scope.
  ASSERT_TRUE(SetWindowSubclass(frame.handle(), CountFrameLayouts, 1,
                                reinterpret_cast<DWORD_PTR>(&layouts)));
  // A menu built entry by entry before its frame shows: nothing on the bar changes.
  frame.setText(menu, "Background");
  frame.setText(entry, "1");
  frame.setIcon(entry, "~TestMenu.bmp");
  // Changes inside a popup not yet shown must not lay the frame out again.
  EXPECT_EQ(layouts, 0);
  EXPECT_EQ(frame.text(entry), "1");
  EXPECT_EQ(frame.icon(entry), "~TestMenu.bmp");
  // Field -6 sits on the bar itself, so changing its text must redraw the frame.
  frame.setText(-6, "&Went");
  EXPECT_GT(layouts, 0) << "the bar shows its new text";
  RemoveWindowSubclass(frame.handle(), CountFrameLayouts, 1);
}

TEST_F(RunTimeMenus, ChangingIconsAThousandTimesLeaksNoHandle) {
  const int menu = frame.createMenuItem(ControlType::Menu, -5);
  const int entry = frame.createMenuItem(ControlType::MenuEntry, menu);
  // Fills most of the process's GDI handle table, so leaking a handle on each change would soon
  // exhaust it; CanCreateBrush then shows that room remains.
  const test::NearlyFullGdiTable table;
  ASSERT_GT(table.filled(), 1000);
  for (int i = 0; i < 1000; ++i) {
    // Alternating two images makes every call replace the bitmap, so each call must free the
    // previous one.
    frame.setIcon(entry, i % 2 ? "~TestMenu.bmp" : "~TestTile.gif");
  }
  EXPECT_TRUE(test::NearlyFullGdiTable::CanCreateBrush());
}

}  // namespace
}  // namespace rt
