#include "file_io/file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "file_io/in_out_error.h"
#include "file_io/posix_io.h"

namespace file_io {
namespace {

int Fd(std::intptr_t handle) {
    return static_cast<int>(handle);
}

// Only a regular file is a ROM. A pipe, socket or device would block, never
// end, or act on hardware; to the user it is a file that cannot be used.
bool IsRegularFile(const struct stat& info) {
    return S_ISREG(info.st_mode);
}

}  // namespace

TFile::TFile(const std::string& path, Access access) {
    // Refuse what is no regular file before opening it at all, so that no
    // device sees an open; the check after the open closes the race.
    struct stat before {};
    if (::stat(path.c_str(), &before) == 0 && !IsRegularFile(before)) {
        throw EInOutError(ErrAccessDenied);
    }
    // Non-blocking, so a name swapped for a FIFO in between cannot hang the
    // open; on a regular file the flag changes nothing.
    const int mode = (access == Access::ReadOnly ? O_RDONLY : O_WRONLY) | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
    int fd = -1;
    do {
        fd = ::open(path.c_str(), mode);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        throw OpenError(path, errno);
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !IsRegularFile(info)) {
        ::close(fd);
        throw EInOutError(ErrAccessDenied);
    }
    handle_ = fd;
}

TFile::~TFile() {
    if (handle_ >= 0) {
        ::close(Fd(handle_));
    }
}

std::uint64_t TFile::Size() const {
    struct stat info {};
    if (::fstat(Fd(handle_), &info) != 0) {
        throw EInOutError::FromSystemError(errno);
    }
    return static_cast<std::uint64_t>(info.st_size);
}

std::size_t TFile::ReadUpTo(std::uint64_t offset, std::span<std::uint8_t> bytes) {
    return ReadUpToAt(Fd(handle_), offset, bytes);
}

TFile::THold TFile::SystemTryHold() {
    // flock: held by the open file, so another descriptor of the same file,
    // in this process or another, waits; released when it is closed.
    for (;;) {
        if (::flock(Fd(handle_), LOCK_EX | LOCK_NB) == 0) {
            return THold::Held;
        }
        if (errno == EWOULDBLOCK) {
            return THold::HeldByAnother;
        }
        if (errno != EINTR) {
            return THold::NotKept;
        }
    }
}

void TFile::SystemWriteAt(std::uint64_t offset, std::span<const std::uint8_t> bytes) {
    WriteAllAt(Fd(handle_), offset, bytes);
}

void TFile::SystemFlush() {
    // Files that cannot be synchronised (some devices and pipes) have nothing to flush.
    if (SyncToStorage(Fd(handle_)) != 0 && errno != EINVAL && errno != EROFS) {
        throw WriteError(errno);
    }
}

void TFile::Close() {
    const int fd = Fd(handle_);
    handle_ = -1;
    // After EINTR the descriptor is already released on Linux; retrying could
    // close a descriptor another call has just been given.
    if (::close(fd) != 0 && errno != EINTR) {
        throw WriteError(errno);
    }
}

}  // namespace file_io
