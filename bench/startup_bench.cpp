// Start-up time of a GUI program against floor programs measured in the same run:
//   startup_bench.exe PROGRAM TITLE FLOOR-PROGRAM FLOOR-TITLE [FLOOR-PROGRAM FLOOR-TITLE ...]
//   [RUNS]
// Each run launches a program and measures from CreateProcess until its top-level window titled
// TITLE is visible and has painted (see probe::HasPainted), then closes it and waits for it to end.
// The programs take turns run by run, so drift in the machine's load touches them alike. Prints
// median, minimum and maximum of each and the ratio of the medians to each floor; it judges
// nothing.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "launch_timing.h"

using bench::LaunchOnce;
using bench::Median;
using bench::Program;
using bench::Report;

int main(int argc, char** argv) {
  std::vector<Program> programs;  // the measured one first, then the floors
  int runs = 15;
  for (int arg = 1; arg < argc; arg += 2) {
    if (arg + 1 < argc) {
      programs.push_back({argv[arg], argv[arg + 1], {}});
    } else {
      runs = std::max(1, std::atoi(argv[arg]));
    }
  }
  if (programs.size() < 2) {
    std::fprintf(stderr,
                 "usage: startup_bench.exe PROGRAM TITLE FLOOR-PROGRAM FLOOR-TITLE "
                 "[FLOOR-PROGRAM FLOOR-TITLE ...] [RUNS]\n");
    return 2;
  }

  // A first launch pays for loading the programs' pages and Wine's DLLs; it is not counted.
  for (const Program& program : programs) {
    LaunchOnce(program);
  }
  for (int run = 0; run < runs; ++run) {
    for (Program& program : programs) {
      const double ms = LaunchOnce(program);
      if (ms >= 0) {
        program.ms.push_back(ms);
      }
    }
  }
  std::printf("Start-up until the window has painted, %d runs each, taking turns:\n", runs);
  for (const Program& program : programs) {
    Report(program);
  }
  const Program& measured = programs.front();
  for (std::size_t floor = 1; floor < programs.size(); ++floor) {
    const Program& baseline = programs[floor];
    if (!measured.ms.empty() && !baseline.ms.empty()) {
      std::printf("ratio %s / %s (medians): %.2f\n", measured.title.c_str(), baseline.title.c_str(),
                  Median(measured.ms) / Median(baseline.ms));
    }
  }
  return 0;
}
