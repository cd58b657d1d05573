#pragma once

#include <array>
#include <string>

#include "lumboABC/catalogue.h"
#include "runtime/window.h"

namespace lumbo {

// The Background menu that the frame builds inside Select Background: one entry per catalogue
// image (its number and menu image), an entry with neither text nor image, and None.
struct BackgroundMenu {
  int menu = 0;
  std::array<int, kCatalogue.size()> images{};  // field numbers, in catalogue order
  int none = 0;

  // Whether choosing `field` applies a background (an image entry or None).
  bool applies(int field) const;
};

// Builds the menu in the frame's Select Background menu, its entries with their texts, and returns
// its field numbers. The images beside the entries come with ShowMenuImages.
BackgroundMenu BuildBackgroundMenu(rt::Window& frame);

// Shows each image entry's menu image beside it. Decoding them all takes a while: the frame calls
// it once it has shown, since the images matter only when the menu opens.
void ShowMenuImages(rt::Window& frame, const BackgroundMenu& menu);

// The wallpaper an image entry or None stands for: an entry with a menu image names catalogue
// entry number Text; one without (None) stands for no wallpaper, "".
std::string WallPaperOfEntry(const rt::Window& frame, int field);

}  // namespace lumbo
