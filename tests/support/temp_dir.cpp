/*
 * Makes a randomly named folder for its owner alone, trying up to 100 names before it throws, and
 * deletes the tree in the destructor, where errors are ignored because a destructor must not
 * throw.
 */
#include "tests/support/temp_dir.h"

#include <random>
#include <stdexcept>
#include <system_error>

namespace testing_support {

TTempDir::TTempDir() {
    // Seeded once and shared, so successive objects draw on from one sequence.
    static std::mt19937_64 generator{std::random_device{}()};
    const std::filesystem::path base = std::filesystem::temp_directory_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::filesystem::path candidate = base / ("zembrit-test-" + std::to_string(generator() % 1000000000));
        std::error_code error;
        // Only a folder this call made is ours: create_directory says false for one that was there.
        if (std::filesystem::create_directory(candidate, error)) {
            std::filesystem::permissions(candidate, std::filesystem::perms::owner_all, error);
            path_ = candidate;
            return;
        }
    }
    throw std::runtime_error("cannot make a temporary folder");
}

TTempDir::~TTempDir() {
    std::error_code ignored;
    // A test may have made the folder read-only, which would stop remove_all.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace testing_support
