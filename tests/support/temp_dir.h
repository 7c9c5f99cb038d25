// A fresh folder under the system's temporary folder, removed with everything
// in it when the object goes out of scope.
#pragma once

#include <filesystem>
#include <string>

namespace testing_support {

class TTempDir {
public:
    TTempDir();
    ~TTempDir();
    TTempDir(const TTempDir&) = delete;
    TTempDir& operator=(const TTempDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::string File(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

}  // namespace testing_support
