/*
 * Chooses the Win32 class and styles that each static control type is created with. Prompts are
 * measured as they show, without mnemonic markers. Regions are owner-drawn, with a fill and a
 * frame from brushes made afresh on each draw.
 */
#include "runtime/static_controls.h"

#include <string>

namespace rt {
namespace {

// Drops each '&' and keeps the character after it, so "Sa&ve" gives "Save" and "A && B" gives "A &
// B". A final '&' with nothing after it is kept.
std::string WithoutMnemonics(std::string_view text) {
  std::string plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '&' && i + 1 < text.size()) {
      ++i;
    }
    plain += text[i];
  }
  return plain;
}

}  // namespace

Win32Class StaticControl::win32Class() const {
  switch (type()) {
    case ControlType::String:
      // SS_NOPREFIX makes a string show each '&' as typed.
      return {L"STATIC", SS_LEFT | SS_NOPREFIX};
    case ControlType::OptionGroup:
      // WS_GROUP starts a new group at the option group, so the radio buttons that follow form
      // their own group.
      return definition().boxed ? Win32Class{L"BUTTON", BS_GROUPBOX | WS_GROUP}
                                : Win32Class{L"STATIC", SS_LEFT | WS_GROUP};
    case ControlType::Panel:
      return {L"STATIC", SS_ETCHEDFRAME, WS_EX_TRANSPARENT};
    default:
      return {L"STATIC", SS_LEFT};  // a prompt: '&' underlines the letter after it
  }
}

SIZE StaticControl::naturalSize(std::string_view text) const {
  // Only a prompt hides its markers. A string keeps its '&' on screen, so the '&' counts in the
  // string's size.
  return type() == ControlType::Prompt ? Control::naturalSize(WithoutMnemonics(text))
                                       : Control::naturalSize(text);
}

Win32Class Region::win32Class() const {
  return {L"STATIC", SS_OWNERDRAW};
}

void Region::draw(const DRAWITEMSTRUCT& item) const {
  RECT area = item.rcItem;
  // A fill of kNoColor leaves the area unpainted. Each brush is held by a GdiObject only for its
  // block.
  if (fill() != kNoColor) {
    GdiObject brush(CreateSolidBrush(static_cast<COLORREF>(fill())));
    FillRect(item.hDC, &area, static_cast<HBRUSH>(brush.get()));
  }
  if (definition().border != kNoColor) {
    GdiObject brush(CreateSolidBrush(static_cast<COLORREF>(definition().border)));
    // FrameRect draws the border inside rcItem, over the edge of the fill.
    FrameRect(item.hDC, &area, static_cast<HBRUSH>(brush.get()));
  }
}

}  // namespace rt
