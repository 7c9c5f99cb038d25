// What the Win32 error numbers mean to the user: the messages were made for
// them, so the number is the code.
#include "file_io/in_out_error.h"

#include <windows.h>

namespace file_io {

EInOutError OpenError(const std::string&, int errorNumber) {
    switch (errorNumber) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_TOO_MANY_OPEN_FILES:
    case ERROR_ACCESS_DENIED: return EInOutError(errorNumber);
    // A name Windows forbids ("a<b") or one too long: POSIX says the same.
    case ERROR_INVALID_NAME:
    case ERROR_FILENAME_EXCED_RANGE: return EInOutError(ErrInvalidFilename);
    // Creating a new file or its name can fill the disk too.
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return EInOutError(ErrDiskFull);
    default: return EInOutError::FromSystemError(errorNumber);
    }
}

EInOutError WriteError(int errorNumber) {
    return (errorNumber == ERROR_DISK_FULL || errorNumber == ERROR_HANDLE_DISK_FULL)
               ? EInOutError(ErrDiskFull)
               : EInOutError::FromSystemError(errorNumber);
}

}  // namespace file_io
