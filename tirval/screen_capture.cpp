#include "tirval/screen_capture.h"

#include <windows.h>
#include <shellapi.h>

#include <memory>
#include <string>

#include "effects/bmp_layout.h"
#include "effects/capture.h"
#include "effects/error_text.h"
#include "effects/utf8_cut.h"
#include "effects/window_effects.h"
#include "framework/procedure_window.h"
#include "runtime/message.h"
#include "runtime/wide_text.h"
#include "tirval/screen_capture_definition.h"

namespace tirval {
namespace {

// The entry's variable holds at most 63 characters, as its picture lets the user type.
constexpr std::size_t kCaptureFileLength = 63;

class ScreenCaptureManager : public fw::ProcedureWindow {
 public:
  ScreenCaptureManager(std::span<const rt::Use> uses, std::string& captureFile)
      : ProcedureWindow("ScreenCapture", kScreenCaptureWindow, uses), captureFile_(captureFile) {
    // Like every demo window's, its temporary file exists while the window is open; the captures
    // here report whether they wrote their file, so they go to the capture functions themselves.
    keepUntilClosed(std::make_shared<fx::WindowEffects>());
  }

 protected:
  void setUp() override { registerField(screen_capture::kClose, fw::Action::Close); }

  fw::Level accepted() override {
    switch (window()->acceptedField()) {
      case screen_capture::kCaptureWindow:
        captureAndOpen(window()->handle(), fx::CaptureArea::Whole);
        break;
      case screen_capture::kCaptureClient:
        captureAndOpen(window()->clientHandle(), fx::CaptureArea::Client);
        break;
      case screen_capture::kCaptureDesktop:
        captureAndOpen(GetDesktopWindow(), fx::CaptureArea::Whole);
        break;
      default:
        break;
    }
    return ProcedureWindow::accepted();
  }

 private:
  // Captures into the file the entry names now, even if it was never left, and opens the file
  // with the shell. When the file could not be written the user is told why, and nothing is
  // opened: an older file of that name is not the new capture.
  void captureAndOpen(HWND source, fx::CaptureArea area) {
    window()->update();
    captureFile_.resize(fx::FirstCharacters(captureFile_, kCaptureFileLength).size());
    const std::string written = fx::bmp::CaptureFileName(captureFile_);
    if (fx::CaptureToBmp(source, area, written)) {
      ShellExecuteW(window()->handle(), L"open", rt::Widen(written).c_str(), L"", L"",
                    SW_SHOWNORMAL);
    } else {
      const DWORD error = GetLastError();
      rt::ShowMessage(
          "The file \"" + captureFile_ + "\" could not be written.\n\n" + fx::ErrorText(error),
          "Screen Capture");
    }
  }

  std::string& captureFile_;
};

}  // namespace

void ScreenCapture() {
  std::string captureFile = "cap.bmp";
  const rt::Use uses[] = {{"?CAPTUREFILE", &captureFile}};
  ScreenCaptureManager manager(uses, captureFile);
  manager.run();
}

}  // namespace tirval
