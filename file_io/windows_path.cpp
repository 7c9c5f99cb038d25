/*
 * Converts names between UTF-8 and UTF-16, and tells files from devices by the form of the full
 * path, without opening it. Each conversion asks the system for the length first, then fills a
 * string of that size. Bad input makes WidePath throw, while Utf8Of substitutes or returns empty
 * text.
 */
#include "file_io/windows_path.h"

#include <windows.h>

#include <algorithm>
#include <limits>
#include <string_view>

#include "file_io/in_out_error.h"

namespace file_io {

std::wstring WidePath(std::string_view utf8) {
    // The system call rejects a zero length, so an empty path is answered here.
    if (utf8.empty()) {
        return {};
    }
    // The length must fit an int, and an embedded NUL would cut the name short wherever it is
    // passed as a C string.
    if (utf8.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()) ||
        utf8.find('\0') != std::string_view::npos) {
        throw EInOutError(ErrInvalidFilename);
    }
    const int length = static_cast<int>(utf8.size());
    const int wideLength = ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), length, nullptr, 0);
    if (wideLength <= 0) {
        throw EInOutError(ErrInvalidFilename);
    }
    std::wstring wide(static_cast<std::size_t>(wideLength), L'\0');
    ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), length, wide.data(), wideLength);
    return wide;
}

std::string Utf8Of(std::wstring_view wide) {
    if (wide.empty() || wide.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        return {};
    }
    const int length = static_cast<int>(wide.size());
    const int utf8Length = ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(std::max(utf8Length, 0)), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, utf8.data(), utf8Length, nullptr, nullptr);
    return utf8;
}

bool NamesAFile(const std::wstring& path) {
    const DWORD length = ::GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
    if (length == 0) {
        return true;  // the open reports what is wrong with the name
    }
    std::wstring full(length, L'\0');
    const DWORD written = ::GetFullPathNameW(path.c_str(), length, full.data(), nullptr);
    // The first call counts the terminator, the second does not: C:\a gives 5, then 4. A result
    // that no longer fits becomes empty and so names no file.
    full.resize(written < length ? written : 0);
    std::wstring_view rest = full;
    const auto isSlash = [](wchar_t c) { return c == L'\\' || c == L'/'; };
    if (rest.starts_with(L"\\\\?\\")) {  // the long form of a drive or share path
        rest.remove_prefix(4);
        if (rest.starts_with(L"UNC\\")) {
            return true;
        }
    } else if (rest.size() >= 3 && isSlash(rest[0]) && isSlash(rest[1])) {
        // \\.\CON is refused here, \\server\share accepted.
        return rest[2] != L'.' && rest[2] != L'?';  // \\server\share
    }
    // After the long prefix is removed, \\?\C:\a passes this test and \\?\GLOBALROOT\... fails it.
    return rest.size() >= 3 && ((rest[0] >= L'A' && rest[0] <= L'Z') || (rest[0] >= L'a' && rest[0] <= L'z')) &&
           rest[1] == L':' && isSlash(rest[2]);
}

}  // namespace file_io
