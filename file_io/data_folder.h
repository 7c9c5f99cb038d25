// Where the program keeps its own files for the user (backups of ROMs), in
// the platform's usual place for an application's data: $XDG_DATA_HOME
// (~/.local/share where it is unset) on POSIX, %LOCALAPPDATA% on Windows.
#pragma once

#include <string>

namespace file_io {

// "…/zembrit-editor" or "…\Zembrit Editor"; empty when the environment
// names no such place (no home folder). The folder may not exist yet.
std::string ProgramDataFolder();

}  // namespace file_io
