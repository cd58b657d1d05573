// The whole GradientFill on a client area the size of the screen (paint the bands, save them,
// make them the wallpaper, repaint the window with it) and each of its stages, against floors
// measured in the same run: one FillRect of the client area, the capture floor (one BitBlt into a
// DIB section and one write of a file of the BMP's size), and one paint of a bitmap already
// loaded. Runs and floors alternate; prints medians, each stage's share, the ratio to the sum of
// the floors, and the time per megapixel, so that runs on screens of several sizes show how the
// cost grows.
//   gradient_bench.exe [RUNS]
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "capture_floor.h"
#include "launch_timing.h"
#include "effects/kept_capture.h"
#include "window_effects/capture.h"
#include "window_effects/gradient.h"
#include "effect_objects/window_effects.h"
#include "tests/support/window_gradient.h"
#include "win32/handles.h"
#include "runtime/image.h"
#include "runtime/runtime.h"
#include "runtime/window.h"

namespace {

constexpr std::int32_t kWhite = 0xFFFFFF;
constexpr std::int32_t kRed = 0x0000FF;

constexpr rt::WindowDefinition kBenchWindow{.name = "bench$gradient",
                                            .label = "P1$WINDOW",
                                            .title = "Gradient Bench",
                                            .width = 200,
                                            .height = 100,
                                            .gray = true};

double Milliseconds(const std::function<void()>& run) {
  LARGE_INTEGER frequency, start, end;
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&start);
  run();
  QueryPerformanceCounter(&end);
  return static_cast<double>(end.QuadPart - start.QuadPart) * 1000.0 /
         static_cast<double>(frequency.QuadPart);
}

// Lets the window's pending paints happen and its surface reach the screen, outside the timing.
void Settle() {
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    DispatchMessageA(&message);
  }
}

// Makes the window a borderless one whose client area is exactly the screen's `width` x `height`
// pixels: a framed window is held to the screen's size with its frame, which leaves less client.
void CoverTheScreen(rt::Window& window, int width, int height) {
  window.setPixels(true);
  SetWindowLongPtrW(window.handle(), GWL_STYLE, WS_POPUP | WS_VISIBLE);
  SetWindowPos(window.handle(), HWND_TOP, 0, 0, width, height, SWP_FRAMECHANGED);
  Settle();
}

using bench::Median;

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
  const int width = GetSystemMetrics(SM_CXSCREEN);
  const int height = GetSystemMetrics(SM_CYSCREEN);
  rt::Start();
  fx::WindowEffects effects;
  rt::Window window(kBenchWindow);
  window.nextEvent();
  CoverTheScreen(window, width, height);
  HWND hwnd = window.handle();
  const RECT client{0, 0, width, height};
  RECT covered{};
  GetClientRect(hwnd, &covered);
  if (covered.right != width || covered.bottom != height || window.width() != width ||
      window.height() != height) {
    std::printf("the window's client area is %ld x %ld, not the screen's %d x %d\n", covered.right,
                covered.bottom, width, height);
    return 1;
  }

  // The floors' own material, made once: a brush, and a bitmap loaded before any timing.
  effects.GradientFill(1, kWhite, kRed);
  Settle();
  const rt::GdiObject brush(CreateSolidBrush(RGB(255, 0, 0)));
  const rt::GdiObject loaded = rt::LoadNamedImage(effects.GRADIENTFILE);
  const std::string floorFile = std::string(effects.GRADIENTFILE) + ".floor";
  WIN32_FILE_ATTRIBUTE_DATA saved{};
  GetFileAttributesExA(effects.GRADIENTFILE, GetFileExInfoStandard, &saved);
  const DWORD fileSize = saved.nFileSizeLow;

  const auto fillFloor = [&] {
    const rt::WindowDc dc(hwnd);
    FillRect(dc.get(), &client, static_cast<HBRUSH>(brush.get()));
  };
  const auto captureFloor = [&] { bench::CaptureFloor(hwnd, width, height, floorFile, fileSize); };
  const auto bitmapFloor = [&] {
    const rt::WindowDc dc(hwnd);
    const rt::MemoryDc source(CreateCompatibleDC(dc.get()));
    const rt::SelectedObject selected(source.get(), loaded.get());
    BitBlt(dc.get(), 0, 0, width, height, source.get(), 0, 0, SRCCOPY);
  };
  const auto whole = [&] {
    effects.GradientFill(1, kWhite, kRed);
    UpdateWindow(hwnd);
  };

  std::vector<double> fills, captures, bitmaps, wholes, paints, saves, wallPapers, repaints;
  for (int run = 0; run < runs; ++run) {
    fills.push_back(Milliseconds(fillFloor));
    captures.push_back(Milliseconds(captureFloor));
    bitmaps.push_back(Milliseconds(bitmapFloor));
    Settle();
    wholes.push_back(Milliseconds(whole));
    Settle();
    // The same work stage by stage.
    paints.push_back(Milliseconds([&] {
      test::PaintGradientBands(
          hwnd,
          {.style = 1, .fromColor = kWhite, .toColor = kRed, .width = width, .height = height});
    }));
    rt::GdiObject kept;
    saves.push_back(Milliseconds([&] {
      kept = fx::CaptureClientPixelsToBmpAndKeep(hwnd, width, height, effects.GRADIENTFILE);
    }));
    wallPapers.push_back(
        Milliseconds([&] { window.setWallPaper(effects.GRADIENTFILE, std::move(kept)); }));
    repaints.push_back(Milliseconds([&] { UpdateWindow(hwnd); }));
    Settle();
  }
  DeleteFileA(floorFile.c_str());

  HDC screen = GetDC(nullptr);
  const int bits = GetDeviceCaps(screen, BITSPIXEL);
  ReleaseDC(nullptr, screen);
  std::printf(
      "GradientFill over a %d x %d client area (%d bits per pixel, %lu-byte file), "
      "screen %d x %d; median of %d runs\n",
      width, height, bits, fileSize, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN),
      runs);
  const double stages = Median(paints) + Median(saves) + Median(wallPapers) + Median(repaints);
  const auto stage = [&](const char* what, const std::vector<double>& times) {
    std::printf("  %-30s %8.2f ms %5.1f%%\n", what, Median(times), 100 * Median(times) / stages);
  };
  stage("paint 256 bands", paints);
  stage("save, keeping the pixels", saves);
  stage("wallpaper of the pixels", wallPapers);
  stage("repaint with the wallpaper", repaints);
  const auto floor = [](const char* what, const std::vector<double>& times) {
    std::printf("  %-30s %8.2f ms\n", what, Median(times));
  };
  floor("floor: one FillRect", fills);
  floor("floor: capture (BitBlt + write)", captures);
  floor("floor: paint a loaded bitmap", bitmaps);
  const double floors = Median(fills) + Median(captures) + Median(bitmaps);
  std::printf("  %-30s %8.2f ms\n", "sum of the floors", floors);
  std::printf("  %-30s %8.2f ms %6.2fx the floors\n", "whole GradientFill + repaint",
              Median(wholes), Median(wholes) / floors);
  const double megapixels = width * static_cast<double>(height) / 1e6;
  std::printf("  per megapixel (%.2f MP): whole %.2f ms, floors %.2f ms\n", megapixels,
              Median(wholes) / megapixels, floors / megapixels);
  std::printf("  goal: at most 1.3x the sum of the floors\n");
  return 0;
}
