#include "file_io/posix_io.h"

#include <algorithm>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

#include "file_io/in_out_error.h"

namespace file_io {

std::size_t ReadUpToAt(int fd, std::uint64_t offset, std::span<std::uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::pread(fd, bytes.data() + done, bytes.size() - done,
                                  static_cast<off_t>(offset + done));
        if (n < 0) {
            // Nothing was moved, so done stands and the same range is asked for again.
            if (errno == EINTR) {
                continue;
            }
            // A directory can be opened read-only, so it may be noticed only at this read.
            throw errno == EISDIR ? EInOutError(ErrAccessDenied)
                                  : EInOutError::FromSystemError(errno);
        }
        if (n == 0) {
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    return done;
}

void WriteAllAt(int fd, std::uint64_t offset, std::span<const std::uint8_t> bytes) {
    // A megabyte at a time: ext4 takes a whole 4 MiB ROM in one write at
    // half the speed of four.
    constexpr std::size_t Chunk = std::size_t{1} << 20;
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::pwrite(fd, bytes.data() + done, std::min(bytes.size() - done, Chunk),
                                   static_cast<off_t>(offset + done));
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw WriteError(errno);
        }
        if (n == 0) {
            throw EInOutError(ErrDiskFull);
        }
        done += static_cast<std::size_t>(n);
    }
}

int SyncToStorage(int fd) {
#ifdef __APPLE__
    // If the full sync fails, plain fsync() decides the result and errno.
    if (::fcntl(fd, F_FULLFSYNC) == 0) {
        return 0;
    }
#endif
    return ::fsync(fd);
}

// Setting the mask to read it back races with any other thread that creates
// a file meanwhile. Linux says it in /proc; elsewhere the set-and-restore is
// the only way.
mode_t ProcessUmask() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        constexpr std::string_view Label = "Umask:";
        if (line.starts_with(Label)) {
            // The mask is octal: "Umask:\t0022" skips the tab and gives 022, which is 18.
            return static_cast<mode_t>(std::strtoul(line.c_str() + Label.size(), nullptr, 8) & 0777);
        }
    }
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

}  // namespace file_io
