#include "web/module/memory_file.h"

#include <filesystem>

#include "file_io/whole_file.h"

namespace web {

void WriteMemoryFile(const std::string& path, std::span<const std::uint8_t> bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // Its only warning is of a folder sync, which this file system has none of.
    static_cast<void>(file_io::WriteNewFile(path, bytes, true, {}));
}

}  // namespace web
