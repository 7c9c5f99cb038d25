/*
 * Gets a ROM's bytes out of a plain file, a ZIP archive or a gzip file, telling them apart by
 * their first bytes and not by the file's name. RomInArchive does the choosing and unpacking, with
 * RomEntriesIn listing the candidates when no entry is named. The functions that take a path read
 * the file and build on these. MaxRomSize bounds both the file read and what is unpacked from it.
 */
#include "roster/archived_rom.h"

#include <array>

#include "archive/archive_entries.h"
#include "file_io/file.h"
#include "file_io/in_out_error.h"
#include "file_io/whole_file.h"
#include "roster/stats_io.h"

namespace roster {
namespace {

using text::TMessage;

std::string JoinedNames(const std::vector<std::string>& names) {
    std::string joined;
    for (const std::string& name : names) joined += (joined.empty() ? "" : ", ") + name;
    return joined;
}

// read(), an archive's refusal naming the archive.
template <typename TRead>
auto NamingTheArchive(const std::string& shownName, TRead read) {
    // Only EArchiveError is rewritten to carry the shown name; other exceptions pass through
    // unchanged.
    try {
        return read();
    } catch (const archive::EArchiveError& error) {
        throw archive::RefusalNaming(shownName, error);
    }
}

}  // namespace

// The base class is built first, so the message lists the names before entries_ takes them over.
ESeveralRoms::ESeveralRoms(const std::string& shownName, std::vector<std::string> entries)
    : text::EMessageError(
          TMessage(ZEMBRIT_TEXT("Archives", "%1 holds several ROMs: %2"),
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
    // Only the bytes really read are judged; in a file shorter than four bytes, the array's
    // leftover zeros stay out of it.
    return IsArchive(std::span(start).first(read));
}

std::string ArchivedRomName(const std::string& archiveName, const std::string& entry) {
    return entry.empty() ? archiveName : archiveName + " (" + entry + ")";
}

std::vector<std::string> RomEntriesIn(std::span<const std::uint8_t> bytes,
                                      const std::string& shownName) {
    // A gzip file has no list of entries, so one empty name stands for its content, and callers
    // find at least one element either way.
    if (archive::ArchiveKindOf(bytes) == archive::TArchiveKind::Gzip) {
        return {std::string()};
    }
    std::vector<std::string> roms =
        NamingTheArchive(shownName, [&] { return archive::EntriesEndingIn(bytes, {".nes"}); });
    if (roms.empty()) {
        throw text::EMessageError(TMessage(ZEMBRIT_TEXT("Archives", "%1 holds no .nes file"),
                                           {TMessage::Verbatim(shownName)}));
    }
    return roms;
}

TArchivedRom RomInArchive(std::span<const std::uint8_t> bytes, const std::string& shownName,
                          const std::string& entry) {
    std::string taken = entry;
    // A named entry skips the listing, so it is not held to the .nes ending here, and other ROMs
    // in the archive do not matter.
    if (taken.empty()) {
        std::vector<std::string> roms = RomEntriesIn(bytes, shownName);
        if (roms.size() > 1) {
            throw ESeveralRoms(shownName, std::move(roms));
        }
        // There is exactly one name left: RomEntriesIn throws rather than return none, and several
        // were refused above.
        taken = roms.front();
    }
    return NamingTheArchive(shownName, [&]() -> TArchivedRom {
        if (archive::ArchiveKindOf(bytes) == archive::TArchiveKind::Gzip) {
            // The entry comes back empty even if the caller named one, since a gzip file's content
            // is taken whatever the name.
            return {{}, archive::Gunzip(bytes, MaxRomSize)};
        }
        return {taken, archive::EntryNamed(bytes, taken, MaxRomSize)};
    });
}

std::vector<std::uint8_t> RomImageAt(const std::string& path, const std::string& shownName, const std::string& entry) {
    std::vector<std::uint8_t> bytes = file_io::ReadWholeFile(path, MaxRomSize, ZEMBRIT_TEXT("Files", "a ROM"));
    // For a plain file, entry is ignored.
    return IsArchive(bytes) ? RomInArchive(bytes, shownName, entry).image : bytes;
}

TRomContents RomContentsAt(const std::string& path, const std::string& shownName, const std::string& entry) {
    if (!IsArchiveFile(path)) {
        return ReadRomContents(path, shownName);
    }
    std::vector<std::uint8_t> image = RomImageAt(path, shownName, entry);
    // The contents are read from image before it is moved into them; the other way round, they
    // would be read from an emptied vector.
    TRomContents contents = RomContentsOfImage(image);
    contents.image = std::move(image);
    return contents;
}

TJudgedArchivedRom JudgeArchivedRom(const std::string& path, const std::string& shownName,
                                    const std::string& entry) {
    const std::vector<std::uint8_t> bytes =
        file_io::ReadWholeFile(path, MaxRomSize, ZEMBRIT_TEXT("Files", "a ROM"));
    // Goes straight to the unpacking without asking IsArchive, so callers must already know that
    // path is an archive.
    TArchivedRom rom = RomInArchive(bytes, shownName, entry);
    TRomContents contents = RomContentsOfImage(rom.image);
    contents.image = std::move(rom.image);
    // Uses the entry really taken, not the one asked for: with none named and "game.nes" alone in
    // "game.zip", messages say "game.zip (game.nes)".
    return {JudgeRomContents(std::move(contents), ArchivedRomName(shownName, rom.entry)),
            rom.entry};
}

}  // namespace roster
