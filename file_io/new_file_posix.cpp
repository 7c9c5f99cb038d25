#include "file_io/new_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "file_io/file.h"
#include "file_io/temporary_name.h"
#include "file_io/file_error.h"
#include "file_io/file_path.h"
#include "file_io/posix_io.h"

namespace file_io {
namespace {

std::optional<struct stat> StatOf(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        return std::nullopt;
    }
    return info;
}

// The new content of one path while it is being written. With O_TMPFILE the
// file has no name until Publish, so a process killed before then leaves
// nothing behind; elsewhere it is a named temporary file, removed on every
// path but success.
class TPendingFile {
public:
    explicit TPendingFile(const std::string& finalPath)
        : finalPath_(finalPath), folder_(FolderOf(finalPath)) {
// Emscripten's C library names O_TMPFILE, but its file systems have no
// unnamed files.
#if defined(O_TMPFILE) && !defined(__EMSCRIPTEN__)  // Linux
        fd_ = ::open(folder_.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        if (fd_ >= 0) {
            return;
        }
        // Kernels and file systems without unnamed files say so in these ways.
        if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
            FailOn(finalPath_, OpenError(finalPath_, errno));
        }
#endif
        namedPath_ = PathIn(folder_, ".zembrit-XXXXXX");
        fd_ = ::mkstemp(namedPath_.data());
        if (fd_ < 0) {
            namedPath_.clear();
            FailOn(finalPath_, OpenError(finalPath_, errno));
        }
        ::fchmod(fd_, 0666 & ~ProcessUmask());
    }
    ~TPendingFile() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        if (!namedPath_.empty()) {
            ::unlink(namedPath_.c_str());
        }
    }
    TPendingFile(const TPendingFile&) = delete;
    TPendingFile& operator=(const TPendingFile&) = delete;

    void Write(std::span<const std::uint8_t> bytes) {
        try {
            WriteAllAt(fd_, 0, bytes);
        } catch (const EInOutError& error) {
            FailOn(finalPath_, error);
        }
        if (SyncToStorage(fd_) != 0) {
            FailOn(finalPath_, WriteError(errno));
        }
    }

    // The replaced file's owner and group, where this process may give them
    // (root may; others only a group they belong to), then its mode bits,
    // which a change of owner may have cleared.
    void TakeOwnerAndPermissionsOf(const struct stat& replaced) {
        if (::fchown(fd_, replaced.st_uid, replaced.st_gid) != 0) {
            if (errno != EPERM || (::fchown(fd_, static_cast<uid_t>(-1), replaced.st_gid) != 0 && errno != EPERM)) {
                FailOn(finalPath_, WriteError(errno));
            }
        }
        if (::fchmod(fd_, replaced.st_mode & 07777) != 0) {
            FailOn(finalPath_, WriteError(errno));
        }
    }

