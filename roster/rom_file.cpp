#include "rom_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "in_out_error.h"

namespace roster {
namespace {

EInOutError ReadError(int error) {
    return error == EISDIR ? EInOutError(ErrAccessDenied) : EInOutError::FromSystemError(error);
}

}  // namespace

TRomFile::TRomFile(const std::string& path, Access access) {
    const int mode = access == Access::ReadOnly ? O_RDONLY : O_WRONLY;
    do {
        fd_ = ::open(path.c_str(), mode | O_CLOEXEC | O_NOCTTY);
    } while (fd_ < 0 && errno == EINTR);
    if (fd_ < 0) {
        throw OpenError(path, errno);
    }
    // A folder opens for reading on POSIX; to the user it is still no file.
    struct stat info {};
    if (::fstat(fd_, &info) == 0 && S_ISDIR(info.st_mode)) {
        ::close(fd_);
        fd_ = -1;
        throw EInOutError(ErrAccessDenied);
    }
}

TRomFile::~TRomFile() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

std::uint64_t TRomFile::Size() const {
    struct stat info {};
    if (::fstat(fd_, &info) != 0) {
        throw EInOutError::FromSystemError(errno);
    }
    return static_cast<std::uint64_t>(info.st_size);
}

void TRomFile::ReadAt(std::uint64_t offset, std::span<std::uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::pread(fd_, bytes.data() + done, bytes.size() - done,
                                  static_cast<off_t>(offset + done));
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw ReadError(errno);
        }
        if (n == 0) {
            throw EInOutError(ErrReadBeyondEnd);
        }
        done += static_cast<std::size_t>(n);
    }
}

void TRomFile::WriteAt(std::uint64_t offset, std::span<const std::uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::pwrite(fd_, bytes.data() + done, bytes.size() - done,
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

void TRomFile::Flush() {
    // Files that cannot be synchronised (some devices and pipes) have nothing to flush.
    if (::fsync(fd_) != 0 && errno != EINVAL && errno != EROFS) {
        throw WriteError(errno);
    }
}

void TRomFile::Close() {
    const int fd = fd_;
    fd_ = -1;
    // After EINTR the descriptor is already released on Linux; retrying could
    // close a descriptor another call has just been given.
    if (::close(fd) != 0 && errno != EINTR) {
        throw WriteError(errno);
    }
}

}  // namespace roster
