/*
 * Reads the variable in its wide form, so characters outside the ANSI code page survive the
 * conversion to UTF-8.
 */
#include "file_io/data_folder.h"

#include <cstdlib>

#include "file_io/file_path.h"
#include "file_io/windows_path.h"

namespace file_io {

std::string ProgramDataFolder() {
    const wchar_t* localAppData = ::_wgetenv(L"LOCALAPPDATA");
    if (localAppData == nullptr || localAppData[0] == L'\0') {
        return {};
    }
    return PathIn(Utf8Of(localAppData), "Zembrit Editor");
}

}  // namespace file_io
