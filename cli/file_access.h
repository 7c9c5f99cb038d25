// Whole-file reads and all-or-nothing writes of new files for the
// command-line tool. Failures carry the file's name and the roster's texts
// ("File not found", "Disk full", ...).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace cli {

using TBytes = std::vector<std::uint8_t>;

TBytes ReadWholeFile(const std::string& path);

// Writes bytes to path through a temporary file in the same folder, so path
// either gets the whole content or is left as it was. Without replace, an
// existing path is refused ("PATH exists; ...").
void WriteNewFile(const std::string& path, std::span<const std::uint8_t> bytes, bool replace);

// Refuses early, before any work, when path exists and may not be replaced.
void RefuseExisting(const std::string& path, bool replace);

}  // namespace cli
