// The error raised for a patch that cannot be made or applied; its text is
// the one-line message the user sees.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace patch {

class EPatchError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using TBytes = std::vector<std::uint8_t>;

// NES images are a few MiB; a patch that declares a larger result, or a file
// larger than this handed to the tools, is no cartridge image.
inline constexpr std::size_t MaxImageSize = std::size_t{64} << 20;

}  // namespace patch
