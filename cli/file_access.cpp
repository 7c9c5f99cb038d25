/*
 * Reads a file whole into memory, and writes a new one under a temporary name that becomes the
 * final one only after its bytes are flushed and its descriptor closed. TTemporaryFile owns both
 * descriptor and name, so a throw on the way closes and unlinks what was made. WriteNewFile must
 * tell it of each change: Closed after the close, HandedOver after a rename. System errors leave
 * here as ECliError with the path in front.
 */
#include "file_access.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "cli_error.h"
#include "in_out_error.h"
#include "rom_file.h"

namespace cli {
namespace {

[[noreturn]] void Fail(const std::string& path, const roster::EInOutError& error) {
    throw ECliError(path + ": " + error.what());
}

// "a" gives ".", "/a" gives "/" and "x/a" gives "x". The temporary file has to be in the target's
// own folder, as neither rename nor link works across file systems.
std::string FolderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
}

// The temporary file: removed unless it was handed over to its final name.
class TTemporaryFile {
public:
    explicit TTemporaryFile(const std::string& finalPath)
        : path_(FolderOf(finalPath) + "/.zembrit-XXXXXX") {
        fd_ = ::mkstemp(path_.data());
        if (fd_ < 0) {
            Fail(finalPath, roster::OpenError(finalPath, errno));
        }
        // The mask can only be read by setting it, so it is put back at once. mkstemp makes the
        // file private to its owner; this gives it an ordinary new file's mode: with mask 022,
        // 0644.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(fd_, 0666 & ~mask);
    }
    ~TTemporaryFile() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        if (!path_.empty()) {
            ::unlink(path_.c_str());
        }
    }
    TTemporaryFile(const TTemporaryFile&) = delete;
    TTemporaryFile& operator=(const TTemporaryFile&) = delete;

    int Descriptor() const { return fd_; }
    const std::string& Path() const { return path_; }
    void Closed() { fd_ = -1; }
    void HandedOver() { path_.clear(); }

private:
    std::string path_;
    int fd_ = -1;
};

}  // namespace

TBytes ReadWholeFile(const std::string& path) {
    try {
        roster::TRomFile file(path, roster::TRomFile::Access::ReadOnly);
        TBytes bytes(file.Size());
        file.ReadAt(0, bytes);
        file.Close();
        return bytes;
    } catch (const roster::EInOutError& error) {
        Fail(path, error);
    }
}

void RefuseExisting(const std::string& path, bool replace) {
    // lstat does not follow links, so a symbolic link that points nowhere counts as existing too.
    struct stat info {};
    if (!replace && ::lstat(path.c_str(), &info) == 0) {
        throw ECliError(path + " exists; give --force to replace it");
    }
}

void WriteNewFile(const std::string& path, std::span<const std::uint8_t> bytes, bool replace) {
    RefuseExisting(path, replace);
    TTemporaryFile temporary(path);
    std::size_t done = 0;
    // One write may take fewer bytes than asked, so each round goes on from done.
    while (done < bytes.size()) {
        const ssize_t n = ::write(temporary.Descriptor(), bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            Fail(path, n == 0 ? roster::EInOutError(roster::ErrDiskFull) : roster::WriteError(errno));
        }
        done += static_cast<std::size_t>(n);
    }
    if (::fsync(temporary.Descriptor()) != 0) {
        Fail(path, roster::WriteError(errno));
    }
    const int closed = ::close(temporary.Descriptor());
    // Told before the result is looked at, so that a throw below does not close the descriptor a
    // second time.
    temporary.Closed();
    if (closed != 0 && errno != EINTR) {
        Fail(path, roster::WriteError(errno));
    }
    if (replace) {
        if (::rename(temporary.Path().c_str(), path.c_str()) != 0) {
            Fail(path, roster::OpenError(path, errno));
        }
        temporary.HandedOver();
        return;
    }
    // A hard link never replaces an existing file, so a file that appeared
    // since the check above is still refused.
    if (::link(temporary.Path().c_str(), path.c_str()) != 0) {
        // Saved at once, since the calls below may change errno.
        const int error = errno;
        if (error == EEXIST) {
            RefuseExisting(path, false);
        }
        // Some file systems (FAT among them) have no hard links.
        if (error != EPERM && error != EOPNOTSUPP) {
            Fail(path, roster::OpenError(path, error));
        }
        // rename would replace a file silently, so the path is looked up again just before it.
        RefuseExisting(path, false);
        if (::rename(temporary.Path().c_str(), path.c_str()) != 0) {
            Fail(path, roster::OpenError(path, errno));
        }
        // A rename leaves no temporary name to remove. After a successful link the name is kept on
        // purpose: the destructor unlinks it, and the file stays under path alone.
        temporary.HandedOver();
    }
}

}  // namespace cli
