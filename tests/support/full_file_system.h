// A real full disk for tests: a tiny tmpfs mounted on a folder and filled to
// the brim, unmounted again at the end. /dev/full no longer serves, since a
// ROM must be a regular file. Mounting needs root; Reason() says why it
// could not be made otherwise, and the test skips.
#pragma once

#include <string>

namespace testing_support {

class TFullFileSystem {
public:
    // What runs out: the space for data, or the files themselves (inodes), so
    // that even creating an empty file or a name fails.
    enum class Exhausted { Blocks, Inodes };

    explicit TFullFileSystem(const std::string& folder, Exhausted exhausted = Exhausted::Blocks);
    ~TFullFileSystem();
    TFullFileSystem(const TFullFileSystem&) = delete;
    TFullFileSystem& operator=(const TFullFileSystem&) = delete;

    bool Ready() const { return reason_.empty(); }
    const std::string& Reason() const { return reason_; }

    // A file of length bytes made before the disk filled, holding no data yet:
    // writing anywhere into it needs space the disk no longer has.
    std::string HollowFile() const { return folder_ + "/hollow.nes"; }

private:
    std::string folder_;
    std::string reason_;
    bool mounted_ = false;
};

}  // namespace testing_support
