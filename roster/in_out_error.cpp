/*
 * Maps the errno of a failed open or write to a small set of error codes with fixed texts.
 * OpenError and WriteError choose the code, and the one-argument constructor fetches its text from
 * InOutErrorMessage. An errno without a case keeps its own number through FromSystemError.
 */
#include "roster/in_out_error.h"

#include <cerrno>
#include <sys/stat.h>

#include "roster/file_path.h"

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

// Bypasses InOutErrorMessage: an errno that shares its number with one of the Err codes would
// otherwise get that code's text.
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
        // ENOENT is the same for a missing file and a missing folder, so the folder is looked up:
        // a/b.nes is "File not found" if a exists, else "Invalid filename".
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
    default: return EInOutError::FromSystemError(errorNumber);
    }
}

EInOutError WriteError(int errorNumber) {
    return (errorNumber == ENOSPC || errorNumber == EDQUOT) ? EInOutError(ErrDiskFull)
                                                            : EInOutError::FromSystemError(errorNumber);
}

}  // namespace roster
