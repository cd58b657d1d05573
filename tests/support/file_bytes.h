#pragma once

#include <string>
#include <string_view>

// Whole files by UTF-8 paths of any letters, read and written as bytes, as the test sees them.
namespace test {

// The file's bytes; "" when it cannot be read.
std::string ReadFileBytes(const std::string& path);
// Replaces the file's contents with `bytes`.
void WriteFileBytes(const std::string& path, std::string_view bytes);

}  // namespace test
