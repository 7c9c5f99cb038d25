// Failures of whole-file reads and new-file writes, as the user reads them:
// the file's name, then what went wrong.
#pragma once

#include "text/message.h"

#include <stdexcept>
#include <string>

#include "file_io/in_out_error.h"

namespace file_io {

// "PATH: MESSAGE".
class EFileError : public text::EMessageError {
public:
    using text::EMessageError::EMessageError;
};

// A new file's name is taken and the caller did not ask to replace it. Each
// front end words this its own way ("give --force"); the text here is plain.
class EOutputExists : public EFileError {
public:
    explicit EOutputExists(const std::string& path)
        : EFileError({ZEMBRIT_TEXT("Files", "%1 exists"), {text::TMessage::Verbatim(path)}}), path_(path) {}
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

[[noreturn]] inline void FailOn(const std::string& path, const EInOutError& error) {
    throw EFileError({ZEMBRIT_TEXT("Files", "%1: %2"), {text::TMessage::Verbatim(path), error.Message()}});
}

}  // namespace file_io
