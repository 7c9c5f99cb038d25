// Windows paths: UTF-8 to and from the UTF-16 that Win32 takes (nothing goes
// through the ANSI code page, which cannot spell every name), and which of
// them name files.
#pragma once

#include <string>
#include <string_view>

namespace file_io {

// The UTF-16 form of a UTF-8 path; bytes that are no UTF-8 are "Invalid filename".
std::wstring WidePath(std::string_view utf8);
// The UTF-8 form of UTF-16 text; an unpaired surrogate becomes U+FFFD.
std::string Utf8Of(std::wstring_view wide);

// Whether path, made full, lies on a drive or a network share. Anything
// else (reserved names such as CON, NUL and COM1 become \\.\CON ...;
// \\?\GLOBALROOT\Device\...) names a device, whose very open may act on
// hardware.
bool NamesAFile(const std::wstring& path);

}  // namespace file_io
