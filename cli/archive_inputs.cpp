/*
 * Gives commands the bytes of a ROM or of patches, loose or packed, with a name fit for messages.
 * ReadRomInput reads the file and decides by its content what to unpack; JudgedInput builds on it
 * for archives.
 */
#include "cli/archive_inputs.h"

#include <CLI/CLI.hpp>

#include "archive/archive_entries.h"
#include "cli/cli_error.h"
#include "cli/visible_text.h"
#include "patch/archived_patches.h"
#include "patch/image_files.h"
#include "roster/archived_rom.h"
#include "roster/rom_check.h"

namespace cli {
namespace {

// An empty entry stands for none given, which is why AddEntryOption refuses an empty name.
void RequireEntryOnlyForZip(const std::string& path, const patch::TBytes& bytes, const std::string& entry) {
    if (!entry.empty() && archive::ArchiveKindOf(bytes) != archive::TArchiveKind::Zip) {
        throw ECliError("--entry names a file inside a ZIP archive, and " + VisibleName(path) + " is none");
    }
}

}  // namespace

bool IsArchive(const std::string& path) {
    return roster::IsArchiveFile(path);
}

void AddEntryOption(CLI::App& command, std::string& entry) {
    command.add_option("--entry", entry, "The ROM to take from a ZIP archive that holds several (its name in the archive)")
        ->check([](const std::string& name) { return name.empty() ? std::string("--entry needs a name") : std::string(); });
}

TInputFile ReadRomInput(const std::string& path, const std::string& entry) {
    patch::TBytes bytes = patch::ReadRomImage(path);
    // Tested before the return for a loose file, so --entry with a plain .nes file is refused and
    // not ignored; a gzip file is refused too, being no ZIP archive.
    RequireEntryOnlyForZip(path, bytes, entry);
    if (!roster::IsArchive(bytes)) {
        return {path, std::move(bytes), {}};
    }
    try {
        roster::TArchivedRom rom = roster::RomInArchive(bytes, VisibleName(path), entry);
        return {roster::ArchivedRomName(path, rom.entry), std::move(rom.image), rom.entry};
    } catch (const roster::ESeveralRoms& several) {
        // The message lists every name found, so one can be copied into --entry.
        std::string names;
        for (const std::string& name : several.Entries()) names += (names.empty() ? "" : ", ") + VisibleName(name);
        throw ECliError(VisibleName(path) + " holds several ROMs (" + names + "); name one with --entry");
    }
}

std::vector<TInputFile> ReadPatchInputs(const std::string& path) {
    std::vector<TInputFile> inputs;
    for (patch::TNamedPatch& read : patch::ReadPatches(path, path)) {
        inputs.push_back({std::move(read.name), std::move(read.bytes), {}});
    }
    return inputs;
}

roster::TJudgedRom JudgedInput(const std::string& path, const std::string& entry) {
    // A loose file with an entry takes the longer way too, since ReadRomInput is what refuses it.
    if (entry.empty() && !IsArchive(path)) {
        return roster::JudgeRomFile(path, path);
    }
    const TInputFile rom = ReadRomInput(path, entry);
    return roster::JudgeRomContents(roster::RomContentsOfImage(rom.bytes), rom.name);
}

}  // namespace cli
