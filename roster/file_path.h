// Path arithmetic shared by every part that opens or creates files.
#pragma once

#include <string>

namespace roster {

// The folder that holds path: "." for a bare name, "/" for a file at the
// root. Windows also takes '\' as a separator and keeps a drive's root
// ("C:\" for "C:\x.nes"; "C:" alone, its current folder, for "C:x.nes").
inline std::string FolderOf(const std::string& path) {
#ifdef _WIN32
    const bool drive = path.size() >= 2 && path[1] == ':';
    const auto slash = path.find_last_of("/\\");
    if (slash == std::string::npos) {
        return drive ? path.substr(0, 2) : ".";
    }
    const std::size_t root = drive ? 2 : 0;
    return slash == root ? path.substr(0, root + 1) : path.substr(0, slash);
#else
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
#endif
}

}  // namespace roster
