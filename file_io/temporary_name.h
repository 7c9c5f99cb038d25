// Names for the content of a new file while it is being written.
#pragma once

#include <random>
#include <string>

#include "file_io/file_path.h"

namespace file_io {

// ".zembrit-" and six random letters and digits, in folder.
inline std::string TemporaryName(const std::string& folder) {
    static std::mt19937_64 generator{std::random_device{}()};
    static constexpr char Letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string name = ".zembrit-";
    for (int i = 0; i < 6; ++i) {
        name += Letters[generator() % (sizeof Letters - 1)];
    }
    return PathIn(folder, name);
}

}  // namespace file_io
