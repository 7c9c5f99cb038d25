/*
 * Moves byte ranges through ReadFile and WriteFile, passing each call its absolute offset in a
 * fresh OVERLAPPED. Requests are cut to MaxTransfer, and the count each call reports advances
 * buffer and offset together. Reading may end early at the end of the file, while writing either
 * finishes or throws.
 */
#include "file_io/win32_io.h"

#include <windows.h>

#include <algorithm>

#include "file_io/in_out_error.h"

namespace file_io {
namespace {

// One call moves at most a DWORD's worth; stay well inside it.
constexpr std::size_t MaxTransfer = std::size_t{1} << 30;

// Splits the offset into two 32-bit halves: 0x100000010 gives Offset 0x10 and OffsetHigh 1.
OVERLAPPED At(std::uint64_t offset) {
    OVERLAPPED where{};
    where.Offset = static_cast<DWORD>(offset & 0xFFFFFFFFu);
    where.OffsetHigh = static_cast<DWORD>(offset >> 32);
    return where;
}

}  // namespace

std::size_t ReadUpToAt(void* handle, std::uint64_t offset, std::span<std::uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        // The minimum is taken before the cast, so no length is truncated; 2.5 GiB goes as 1, 1
        // and 0.5 GiB.
        const DWORD wanted = static_cast<DWORD>(std::min(bytes.size() - done, MaxTransfer));
        OVERLAPPED where = At(offset + done);
        DWORD got = 0;
        if (!::ReadFile(handle, bytes.data() + done, wanted, &got, &where)) {
            const DWORD error = ::GetLastError();
            // With an explicit offset, a read starting at the end may fail with this code instead
            // of returning zero bytes.
            if (error == ERROR_HANDLE_EOF) {
                break;
            }
            throw EInOutError::FromSystemError(static_cast<int>(error));
        }
        if (got == 0) {
            break;
        }
        done += got;
    }
    return done;
}

void WriteAllAt(void* handle, std::uint64_t offset, std::span<const std::uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const DWORD wanted = static_cast<DWORD>(std::min(bytes.size() - done, MaxTransfer));
        OVERLAPPED where = At(offset + done);
        DWORD put = 0;
        if (!::WriteFile(handle, bytes.data() + done, wanted, &put, &where)) {
            throw WriteError(static_cast<int>(::GetLastError()));
        }
        if (put == 0) {
            throw EInOutError(ErrDiskFull);
        }
        done += put;
    }
}

}  // namespace file_io
