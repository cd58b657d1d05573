#include "lumboABC/main_frame.h"

#include "framework/ini_manager.h"
#include "framework/drag_full_windows.h"
#include "framework/procedure_window.h"
#include "lumboABC/background_menu.h"
#include "lumboABC/main_definition.h"
#include "lumboABC/saved_background.h"
#include "lumboABC/secondary_window.h"
#include "runtime/image_prefetch.h"
#include "runtime/message.h"
#include "runtime/process.h"

namespace lumbo {
namespace {

constexpr char kProcedure[] = "Main";
constexpr char kCaption[] = "lumboABC";

class MainManager : public fw::ProcedureWindow {
 public:
  MainManager() : ProcedureWindow(kProcedure, kMainWindow) {}

 protected:
  void setUp() override {
    rt::Window& frame = *window();
    menu_ = BuildBackgroundMenu(frame);
    fw::Ini().fetchPlacement(kProcedure, frame);
    frame.setWallPaper(FetchSavedBackground());
    savedBackground_.release();  // the frame holds it now
    frame.setTiled(true);
  }

  // The frame's first event comes once it has shown: the first secondary window starts and the
  // menu images are decoded only now, so that the frame does not wait for them (the secondary
  // window's thread would hold up its first paint with the messages it sends it). No input is
  // taken before the images show.
  fw::Level windowEvent() override {
    if (event().kind == rt::EventKind::OpenWindow) {
      StartSecondaryWindow();
      ShowMenuImages(*window(), menu_);
    }
    return ProcedureWindow::windowEvent();
  }

  fw::Level accepted() override {
    const fw::Level level = ProcedureWindow::accepted();
    const int field = window()->acceptedField();
    if (menu_.applies(field)) {
      apply(field);
    }
    if (field == main_frame::kShowWindow) {
      StartSecondaryWindow();
    }
    return level;
  }

  // The frame's place is kept for its next start.
  void closeDown() override {
    if (opened()) {
      fw::Ini().updatePlacement(kProcedure, *window());
    }
  }

 private:
  // Saves the chosen background and restarts the program to show it: the new process reads the
  // choice back. This frame keeps its own wallpaper, and keeps running if the restart fails.
  void apply(int field) {
    GloWallPaper() = WallPaperOfEntry(*window(), field);
    if (!SaveBackground()) {
      rt::ShowMessage(
          "The background could not be saved in lumboABC.INI, so it cannot be shown. The program "
          "goes on with the background it has.",
          kCaption);
      return;
    }
    fw::Ini().updatePlacement(kProcedure, *window());
    // The new process saves the user's drag setting as it finds it: hand it back first.
    fw::RestoreDragFullWindows();
    if (!rt::StartProgram(rt::ProgramFileName())) {
      fw::SuppressDragFullWindows();
      rt::ShowMessage(
          "The background is saved, but lumboABC could not be started again to show it. It "
          "shows the next time the program starts.",
          kCaption);
      return;
    }
    rt::Halt(0);
  }

  BackgroundMenu menu_;
  // The saved background decodes while the frame is made, rather than after it.
  rt::ImagePrefetch savedBackground_{FetchSavedBackground()};
};

}  // namespace

void Main() {
  MainManager frame;
  frame.run();
}

}  // namespace lumbo
