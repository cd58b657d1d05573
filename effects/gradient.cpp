/*
 * Paints gradients as bands of solid colour. The band count is recorded once per process and kind,
 * cut to the area's extent, and handed to LayBands or LayBlueBands. Those lay the bands from (0,
 * 0), and Paint shifts them to the area's corner and fills each strip. The public entry points
 * reject a null DC with -1 and return 0 for an empty area before any band count is recorded.
 * Colours are masked to 24 bits. In high contrast, everything is replaced by the theme's window
 * colour.
 */
#include "window_effects/gradient.h"

#include <algorithm>
#include <vector>

#include "effects/gradient_bands.h"
#include "effects/gradient_painting.h"
#include "win32/handles.h"

namespace fx {
namespace {

std::int32_t DepthOf(HDC dc) {
  return GetDeviceCaps(dc, BITSPIXEL) * GetDeviceCaps(dc, PLANES);
}

enum class Kind { TwoColor, Blue };

// Each kind asks the device once per process. The state never changes afterwards: one small
// window's cut count must not thin out every later gradient.
template <Kind>
std::int16_t ProcessSteps(HDC dc) {
  // A function-local static per template instance: each kind is initialised once, on its first
  // call, from that call's DC, so the two kinds may record different depths.
  static const StepState state = StepStateForDepth(DepthOf(dc));
  return state.steps;
}

// One brush per band, made and deleted around its fills; bands are laid out from (0, 0).
void Paint(HDC dc, const POINT& origin, const std::vector<Band>& bands) {
  for (const Band& band : bands) {
    const rt::GdiObject brush(CreateSolidBrush(static_cast<COLORREF>(band.color)));
    for (const Rect& strip : band.filled()) {
      const RECT area{origin.x + strip.left, origin.y + strip.top, origin.x + strip.right,
                      origin.y + strip.bottom};
      FillRect(dc, &area, static_cast<HBRUSH>(brush.get()));
    }
  }
}

std::int16_t StyleNumber(GradientStyle style) {
  switch (style) {
    case GradientStyle::Diagonal:
      return 0;
    case GradientStyle::Horizontal:
      return 1;
    // Vertical and any other value both map to style 2.
    default:
      return 2;
  }
}

// What a gradient becomes in high contrast: the plain background the user's theme asks for.
int PaintWindowColor(HDC dc, const RECT& area) {
  FillRect(dc, &area, GetSysColorBrush(COLOR_WINDOW));
  // High contrast paints a single band: 1 for a non-empty area, 0 for an empty one.
  return IsRectEmpty(&area) ? 0 : 1;
}

bool CheckDc(HDC dc) {
  if (!dc) {
    // Sets the error here so that the -1 the callers return carries a reason.
    SetLastError(ERROR_INVALID_HANDLE);
  }
  return dc != nullptr;
}

}  // namespace

int PaintGradientBands(HDC dc, const RECT& area, std::int16_t style, std::int32_t fromColor,
                       std::int32_t toColor, HighContrast highContrast) {
  if (InHighContrast(highContrast)) {
    return PaintWindowColor(dc, area);
  }
  const std::int32_t width = area.right - area.left;
  const std::int32_t height = area.bottom - area.top;
  // The recorded count is lowered only for this call. For example, 64 recorded steps over a
  // 20-pixel-wide area give at most 20 bands along that width.
  const std::int16_t steps = CutSteps(ProcessSteps<Kind::TwoColor>(dc), style, width, height);
  Paint(dc, {area.left, area.top},
        LayBands(style, width, height, steps, TwoColorRamp(fromColor, toColor, steps)));
  // A negative step count is reported as 0 bands.
  return std::max<int>(steps, 0);
}

int PaintBlueBands(HDC dc, const RECT& area, std::int16_t style, HighContrast highContrast) {
  if (InHighContrast(highContrast)) {
    return PaintWindowColor(dc, area);
  }
  const std::int32_t width = area.right - area.left;
  const std::int32_t height = area.bottom - area.top;
  const std::int16_t steps = CutSteps(ProcessSteps<Kind::Blue>(dc), style, width, height);
  Paint(dc, {area.left, area.top}, LayBlueBands(style, width, height, steps));
  return std::max<int>(steps, 0);
}

int PaintGradient(HDC dc, const RECT& area, const Gradient& gradient) {
  if (!CheckDc(dc)) {
    return -1;
  }
  if (IsRectEmpty(&area)) {
    return 0;
  }
  // The high byte is dropped, so a spilled value such as 0x01FF0000 paints as 0xFF0000.
  return PaintGradientBands(
      dc, area, StyleNumber(gradient.style), static_cast<std::int32_t>(gradient.from & 0xFFFFFF),
      static_cast<std::int32_t>(gradient.to & 0xFFFFFF), gradient.highContrast);
}

int PaintGradient(HWND window, const Gradient& gradient) {
  RECT area{};
  if (!IsWindow(window) || !GetClientRect(window, &area)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return -1;
  }
  const rt::WindowDc dc(window, rt::WindowDc::Area::CachedClient);
  return PaintGradient(dc.get(), area, gradient);
}

int PaintBlueRamp(HDC dc, const RECT& area, GradientStyle style, HighContrast highContrast) {
  if (!CheckDc(dc)) {
    return -1;
  }
  // An empty area returns 0 without painting and without recording the process's step count.
  return IsRectEmpty(&area) ? 0 : PaintBlueBands(dc, area, StyleNumber(style), highContrast);
}

}  // namespace fx
