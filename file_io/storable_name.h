// A file name another program gave (a browser's, a dropped file's) as one a
// folder can hold: no separator, no control character, never "." or "..",
// and at most a length in bytes, cut on a letter's boundary with its
// extension kept, so that "…e.nes" stays a ROM's name and no letter is
// left half.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace file_io {

inline constexpr std::size_t MostStorableNameBytes = 200;

// fallback stands in for a name that holds nothing storable.
std::string StorableFileName(std::string_view name, std::string_view fallback,
                             std::size_t mostBytes = MostStorableNameBytes);

}  // namespace file_io
