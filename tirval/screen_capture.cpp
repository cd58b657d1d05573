#include "tirval/screen_capture.h"

#include <windows.h>
#include <shellapi.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "effects/bmp_layout.h"
#include "window_effects/capture.h"
#include "effects/device_name.h"
#include "effects/error_text.h"
#include "effects/name_conversion.h"
#include "effect_objects/window_effects.h"
#include "framework/procedure_window.h"
#include "win32/handles.h"
#include "runtime/message.h"
#include "tirval/screen_capture_definition.h"
#include "win32/system_function.h"

namespace tirval {
namespace {

constexpr char kCaption[] = "Screen Capture";

// Whether `path` is a file that holds something other than a BMP or PNG picture. Judged by its
// first bytes, "BM" or the PNG signature, rather than by its extension: the name is only what the
// user typed, the contents are what a capture would destroy. An empty file holds nothing to lose;
// a file that cannot be read is not judged here, the capture itself then fails and says why.
bool HoldsSomethingElse(const std::wstring& path) {
  const rt::File file(CreateFileW(path.c_str(), GENERIC_READ,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) {
    return false;
  }
  constexpr std::string_view kBmp = "BM";
  constexpr std::string_view kPng = "\x89PNG\r\n\x1A\n";
  char start[kPng.size()] = {};
  DWORD read = 0;
  if (!ReadFile(file.get(), start, sizeof start, &read, nullptr) || read == 0) {
    return false;
  }
  const std::string_view begins(start, read);
  return !begins.starts_with(kBmp) && begins != kPng;
}

class ScreenCaptureManager : public fw::ProcedureWindow {
 public:
  ScreenCaptureManager(std::span<const rt::Use> uses, std::string& captureFile,
                       std::uint8_t& copyToClipboard, std::uint8_t& ownContent)
      : ProcedureWindow("ScreenCapture", kScreenCaptureWindow, uses),
        captureFile_(captureFile),
        copyToClipboard_(copyToClipboard),
        ownContent_(ownContent) {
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
  // Captures into the file the entry names now, even if it was never left, as a PNG when the
  // name ends in ".png" and a BMP otherwise, onto the clipboard as well when the check box says
  // so, from the window's own content when the other one does, and opens the file with the shell. A
  // file of that name that is not a picture is replaced only when the user says so. When the file
  // could not be written the user is told why, and nothing is opened: an older file of that name is
  // not the new capture.
  void captureAndOpen(HWND source, fx::CaptureArea area) {
    window()->update();
    const std::string written = fx::bmp::CaptureFileName(captureFile_);
    const std::optional<std::wstring> path = fx::WideName(written);
    if (path && !fx::NamesDevice(written) && HoldsSomethingElse(*path) &&
        !rt::AskYesNo(
            "The file \"" + captureFile_ + "\" is not a picture. Replace it with the capture?",
            kCaption)) {
      return;
    }
    const fx::CaptureSource from =
        ownContent_ ? fx::CaptureSource::OwnContent : fx::CaptureSource::Screen;
    if (fx::CaptureToFile(source, area, written, fx::CaptureFormat::ByName, from)) {
      if (copyToClipboard_ && !fx::CaptureToClipboard(source, area, from)) {
        rt::ShowMessage(
            "The capture could not be copied to the clipboard.\n\n" + fx::ErrorText(GetLastError()),
            kCaption);
      }
      static const auto shellExecute =
          rt::SystemFunction<decltype(ShellExecuteW)>(L"shell32.dll", "ShellExecuteW");
      if (shellExecute) {
        shellExecute(window()->handle(), L"open", path->c_str(), L"", L"", SW_SHOWNORMAL);
      }
      return;
    }
    const DWORD error = GetLastError();
    const std::string reason = fx::NamesDevice(written)
                                   ? std::string("The name is a device's, not a file's.")
                                   : fx::ErrorText(error);
    rt::ShowMessage("The file \"" + captureFile_ + "\" could not be written.\n\n" + reason,
                    kCaption);
  }

  std::string& captureFile_;
  std::uint8_t& copyToClipboard_;
  std::uint8_t& ownContent_;
};

}  // namespace

void ScreenCapture() {
  std::string captureFile = "cap.bmp";
  std::uint8_t copyToClipboard = 0;
  std::uint8_t ownContent = 0;
  const rt::Use uses[] = {{"?CAPTUREFILE", &captureFile},
                          {"?COPYTOCLIPBOARD", &copyToClipboard},
                          {"?OWNCONTENT", &ownContent}};
  ScreenCaptureManager manager(uses, captureFile, copyToClipboard, ownContent);
  manager.run();
}

}  // namespace tirval
