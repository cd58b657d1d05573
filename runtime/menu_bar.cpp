/*
 * Builds a Win32 menu bar from item definitions, recording for each popup and command item its
 * field, holding menu and own popup. Items are found again by searching the holding menu, so text
 * and icon changes act on the item's present position. Run-time menus and entries take field
 * numbers counting down from nextField_.
 */
#include "runtime/menu_bar.h"

#include <string>

#include "runtime/field_of.h"
#include "runtime/image.h"
#include "runtime/menu_ids.h"
#include "win32/wide_text.h"

namespace rt {

MenuBar::MenuBar(std::span<const MenuItemDefinition> items)
    : nextField_(FirstRunTimeMenuField(items)) {
  // Empty items leave bar_ null, so attach returns nullptr and marks nothing attached.
  if (!items.empty()) {
    bar_ = CreateMenu();
    append(bar_, items);
  }
}

MenuBar::~MenuBar() {
  // Once attached, the window destroys the menu with itself; destroying it here too would free it
  // twice.
  if (bar_ && !attached_) {
    DestroyMenu(bar_);
  }
}

HMENU MenuBar::attach() {
  attached_ = bar_ != nullptr;
  return bar_;
}

// Recursive: each popup is filled before it joins its parent; separators get no Entry, so no field
// finds them.
void MenuBar::append(HMENU menu, std::span<const MenuItemDefinition> items) {
  for (const MenuItemDefinition& item : items) {
    const std::wstring text = Widen(item.text);
    switch (item.kind) {
      case MenuItemKind::Separator:
        AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
        break;
      case MenuItemKind::Popup: {
        HMENU popup = CreatePopupMenu();
        append(popup, item.items);
        AppendMenuW(menu, MF_STRING | MF_POPUP, reinterpret_cast<UINT_PTR>(popup), text.c_str());
        // If several popups are marked, the last one appended wins.
        if (item.windowList) {
          windowList_ = popup;
        }
        entries_.push_back({item.field, item.label, item.message, item.action, menu, popup});
        break;
      }
      case MenuItemKind::Entry:
        AppendMenuW(menu, MF_STRING, static_cast<UINT_PTR>(MenuCommandId(item.field)),
                    text.c_str());
        entries_.push_back({item.field, item.label, item.message, item.action, menu, nullptr});
        break;
    }
  }
}

int MenuBar::append(ControlType type, int parentField) {
  const Entry* parent = entryForField(parentField);
  const bool known = type == ControlType::Menu || type == ControlType::MenuEntry;
  // Refused when the parent has no popup, the type is neither menu kind, or the next field's id is
  // no menu command id.
  if (!known || !parent || !parent->popup || !IsMenuCommandId(MenuCommandId(nextField_))) {
    return 0;
  }
  HMENU into = parent->popup;
  const int field = nextField_;
  // dwTypeData takes a non-const pointer, hence a writable empty buffer.
  wchar_t noText[] = L"";
  MENUITEMINFOW info{};
  info.cbSize = sizeof info;
  info.fMask = MIIM_FTYPE | MIIM_STRING;
  info.fType = MFT_STRING;
  info.dwTypeData = noText;
  HMENU popup = nullptr;
  if (type == ControlType::Menu) {
    popup = CreatePopupMenu();
    info.fMask |= MIIM_SUBMENU;
    info.hSubMenu = popup;
  } else {
    info.fMask |= MIIM_ID;
    info.wID = static_cast<UINT>(MenuCommandId(field));
  }
  if (!InsertMenuItemW(into, static_cast<UINT>(GetMenuItemCount(into)), TRUE, &info)) {
    // A popup that never reached a menu is owned by nobody else.
    if (popup) {
      DestroyMenu(popup);
    }
    return 0;
  }
  // Decremented only on success, so a failed insert uses no field number.
  --nextField_;
  entries_.push_back({field, {}, {}, StandardAction::None, into, popup});
  return field;
}

std::string MenuBar::text(int field) const {
  const Entry* entry = entryForField(field);
  const int position = entry ? PositionOf(*entry) : -1;
  if (position < 0) {
    return {};
  }
  // The first call gives the length without terminator: "Open" gives 4, the buffer gets 5, and the
  // second call's 4 trims the terminator.
  const int length =
      GetMenuStringW(entry->parent, static_cast<UINT>(position), nullptr, 0, MF_BYPOSITION);
  std::wstring text(static_cast<std::size_t>(std::max(length, 0)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetMenuStringW(entry->parent, static_cast<UINT>(position),
                                                      text.data(), static_cast<int>(text.size()),
                                                      MF_BYPOSITION)));
  return Narrow(text);
}

bool MenuBar::setText(int field, std::string_view text) {
  const Entry* entry = entryForField(field);
  const int position = entry ? PositionOf(*entry) : -1;
  if (position < 0) {
    return false;
  }
  std::wstring copy = Widen(text);
  MENUITEMINFOW info{};
  info.cbSize = sizeof info;
  info.fMask = MIIM_STRING;
  info.dwTypeData = copy.data();
  return SetMenuItemInfoW(entry->parent, static_cast<UINT>(position), TRUE, &info) != FALSE;
}

bool MenuBar::setIcon(int field, std::string_view name) {
  Entry* entry = find(field);
  const int position = entry ? PositionOf(*entry) : -1;
  if (position < 0) {
    return false;
  }
  // An empty name gives an empty object, so hbmpItem becomes null and the icon is removed.
  GdiObject image = name.empty() ? GdiObject() : LoadNamedImage(name);
  MENUITEMINFOW info{};
  info.cbSize = sizeof info;
  info.fMask = MIIM_BITMAP;
  info.hbmpItem = static_cast<HBITMAP>(image.get());
  SetMenuItemInfoW(entry->parent, static_cast<UINT>(position), TRUE, &info);
  // The menu has let go of the previous image only now.
  entry->iconImage = std::move(image);
  entry->icon = name;
  return true;
}

MenuBar::Entry* MenuBar::find(int field) {
  return const_cast<Entry*>(entryForField(field));
}

// Searched in the holding menu each time rather than stored; popups match by submenu handle,
// commands by the id made from their field.
int MenuBar::PositionOf(const Entry& entry) {
  const int count = GetMenuItemCount(entry.parent);
  for (int position = 0; position < count; ++position) {
    const bool same = entry.popup ? GetSubMenu(entry.parent, position) == entry.popup
                                  : GetMenuItemID(entry.parent, position) ==
                                        static_cast<UINT>(MenuCommandId(entry.field));
    if (same) {
      return position;
    }
  }
  return -1;
}

const MenuBar::Entry* MenuBar::entryForCommand(int commandId) const {
  return IsMenuCommandId(commandId) ? entryForField(MenuFieldFromCommandId(commandId)) : nullptr;
}

bool MenuBar::onBar(int field) const {
  const Entry* entry = entryForField(field);
  return entry && entry->parent == bar_;
}

const MenuBar::Entry* MenuBar::entryForField(int field) const {
  for (const Entry& entry : entries_) {
    // Field 0 never matches; with duplicate fields the first entry recorded wins.
    if (entry.field == field && field != 0) {
      return &entry;
    }
  }
  return nullptr;
}

const MenuBar::Entry* MenuBar::entryForPopup(HMENU popup) const {
  for (const Entry& entry : entries_) {
    // A null popup never matches, so plain entries are not found by it.
    if (entry.popup == popup && popup != nullptr) {
      return &entry;
    }
  }
  return nullptr;
}

}  // namespace rt