    // Gives the content its final name: never over an existing file unless
    // replace. Then syncs the folder, so the name survives a crash; the file
    // is whole by then, so a failure there is only a warning.
    std::optional<text::TMessage> Publish(bool replace) {
        if (replace) {
            const std::string name = NamedInFolder();
            if (::rename(name.c_str(), finalPath_.c_str()) != 0) {
                FailOn(finalPath_, OpenError(finalPath_, errno));
            }
            namedPath_.clear();
        } else if (!namedPath_.empty()) {
            PublishNamedWithoutReplacing();
        } else if (LinkUnnamed(finalPath_) != 0) {
            FailToCreate(errno);
        }
        if (const std::optional<int> error = CloseAndSyncFolder()) {
            return text::TMessage(
                ZEMBRIT_TEXT("Files", "%1 was written whole, but making its name last through a power failure failed: %2"),
                {text::TMessage::Verbatim(finalPath_), WriteError(*error).Message()});
        }
        return std::nullopt;
    }

private:
    // A hard link, like the rename, never replaces an existing file.
    int LinkUnnamed(const std::string& name) const {
#ifndef AT_EMPTY_PATH
        static_cast<void>(name);
        errno = EOPNOTSUPP;  // unreachable: only Linux makes unnamed files
        return -1;
#else
        if (::linkat(fd_, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) == 0) {
            return 0;
        }
        // Without the capability that AT_EMPTY_PATH needs, /proc names the file.
        if (errno != ENOENT && errno != EPERM) {
            return -1;
        }
        const std::string self = "/proc/self/fd/" + std::to_string(fd_);
        return ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW);
#endif
    }

    // The content under a name in the folder: the named temporary file, or
    // the unnamed one linked to a fresh name there.
    std::string NamedInFolder() {
        for (int attempt = 0; namedPath_.empty(); ++attempt) {
            const std::string name = TemporaryName(folder_);
            if (LinkUnnamed(name) == 0) {
                namedPath_ = name;
            } else if (errno != EEXIST || attempt == 100) {
                FailOn(finalPath_, OpenError(finalPath_, errno));
            }
        }
        return namedPath_;
    }

    void PublishNamedWithoutReplacing() {
        if (::link(namedPath_.c_str(), finalPath_.c_str()) == 0) {
            return;  // the destructor removes the temporary name
        }
        const int error = errno;
        // Some file systems (FAT among them, and emscripten's, which says
        // EMLINK) have no hard links: check, then rename.
        if (error != EPERM && error != EOPNOTSUPP && error != EMLINK) {
            FailToCreate(error);
        }
        if (StatOf(finalPath_)) {
            FailToCreate(EEXIST);
        }
        if (::rename(namedPath_.c_str(), finalPath_.c_str()) != 0) {
            FailToCreate(errno);
        }
        namedPath_.clear();
    }

    [[noreturn]] void FailToCreate(int error) const {
        if (error == EEXIST) {
            throw EOutputExists(finalPath_);
        }
        FailOn(finalPath_, OpenError(finalPath_, error));
    }

    // The error number of the first step that failed, if any.
    std::optional<int> CloseAndSyncFolder() {
        const int fd = fd_;
        fd_ = -1;
        // The content was synced before the naming; a close fails only for
        // what that sync already reported.
        if (::close(fd) != 0 && errno != EINTR) {
            return errno;
        }
        const int folder = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (folder < 0) {
            return errno;
        }
        const int synced = ::fsync(folder);
        const int error = errno;
        ::close(folder);
        // Some file systems cannot sync a folder; they say EINVAL.
        if (synced != 0 && error != EINVAL) {
            return error;
        }
        return std::nullopt;
    }

    std::string finalPath_;
    std::string folder_;
    std::string namedPath_;  // empty while the file has no name
    int fd_ = -1;
};

}  // namespace

std::optional<TFileId> FileIdOf(const std::string& path) {
    const std::optional<struct stat> info = StatOf(path);
    if (!info) {
        return std::nullopt;
    }
    return TFileId{static_cast<std::uint64_t>(info->st_dev), static_cast<std::uint64_t>(info->st_ino)};
}

std::string OutputTarget(const std::string& path) {
    namespace fs = std::filesystem;
    fs::path current = FilePath(path);
    // As many links in a row as the system itself follows.
    for (int links = 0; links < 40; ++links) {
        std::error_code error;
        if (fs::symlink_status(current, error).type() != fs::file_type::symlink) {
            return PathText(current);
        }
        fs::path target = fs::read_symlink(current, error);
        if (error) {
            FailOn(path, EInOutError::FromSystemError(error.value()));
        }
        if (target.is_relative()) {
            target = current.parent_path() / target;
        }
        target = target.lexically_normal();
        const std::string text = PathText(target);
        if (text.rfind("/proc/", 0) == 0 || text.rfind("/dev/", 0) == 0 || text == "/proc" || text == "/dev") {
            throw EFileError({ZEMBRIT_TEXT("Files", "%1 is a link to %2, a device or a stream of a program, not a file to replace"),
                              {text::TMessage::Verbatim(path), text::TMessage::Verbatim(text)}});
        }
        current = target;
    }
    FailOn(path, EInOutError(ErrInvalidFilename));
}

TNameUse UseOf(const std::string& path) {
    struct stat link {};
    if (::lstat(path.c_str(), &link) != 0) {
        return TNameUse::Free;
    }
    const std::optional<struct stat> target = StatOf(path);
    if (!target) {
        return S_ISLNK(link.st_mode) ? TNameUse::File : TNameUse::Other;
    }
    if (!S_ISREG(target->st_mode)) {
        return TNameUse::Other;
    }
    return (target->st_mode & 0222) == 0 ? TNameUse::ReadOnlyFile : TNameUse::File;
}

std::optional<text::TMessage> PublishNewFile(const std::string& path, std::span<const std::uint8_t> bytes, bool replace) {
    TPendingFile pending(path);
    pending.Write(bytes);
    if (replace) {
        if (const std::optional<struct stat> replaced = StatOf(path)) {
            pending.TakeOwnerAndPermissionsOf(*replaced);
        }
    }
    return pending.Publish(replace);
}

std::optional<text::TMessage> ReplaceHeldFile(TFile& hold, const std::string& path, std::span<const std::uint8_t> bytes) {
    const std::optional<text::TMessage> warning = PublishNewFile(path, bytes, true);
    hold.Close();
    return warning;
}

}  // namespace file_io
