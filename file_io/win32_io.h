// Exact transfers on a Win32 file handle at absolute offsets: retried after
// short transfers, every failure an EInOutError with the user's texts.
#pragma once

#include <cstdint>
#include <span>

namespace file_io {

// Reads until bytes is full or the file ends; returns how many were read.
std::size_t ReadUpToAt(void* handle, std::uint64_t offset, std::span<std::uint8_t> bytes);
// Writes all of bytes at offset, or throws ("Disk full" when the system
// stores none of what is left).
void WriteAllAt(void* handle, std::uint64_t offset, std::span<const std::uint8_t> bytes);

}  // namespace file_io
