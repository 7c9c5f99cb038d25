// The error every ROM file operation raises, carrying the message a user sees.
//
// The numeric codes are the ones users of this kind of tool know from the
// original platform: 2 file not found, 3 invalid filename, 4 too many open
// files, 5 access denied, 33 locked by another writer, 100 read past the
// end, 101 disk full; any other failure carries the system's own error
// number.
#pragma once

#include "text/message.h"

#include <stdexcept>
#include <string>

namespace file_io {

inline constexpr int ErrFileNotFound = 2;
inline constexpr int ErrInvalidFilename = 3;
inline constexpr int ErrTooManyOpenFiles = 4;
inline constexpr int ErrAccessDenied = 5;
inline constexpr int ErrFileLocked = 33;
inline constexpr int ErrReadBeyondEnd = 100;
inline constexpr int ErrDiskFull = 101;

text::TMessage InOutErrorText(int code);

class EInOutError : public text::EMessageError {
public:
    // One of the codes above, with its text ("I/O error N" for others).
    explicit EInOutError(int code);
    // A system error with no meaning of its own to the user. Always reads
    // "I/O error N": EIO is 5, and must not read as "File access denied".
    static EInOutError FromSystemError(int errorNumber);

    int ErrorCode() const noexcept { return code_; }

private:
    EInOutError(int code, text::TMessage message);
    int code_;
};

// The error for a failing open of path with the system's error number (errno,
// or GetLastError() on Windows): a missing file in an existing folder is "not
// found"; a missing folder on the way, a path through a file, or a name the
// system forbids is an invalid name; a full disk is "Disk full".
EInOutError OpenError(const std::string& path, int errorNumber);
// The error for a failing write, flush or close: a full disk or quota is "Disk full".
EInOutError WriteError(int errorNumber);

}  // namespace file_io
