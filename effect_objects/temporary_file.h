#pragma once

#include <cstddef>

namespace fx {

// Creates an empty file "Bcr<process id>-<serial>.bmp" in the Windows temporary directory that no
// other file already had, and writes its full path into `path` in UTF-8. When no such file can be
// made, or its path does not fit, `path` is left empty, nothing is created, and GetLastError
// tells why.
void CreateTemporaryBmp(char* path, std::size_t capacity);

// Deletes the temporary BMP files whose process has ended without deleting them (it was killed);
// files of running processes stay. Called as a program starts.
void RemoveStaleTemporaryBmps();

}  // namespace fx
