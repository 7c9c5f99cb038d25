// Path arithmetic shared by every part that opens or creates files.
#pragma once

#include <string>

namespace roster {

// The folder that holds path: "." for a bare name, "/" for a file at the root.
inline std::string FolderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
}

}  // namespace roster
