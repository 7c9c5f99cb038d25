// Where the program keeps its own files for the user (backups of ROMs, the
// copies an emulator plays), in the platform's usual place for an
// application's data: $XDG_DATA_HOME (~/.local/share where it is unset) on
// POSIX, %LOCALAPPDATA% on Windows; or, in portable mode, beside the program.
#pragma once

#include <string>

namespace file_io {

// "…/zembrit-editor" or "…\Zembrit Editor"; empty when the environment
// names no such place (no home folder). The folder may not exist yet.
std::string ProgramDataFolder();

// Portable mode, for the Windows ZIP: a file named "portable" beside the
// program keeps everything the program writes for the user (settings,
// backups, copies to play) beside it, so the whole program lives in one
// folder (on a USB stick, say). The program's folder in that mode, else
// empty; always empty on POSIX, whose programs are installed into shared
// folders such as /usr/bin.
std::string PortableFolder();

}  // namespace file_io
