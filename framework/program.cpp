#include "framework/program.h"

#include <windows.h>

#include "framework/drag_full_windows.h"
#include "framework/error_manager.h"
#include "framework/ini_manager.h"
#include "runtime/fault.h"
#include "runtime/runtime.h"

namespace fw {
namespace {

void RecordFault(std::string_view where, std::string_view what) {
  Errors().recordFault(where, what);
}

}  // namespace

void RunProgram(std::string_view iniFileName, void (*frame)()) {
  rt::Start();
  Errors().clear();
  // Faults are kept and shown between a window's events: a message box shown from the window
  // procedure that failed could run that procedure again.
  rt::SetFaultSink(RecordFault);
  Ini().open(iniFileName);

  TakeOverDragFullWindows();

  frame();
  rt::SetFaultSink(nullptr);
  ShowFaults();

  RestoreDragFullWindows();
  Ini().close();
  Errors().clear();
}

}  // namespace fw
