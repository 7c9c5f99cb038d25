// The subcommands of the zembrit command-line tool, apart from argument
// parsing so they can be run and tested directly. Each writes its report to
// out and raises ECliError (or ETableError) for a failure.
//
// Every command that reads the records refuses a ROM without its iNES
// header, whose records lie elsewhere. A new file (-o) is written whole or
// not at all; it is never one of the command's inputs, and replaces an
// existing file only with force. A failure before any writing leaves every
// file as it was. An import into the ROM itself writes the teams it changes
// in one write of their span, as the window saves, and refuses to when
// another program changed them since they were read.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "patch/patch_maker.h"
#include "table/table_format.h"

namespace cli {

using table::TTableFormat;

using patch::TPatchFormat;

void RunInfo(const std::string& rom, std::ostream& out);
void RunShow(const std::string& rom, std::ostream& out);
// Each stat whose value differs between the records of a and b, one a line
// ("Wrestler 1 HP: 96 -> 120"), or as a CSV table or a JSON array; only the
// records are compared. A file that does not look like this game's ROM is
// refused unless anyRom. Returns whether any differs.
bool RunDiff(const std::string& a, const std::string& b, std::optional<TTableFormat> format, bool anyRom,
             std::ostream& out);
// To a new file outFile, or to out.
void RunExport(const std::string& rom, TTableFormat format, const std::optional<std::string>& outFile, bool force,
               std::ostream& out);
struct TImportOptions {
    // A new file to write; without one, rom itself.
    std::optional<std::string> outFile;
    bool force = false;
    // A rom that does not look like this game's is refused unless anyRom;
    // a header-less copy always is.
    bool anyRom = false;
    // Where the copy of rom as it was goes before a write into it, or of a
    // file that outFile replaces (said on notes); none without.
    std::optional<std::string> backupFolder;
};

// Writes only the records the table changes.
void RunImport(const std::string& rom, const std::string& table, const TImportOptions& options, std::ostream& out,
               std::ostream& notes);
// Identical files still make a patch (one that changes nothing), with a
// warning to warnings.
void RunPatch(const std::string& original, const std::string& edited, TPatchFormat format,
              const std::string& patchFile, bool force, std::ostream& out, std::ostream& warnings);
struct TApplyOptions {
    // The patched copy to write; none for a preview.
    std::optional<std::string> outFile;
    bool force = false;
    // Each patch applies to the one before's result, not all to rom.
    bool inOrder = false;
    // A BPS patch applies even to a file that is not its source.
    bool ignoreChecksum = false;
    // The preview's form, where there is a preview; text without.
    std::optional<TTableFormat> format;
    // Where the copy of a file outFile replaces goes (said on notes); none
    // without.
    std::optional<std::string> backupFolder;
};

// Applies the patches to a copy of rom, merged or in order, and writes it
// to outFile; without one, prints what each patch does and writes nothing.
// Returns false, with the reasons on notes (or in the preview), where
// patches conflict or one was made for another file: nothing is written.
bool RunApply(const std::vector<std::string>& patches, const std::string& rom, const TApplyOptions& options,
              std::ostream& out, std::ostream& notes);

}  // namespace cli
