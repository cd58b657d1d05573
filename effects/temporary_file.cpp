#include "effects/temporary_file.h"

#include <windows.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "effects/name_conversion.h"

namespace fx {
namespace {

// Windows picks unique ".tmp" names only: a ".bmp" of the same number may already be there
// (a leftover, or another object's file), so a few numbers are tried.
constexpr int kAttempts = 64;

// Makes the file and writes its path into `path`. Names whose ".bmp" was taken go into `taken`,
// still as ".tmp" files, so that the next GetTempFileName moves on to another number. Returns
// ERROR_SUCCESS or the failure's error code.
DWORD MakeTemporaryBmp(char* path, std::size_t capacity, std::vector<std::wstring>& taken) {
  wchar_t directory[MAX_PATH + 1];
  const DWORD length = GetTempPathW(MAX_PATH + 1, directory);
  if (length == 0) {
    return GetLastError();
  }
  if (length > MAX_PATH) {
    return ERROR_FILENAME_EXCED_RANGE;
  }
  DWORD refusal = ERROR_FILE_EXISTS;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    wchar_t created[MAX_PATH];
    if (GetTempFileNameW(directory, L"Bcr", 0, created) == 0) {
      return GetLastError();
    }
    std::wstring bmp = created;
    bmp.replace(bmp.size() - 4, 4, L".bmp");
    const std::optional<std::string> name = Utf8Name(bmp);
    if (!name || name->size() >= capacity) {
      const DWORD error = name ? ERROR_FILENAME_EXCED_RANGE : GetLastError();
      DeleteFileW(created);
      return error;
    }
    if (MoveFileW(created, bmp.c_str())) {
      std::copy_n(name->c_str(), name->size() + 1, path);
      return ERROR_SUCCESS;
    }
    refusal = GetLastError();
    taken.emplace_back(created);
  }
  return refusal;
}

}  // namespace

void CreateTemporaryBmp(char* path, std::size_t capacity) {
  path[0] = '\0';
  std::vector<std::wstring> taken;
  const DWORD error = MakeTemporaryBmp(path, capacity, taken);
  for (const std::wstring& name : taken) {
    DeleteFileW(name.c_str());
  }
  if (error != ERROR_SUCCESS) {
    SetLastError(error);
  }
}

}  // namespace fx
