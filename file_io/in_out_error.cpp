#include "file_io/in_out_error.h"

namespace file_io {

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

}  // namespace file_io
