#include "framework/drag_full_windows.h"

#include <windows.h>

namespace fw {
namespace {

constexpr wchar_t kRecordKey[] = L"Software\\Window Effects";
// The id of the process that switched the setting off and has not handed it back yet.
constexpr wchar_t kRecordValue[] = L"DragFullWindowsOwedBy";

// The setting as it was at start; a failed read leaves 0 and nothing changes.
BOOL onAtStart = 0;

void SetDragFullWindows(UINT on) {
  SystemParametersInfoW(SPI_SETDRAGFULLWINDOWS, on, nullptr, SPIF_UPDATEINIFILE | SPIF_SENDCHANGE);
}

void WriteRecord() {
  const DWORD owner = GetCurrentProcessId();
  RegSetKeyValueW(HKEY_CURRENT_USER, kRecordKey, kRecordValue, REG_DWORD, &owner, sizeof owner);
}

void ClearRecord() {
  RegDeleteKeyValueW(HKEY_CURRENT_USER, kRecordKey, kRecordValue);
}

// Whether the process that wrote the record has ended without handing the setting back. While it
// still runs (the other demo, started earlier), it keeps what it owes.
bool RecordOfAnEndedRun() {
  DWORD owner = 0;
  DWORD size = sizeof owner;
  if (RegGetValueW(HKEY_CURRENT_USER, kRecordKey, kRecordValue, RRF_RT_REG_DWORD, nullptr, &owner,
                   &size) != ERROR_SUCCESS) {
    return false;
  }
  HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, owner);
  if (!process) {
    return true;
  }
  const bool ended = WaitForSingleObject(process, 0) == WAIT_OBJECT_0;
  CloseHandle(process);
  return ended;
}

// A crash hands the setting back on its way out; the system's crash handling goes on as usual.
LONG WINAPI RestoreOnCrash(EXCEPTION_POINTERS*) {
  RestoreDragFullWindows();
  return EXCEPTION_CONTINUE_SEARCH;
}

}  // namespace

void TakeOverDragFullWindows() {
  if (RecordOfAnEndedRun()) {
    // Only a setting that was on is ever switched off, so on is what was owed.
    SetDragFullWindows(1);
    ClearRecord();
  }
  onAtStart = 0;
  SystemParametersInfoW(SPI_GETDRAGFULLWINDOWS, 0, &onAtStart, 0);
  SetUnhandledExceptionFilter(RestoreOnCrash);
  SuppressDragFullWindows();
}

void RestoreDragFullWindows() {
  if (onAtStart == 1) {
    SetDragFullWindows(1);
    ClearRecord();
  }
}

void SuppressDragFullWindows() {
  if (onAtStart == 1) {
    // Recorded first: a run killed right after switching still hands the setting back.
    WriteRecord();
    SetDragFullWindows(0);
  }
}

}  // namespace fw
