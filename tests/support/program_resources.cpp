/*
 * Reads a program's resources without running it. The manifest comes from loading the file as a
 * data file and the product version from its version resource. MissingProgramResources checks both
 * against what the programs must carry.
 */
#include "tests/support/program_resources.h"

#include <windows.h>

#include <vector>

namespace test {

std::string EmbeddedManifest(const std::string& program) {
  // LOAD_LIBRARY_AS_DATAFILE maps the file for its resources only; none of its code runs.
  HMODULE module = LoadLibraryExA(program.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  if (!module)
    return "";
  std::string manifest;
  if (HRSRC found = FindResourceA(module, MAKEINTRESOURCEA(1), MAKEINTRESOURCEA(24))) {
    if (HGLOBAL loaded = LoadResource(module, found)) {
      // The bytes are copied out before FreeLibrary unmaps them.
      manifest.assign(static_cast<const char*>(LockResource(loaded)),
                      SizeofResource(module, found));
    }
  }
  FreeLibrary(module);
  return manifest;
}

std::string ProductVersion(const std::string& program) {
  DWORD ignored = 0;
  const DWORD size = GetFileVersionInfoSizeA(program.c_str(), &ignored);
  std::vector<char> info(size);
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  if (size == 0 || !GetFileVersionInfoA(program.c_str(), 0, size, info.data()) ||
      !VerQueryValueA(info.data(), "\\", reinterpret_cast<void**>(&fixed), &length) || !fixed) {
    return "";
  }
  // Only major, minor and build are given: MS 0x00010002 and LS 0x00030004 give "1.2.3", and the
  // fourth part is dropped.
  return std::to_string(HIWORD(fixed->dwProductVersionMS)) + "." +
         std::to_string(LOWORD(fixed->dwProductVersionMS)) + "." +
         std::to_string(HIWORD(fixed->dwProductVersionLS));
}

std::string MissingProgramResources(const std::string& program) {
  const std::string manifest = EmbeddedManifest(program);
  std::string missing;
  // Plain substring searches over the manifest text; an empty manifest fails the first two checks.
  if (manifest.find("PerMonitorV2") == std::string::npos)
    missing += "per-monitor DPI v2\n";
  if (manifest.find(">UTF-8<") == std::string::npos)
    missing += "UTF-8 code page\n";
  // The flat-border demo is about the classic 3-D borders: no themed common controls.
  if (manifest.find("Microsoft.Windows.Common-Controls") != std::string::npos) {
    missing += "classic controls\n";
  }
  if (ProductVersion(program) != PROJECT_VERSION_TEXT)
    missing += "version " PROJECT_VERSION_TEXT "\n";
  return missing;
}

}  // namespace test
