/*
 * Makes a read that may come up short fill the whole buffer or throw.
 */
#include "roster/rom_file.h"

#include "roster/in_out_error.h"

namespace roster {

void TRomFile::ReadAt(std::uint64_t offset, std::span<std::uint8_t> bytes) {
    if (ReadUpTo(offset, bytes) != bytes.size()) {
        throw EInOutError(ErrReadBeyondEnd);
    }
}

}  // namespace roster
