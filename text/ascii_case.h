// Names a user types in any case ("CSV", "Bps"), held against the
// lower-case names they stand for.
#pragma once

#include <algorithm>
#include <cctype>
#include <string_view>

namespace text {

// Whether name is lowerCase in any case of its ASCII letters.
inline bool SameIgnoringCase(std::string_view name, std::string_view lowerCase) {
    return name.size() == lowerCase.size() && std::equal(name.begin(), name.end(), lowerCase.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == b;
           });
}

}  // namespace text
