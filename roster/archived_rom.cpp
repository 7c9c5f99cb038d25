#include "roster/archived_rom.h"

#include <array>

#include "archive/archive_entries.h"
#include "file_io/file.h"
#include "file_io/in_out_error.h"
#include "file_io/whole_file.h"

namespace roster {
namespace {

using text::TMessage;

std::string JoinedNames(const std::vector<std::string>& names) {
    std::string joined;
    for (const std::string& name : names) joined += (joined.empty() ? "" : ", ") + name;
    return joined;
}

}  // namespace

ESeveralRoms::ESeveralRoms(const std::string& shownName, std::vector<std::string> entries)
    : text::EMessageError(TMessage(ZEMBRIT_TEXT("Archives", "%1 holds several ROMs: %2"),
                                   {TMessage::Verbatim(shownName), TMessage::Verbatim(JoinedNames(entries))})),
      entries_(std::move(entries)) {}

bool IsArchive(std::span<const std::uint8_t> bytes) {
    return archive::ArchiveKindOf(bytes) != archive::TArchiveKind::None;
}

bool IsArchiveFile(const std::string& path) {
    std::array<std::uint8_t, 4> start{};
    std::size_t read = 0;
    try {
        file_io::TFile file(path, file_io::TFile::Access::ReadOnly);
        read = file.ReadUpTo(0, start);
        file.Close();
    } catch (const file_io::EInOutError&) {
        return false;
    }
    return IsArchive(std::span(start).first(read));
}

std::string ArchivedRomName(const std::string& archiveName, const std::string& entry) {
    return entry.empty() ? archiveName : archiveName + " (" + entry + ")";
}

TArchivedRom RomInArchive(std::span<const std::uint8_t> bytes, const std::string& shownName, const std::string& entry) {
    try {
        if (archive::ArchiveKindOf(bytes) == archive::TArchiveKind::Gzip) {
            return {{}, archive::Gunzip(bytes, MaxRomSize)};
        }
        if (!entry.empty()) {
            return {entry, archive::EntryNamed(bytes, entry, MaxRomSize)};
        }
        std::vector<std::string> roms = archive::EntriesEndingIn(bytes, {".nes"});
        if (roms.empty()) {
            throw text::EMessageError(
                TMessage(ZEMBRIT_TEXT("Archives", "%1 holds no .nes file"), {TMessage::Verbatim(shownName)}));
        }
        if (roms.size() > 1) {
            throw ESeveralRoms(shownName, std::move(roms));
        }
        return {roms.front(), archive::EntryNamed(bytes, roms.front(), MaxRomSize)};
    } catch (const archive::EArchiveError& error) {
        throw text::EMessageError(TMessage(ZEMBRIT_TEXT("Archives", "%1: %2; nothing was read from it"),
                                           {TMessage::Verbatim(shownName), error.Message()}));
    }
}

TJudgedArchivedRom JudgeArchivedRom(const std::string& path, const std::string& shownName, const std::string& entry) {
    const std::vector<std::uint8_t> bytes = file_io::ReadWholeFile(path, MaxRomSize, ZEMBRIT_TEXT("Files", "a ROM"));
    TArchivedRom rom = RomInArchive(bytes, shownName, entry);
    TRomContents contents = RomContentsOfImage(rom.image);
    contents.image = std::move(rom.image);
    return {JudgeRomContents(std::move(contents), ArchivedRomName(shownName, rom.entry)), rom.entry};
}

}  // namespace roster
