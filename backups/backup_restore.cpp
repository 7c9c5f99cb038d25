/*
 * Compares the kept copies of a ROM with the file as it is now, and puts one of them back in its
 * place. CopiesAgainstFile reads the file once and each copy in turn, keeping only sizes, sums and
 * the teams that differ. RestoreCopy takes a copy's name, not a path, and does its refusing and
 * reading before it touches the file: hold the file, keep a copy of it if asked, then replace it.
 */
#include "backups/backup_restore.h"


#include <chrono>

#include "file_io/file.h"
#include "file_io/file_error.h"
#include "file_io/file_path.h"
#include "file_io/new_file.h"
#include "file_io/whole_file.h"
#include "patch/crc32.h"
#include "roster/archived_rom.h"
#include "roster/rom_check.h"
#include "roster/rom_layout.h"
#include "roster/stat_differences.h"

namespace roster {
namespace {

// The teams whose records differ between two images; every team where
// either cannot hold them all.
std::vector<int> TeamsDiffering(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
    const TRomContents first = RomContentsOfImage(a);
    const TRomContents second = RomContentsOfImage(b);
    // Without both spans there is nothing to compare: the tables stay default ones, and the test
    // in the loop adds each team without looking at them.
    const bool both = first.recordSpan && second.recordSpan;
    const TStatsTable stats = both ? first.Stats() : TStatsTable{};
    const TStatsTable others = both ? second.Stats() : TStatsTable{};
    std::vector<int> teams;
    for (int team = 0; team < TeamCount; ++team) {
        if (!both || TeamDiffers(stats, others, team)) {
            teams.push_back(team);
        }
    }
    return teams;
}

}  // namespace

std::vector<TCopyAgainstFile> CopiesAgainstFile(const TRomBackups& backups, const std::string& romPath) {
    // Outside the try below: without the ROM itself there is nothing to compare with, so its
    // failure reaches the caller.
    const file_io::TBytes file = file_io::ReadWholeFile(romPath, MaxRomSize, ZEMBRIT_TEXT("Files", "a ROM"));
    std::vector<TCopyAgainstFile> copies;
    for (const TRomBackups::TKeptCopy& copy : backups.CopiesOf(romPath)) {
        try {
            const file_io::TBytes bytes = file_io::ReadWholeFile(copy.path, MaxRomSize, ZEMBRIT_TEXT("Files", "a ROM"));
            // Size and sum are taken from the bytes just read, so they agree with the teams
            // compared.
            copies.push_back({copy, bytes.size(), patch::Crc32(bytes), TeamsDiffering(bytes, file)});
        } catch (const std::exception&) {
            // Gone or unreadable since the folder was listed: not offered.
        }
    }
    return copies;
}

std::string RestoreCopy(const TRomBackups& backups, const std::string& romPath, const std::string& copyName,
                        bool keepFirst) {
    // The name is joined to the backups folder below, so one with a separator is refused, as it
    // could lead to another folder.
    if (!TRomBackups::IsCopyOf(romPath, copyName) || copyName.find_first_of("/\\") != std::string::npos) {
        throw file_io::EFileError({ZEMBRIT_TEXT("Backups", "%1 is no copy of %2 in the backups folder"),
                                   {text::TMessage::Verbatim(copyName),
                                    text::TMessage::Verbatim(file_io::PathText(file_io::FilePath(romPath).filename()))}});
    }
    if (IsArchiveFile(romPath)) {
        throw file_io::EFileError({ZEMBRIT_TEXT("Backups", "%1 is an archive, and nothing is ever written into one"),
                                   {text::TMessage::Verbatim(file_io::PathText(file_io::FilePath(romPath).filename()))}});
    }
    const std::string copyPath = file_io::PathIn(backups.Folder(), copyName);
    // Read before the hold and before Keep, so a copy that cannot be read ends the restore with
    // the file untouched and no new copy made.
    const file_io::TBytes bytes = file_io::ReadWholeFile(copyPath, MaxRomSize, ZEMBRIT_TEXT("Files", "a ROM"));
    // As a save does: another's save of the file waits, and then finds this change.
    file_io::TFile hold(romPath, file_io::TFile::Access::ReadOnly);
    // Taken before Keep, so that the copy kept is of the very contents about to be replaced. The
    // hold lasts until hold goes out of scope, after the replacing.
    hold.HoldOtherWriters(std::chrono::milliseconds(5000));
    // If this throws, the replacing below is never reached.
    const std::string kept = keepFirst ? backups.Keep(romPath) : std::string();
    file_io::CheckOutput(romPath, true, {copyPath});
    static_cast<void>(file_io::ReplaceHeldFile(hold, romPath, bytes));
    return kept;
}

}  // namespace roster
