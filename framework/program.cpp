#include "framework/program.h"

#include <windows.h>

#include "framework/error_manager.h"
#include "framework/ini_manager.h"
#include "runtime/fault.h"
#include "runtime/runtime.h"

namespace fw {
namespace {

// The drag-full-windows setting as it was at start; a failed read leaves 0 and nothing changes.
BOOL savedDragFullWindows = 0;

void SetDragFullWindows(UINT on) {
  SystemParametersInfoW(SPI_SETDRAGFULLWINDOWS, on, nullptr, SPIF_UPDATEINIFILE | SPIF_SENDCHANGE);
}

void RecordFault(std::string_view where, std::string_view what) {
  Errors().recordFault(where, what);
}

}  // namespace

void RestoreDragFullWindows() {
  if (savedDragFullWindows == 1) {
    SetDragFullWindows(1);
  }
}

void SuppressDragFullWindows() {
  if (savedDragFullWindows == 1) {
    SetDragFullWindows(0);
  }
}

void RunProgram(std::string_view iniFileName, void (*frame)()) {
  rt::Start();
  Errors().clear();
  // Faults are kept and shown between a window's events: a message box shown from the window
  // procedure that failed could run that procedure again.
  rt::SetFaultSink(RecordFault);
  Ini().open(iniFileName);

  // Dragging only an outline keeps dragging fast.
  savedDragFullWindows = 0;
  SystemParametersInfoW(SPI_GETDRAGFULLWINDOWS, 0, &savedDragFullWindows, 0);
  SuppressDragFullWindows();

  frame();
  rt::SetFaultSink(nullptr);
  ShowFaults();

  RestoreDragFullWindows();
  Ini().close();
  Errors().clear();
}

}  // namespace fw
