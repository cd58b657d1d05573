/*
 * Keeps the path of one INI file and reads and writes its values through the wide Win32
 * private-profile calls, converting text with rt::Widen and rt::Narrow. open() sets the path and
 * close() clears it. While the path is empty, fetch() gives the fallback and update() reports
 * false. Ini() hands out one shared instance.
 */
#include "framework/ini_manager.h"

#include <windows.h>

#include <vector>

#include "runtime/process.h"
#include "win32/wide_text.h"

namespace fw {

// A name holding a separator or a colon is used as given. Any other name goes into the
// executable's folder: "app.ini" with "C:\Prog\run.exe" gives "C:\Prog\app.ini". When that path
// has no separator, the folder is ".".
std::string SettingsPath(std::string_view fileName, std::string_view executablePath) {
  if (fileName.find_first_of("\\/:") != std::string_view::npos) {
    return std::string(fileName);
  }
  const std::size_t folderEnd = executablePath.find_last_of("\\/");
  const std::string_view folder = folderEnd == std::string_view::npos
                                      ? std::string_view(".")
                                      : executablePath.substr(0, folderEnd);
  return std::string(folder) + "\\" + std::string(fileName);
}

void IniManager::open(std::string_view fileName) {
  path_ = SettingsPath(fileName, rt::ProgramFileName());
}

void IniManager::close() {
  path_.clear();
}

std::string IniManager::fetch(std::string_view section, std::string_view key,
                              std::string_view fallback) const {
  if (path_.empty()) {
    return std::string(fallback);
  }
  const std::wstring sectionText = rt::Widen(section), keyText = rt::Widen(key),
                     fallbackText = rt::Widen(fallback), pathText = rt::Widen(path_);
  std::vector<wchar_t> buffer(256);
  for (;;) {
    const DWORD length = GetPrivateProfileStringW(
        sectionText.c_str(), keyText.c_str(), fallbackText.c_str(), buffer.data(),
        static_cast<DWORD>(buffer.size()), pathText.c_str());
    // A full buffer may mean a cut value: read again with more room.
    if (length + 1 < buffer.size()) {
      return rt::Narrow({buffer.data(), length});
    }
    // The call returns the size minus one when it cuts the value, so a result of 255 in the
    // 256-character buffer retries with 1024.
    buffer.resize(buffer.size() * 4);
  }
}

bool IniManager::update(std::string_view section, std::string_view key,
                        std::string_view value) const {
  if (path_.empty()) {
    return false;
  }
  // The file keeps its encoding: an ANSI file (a new one too) stays ANSI, a Unicode one Unicode.
  return WritePrivateProfileStringW(rt::Widen(section).c_str(), rt::Widen(key).c_str(),
                                    rt::Widen(value).c_str(), rt::Widen(path_).c_str()) != FALSE;
}

IniManager& Ini() {
  static IniManager ini;
  return ini;
}

}  // namespace fw
