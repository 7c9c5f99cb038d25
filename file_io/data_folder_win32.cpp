/*
 * Picks the folder for the program's data: the program's own folder when a regular file named
 * "portable" lies in it, otherwise one under LOCALAPPDATA. PortableFolder is asked first, and its
 * empty result sends ProgramDataFolder on to the environment. An empty result from
 * ProgramDataFolder means neither gave a folder.
 */
#include "file_io/data_folder.h"

#include <windows.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include "file_io/file_path.h"
#include "file_io/windows_path.h"

namespace file_io {

std::string ProgramDataFolder() {
    if (const std::string portable = PortableFolder(); !portable.empty()) {
        return portable;
    }
    const wchar_t* localAppData = ::_wgetenv(L"LOCALAPPDATA");
    if (localAppData == nullptr || localAppData[0] == L'\0') {
        return {};
    }
    return PathIn(Utf8Of(localAppData), "Zembrit Editor");
}

std::string PortableFolder() {
    // The running program's own file, however long its path.
    std::vector<wchar_t> name(MAX_PATH);
    for (;;) {
        const DWORD length = ::GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
        if (length == 0) {
            return {};
        }
        // A path that does not fit is cut and the length returned equals the buffer's size, so
        // only a smaller length means a whole path.
        if (length < name.size()) {
            name.resize(length);
            break;
        }
        if (name.size() >= 32768) {
            return {};
        }
        name.resize(name.size() * 2);
    }
    const std::filesystem::path folder = std::filesystem::path(std::wstring(name.begin(), name.end())).parent_path();
    std::error_code error;
    // With an error_code, a missing marker gives false instead of an exception.
    if (!std::filesystem::is_regular_file(folder / L"portable", error)) {
        return {};
    }
    return PathText(folder);
}

}  // namespace file_io
