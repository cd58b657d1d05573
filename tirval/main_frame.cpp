#include "tirval/main_frame.h"

#include <array>

#include "framework/procedure_window.h"
#include "tirval/animated_text_demo.h"
#include "tirval/animated_window.h"
#include "tirval/copy_window.h"
#include "tirval/gradient_demo.h"
#include "tirval/main_frame_definition.h"
#include "tirval/of2000_border.h"
#include "tirval/screen_capture.h"

namespace tirval {
namespace {

// A Demo menu entry and the demo window procedure it runs.
struct DemoEntry {
  int field;
  void (*run)();
};

// The demo windows, each added here as it is built.
constexpr std::array kDemoEntries{
    DemoEntry{main_frame::kExpand, [] { AnimatedWindow(2); }},
    DemoEntry{main_frame::kSlide, [] { AnimatedWindow(1); }},
    DemoEntry{main_frame::kLeftToRight, [] { AnimatedWindow(4); }},
    DemoEntry{main_frame::kTopToBottom, [] { AnimatedWindow(3); }},
    DemoEntry{main_frame::kAnimatedCopy, CopyWindow},
    DemoEntry{main_frame::kAnimatedText, AnimatedTextDemo},
    DemoEntry{main_frame::kGradientDemo, GradientDemo},
    DemoEntry{main_frame::kOffice2000Style, Of2000Border},
    DemoEntry{main_frame::kScreenCapture, ScreenCapture},
};

class MainFrameManager : public fw::ProcedureWindow {
 public:
  MainFrameManager() : ProcedureWindow("MainFrame", kMainFrameWindow) {}

 protected:
  fw::Level accepted() override {
    const int field = window()->acceptedField();
    for (const DemoEntry& entry : kDemoEntries) {
      if (entry.field == field) {
        // The demo runs its own window here and returns when that window has closed.
        entry.run();
      }
    }
    return ProcedureWindow::accepted();
  }
};

}  // namespace

void MainFrame() {
  MainFrameManager frame;
  frame.run();
}

}  // namespace tirval
