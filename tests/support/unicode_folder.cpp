/*
 * Keeps a folder's path in UTF-16 so that names outside the code page survive; only utf8Path and
 * utf8File convert it to UTF-8. Files are listed, read and written with wide Win32 calls, and the
 * destructor deletes the tree through the shell.
 */
#include "tests/support/unicode_folder.h"

#include <windows.h>
#include <shellapi.h>

#include <algorithm>

namespace test {
namespace {

// Converts in two passes: the first call, with no buffer, returns the size needed and the second
// fills it. The length is passed explicitly, so no terminating NUL is counted; empty text gives 0
// from both calls and an empty string.
std::string Utf8(std::wstring_view text) {
  const int size = static_cast<int>(text.size());
  std::string utf8(static_cast<std::size_t>(WideCharToMultiByte(CP_UTF8, 0, text.data(), size,
                                                                nullptr, 0, nullptr, nullptr)),
                   '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), size, utf8.data(), static_cast<int>(utf8.size()),
                      nullptr, nullptr);
  return utf8;
}

// The same two passes, in the other direction.
std::wstring Utf16(std::string_view text) {
  const int size = static_cast<int>(text.size());
  std::wstring utf16(
      static_cast<std::size_t>(MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0)),
      L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), size, utf16.data(), static_cast<int>(utf16.size()));
  return utf16;
}

}  // namespace

UnicodeFolder::UnicodeFolder(const std::string& parent, std::wstring_view name)
    : path_(Utf16(parent) + L"\\" + std::wstring(name)) {
  CreateDirectoryW(path_.c_str(), nullptr);
}

UnicodeFolder::~UnicodeFolder() {
  // The shell removes a whole tree in one call; its list of names ends with two NULs.
  const std::wstring list = path_ + std::wstring(2, L'\0');
  SHFILEOPSTRUCTW operation{};
  operation.wFunc = FO_DELETE;
  operation.pFrom = list.c_str();
  // No confirmation, no error dialog and no progress window, so a test never waits on the shell.
  operation.fFlags = FOF_NOCONFIRMATION | FOF_NOERRORUI | FOF_SILENT;
  SHFileOperationW(&operation);
}

std::string UnicodeFolder::utf8Path() const {
  return Utf8(path_);
}

std::string UnicodeFolder::utf8File(std::wstring_view name) const {
  return Utf8(file(name));
}

std::vector<std::wstring> UnicodeFolder::fileNames() const {
  std::vector<std::wstring> names;
  WIN32_FIND_DATAW found{};
  const HANDLE search = FindFirstFileW(file(L"*").c_str(), &found);
  // FindNextFileW returning FALSE ends the loop; an invalid first handle skips it entirely.
  for (bool more = search != INVALID_HANDLE_VALUE; more; more = FindNextFileW(search, &found)) {
    if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
      names.emplace_back(found.cFileName);
    }
  }
  if (search != INVALID_HANDLE_VALUE) {
    FindClose(search);
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<std::uint8_t> UnicodeFolder::bytes(std::wstring_view name) const {
  std::vector<std::uint8_t> content;
  HANDLE opened = CreateFileW(file(name).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                              OPEN_EXISTING, 0, nullptr);
  if (opened == INVALID_HANDLE_VALUE) {
    return content;
  }
  // One ReadFile of the size GetFileSize reports; the vector is then trimmed to the bytes actually
  // read, so a short read gives a shorter result.
  content.resize(GetFileSize(opened, nullptr));
  DWORD read = 0;
  ReadFile(opened, content.data(), static_cast<DWORD>(content.size()), &read, nullptr);
  CloseHandle(opened);
  content.resize(read);
  return content;
}

bool UnicodeFolder::write(std::wstring_view name, std::string_view contents) const {
  HANDLE created =
      CreateFileW(file(name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
  if (created == INVALID_HANDLE_VALUE) {
    return false;
  }
  DWORD written = 0;
  const bool whole =
      WriteFile(created, contents.data(), static_cast<DWORD>(contents.size()), &written, nullptr) &&
      written == contents.size();
  CloseHandle(created);
  return whole;
}

}  // namespace test
