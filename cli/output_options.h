// The rules of the options that say where a command writes, the same for
// every command that writes: --force lets the -o file be replaced, so it
// needs -o; --no-backup skips the copy of a file replaced (the ROM written
// in place, or the file --force replaces), so it needs one of those.
#pragma once

#include <CLI/CLI.hpp>

namespace cli {

// For -o: a name, or - for standard output; an empty name names no file.
CLI::Validator FileOrStandardOutput();

struct TOutputOptions {
    bool output = false;  // -o given
    bool force = false;
    bool noBackup = false;
    // The command has --in-place, and it was given.
    bool canWriteInPlace = false;
    bool inPlace = false;
};

// Throws CLI::ValidationError for a combination these rules refuse.
void CheckOutputOptions(const TOutputOptions& options);

}  // namespace cli
