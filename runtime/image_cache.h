#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

#include "runtime/shared_image.h"

// Decoded images shared by name across the process: every window that shows the same wallpaper
// holds one copy of its pixels, however many windows and threads show it.
namespace rt {

// The image of `name` (see LoadNamedImage), decoded once and shared with everyone who holds it;
// it is freed when the last holder lets go. nullptr when it does not load. Callable from any
// thread; used where windows show an image by name.
std::shared_ptr<const SharedImage> SharedNamedImage(std::string_view name);

// How many decoded images are held now: lets a test see the last holder free one.
std::size_t SharedImagesHeld();

}  // namespace rt
