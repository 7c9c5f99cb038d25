#include "file_io/new_file.h"

#include <windows.h>

#include <cstring>

#include "file_io/file.h"
#include "file_io/temporary_name.h"
#include "file_io/file_path.h"
#include "file_io/windows_path.h"
#include "file_io/win32_io.h"

namespace file_io {
namespace {

// The UTF-16 form of path, or nothing when it is no UTF-8.
std::optional<std::wstring> WideOrNothing(const std::string& path) {
    try {
        return WidePath(path);
    } catch (const EInOutError&) {
        return std::nullopt;
    }
}

std::wstring WideOrFail(const std::string& path) {
    try {
        return WidePath(path);
    } catch (const EInOutError& error) {
        FailOn(path, error);
    }
}

// The new content of one path while it is being written: a file of its own,
// made with CREATE_NEW beside the final name, removed on every path but
// success. Windows has no unnamed files, so a killed process leaves it behind.
class TPendingFile {
public:
    explicit TPendingFile(const std::string& finalPath) : finalPath_(finalPath) {
        for (int attempt = 0; handle_ == INVALID_HANDLE_VALUE; ++attempt) {
            std::wstring name;
            try {
                name = WidePath(TemporaryName(FolderOf(finalPath)));
            } catch (const EInOutError& error) {
                FailOn(finalPath_, error);
            }
            handle_ = ::CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
            if (handle_ != INVALID_HANDLE_VALUE) {
                tempPath_ = name;
                break;
            }
            const DWORD error = ::GetLastError();
            if (error != ERROR_FILE_EXISTS || attempt == 100) {
                FailOn(finalPath_, OpenError(finalPath_, static_cast<int>(error)));
            }
        }
    }
    ~TPendingFile() {
        if (handle_ != INVALID_HANDLE_VALUE) {
            ::CloseHandle(handle_);
        }
        if (!tempPath_.empty()) {
            ::DeleteFileW(tempPath_.c_str());
        }
    }
    TPendingFile(const TPendingFile&) = delete;
    TPendingFile& operator=(const TPendingFile&) = delete;

    void Write(std::span<const std::uint8_t> bytes) {
        try {
            WriteAllAt(handle_, 0, bytes);
        } catch (const EInOutError& error) {
            FailOn(finalPath_, error);
        }
        if (!::FlushFileBuffers(handle_)) {
            FailOn(finalPath_, WriteError(static_cast<int>(::GetLastError())));
        }
        const HANDLE handle = handle_;
        handle_ = INVALID_HANDLE_VALUE;
        if (!::CloseHandle(handle)) {
            FailOn(finalPath_, WriteError(static_cast<int>(::GetLastError())));
        }
    }

    // Gives the content its final name, never over an existing file unless
    // replace; the move is on the disk when it returns.
    void Publish(bool replace) {
        const std::wstring finalName = WideOrFail(finalPath_);
        const DWORD flags = MOVEFILE_WRITE_THROUGH | (replace ? MOVEFILE_REPLACE_EXISTING : 0);
        if (!::MoveFileExW(tempPath_.c_str(), finalName.c_str(), flags)) {
            const DWORD error = ::GetLastError();
            if (error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS) {
                throw EOutputExists(finalPath_);
            }
            FailOn(finalPath_, OpenError(finalPath_, static_cast<int>(error)));
        }
        tempPath_.clear();
    }

private:
    std::string finalPath_;
    std::wstring tempPath_;  // empty once the content has its name
    HANDLE handle_ = INVALID_HANDLE_VALUE;
};

}  // namespace

std::optional<TFileId> FileIdOf(const std::string& path) {
    const std::optional<std::wstring> wide = WideOrNothing(path);
    if (!wide || !NamesAFile(*wide)) {
        return std::nullopt;  // a device is no input's file, and is not opened
    }
    const std::wstring& name = *wide;
    // No access asked for: the identity is readable even in a file others hold.
    const HANDLE handle = ::CreateFileW(name.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                       nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        return std::nullopt;
    }
    // ReFS file ids take 128 bits, of which the older call returns only
    // some; NTFS gives the same 64 bits both ways.
    FILE_ID_INFO wideId{};
    BY_HANDLE_FILE_INFORMATION info{};
    std::optional<TFileId> id;
    if (::GetFileInformationByHandleEx(handle, FileIdInfo, &wideId, sizeof wideId)) {
        std::uint64_t low = 0, high = 0;
        std::memcpy(&low, wideId.FileId.Identifier, sizeof low);
        std::memcpy(&high, wideId.FileId.Identifier + sizeof low, sizeof high);
        id = TFileId{wideId.VolumeSerialNumber, low, high};
    } else if (::GetFileInformationByHandle(handle, &info)) {
        id = TFileId{info.dwVolumeSerialNumber,
                     (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow, 0};
    }
    ::CloseHandle(handle);
    return id;
}

std::string OutputTarget(const std::string& path) {
    // A link on Windows takes a privilege to make, and none of the file
    // dialogs' names is one; the name is written as given.
    return path;
}

TNameUse UseOf(const std::string& path) {
    const std::optional<std::wstring> name = WideOrNothing(path);
    if (!name) {
        return TNameUse::Free;  // making the file reports the bad name
    }
    if (!NamesAFile(*name)) {
        return TNameUse::Other;
    }
    const DWORD attributes = ::GetFileAttributesW(name->c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        return TNameUse::Free;
    }
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return TNameUse::Other;
    }
    return (attributes & FILE_ATTRIBUTE_READONLY) != 0 ? TNameUse::ReadOnlyFile : TNameUse::File;
}

// The move writes through, so nothing is left to fail once the name is given.
std::optional<text::TMessage> PublishNewFile(const std::string& path, std::span<const std::uint8_t> bytes, bool replace) {
    TPendingFile pending(path);
    pending.Write(bytes);
    pending.Publish(replace);
    return std::nullopt;
}

std::optional<text::TMessage> ReplaceHeldFile(TFile& hold, const std::string& path, std::span<const std::uint8_t> bytes) {
    hold.Close();
    return PublishNewFile(path, bytes, true);
}

}  // namespace file_io
