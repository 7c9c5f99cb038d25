#include "cli/archive_inputs.h"

#include <algorithm>
#include <array>

#include "archive/archive_reader.h"
#include "cli/cli_error.h"
#include "cli/visible_text.h"
#include "file_io/file.h"
#include "patch/image_files.h"
#include "roster/rom_check.h"
#include "text/ascii_case.h"

namespace cli {
namespace {

bool EndsWithAny(const std::string& name, const std::vector<std::string_view>& extensions) {
    return std::any_of(extensions.begin(), extensions.end(), [&](std::string_view extension) {
        return name.size() > extension.size() && text::SameIgnoringCase(std::string_view(name).substr(name.size() - extension.size()), extension);
    });
}

// The entries of the archive at path whose names end in one of extensions,
// read; a whole archive's refusal names the archive.
std::vector<TInputFile> EntriesOf(const std::string& path, const patch::TBytes& bytes,
                                  const std::vector<std::string_view>& extensions) {
    std::vector<TInputFile> found;
    try {
        if (archive::ArchiveKindOf(bytes) == archive::TArchiveKind::Gzip) {
            found.push_back({path, archive::Gunzip(bytes, patch::MaxImageSize), {}});
            return found;
        }
        std::vector<archive::TZipEntry> entries = archive::ZipEntries(bytes);
        std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
        for (const archive::TZipEntry& entry : entries) {
            if (EndsWithAny(entry.name, extensions)) {
                found.push_back({path + " (" + entry.name + ")", archive::ZipEntryBytes(bytes, entry, patch::MaxImageSize),
                                 entry.name});
            }
        }
    } catch (const archive::EArchiveError& error) {
        throw ECliError(VisibleName(path) + ": " + error.what() + "; nothing was read from it");
    }
    return found;
}

}  // namespace

bool IsArchive(const std::string& path) {
    std::array<std::uint8_t, 4> start{};
    std::size_t read = 0;
    try {
        file_io::TFile file(path, file_io::TFile::Access::ReadOnly);
        read = file.ReadUpTo(0, start);
        file.Close();
    } catch (const file_io::EInOutError&) {
        return false;  // the read that follows says why
    }
    return archive::ArchiveKindOf(std::span(start).first(read)) != archive::TArchiveKind::None;
}

TInputFile ReadRomInput(const std::string& path) {
    patch::TBytes bytes = patch::ReadRomImage(path);
    if (archive::ArchiveKindOf(bytes) == archive::TArchiveKind::None) {
        return {path, std::move(bytes), {}};
    }
    std::vector<TInputFile> roms = EntriesOf(path, bytes, {".nes"});
    if (roms.size() == 1) {
        return std::move(roms.front());
    }
    if (roms.empty()) {
        throw ECliError(VisibleName(path) + " holds no .nes file");
    }
    std::string names;
    for (const TInputFile& rom : roms) names += (names.empty() ? "" : ", ") + VisibleName(rom.entry);
    throw ECliError(VisibleName(path) + " holds several ROMs (" + names + "); unpack the one you mean");
}

std::vector<TInputFile> ReadPatchInputs(const std::string& path) {
    patch::TBytes bytes = patch::ReadPatchFile(path);
    if (archive::ArchiveKindOf(bytes) == archive::TArchiveKind::None) {
        return {{path, std::move(bytes), {}}};
    }
    std::vector<TInputFile> patches = EntriesOf(path, bytes, {".ips", ".bps"});
    if (patches.empty()) {
        throw ECliError(VisibleName(path) + " holds no .ips or .bps file");
    }
    return patches;
}

roster::TJudgedRom JudgedInput(const std::string& path) {
    if (!IsArchive(path)) {
        return roster::JudgeRomFile(path, path);
    }
    const TInputFile rom = ReadRomInput(path);
    return roster::JudgeRomContents(roster::RomContentsOfImage(rom.bytes), rom.name);
}

}  // namespace cli
