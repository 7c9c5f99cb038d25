// What the Win32 error numbers mean to the user: the messages were made for
// them, so the number is the code.
#include "roster/in_out_error.h"

#include <windows.h>

namespace roster {

EInOutError OpenError(const std::string&, int errorNumber) {
    switch (errorNumber) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_TOO_MANY_OPEN_FILES:
    case ERROR_ACCESS_DENIED: return EInOutError(errorNumber);
    default: return EInOutError::FromSystemError(errorNumber);
    }
}

EInOutError WriteError(int errorNumber) {
    return (errorNumber == ERROR_DISK_FULL || errorNumber == ERROR_HANDLE_DISK_FULL)
               ? EInOutError(ErrDiskFull)
               : EInOutError::FromSystemError(errorNumber);
}

}  // namespace roster
