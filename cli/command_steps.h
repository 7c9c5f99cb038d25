// The steps every subcommand shares: reading and judging a ROM, writing a
// new file, keeping a copy first, each with its failures in the words of a
// command line (ECliError), not the window's.
#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli_error.h"
#include "file_io/file_error.h"
#include "file_io/in_out_error.h"
#include "roster/rom_backups.h"
#include "roster/rom_check.h"
#include "roster/rom_judgement.h"
#include "roster/roster.h"
#include "text/message.h"

namespace cli {

// A step on rom's records, its failures in the words of a command line.
template <typename Step>
auto OnRom(const std::string& rom, Step step) {
    try {
        return step();
    } catch (const file_io::EInOutError& error) {
        throw ECliError(rom + ": " + error.what());
    }
}

// The file layer's failures, in the words of a command line: an existing
// output file is replaced only with --force.
template <typename Step>
auto WithCliWords(Step step) {
    try {
        return step();
    } catch (const file_io::EOutputExists& error) {
        throw ECliError(error.Path() + " exists; give --force to replace it");
    }
}

// rom read and judged, named as given in every message.
roster::TJudgedRom JudgedRom(const std::string& rom);
// The records of rom, judged as JudgedRom judges it; rom may be an archive
// (cli/archive_inputs.h), since nothing is written.
roster::TRoster LoadRoster(const std::string& rom, const std::string& entry = {});

// Writing into a file that does not look like this game's ROM is what the
// window asks about; here it takes an explicit option.
// hint ends the refusal: what happened and how to go ahead.
void RequireThisGame(const std::string& rom, const roster::TRomCheck& check, bool anyRom, std::string_view hint);

// -o - names standard output, as it does for most tools.
inline bool IsStandardOutput(const std::string& path) {
    return path == "-";
}
// bytes on out, whole (a failed write is the command's failure, when
// standard output is flushed at the end).
void WriteToStandardOutput(std::ostream& out, std::span<const std::uint8_t> bytes);

// As file_io::CheckOutput, in a command line's words; nothing for standard
// output.
void CheckOutput(const std::string& path, bool replace, const std::vector<std::string>& inputs);
// A warning on notes: the command goes on, and succeeds.
void Warn(std::ostream& notes, const text::TMessage& warning);
// A warning of the file layer's goes to notes; the command succeeds.
void WriteNewFile(const std::string& path, std::span<const std::uint8_t> bytes, bool replace,
                  const std::vector<std::string>& inputs, std::ostream& notes);
// The copy kept of path before a write, said on notes; nothing without one.
void NoteKeptCopy(std::ostream& notes, const std::string& path, const std::string& copy);
// A copy that could not be made, and how to go on without it; what names
// the write ("write it", "replace it").
ECliError NoCopyError(const roster::EBackupError& error, std::string_view what);
// A ROM written as a new file, the file it replaces kept first where
// backupFolder is given, as the window's Save As and Apply Patches do.
void WriteNewRom(const std::string& path, std::span<const std::uint8_t> bytes, bool replace,
                 const std::vector<std::string>& inputs, const std::optional<std::string>& backupFolder,
                 std::ostream& notes);

}  // namespace cli
