// Path arithmetic shared by every part that opens or creates files. Paths
// are UTF-8 on Windows and the file system's own bytes elsewhere; the
// arithmetic itself is std::filesystem's, which knows each system's
// separators, drives and the \\?\ long form (which takes '\' alone).
#pragma once

#include <filesystem>
#include <string>

#ifdef _WIN32
#include "file_io/windows_path.h"
#endif

namespace file_io {

// Bytes that are no UTF-8 on Windows are "Invalid filename" (EInOutError).
inline std::filesystem::path FilePath(const std::string& path) {
#ifdef _WIN32
    return std::filesystem::path(WidePath(path));
#else
    return std::filesystem::path(path);
#endif
}

inline std::string PathText(const std::filesystem::path& path) {
#ifdef _WIN32
    return Utf8Of(path.native());
#else
    return path.native();
#endif
}

// The folder that holds path: "." for a bare name, "/" for a file at the
// root. On Windows a drive's root stays one ("C:\" for "C:\x.nes", and
// "\\?\C:\" for "\\?\C:\x.nes"); "C:" alone, the drive's current folder,
// holds "C:x.nes".
inline std::string FolderOf(const std::string& path) {
    std::filesystem::path folder = FilePath(path).parent_path();
    if (folder.empty()) {
        return ".";
    }
#ifdef _WIN32
    // "\\?\C:" names the volume itself, not its root folder.
    const std::wstring& text = folder.native();
    if (text.size() == 6 && text.starts_with(LR"(\\?\)") && text[5] == L':') {
        folder += L'\\';
    }
#endif
    return PathText(folder);
}

// name inside folder, joined with the system's own separator where one is
// needed ("C:" and "x" make "C:x").
inline std::string PathIn(const std::string& folder, const std::string& name) {
    return PathText(FilePath(folder) / FilePath(name));
}

}  // namespace file_io
