// The floors a patch stack is held to, as the least a program can do:
//   patch_floor sum FILE...       read each file whole and take its CRC32, as
//                                 a preview must (it prints the ROM's and the
//                                 result's sums);
//   patch_floor write FROM TO     read FROM whole and write it to TO as a
//                                 safe replace must: a temporary file in TO's
//                                 folder, its data synced, renamed over TO,
//                                 the folder synced.
// Nothing more: no parsing, no checks.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

std::vector<unsigned char> ReadWhole(const char* path) {
    std::vector<unsigned char> bytes;
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return bytes;
    struct stat info {};
    ::fstat(fd, &info);
    bytes.resize(static_cast<std::size_t>(info.st_size));
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
    bytes.resize(done);
    return bytes;
}

bool WriteSafely(const std::vector<unsigned char>& bytes, const std::string& to) {
    const std::string folder = to.find('/') == std::string::npos ? "." : to.substr(0, to.rfind('/'));
    const std::string temporary = to + ".floor-tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool written = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) && ::fdatasync(fd) == 0;
    written = ::close(fd) == 0 && written && ::rename(temporary.c_str(), to.c_str()) == 0;
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    written = written && dir >= 0 && ::fsync(dir) == 0;
    if (dir >= 0) ::close(dir);
    return written;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 3 && std::strcmp(argv[1], "sum") == 0) {
        for (int i = 2; i < argc; ++i) {
            const std::vector<unsigned char> bytes = ReadWhole(argv[i]);
            std::printf("%08lX %s\n", crc32(0L, bytes.data(), static_cast<uInt>(bytes.size())), argv[i]);
        }
        return 0;
    }
    if (argc == 4 && std::strcmp(argv[1], "write") == 0) {
        return WriteSafely(ReadWhole(argv[2]), argv[3]) ? 0 : 2;
    }
    std::fprintf(stderr, "usage: patch_floor sum FILE... | patch_floor write FROM TO\n");
    return 1;
}
