#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Names of the temporary BMP files, which carry the id of the process that made them: a run that
// was killed cannot delete its files, and a later run tells them from those of running processes.
namespace fx {

// "Bcr<process id, 8 hex digits>-<serial, hex>.bmp": the name process `processId` tries for its
// `serial`th temporary file.
std::string TemporaryBmpName(std::uint32_t processId, std::uint32_t serial);

// The process that made a file named `name`; nullopt for any other name.
std::optional<std::uint32_t> TemporaryBmpOwner(std::string_view name);

}  // namespace fx
