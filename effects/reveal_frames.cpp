#include "effects/reveal_frames.h"

#include <algorithm>
#include <cmath>

namespace fx {
namespace {

// AnimateWindow's flags, as <winuser.h> defines them.
constexpr std::uint32_t kHorizontalPositive = 0x00001;
constexpr std::uint32_t kHorizontalNegative = 0x00002;
constexpr std::uint32_t kVerticalPositive = 0x00004;
constexpr std::uint32_t kVerticalNegative = 0x00008;
constexpr std::uint32_t kCenter = 0x00010;
constexpr std::uint32_t kHide = 0x10000;
constexpr std::uint32_t kSlide = 0x40000;
constexpr std::uint32_t kBlend = 0x80000;

int DirectionOf(std::uint32_t flags, std::uint32_t positive, std::uint32_t negative) {
  return ((flags & positive) != 0 ? 1 : 0) - ((flags & negative) != 0 ? 1 : 0);
}

std::int32_t Part(double shown, std::int32_t extent) {
  return static_cast<std::int32_t>(std::lround(shown * extent));
}

// Along one axis: where the shown part lies in the window and how far the window is moved.
struct Span {
  std::int32_t from;
  std::int32_t to;
  std::int32_t offset;
};

Span AlongAxis(RevealKind kind, int direction, double shown, std::int32_t extent) {
  const std::int32_t part = Part(shown, extent);
  if (direction == 0) {
    return {0, extent, 0};
  }
  // Rolling from the low edge shows [0, part); sliding from it moves the window back so that its
  // far end, [extent - part, extent), lies there.
  if (kind == RevealKind::Slide) {
    return direction > 0 ? Span{extent - part, extent, part - extent}
                         : Span{0, part, extent - part};
  }
  return direction > 0 ? Span{0, part, 0} : Span{extent - part, extent, 0};
}

}  // namespace

RevealStyle RevealStyleOf(std::uint32_t flags) {
  RevealStyle style;
  style.hiding = (flags & kHide) != 0;
  if ((flags & kBlend) != 0) {
    style.kind = RevealKind::Blend;
  } else if ((flags & kCenter) != 0) {
    style.kind = RevealKind::Center;
  } else {
    style.kind = (flags & kSlide) != 0 ? RevealKind::Slide : RevealKind::Roll;
    style.horizontal = DirectionOf(flags, kHorizontalPositive, kHorizontalNegative);
    style.vertical = DirectionOf(flags, kVerticalPositive, kVerticalNegative);
  }
  return style;
}

RevealFrame RevealAt(const RevealStyle& style, double shown, std::int32_t width,
                     std::int32_t height) {
  shown = std::clamp(shown, 0.0, 1.0);
  width = std::max(width, 0);
  height = std::max(height, 0);
  RevealFrame frame{.right = width, .bottom = height};
  switch (style.kind) {
    case RevealKind::Blend:
      frame.alpha = static_cast<std::uint8_t>(std::lround(shown * 255));
      break;
    case RevealKind::Center: {
      const std::int32_t shownWidth = Part(shown, width);
      const std::int32_t shownHeight = Part(shown, height);
      frame.left = (width - shownWidth) / 2;
      frame.top = (height - shownHeight) / 2;
      frame.right = frame.left + shownWidth;
      frame.bottom = frame.top + shownHeight;
      break;
    }
    case RevealKind::Roll:
    case RevealKind::Slide: {
      if (style.horizontal == 0 && style.vertical == 0) {
        // No direction to come from: the window is there or not.
        return shown < 1 ? RevealFrame{} : frame;
      }
      const Span across = AlongAxis(style.kind, style.horizontal, shown, width);
      const Span down = AlongAxis(style.kind, style.vertical, shown, height);
      frame = {across.from, down.from, across.to, down.to, across.offset, down.offset, 255};
      break;
    }
  }
  return frame;
}

}  // namespace fx
