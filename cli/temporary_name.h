// Names for the content of a new file while it is being written.
#pragma once

#include <random>
#include <string>

namespace cli {

// ".zembrit-" and six random letters and digits, in folder. A drive alone
// ("C:") stands for its current folder and takes no separator.
inline std::string TemporaryName(const std::string& folder) {
    static std::mt19937_64 generator{std::random_device{}()};
    static constexpr char Letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string name = folder + (folder.ends_with(':') ? ".zembrit-" : "/.zembrit-");
    for (int i = 0; i < 6; ++i) {
        name += Letters[generator() % (sizeof Letters - 1)];
    }
    return name;
}

}  // namespace cli
