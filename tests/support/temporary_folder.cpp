/*
 * Creates a uniquely named folder under the user's temporary directory and removes the whole tree
 * on destruction. It converts the UTF-8 names to UTF-16 for the wide file functions.
 */
#include "tests/support/temporary_folder.h"

#include <windows.h>

#include <algorithm>

#include "win32/wide_text.h"

namespace test {
namespace {

void RemoveFolder(const std::wstring& folder) {
  WIN32_FIND_DATAW found{};
  HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
  if (search != INVALID_HANDLE_VALUE) {
    do {
      const std::wstring name = found.cFileName;
      // The search lists the folder itself and its parent as "." and ".."; recursing into them
      // would climb out of the tree.
      if (name == L"." || name == L"..") {
        continue;
      }
      const std::wstring path = folder + L"\\" + name;
      if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        RemoveFolder(path);
      } else {
        // Clearing the attributes first lets read-only files be deleted.
        SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileW(path.c_str());
      }
    } while (FindNextFileW(search, &found));
    FindClose(search);
  }
  // A process that has just ended, or one the shell started there, can hold the folder for a
  // moment after it has gone.
  for (int attempt = 0; !RemoveDirectoryW(folder.c_str()) &&
                        GetLastError() == ERROR_SHARING_VIOLATION && attempt < 40;
       ++attempt) {
    Sleep(50);
  }
}

}  // namespace

TemporaryFolder::TemporaryFolder() {
  wchar_t base[MAX_PATH] = {};
  GetTempPathW(MAX_PATH, base);
  wchar_t name[MAX_PATH] = {};
  GetTempFileNameW(base, L"run", 0, name);  // reserves a unique name, as a file
  // The reserving file is deleted so that a folder of the same name can take its place.
  DeleteFileW(name);
  CreateDirectoryW(name, nullptr);
  path_ = rt::Narrow(name);
}

TemporaryFolder::~TemporaryFolder() {
  RemoveFolder(rt::Widen(path_));
}

std::string TemporaryFolder::makeFolder(std::string_view name) const {
  const std::string folder = file(name);
  CreateDirectoryW(rt::Widen(folder).c_str(), nullptr);
  return folder;
}

std::vector<std::string> TemporaryFolder::fileNames() const {
  std::vector<std::string> names;
  WIN32_FIND_DATAW found{};
  HANDLE search = FindFirstFileW(rt::Widen(path_ + "\\*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) {
    return names;
  }
  do {
    // Folders, "." and ".." among them, are skipped.
    if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
      names.push_back(rt::Narrow(found.cFileName));
    }
  } while (FindNextFileW(search, &found));
  FindClose(search);
  // Sorted by the byte values of the UTF-8 names.
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace test
