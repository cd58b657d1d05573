#include "effect_objects/temporary_file.h"

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <optional>
#include <string>

#include "effects/name_conversion.h"
#include "effect_objects/temporary_bmp_name.h"
#include "win32/handles.h"
#include "win32/wide_text.h"

// The file is written and read again by name (captures, the window's wallpaper), so it cannot be
// one that goes with a handle (FILE_FLAG_DELETE_ON_CLOSE). Its name carries the process id
// instead: a later run deletes the files of processes that have ended.
namespace fx {
namespace {

// A name is taken when a process that ended under the same id left its file: try the next ones.
constexpr int kAttempts = 64;

// Serials for the files of this process, so that two objects never try the same name.
std::atomic<std::uint32_t> nextSerial{0};

std::optional<std::wstring> TemporaryDirectory() {
  wchar_t directory[MAX_PATH + 1];
  const DWORD length = GetTempPathW(MAX_PATH + 1, directory);
  if (length == 0) {
    return std::nullopt;
  }
  if (length > MAX_PATH) {
    SetLastError(ERROR_FILENAME_EXCED_RANGE);
    return std::nullopt;
  }
  return std::wstring(directory, length);
}

// Makes the file and writes its path into `path`. Returns ERROR_SUCCESS or the failure's error
// code.
DWORD MakeTemporaryBmp(char* path, std::size_t capacity) {
  const std::optional<std::wstring> directory = TemporaryDirectory();
  if (!directory) {
    return GetLastError();
  }
  DWORD refusal = ERROR_FILE_EXISTS;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    const std::wstring file =
        *directory + rt::Widen(TemporaryBmpName(GetCurrentProcessId(), nextSerial++));
    const std::optional<std::string> name = Utf8Name(file);
    if (!name || name->size() >= capacity) {
      return name ? ERROR_FILENAME_EXCED_RANGE : GetLastError();
    }
    const rt::File made(CreateFileW(file.c_str(), GENERIC_WRITE,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (made) {
      std::copy_n(name->c_str(), name->size() + 1, path);
      return ERROR_SUCCESS;
    }
    refusal = GetLastError();
    if (refusal != ERROR_FILE_EXISTS) {
      return refusal;
    }
  }
  return refusal;
}

bool ProcessHasEnded(std::uint32_t id) {
  const rt::KernelObject process(OpenProcess(SYNCHRONIZE, FALSE, id));
  if (!process) {
    // No process has that id; one that refuses access is running.
    return GetLastError() == ERROR_INVALID_PARAMETER;
  }
  return WaitForSingleObject(process.get(), 0) == WAIT_OBJECT_0;
}

}  // namespace

void CreateTemporaryBmp(char* path, std::size_t capacity) {
  path[0] = '\0';
  const DWORD error = MakeTemporaryBmp(path, capacity);
  if (error != ERROR_SUCCESS) {
    SetLastError(error);
  }
}

void RemoveStaleTemporaryBmps() {
  const std::optional<std::wstring> directory = TemporaryDirectory();
  if (!directory) {
    return;
  }
  WIN32_FIND_DATAW found;
  const HANDLE search = FindFirstFileW((*directory + L"Bcr*.bmp").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) {
    return;
  }
  do {
    const std::optional<std::uint32_t> owner = TemporaryBmpOwner(rt::Narrow(found.cFileName));
    if (owner && ProcessHasEnded(*owner)) {
      DeleteFileW((*directory + found.cFileName).c_str());
    }
  } while (FindNextFileW(search, &found));
  FindClose(search);
}

}  // namespace fx
