// A file in the module's in-memory file system, written whole, its folders
// made first: how the page's bytes become files the core reads and writes.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace web {

void WriteMemoryFile(const std::string& path, std::span<const std::uint8_t> bytes);

}  // namespace web
