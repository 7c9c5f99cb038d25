// Exact transfers on a file descriptor: retried after interruptions and short
// transfers, every failure an EInOutError with the user's texts.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <span>

namespace file_io {

// Reads until bytes is full or the file ends; returns how many were read.
std::size_t ReadUpToAt(int fd, std::uint64_t offset, std::span<std::uint8_t> bytes);
// Writes all of bytes at offset, or throws ("Disk full" when the system
// stores none of what is left).
void WriteAllAt(int fd, std::uint64_t offset, std::span<const std::uint8_t> bytes);
// fsync(), but on macOS a full sync: there fsync() reaches only the drive's
// cache. Returns 0 or -1 with errno, as fsync() does.
int SyncToStorage(int fd);
// The process's file-creation mask, read without changing it.
mode_t ProcessUmask();

}  // namespace file_io
