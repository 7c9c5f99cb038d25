#include "in_out_error.h"

#include <cerrno>
#include <sys/stat.h>

namespace roster {

std::string InOutErrorMessage(int code) {
    switch (code) {
    case ErrFileNotFound: return "File not found";
    case ErrInvalidFilename: return "Invalid filename";
    case ErrTooManyOpenFiles: return "Too many open files";
    case ErrAccessDenied: return "File access denied";
    case ErrReadBeyondEnd: return "Read beyond end of file";
    case ErrDiskFull: return "Disk full";
    default: return "I/O error " + std::to_string(code);
    }
}

EInOutError::EInOutError(int code) : EInOutError(code, InOutErrorMessage(code)) {}

EInOutError::EInOutError(int code, const std::string& message)
    : std::runtime_error(message), code_(code) {}

EInOutError EInOutError::FromSystemError(int errorNumber) {
    return EInOutError(errorNumber, "I/O error " + std::to_string(errorNumber));
}

namespace {

bool IsDirectory(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

EInOutError OpenError(const std::string& path, int errorNumber) {
    switch (errorNumber) {
    case ENOENT: {
        const auto slash = path.find_last_of('/');
        const std::string folder =
            slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
        return EInOutError(IsDirectory(folder) ? ErrFileNotFound : ErrInvalidFilename);
    }
    case ENOTDIR:
    case ENAMETOOLONG: return EInOutError(ErrInvalidFilename);
    case EMFILE:
    case ENFILE: return EInOutError(ErrTooManyOpenFiles);
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY: return EInOutError(ErrAccessDenied);
    default: return EInOutError::FromSystemError(errorNumber);
    }
}

EInOutError WriteError(int errorNumber) {
    return (errorNumber == ENOSPC || errorNumber == EDQUOT) ? EInOutError(ErrDiskFull)
                                                            : EInOutError::FromSystemError(errorNumber);
}

}  // namespace roster
