// Screenshot tour of a demo program: starts tirval.exe in a temporary folder, opens its windows
// one after the other as a user would, and saves each as a BMP; or starts lumboABC.exe once per
// saved background and captures its frame with its secondary windows; or captures the example
// program's window (window_effects_example.exe) once it has painted.
//   tour.exe PATH\tirval.exe|PATH\lumboABC.exe|PATH\window_effects_example.exe OUTPUT-FOLDER
// Exit code 0 when every screenshot was written and the program closed by itself.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "lumboABC/main_definition.h"
#include "runtime/menu_ids.h"
#include "tests/support/launched_program.h"
#include "tirval/main_frame_definition.h"
#include "window_probe.h"

namespace {

using rt::MenuCommandId;
namespace tirval_menu = tirval::main_frame;
namespace lumbo_menu = lumbo::main_frame;

constexpr char kFrameTitle[] = "Animation Effects Demo";

enum class Close {
  kLeaveOpen,    // the frame: closed once the tour is over
  kWmClose,      // posted to the captured window, as its close box does
  kCloseButton,  // a click on its child button titled "Close"
};

struct Step {
  const char* output;  // file name in the output folder
  int openCommand;     // WM_COMMAND posted to the frame to open the window; 0: nothing to open
  const char* title;   // title of the window to capture
  Close close;
  // When set, the capture waits until a child showing this text is visible: a window that
  // animates its texts is captured once they have settled.
  const char* shownText = nullptr;
  // When set, the window's button with this text is pressed first, and the capture waits until
  // the window shows the change.
  const char* press = nullptr;
};

// One row per window shown, in order. A demo window's row looks like
//   {"02-gradient.bmp", MenuCommandId(tirval_menu::kGradientDemo), "Gradient Demo",
//    Close::kWmClose},
constexpr Step kSteps[] = {
    {"01-frame.bmp", 0, kFrameTitle, Close::kLeaveOpen},
    {"02-animated-window.bmp", MenuCommandId(tirval_menu::kSlide), "Animated Window",
     Close::kCloseButton},
    {"03-copy-file.bmp", MenuCommandId(tirval_menu::kAnimatedCopy), "Copy File",
     Close::kCloseButton},
    {"04-animated-text.bmp", MenuCommandId(tirval_menu::kAnimatedText), "Animated Text",
     Close::kCloseButton, "Letters in motion"},
    {"05-screen-capture.bmp", MenuCommandId(tirval_menu::kScreenCapture), "Capture Options",
     Close::kCloseButton},
    {"06a-gradient.bmp", MenuCommandId(tirval_menu::kGradientDemo), "Gradient Demo",
     Close::kLeaveOpen},
    {"06b-gradient-diagonal.bmp", 0, "Gradient Demo", Close::kCloseButton, nullptr, "Diagonal"},
    {"07a-office-2000-before.bmp", MenuCommandId(tirval_menu::kOffice2000Style),
     "Office 2000 style", Close::kLeaveOpen},
    {"07b-office-2000-after.bmp", 0, "Office 2000 style", Close::kCloseButton, nullptr,
     "Apply Office 2000 Style"},
};

// Launching Wine programs on a cold server takes seconds; a hung program should still end the
// tour in bounded time.
constexpr DWORD kStartTimeoutMs = 30000;
constexpr DWORD kWindowTimeoutMs = 15000;

BOOL CALLBACK ClickCloseButton(HWND child, LPARAM clicked) {
  const std::string text = test::WindowText(child);
  if (text == "Close" || text == "&Close") {
    PostMessageA(child, BM_CLICK, 0, 0);
    *reinterpret_cast<bool*>(clicked) = true;
    return FALSE;
  }
  return TRUE;
}

bool WaitUntilChildShown(HWND hwnd, const char* text) {
  const uint64_t deadline = probe::NowMs() + kWindowTimeoutMs;
  for (;;) {
    HWND child = FindWindowExA(hwnd, nullptr, nullptr, text);
    if (child && IsWindowVisible(child)) {
      return true;
    }
    if (!IsWindow(hwnd) || probe::NowMs() > deadline) {
      return false;
    }
    Sleep(10);
  }
}

// Presses the window's button titled `text`, as a click does, and waits until the window looks
// different from how it looked before.
bool PressAndWaitForChange(HWND hwnd, const char* text) {
  HWND button = FindWindowExA(hwnd, nullptr, "Button", text);
  probe::Image before;
  if (!button || !probe::CaptureWindow(hwnd, before)) {
    return false;
  }
  PostMessageA(button, BM_CLICK, 0, 0);
  const uint64_t deadline = probe::NowMs() + kWindowTimeoutMs;
  probe::Image now;
  while (probe::CaptureWindow(hwnd, now) && now.bits == before.bits) {
    if (probe::NowMs() > deadline) {
      return false;
    }
    Sleep(10);
  }
  return true;
}

bool CloseCaptured(HWND hwnd, Close how) {
  switch (how) {
    case Close::kLeaveOpen:
      return true;
    case Close::kWmClose:
      PostMessageA(hwnd, WM_CLOSE, 0, 0);
      break;
    case Close::kCloseButton: {
      bool clicked = false;
      EnumChildWindows(hwnd, ClickCloseButton, reinterpret_cast<LPARAM>(&clicked));
      if (!clicked) {
        return false;
      }
      break;
    }
  }
  return probe::WaitUntilGone(hwnd, kWindowTimeoutMs);
}

// Opens, captures and closes one window; false, with the reason on stderr, if any of it failed.
bool Take(const test::LaunchedProgram& tirval, HWND frame, const Step& step,
          const std::string& output) {
  const auto fail = [&](const char* what) {
    std::fprintf(stderr, "tour: %s: \"%s\" %s\n", step.output, step.title, what);
    return false;
  };
  if (!probe::WaitUntilPainted(frame, kWindowTimeoutMs)) {
    return fail("was not reached: the frame did not paint");
  }
  if (step.openCommand != 0) {
    PostMessageA(frame, WM_COMMAND, MAKEWPARAM(step.openCommand, 0), 0);
  }
  HWND window = probe::WaitForWindow(tirval.processId(), step.title, kWindowTimeoutMs);
  if (!window) {
    return fail("did not appear");
  }
  if (step.shownText && !WaitUntilChildShown(window, step.shownText)) {
    return fail("never showed its settled text");
  }
  if (!probe::WaitUntilPainted(window, kWindowTimeoutMs)) {
    return fail("did not paint");
  }
  if (step.press) {
    if (!PressAndWaitForChange(window, step.press)) {
      return fail("did not change when its button was pressed");
    }
    if (!probe::WaitUntilPainted(window, kWindowTimeoutMs)) {
      return fail("did not paint after the press");
    }
  }
  probe::Image image;
  const std::string path = output + "\\" + step.output;
  if (!probe::CaptureWindow(window, image) || !probe::WriteBmp(path, image)) {
    return fail("could not be captured");
  }
  std::printf("%s (%dx%d)\n", path.c_str(), image.width, image.height);
  if (!CloseCaptured(window, step.close)) {
    return fail("did not close");
  }
  return true;
}

// A window animation as a strip of frames read off the screen while it plays, side by side: a few
// evenly spaced frames of the opening and the settled window last.
struct FramesStep {
  const char* output;
  int openCommand;
};

constexpr FramesStep kFramesSteps[] = {
    {"08-expand-frames.bmp", MenuCommandId(tirval_menu::kExpand)},
    {"09-slide-frames.bmp", MenuCommandId(tirval_menu::kSlide)},
};
constexpr std::size_t kFramesInStrip = 5;
constexpr int kFrameGap = 6;

// The images next to one another, `gap` white columns apart; all are as high as the first.
probe::Image SideBySide(const std::vector<probe::Image>& images, int gap) {
  probe::Image strip;
  strip.height = images.front().height;
  for (const probe::Image& image : images) {
    strip.width += image.width + (strip.width > 0 ? gap : 0);
  }
  const int stride = probe::Image::Stride(strip.width);
  strip.bits.assign(static_cast<std::size_t>(stride) * strip.height, 0xFF);
  int left = 0;
  for (const probe::Image& image : images) {
    for (int row = 0; row < strip.height; ++row) {
      const auto from = image.bits.begin() + row * probe::Image::Stride(image.width);
      std::copy(from, from + image.width * 3, strip.bits.begin() + row * stride + left * 3);
    }
    left += image.width + gap;
  }
  return strip;
}

// The part `within` of `image`, which holds it whole.
probe::Image Cropped(const probe::Image& image, const RECT& within) {
  probe::Image part;
  part.width = within.right - within.left;
  part.height = within.bottom - within.top;
  part.bits.assign(static_cast<std::size_t>(probe::Image::Stride(part.width)) * part.height, 0);
  for (int row = 0; row < part.height; ++row) {
    // Rows run bottom-up.
    const int from = image.height - within.bottom + row;
    const auto start =
        image.bits.begin() + from * probe::Image::Stride(image.width) + within.left * 3;
    std::copy(start, start + part.width * 3,
              part.bits.begin() + row * probe::Image::Stride(part.width));
  }
  return part;
}

bool TakeFrames(const test::LaunchedProgram& tirval, HWND frame, const FramesStep& step,
                const std::string& output) {
  const auto fail = [&](const char* what) {
    std::fprintf(stderr, "tour: %s: %s\n", step.output, what);
    return false;
  };
  if (!probe::WaitUntilPainted(frame, kWindowTimeoutMs)) {
    return fail("the frame did not paint");
  }
  PostMessageA(frame, WM_COMMAND, MAKEWPARAM(step.openCommand, 0), 0);
  HWND window = probe::WaitForWindow(tirval.processId(), "Animated Window", kWindowTimeoutMs);
  // Its place is known for sure once it has opened: meanwhile the whole area it opens in is read.
  RECT area{};
  if (!window || !GetWindowRect(GetParent(window) ? GetParent(window) : frame, &area)) {
    return fail("the animated window did not appear");
  }
  std::vector<probe::Image> opening;
  const uint64_t deadline = probe::NowMs() + kWindowTimeoutMs;
  while (!IsWindowVisible(window) || probe::Revealing(window)) {
    probe::Image image;
    if (IsWindowVisible(window) && probe::CaptureScreen(area, image)) {
      opening.push_back(std::move(image));
    }
    if (!IsWindow(window) || probe::NowMs() > deadline) {
      return fail("the animation did not end");
    }
    Sleep(10);
  }
  if (opening.size() < kFramesInStrip - 1 || !probe::WaitUntilPainted(window, kWindowTimeoutMs)) {
    return fail("too few frames were read while it opened");
  }
  RECT place{};
  GetWindowRect(window, &place);
  OffsetRect(&place, -area.left, -area.top);
  std::vector<probe::Image> chosen;
  for (std::size_t i = 0; i + 1 < kFramesInStrip; ++i) {
    chosen.push_back(Cropped(opening[(i + 1) * opening.size() / kFramesInStrip], place));
  }
  probe::Image opened;
  if (!probe::CaptureScreen(area, opened)) {
    return fail("the opened window could not be captured");
  }
  chosen.push_back(Cropped(opened, place));
  const std::string path = output + "\\" + step.output;
  const probe::Image strip = SideBySide(chosen, kFrameGap);
  if (!probe::WriteBmp(path, strip)) {
    return fail("could not be written");
  }
  std::printf("%s (%zu frames read, %dx%d)\n", path.c_str(), opening.size(), strip.width,
              strip.height);
  return CloseCaptured(window, Close::kCloseButton) || fail("did not close");
}

// lumboABC: one start per row, with the background saved in its INI file, capturing the frame
// once it shows its secondary windows.
struct LumboStep {
  const char* output;
  const char* wallPaper;
  int moreWindows = 0;   // Show Window chosen this many times after the first window opened
  bool cascade = false;  // Window, Cascade chosen before the capture
};

constexpr LumboStep kLumboSteps[] = {
    {"10-lumbo-paper.bmp", "~BkgndY1.gif"},
    {"11-lumbo-marble.bmp", "~BkgndB6.gif"},
    {"12-lumbo-stucco.bmp", "~BkgndG7.gif"},
    {"14-lumbo-cascaded.bmp", "~BkgndY3.gif", 3, true},
};

// The frame's visible secondary windows, each in the frame's client area.
std::vector<HWND> SecondaryWindows(HWND frame) {
  return probe::VisibleChildrenTitled(FindWindowExA(frame, nullptr, "MDIClient", nullptr),
                                      "Window");
}

// Waits until the frame shows `count` secondary windows, each painted.
bool WaitForSecondaryWindows(HWND frame, std::size_t count) {
  const uint64_t deadline = probe::NowMs() + kWindowTimeoutMs;
  while (SecondaryWindows(frame).size() != count) {
    if (probe::NowMs() > deadline) {
      return false;
    }
    Sleep(5);
  }
  for (HWND window : SecondaryWindows(frame)) {
    if (!probe::WaitUntilPainted(window, kWindowTimeoutMs)) {
      return false;
    }
  }
  return probe::WaitUntilPainted(frame, kWindowTimeoutMs);
}

bool TakeLumbo(const std::string& program, const LumboStep& step, const std::string& output) {
  const auto fail = [&](const char* what) {
    std::fprintf(stderr, "tour: %s: %s\n", step.output, what);
    return false;
  };
  const std::string ini =
      std::string("[Preserved]\r\nlumboGLO:WallPaper=") + step.wallPaper + "\r\n";
  const test::LaunchedProgram lumbo(program, {{"lumboABC.INI", ini}});
  HWND frame = probe::WaitForWindow(lumbo.processId(), "Application", kStartTimeoutMs);
  if (!frame || !WaitForSecondaryWindows(frame, 1)) {
    return fail("the frame and its first window did not show");
  }
  for (int i = 0; i < step.moreWindows; ++i) {
    PostMessageA(frame, WM_COMMAND, MenuCommandId(lumbo_menu::kShowWindow), 0);
  }
  const std::size_t windows = static_cast<std::size_t>(step.moreWindows) + 1;
  if (!WaitForSecondaryWindows(frame, windows)) {
    return fail("the secondary windows did not show");
  }
  if (step.cascade) {
    PostMessageA(frame, WM_COMMAND, MenuCommandId(lumbo_menu::kCascade), 0);
    // The windows have moved once the frame has handled the command and everything repainted.
    if (!probe::RoundTripAllThreads(frame, kWindowTimeoutMs) ||
        !WaitForSecondaryWindows(frame, windows)) {
      return fail("the cascaded windows did not show");
    }
  }
  probe::Image image;
  const std::string path = output + "\\" + step.output;
  if (!probe::CaptureWindow(frame, image) || !probe::WriteBmp(path, image)) {
    return fail("could not be captured");
  }
  std::printf("%s (%dx%d)\n", path.c_str(), image.width, image.height);
  PostMessageA(frame, WM_CLOSE, 0, 0);
  if (!lumbo.waitForExit(kWindowTimeoutMs)) {
    return fail("lumboABC did not end after WM_CLOSE");
  }
  return true;
}

// The example program: its one window, captured once it has painted, then closed.
constexpr char kExampleTitle[] = "Window Effects Example";
constexpr char kExampleOutput[] = "example.bmp";

bool TakeExample(const std::string& program, const std::string& output) {
  const auto fail = [&](const char* what) {
    std::fprintf(stderr, "tour: %s: %s\n", kExampleOutput, what);
    return false;
  };
  const test::LaunchedProgram example(program);
  HWND window = probe::WaitForWindow(example.processId(), kExampleTitle, kStartTimeoutMs);
  if (!window || !probe::WaitUntilPainted(window, kWindowTimeoutMs)) {
    return fail("the window did not show");
  }
  probe::Image image;
  const std::string path = output + "\\" + kExampleOutput;
  if (!probe::CaptureWindow(window, image) || !probe::WriteBmp(path, image)) {
    return fail("could not be captured");
  }
  std::printf("%s (%dx%d)\n", path.c_str(), image.width, image.height);
  PostMessageA(window, WM_CLOSE, 0, 0);
  if (!example.waitForExit(kWindowTimeoutMs) || example.exitCode() != 0) {
    return fail("the example did not end cleanly after WM_CLOSE");
  }
  return true;
}

// Whether `program`'s file name is `name`, whatever the case.
bool IsProgram(const std::string& program, const char* name) {
  const std::string file = program.substr(program.find_last_of("\\/") + 1);
  return CompareStringA(LOCALE_INVARIANT, NORM_IGNORECASE, file.c_str(), -1, name, -1) ==
         CSTR_EQUAL;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr,
                 "usage: tour.exe PATH\\tirval.exe|PATH\\lumboABC.exe|"
                 "PATH\\window_effects_example.exe OUTPUT-FOLDER\n");
    return 2;
  }
  const std::string output = argv[2];
  CreateDirectoryA(output.c_str(), nullptr);
  if (IsProgram(argv[1], "window_effects_example.exe")) {
    return TakeExample(argv[1], output) ? 0 : 1;
  }
  if (IsProgram(argv[1], "lumboABC.exe")) {
    bool ok = true;
    for (const LumboStep& step : kLumboSteps) {
      ok = TakeLumbo(argv[1], step, output) && ok;
    }
    return ok ? 0 : 1;
  }
  // A fresh copy in a fresh folder: tirval starts with no INI file of an earlier run, and what it
  // writes stays out of the build tree.
  const test::LaunchedProgram tirval(argv[1]);
  if (tirval.processId() == 0) {
    std::fprintf(stderr, "tour: could not start %s\n", argv[1]);
    return 1;
  }
  HWND frame = probe::WaitForWindow(tirval.processId(), kFrameTitle, kStartTimeoutMs);
  if (!frame) {
    std::fprintf(stderr, "tour: %s did not show \"%s\"\n", argv[1], kFrameTitle);
    return 1;
  }
  bool ok = true;
  for (const Step& step : kSteps) {
    ok = Take(tirval, frame, step, output) && ok;
  }
  for (const FramesStep& step : kFramesSteps) {
    ok = TakeFrames(tirval, frame, step, output) && ok;
  }
  PostMessageA(frame, WM_CLOSE, 0, 0);
  if (!tirval.waitForExit(kWindowTimeoutMs)) {
    std::fprintf(stderr, "tour: tirval did not end after WM_CLOSE\n");
    ok = false;  // ended, and its folder removed, when `tirval` goes out of scope
  }
  return ok ? 0 : 1;
}
