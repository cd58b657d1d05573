#include "framework/drag_full_windows.h"

#include <windows.h>

#include "win32/handles.h"

namespace fw {
namespace {

constexpr wchar_t kRecordKey[] = L"Software\\Window Effects";
// The id of the process that switched the setting off and has not handed it back yet.
constexpr wchar_t kRecordValue[] = L"DragFullWindowsOwedBy";

// The setting as it was at start; a failed read leaves 0 and nothing changes.
BOOL onAtStart = 0;

// Tells the desktop's top-level windows that the setting changed. Waiting for every one of them
// to answer held the first paint back by up to half a second, so the change made at start is
// announced from a thread of its own; the announcements never overlap and the last one has been
// made before the process ends.
class Announcement {
 public:
  Announcement() = default;
  Announcement(const Announcement&) = delete;
  Announcement& operator=(const Announcement&) = delete;
  ~Announcement() { finish(); }

  void later() {
    finish();
    thread_.reset(CreateThread(nullptr, 0, Announce, nullptr, 0, nullptr));
    if (!thread_) {
      Announce(nullptr);
    }
  }
  void now() {
    finish();
    Announce(nullptr);
  }

 private:
  // As SPIF_SENDCHANGE announces it; a window that hangs is skipped rather than waited for.
  static DWORD WINAPI Announce(void*) {
    SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, SPI_SETDRAGFULLWINDOWS,
                        reinterpret_cast<LPARAM>(L""), SMTO_ABORTIFHUNG, 5000, nullptr);
    return 0;
  }
  // The announcement goes to this thread's windows too: they answer while it is awaited.
  void finish() {
    HANDLE thread = thread_.get();
    while (thread && MsgWaitForMultipleObjectsEx(1, &thread, INFINITE, QS_SENDMESSAGE, 0) ==
                         WAIT_OBJECT_0 + 1) {
      MSG message{};
      PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
    }
    thread_.reset();
  }

  rt::KernelObject thread_;
};

Announcement announcement;

// Writes the setting for this session and the next; false when the system refused it.
bool SetDragFullWindows(UINT on) {
  return SystemParametersInfoW(SPI_SETDRAGFULLWINDOWS, on, nullptr, SPIF_UPDATEINIFILE) != FALSE;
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
    if (SetDragFullWindows(1)) {
      announcement.now();
    }
    ClearRecord();
  }
  onAtStart = 0;
  SystemParametersInfoW(SPI_GETDRAGFULLWINDOWS, 0, &onAtStart, 0);
  SetUnhandledExceptionFilter(RestoreOnCrash);
  SuppressDragFullWindows();
}

void RestoreDragFullWindows() {
  if (onAtStart == 1) {
    if (SetDragFullWindows(1)) {
      announcement.now();
    }
    ClearRecord();
  }
}

void SuppressDragFullWindows() {
  if (onAtStart == 1) {
    // Recorded first: a run killed right after switching still hands the setting back.
    WriteRecord();
    if (SetDragFullWindows(0)) {
      announcement.later();
    }
  }
}

}  // namespace fw
