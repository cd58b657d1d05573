/*
 * Reads and writes whole files in binary mode through a std::filesystem::path built from the
 * widened UTF-8 path, so names of any letters open; a file that fails to open streams nothing,
 * leaving "".
 */
#include "tests/support/file_bytes.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "win32/wide_text.h"

namespace test {

std::string ReadFileBytes(const std::string& path) {
  std::ifstream file(std::filesystem::path(rt::Widen(path)), std::ios::binary);
  std::ostringstream contents;
  contents << file.rdbuf();
  return contents.str();
}

void WriteFileBytes(const std::string& path, std::string_view bytes) {
  std::ofstream(std::filesystem::path(rt::Widen(path)), std::ios::binary) << bytes;
}

}  // namespace test
