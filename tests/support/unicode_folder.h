#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace test {

// A folder whose name, and the names in it, may lie outside the test process's code page, where
// the narrow functions (TemporaryFolder's clean-up among them) cannot reach: made inside `parent`
// and removed with all it holds on destruction. Paths are given in UTF-16, and in UTF-8 as the
// library takes them.
class UnicodeFolder {
 public:
  UnicodeFolder(const std::string& parent, std::wstring_view name);
  UnicodeFolder(const UnicodeFolder&) = delete;
  UnicodeFolder& operator=(const UnicodeFolder&) = delete;
  ~UnicodeFolder();

  const std::wstring& path() const { return path_; }
  std::string utf8Path() const;
  // The full path of `name` in the folder.
  std::wstring file(std::wstring_view name) const { return path_ + L"\\" + std::wstring(name); }
  std::string utf8File(std::wstring_view name) const;
  // The names of the files (not folders) directly in the folder, as FindFirstFileW lists them,
  // sorted.
  std::vector<std::wstring> fileNames() const;
  // The whole content of file `name` in the folder; empty when it cannot be read.
  std::vector<std::uint8_t> bytes(std::wstring_view name) const;
  // Writes a new file `name` into the folder; false when it could not be written whole.
  bool write(std::wstring_view name, std::string_view contents) const;

 private:
  std::wstring path_;
};

}  // namespace test
