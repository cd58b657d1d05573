/*
 * Builds the Background menu, fills in its images later, and maps a chosen entry back to a
 * wallpaper. An entry's text holds its catalogue number, and whether it has an icon tells an image
 * entry from None.
 */
#include "lumboABC/background_menu.h"

#include <algorithm>
#include <charconv>

#include "lumboABC/main_definition.h"
#include "runtime/image.h"

namespace lumbo {

bool BackgroundMenu::applies(int field) const {
  // Field 0 never applies, so a menu whose field numbers are still 0, the struct's default,
  // matches neither None nor an image slot.
  return field != 0 &&
         (field == none || std::find(images.begin(), images.end(), field) != images.end());
}

BackgroundMenu BuildBackgroundMenu(rt::Window& frame) {
  BackgroundMenu built;
  built.menu = frame.createMenuItem(rt::ControlType::Menu, main_frame::kSelectBackground);
  frame.setText(built.menu, "Background");
  for (std::size_t n = 0; n < kCatalogue.size(); ++n) {
    const int entry = frame.createMenuItem(rt::ControlType::MenuEntry, built.menu);
    built.images[n] = entry;
    frame.setText(entry, std::to_string(kCatalogue[n].number));
  }
  frame.createMenuItem(rt::ControlType::MenuEntry, built.menu);  // blank: chooses nothing
  built.none = frame.createMenuItem(rt::ControlType::MenuEntry, built.menu);
  frame.setText(built.none, "None");
  return built;
}

void ShowMenuImages(rt::Window& frame, const BackgroundMenu& menu) {
  // The batch object lives across every setIcon call of the loop.
  const rt::ImageLoadBatch images;
  for (std::size_t n = 0; n < kCatalogue.size(); ++n) {
    frame.setIcon(menu.images[n], kCatalogue[n].menuImage);
  }
}

std::string WallPaperOfEntry(const rt::Window& frame, int field) {
  // Any entry without an icon gives the empty wallpaper, so before ShowMenuImages has run an image
  // entry gives "" just as None does.
  if (frame.icon(field).empty()) {
    return {};
  }
  const std::string text = frame.text(field);
  int number = 0;
  // A text that is not a number leaves `number` at 0, because from_chars writes nothing when it
  // fails, so it matches only a catalogue entry numbered 0, if there is one.
  std::from_chars(text.data(), text.data() + text.size(), number);
  for (const CatalogueEntry& entry : kCatalogue) {
    if (entry.number == number) {
      return std::string(entry.wallPaper);
    }
  }
  return {};
}

}  // namespace lumbo
