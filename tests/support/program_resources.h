#pragma once

#include <string>

namespace test {

// The manifest `program` embeds (resource 1 of type RT_MANIFEST), or "" when it has none.
std::string EmbeddedManifest(const std::string& program);

// The product version `program`'s version resource gives ("1.2.3"), or "" when it has none.
std::string ProductVersion(const std::string& program);

// What is missing from the resources both programs must carry (their manifest's per-monitor DPI
// awareness and UTF-8 code page, the classic controls, the project's version), one line each;
// "" when nothing is.
std::string MissingProgramResources(const std::string& program);

}  // namespace test
