#include "tests/support/temp_dir.h"

#include <stdexcept>
#include <stdlib.h>
#include <system_error>

namespace testing_support {

TTempDir::TTempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zembrit-test-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a temporary folder");
    }
    path_ = pattern;
}

TTempDir::~TTempDir() {
    std::error_code ignored;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace testing_support
