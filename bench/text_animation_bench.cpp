// Cost of the text animation on a real window:
//   text_animation_bench.exe [RUNS]
// A full default run (137 frames 5 ms apart) against its ideal length of 137 x 5 ms, and one
// frame with no delay. The two kinds of run alternate; prints medians and the ratio, judges
// nothing.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "window_effects/text_animation.h"

namespace {

constexpr int kFrames = 137;  // start 128, stop -1
constexpr int kDelayMs = 5;

double NowMs() {
  static const double frequency = [] {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return static_cast<double>(f.QuadPart);
  }();
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  return static_cast<double>(now.QuadPart) * 1000.0 / frequency;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double TimedRun(HWND window, const LOGFONTA& font, std::int32_t delay) {
  const double start = NowMs();
  fx::AnimateText(window, font,
                  {.text = "Letters in motion",
                   .x = 10,
                   .y = 10,
                   .startSpacing = 128,
                   .stopSpacing = -1,
                   .textColor = RGB(0, 0, 128),
                   .background = GetSysColor(COLOR_BTNFACE),
                   .delay = delay});
  return NowMs() - start;
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
  HWND window = CreateWindowExA(0, "STATIC", "", WS_POPUP | WS_VISIBLE, 100, 100, 500, 120, nullptr,
                                nullptr, nullptr, nullptr);
  if (!window) {
    std::fprintf(stderr, "cannot create a window\n");
    return 1;
  }
  UpdateWindow(window);
  LOGFONTA font{};
  font.lfHeight = -24;
  font.lfWeight = FW_BOLD;
  font.lfUnderline = TRUE;
  lstrcpyA(font.lfFaceName, "Verdana");

  TimedRun(window, font, 0);  // warms up the font and the window surface; not counted
  std::vector<double> full, quick;
  for (int run = 0; run < runs; ++run) {
    full.push_back(TimedRun(window, font, kDelayMs));
    quick.push_back(TimedRun(window, font, 0));
  }
  DestroyWindow(window);

  const double fullMs = Median(full);
  const double idealMs = kFrames * kDelayMs;
  std::printf("Text animation, %d frames, medians of %d runs:\n", kFrames, runs);
  std::printf("  full run, delay %d        %8.1f ms\n", kDelayMs, fullMs);
  std::printf("  ideal, %d x %d ms        %8.1f ms\n", kFrames, kDelayMs, idealMs);
  std::printf("  ratio run / ideal        %8.3f  (goal: at most 1.05)\n", fullMs / idealMs);
  std::printf("  one frame, delay 0       %8.1f us\n", Median(quick) * 1000.0 / kFrames);
  return 0;
}
