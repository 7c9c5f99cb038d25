#include "file_io/posix_io.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "file_io/in_out_error.h"

namespace file_io {

std::size_t ReadUpToAt(int fd, std::uint64_t offset, std::span<std::uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::pread(fd, bytes.data() + done, bytes.size() - done,
                                  static_cast<off_t>(offset + done));
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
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
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::pwrite(fd, bytes.data() + done, bytes.size() - done,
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
    if (::fcntl(fd, F_FULLFSYNC) == 0) {
        return 0;
    }
#endif
    return ::fsync(fd);
}

}  // namespace file_io
