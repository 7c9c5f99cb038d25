/*
 * Builds a disk with no room left: the constructor mounts a 64 KiB tmpfs on the folder, makes the
 * hollow file, then writes data or creates files until the kernel answers ENOSPC. A step that
 * fails leaves its text in reason_, which is what Ready() tests. mounted_ is set only after a
 * successful mount, so the destructor detaches nothing else. On Windows the constructor just sets
 * the reason.
 */
#include "tests/support/full_file_system.h"

#ifdef _WIN32

namespace testing_support {

TFullFileSystem::TFullFileSystem(const std::string& folder, Exhausted)
    : folder_(folder), reason_("a full disk is made as a Linux tmpfs mount") {}

TFullFileSystem::~TFullFileSystem() = default;

}  // namespace testing_support

#else

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <filesystem>
#include <vector>

namespace testing_support {

namespace {
// 262160 bytes, about four times the mount's size. ftruncate sets only the length and takes no
// data blocks, so it fits.
constexpr off_t HollowLength = 0x40010;
}

TFullFileSystem::TFullFileSystem(const std::string& folder, Exhausted exhausted) : folder_(folder) {
    if (::geteuid() != 0) {
        reason_ = "mounting a small file system needs root";
        return;
    }
    std::filesystem::create_directories(folder_);
    if (::mount("tmpfs", folder_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, exhausted == Exhausted::Inodes ? "size=64k,nr_inodes=16,mode=0777" : "size=64k,mode=0777") !=
        0) {
        reason_ = std::string("cannot mount a tmpfs here: ") + std::strerror(errno);
        return;
    }
    mounted_ = true;
    // Made before the filling, which leaves no inode or block for it.
    const int hollow = ::open(HollowFile().c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0666);
    const bool sized = hollow >= 0 && ::ftruncate(hollow, HollowLength) == 0;
    if (hollow >= 0) ::close(hollow);
    bool full = false;
    if (exhausted == Exhausted::Inodes) {
        for (int n = 0; n < 10000 && !full; ++n) {
            const int empty = ::open((folder_ + "/empty" + std::to_string(n)).c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0666);
            full = empty < 0 && errno == ENOSPC;
            if (empty >= 0) ::close(empty);
        }
    } else {
        const int filler = ::open((folder_ + "/filler").c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0666);
        const std::vector<char> block(4096, 'f');
        while (filler >= 0 && ::write(filler, block.data(), block.size()) > 0) {
        }
        // errno is read before close, which may change it.
        full = errno == ENOSPC;
        if (filler >= 0) ::close(filler);
    }
    if (!sized || !full) {
        reason_ = "could not fill the small file system";
    }
}

TFullFileSystem::~TFullFileSystem() {
    if (mounted_) {
        ::umount2(folder_.c_str(), MNT_DETACH);
    }
}

}  // namespace testing_support

#endif
