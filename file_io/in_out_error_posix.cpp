// What the POSIX error numbers mean to the user.
#include "file_io/in_out_error.h"

#include <cerrno>
#include <sys/stat.h>

#include "file_io/file_path.h"

namespace file_io {
namespace {

bool IsDirectory(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

EInOutError OpenError(const std::string& path, int errorNumber) {
    switch (errorNumber) {
    case ENOENT: {
        return EInOutError(IsDirectory(FolderOf(path)) ? ErrFileNotFound : ErrInvalidFilename);
    }
    case ENOTDIR:
    case ENAMETOOLONG: return EInOutError(ErrInvalidFilename);
    case EMFILE:
    case ENFILE: return EInOutError(ErrTooManyOpenFiles);
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY:
    case ENXIO:  // a FIFO without a reader, a socket, a device that is not there
        return EInOutError(ErrAccessDenied);
    // Creating a file or a name for one (open, link, rename) can fill the disk too.
    case ENOSPC:
    case EDQUOT: return EInOutError(ErrDiskFull);
    default: return EInOutError::FromSystemError(errorNumber);
    }
}

EInOutError WriteError(int errorNumber) {
    return (errorNumber == ENOSPC || errorNumber == EDQUOT) ? EInOutError(ErrDiskFull)
                                                            : EInOutError::FromSystemError(errorNumber);
}

}  // namespace file_io
