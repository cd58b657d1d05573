#pragma once

// The arithmetic of screen resolutions: pixel sizes drawn for 96 pixels per inch taken to other
// resolutions, and font heights in points turned into pixels. Kept free of Windows headers so it
// can be checked directly.
namespace rt {

// The resolution every fixed pixel size in the programs was drawn for.
inline constexpr int kDefaultDpi = 96;

// `pixels` measured at `fromDpi` as many pixels at `toDpi`, rounded half away from zero; a
// resolution of 0 or less leaves them as they are.
int RescalePixels(int pixels, int fromDpi, int toDpi);

// A pixel size drawn for 96 DPI (a padding, a margin) at `dpi`.
int ScaleForDpi(int pixelsAt96, int dpi);

// The LOGFONT height of a font of `points` at `dpi`: negative, the height of its characters
// without their internal leading, as Windows sizes fonts given in points.
int FontHeightForDpi(int points, int dpi);

// Whether a bitmap face's characters, `gotHeight` pixels tall, pass for the `askedHeight` pixels a
// font was asked for: within the pixel that rounding points to pixels may cost.
bool BitmapSizeFits(int askedHeight, int gotHeight);

}  // namespace rt
