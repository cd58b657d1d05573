#include "runtime/wallpaper.h"

#include <cstdint>

#include "window_effects/user_settings.h"

#include "runtime/image.h"
#include "runtime/image_cache.h"

namespace rt {

bool WallPaper::show(std::string_view name) {
  replace(name, SharedNamedImage(name));
  return shows();
}

bool WallPaper::show(std::string_view name, GdiObject image) {
  replace(name, image ? std::make_shared<const SharedImage>(std::move(image)) : nullptr);
  return shows();
}

void WallPaper::replace(std::string_view name, std::shared_ptr<const SharedImage> image) {
  name_ = name;
  stretched_.reset();
  image_ = std::move(image);
}

bool WallPaper::hidden() const {
  // A tiled picture is decoration behind text, which a high-contrast theme asks to do without.
  return !image_ || (tiled_ && fx::SystemHighContrast());
}

bool WallPaper::paint(HDC dc, const RECT& client) const {
  if (hidden()) {
    return false;
  }
  if (HBRUSH pattern = tiled_ ? image_->pattern() : nullptr) {
    // Tiles start at the client area's corner wherever the update region lies.
    POINT oldOrigin{};
    SetBrushOrgEx(dc, 0, 0, &oldOrigin);
    FillRect(dc, &client, pattern);
    SetBrushOrgEx(dc, oldOrigin.x, oldOrigin.y, nullptr);
    return true;
  }
  return image_->stretch(dc, client);
}

HBRUSH WallPaper::brushFor(HDC dc, const RECT& client, POINT origin) const {
  if (hidden()) {
    return nullptr;
  }
  SIZE tile{};
  HBRUSH brush = tiled_ ? image_->pattern() : nullptr;
  if (brush) {
    tile = image_->size();
  } else {
    tile = {client.right - client.left, client.bottom - client.top};
    // Each window makes this copy of its own: it is held to the bound on a decoded image, and
    // beyond it the controls show the plain background.
    if (tile.cx <= 0 || tile.cy <= 0 || std::uint64_t(tile.cx) * tile.cy > kMaxImagePixels) {
      return nullptr;
    }
    if (!stretched_ || tile.cx != stretchedSize_.cx || tile.cy != stretchedSize_.cy) {
      stretched_.reset(stretchedTile(dc, tile));
      stretchedSize_ = tile;
    }
    brush = static_cast<HBRUSH>(stretched_.get());
  }
  if (brush && tile.cx > 0 && tile.cy > 0) {
    // The pattern starts at the client area's corner, `origin` up and to the left of this DC's.
    SetBrushOrgEx(dc, (tile.cx - origin.x % tile.cx) % tile.cx,
                  (tile.cy - origin.y % tile.cy) % tile.cy, nullptr);
  }
  return brush;
}

HBRUSH WallPaper::stretchedTile(HDC dc, SIZE size) const {
  GdiObject bitmap(CreateCompatibleBitmap(dc, size.cx, size.cy));
  MemoryDc canvas(CreateCompatibleDC(dc));
  if (!bitmap || !canvas) {
    return nullptr;
  }
  {
    const SelectedObject selected(canvas.get(), bitmap.get());
    paint(canvas.get(), {0, 0, size.cx, size.cy});
  }
  return CreatePatternBrush(static_cast<HBITMAP>(bitmap.get()));
}

}  // namespace rt
