// zembrit backups ROM: the copies kept of ROM before its saves, the newest
// first, each with its time, size, CRC32 and the teams it holds otherwise
// than the file now; and zembrit restore ROM COPY, which puts one back.
#pragma once

#include <memory>
#include <ostream>
#include <string>

#include "cli/command.h"

namespace cli {

void RunBackups(const std::string& rom, const std::string& folder, bool json, std::ostream& out);
// The copy of the file as it was goes to folder first, said on notes, unless noBackup.
void RunRestore(const std::string& rom, const std::string& copy, const std::string& folder, bool noBackup,
                std::ostream& out, std::ostream& notes);
std::unique_ptr<TCommand> MakeBackupsCommand();
std::unique_ptr<TCommand> MakeRestoreCommand();

}  // namespace cli
