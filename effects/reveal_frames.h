#pragma once

#include <cstdint>

// The geometry of a window animation drawn by the library itself: which part of the window shows
// at each point of the run, and where the window sits meanwhile.
namespace fx {

// How the window enters or leaves.
enum class RevealKind {
  Roll,    // its content stays put while the shown part grows from one edge
  Slide,   // its content moves in from one edge, the leading edge first
  Center,  // the shown part grows out of the centre
  Blend,   // the whole window fades in
};

// An animation as AnimateWindow's flags describe it.
struct RevealStyle {
  RevealKind kind = RevealKind::Roll;
  int horizontal = 0;  // +1 from left to right, -1 from right to left, 0 neither
  int vertical = 0;    // +1 from top to bottom, -1 from bottom to top, 0 neither
  bool hiding = false;
  bool operator==(const RevealStyle&) const = default;
};

// The style of AnimateWindow's `flags` (AW_* values). Blend takes precedence over centre, centre
// over slide, and slide over roll, as AnimateWindow ranks them; the directions count for roll and
// slide only, and a direction given both ways cancels out.
RevealStyle RevealStyleOf(std::uint32_t flags);

// One frame: the part of the window shown, in the window's own coordinates (its top-left corner
// is 0, 0), how far the window is moved from its place meanwhile, and its opacity.
struct RevealFrame {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t right = 0;
  std::int32_t bottom = 0;
  std::int32_t offsetX = 0;
  std::int32_t offsetY = 0;
  std::uint8_t alpha = 255;
  bool operator==(const RevealFrame&) const = default;
};

// The frame of a `width` x `height` window when `shown` of it (0 nothing, 1 all; clamped) is
// revealed. A window moved by a slide shows only the part that lies within its place, so the
// shown area on the screen never leaves the window's final rectangle.
RevealFrame RevealAt(const RevealStyle& style, double shown, std::int32_t width,
                     std::int32_t height);

}  // namespace fx
