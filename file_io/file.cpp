#include "file_io/file.h"

#include "file_io/in_out_error.h"

namespace file_io {

void TFile::ReadAt(std::uint64_t offset, std::span<std::uint8_t> bytes) {
    if (ReadUpTo(offset, bytes) != bytes.size()) {
        throw EInOutError(ErrReadBeyondEnd);
    }
}

}  // namespace file_io
