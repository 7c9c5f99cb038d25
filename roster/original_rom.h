// A file is the original of another only where both have the same size: a
// game's versions, and its hacks with more room, differ in it.
#pragma once

#include <cstdint>
#include <string>

#include "text/message.h"

namespace roster {

class ENotTheOriginal : public text::EMessageError {
public:
    using text::EMessageError::EMessageError;
};

// ENotTheOriginal, naming both files and sizes, unless the sizes are one.
void RequireOriginalSize(std::uint64_t originalSize, const std::string& originalName, std::uint64_t romSize,
                         const std::string& romName);

}  // namespace roster
