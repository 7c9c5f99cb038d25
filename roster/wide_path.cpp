/*
 * Converts paths between UTF-8 and UTF-16, calling Win32 twice each way: once to measure the
 * result, once to fill a string of that size. Empty input returns early, since Win32 treats a
 * length of 0 as an error. Lengths are passed explicitly, so no terminator is counted in the
 * result.
 */
#include "roster/wide_path.h"

#include <windows.h>

#include <algorithm>
#include <limits>

#include "roster/in_out_error.h"

namespace roster {

std::wstring WidePath(std::string_view utf8) {
    if (utf8.empty()) {
        return {};
    }
    // The length must fit Win32's int, and a NUL inside the path would end the name early and so
    // mean another file.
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

}  // namespace roster
