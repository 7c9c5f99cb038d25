#include "file_io/data_folder.h"

#include <cstdlib>

#include "file_io/file_path.h"

namespace file_io {

std::string ProgramDataFolder() {
    // A relative XDG_DATA_HOME is invalid and is ignored, as other programs do.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome != nullptr && dataHome[0] == '/') {
        return PathIn(dataHome, "zembrit-editor");
    }
    const char* home = std::getenv("HOME");
    if (home == nullptr || home[0] != '/') {
        return {};
    }
    return PathIn(PathIn(PathIn(home, ".local"), "share"), "zembrit-editor");
}

std::string PortableFolder() {
    return {};
}

}  // namespace file_io
