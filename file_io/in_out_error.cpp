/*
 * Pairs each error number with the message a user reads and stores both in the exception. A public
 * construction looks its code up in InOutErrorText, while FromSystemError goes past that table to
 * the numbered text.
 */
#include "file_io/in_out_error.h"

namespace file_io {

namespace {

text::TMessage SystemErrorText(int errorNumber) {
    return {ZEMBRIT_TEXT("Files", "I/O error %1"), {text::TMessage::Number(errorNumber)}};
}

}  // namespace

text::TMessage InOutErrorText(int code) {
    switch (code) {
    case ErrFileNotFound: return ZEMBRIT_TEXT("Files", "File not found");
    case ErrInvalidFilename: return ZEMBRIT_TEXT("Files", "Invalid filename");
    case ErrTooManyOpenFiles: return ZEMBRIT_TEXT("Files", "Too many open files");
    case ErrAccessDenied: return ZEMBRIT_TEXT("Files", "File access denied");
    case ErrFileLocked: return ZEMBRIT_TEXT("Files", "Another Zembrit Editor or zembrit is saving this file; try again in a moment");
    case ErrReadBeyondEnd: return ZEMBRIT_TEXT("Files", "Read beyond end of file");
    case ErrDiskFull: return ZEMBRIT_TEXT("Files", "Disk full");
    // A code outside the table keeps its number in the text: 7 reads "I/O error 7".
    default: return SystemErrorText(code);
    }
}

EInOutError::EInOutError(int code) : EInOutError(code, InOutErrorText(code)) {}

EInOutError::EInOutError(int code, text::TMessage message) : text::EMessageError(std::move(message)), code_(code) {}

EInOutError EInOutError::FromSystemError(int errorNumber) {
    // The number becomes the code as well, so ErrorCode() is 5 for a system error 5 and for
    // ErrAccessDenied alike; only the message differs.
    return EInOutError(errorNumber, SystemErrorText(errorNumber));
}

}  // namespace file_io
