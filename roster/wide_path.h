// UTF-8 paths to and from the UTF-16 that Win32 takes. Nothing goes through
// the ANSI code page, which cannot spell every name.
#pragma once

#include <string>
#include <string_view>

namespace roster {

// The UTF-16 form of a UTF-8 path; bytes that are no UTF-8 are "Invalid filename".
std::wstring WidePath(std::string_view utf8);
// The UTF-8 form of UTF-16 text; an unpaired surrogate becomes U+FFFD.
std::string Utf8Of(std::wstring_view wide);

}  // namespace roster
