#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <string_view>

#include "win32/handles.h"
#include "runtime/shared_image.h"

namespace rt {

// A window's wallpaper: an image loaded once when it is named and painted over the client area
// on every erase, repeated at its own size (tiled) or stretched over the whole area. An image
// shown by name is shared with every other window showing it (see image_cache.h).
class WallPaper {
 public:
  // The name as it was given, even when it named nothing that loads.
  const std::string& name() const { return name_; }
  // Shows the image that `name` loads (see image.h), shared with the other windows that show
  // it; returns whether an image now shows.
  bool show(std::string_view name);
  // Shows `image`, this window's own (such as the pixels its file was written from), under
  // `name`; returns whether an image now shows.
  bool show(std::string_view name, GdiObject image);
  bool tiled() const { return tiled_; }
  void setTiled(bool on) { tiled_ = on; }
  bool shows() const { return static_cast<bool>(image_); }

  // Paints over `client` (the client rectangle, in a DC whose origin is its corner); false
  // when there is no image to paint, or a tiled one while a high-contrast theme is on.
  bool paint(HDC dc, const RECT& client) const;
  // A brush that paints the wallpaper as it shows over `client`, lined up for `dc`, whose origin
  // lies at `origin` in the client area: what a control there shows through it. Made once per
  // image and client size; nullptr when paint() paints nothing.
  HBRUSH brushFor(HDC dc, const RECT& client, POINT origin) const;

 private:
  // Whether nothing of the image shows now.
  bool hidden() const;
  void replace(std::string_view name, std::shared_ptr<const SharedImage> image);
  // A pattern brush of the image stretched over `size`.
  HBRUSH stretchedTile(HDC dc, SIZE size) const;

  std::string name_;
  bool tiled_ = false;
  std::shared_ptr<const SharedImage> image_;
  // The stretched image as one tile of the client area's size, and that size: this window's
  // own copy, unlike the image.
  mutable GdiObject stretched_;
  mutable SIZE stretchedSize_{};
};

}  // namespace rt
