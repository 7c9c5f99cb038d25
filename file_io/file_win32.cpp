#include "file_io/file.h"

#include <windows.h>

#include "file_io/in_out_error.h"
#include "file_io/windows_path.h"
#include "file_io/win32_io.h"

namespace file_io {
namespace {

HANDLE Handle(std::intptr_t handle) {
    return reinterpret_cast<HANDLE>(handle);
}

// The byte a hold on other writers covers: far past any ROM's end, since
// Windows' locks keep others from reading and writing what they cover.
OVERLAPPED HeldByte() {
    OVERLAPPED where{};
    where.OffsetHigh = 0x7fffffff;
    return where;
}

// Windows ends a closed file's locks only when it gets round to it: a hold
// ends before the close, so the next writer need not wait. Fails harmlessly
// where nothing was held.
void EndHold(HANDLE handle) {
    OVERLAPPED where = HeldByte();
    ::UnlockFileEx(handle, 0, 1, 0, &where);
}

}  // namespace

TFile::TFile(const std::string& path, Access access) {
    const std::wstring widePath = WidePath(path);
    if (widePath.empty()) {
        throw EInOutError(ErrFileNotFound);
    }
    if (!NamesAFile(widePath)) {  // a device: refused before any open
        throw EInOutError(ErrAccessDenied);
    }
    // Other programs (an emulator with the ROM loaded) may go on reading and
    // writing it; OPEN_EXISTING never creates or truncates. A save reads the
    // file's size first, which takes the right to read its attributes.
    const DWORD rights = access == Access::ReadOnly ? GENERIC_READ : GENERIC_WRITE | FILE_READ_ATTRIBUTES;
    // Without FILE_SHARE_DELETE, other programs cannot delete or rename the file while it is open
    // here.
    const HANDLE handle = ::CreateFileW(widePath.c_str(), rights,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        throw OpenError(path, static_cast<int>(::GetLastError()));
    }
    BY_HANDLE_FILE_INFORMATION info{};
    if (::GetFileType(handle) != FILE_TYPE_DISK || !::GetFileInformationByHandle(handle, &info) ||
        (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        ::CloseHandle(handle);
        throw EInOutError(ErrAccessDenied);
    }
    // Stored last: a throwing constructor runs no destructor, so the failure path above has to
    // close the handle itself.
    handle_ = reinterpret_cast<std::intptr_t>(handle);
}

TFile::~TFile() {
    if (Handle(handle_) != INVALID_HANDLE_VALUE) {
        EndHold(Handle(handle_));
        ::CloseHandle(Handle(handle_));
    }
}

std::uint64_t TFile::Size() const {
    LARGE_INTEGER size{};
    if (!::GetFileSizeEx(Handle(handle_), &size)) {
        throw EInOutError::FromSystemError(static_cast<int>(::GetLastError()));
    }
    return static_cast<std::uint64_t>(size.QuadPart);
}

TFile::THold TFile::SystemTryHold() {
    OVERLAPPED where = HeldByte();
    if (::LockFileEx(Handle(handle_), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &where)) {
        return THold::Held;
    }
    return ::GetLastError() == ERROR_LOCK_VIOLATION ? THold::HeldByAnother : THold::NotKept;
}

std::size_t TFile::ReadUpTo(std::uint64_t offset, std::span<std::uint8_t> bytes) {
    return ReadUpToAt(Handle(handle_), offset, bytes);
}

void TFile::SystemWriteAt(std::uint64_t offset, std::span<const std::uint8_t> bytes) {
    WriteAllAt(Handle(handle_), offset, bytes);
}

void TFile::SystemFlush() {
    // FlushFileBuffers needs write access: on a ReadOnly file it fails with 5, shown as "I/O error
    // 5".
    if (!::FlushFileBuffers(Handle(handle_))) {
        throw WriteError(static_cast<int>(::GetLastError()));
    }
}

void TFile::Close() {
    const HANDLE handle = Handle(handle_);
    handle_ = -1;
    EndHold(handle);
    if (!::CloseHandle(handle)) {
        throw WriteError(static_cast<int>(::GetLastError()));
    }
}

}  // namespace file_io
