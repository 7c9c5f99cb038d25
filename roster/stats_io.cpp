/*
 * Each call opens the file, does its work and closes it again. Loading reads the header and the
 * judged area, adds the whole image where it can, and lets the contents hand over the records.
 * LoadStats also stores the file's name in the roster, and SaveRecords opens that name, so a save
 * relies on an earlier load. SaveTeam lists a team's members and leaves the writing to
 * SaveRecords.
 */
#include "roster/stats_io.h"

#include <vector>

#include "file_io/in_out_error.h"
#include "file_io/file.h"
#include "file_io/whole_file.h"

namespace roster {
void RequireEveryRecord(const file_io::TFile& file) {
    if (file.Size() < MinimumRomSize) {
        throw file_io::EInOutError(file_io::ErrReadBeyondEnd);
    }
}

TRomContents ReadRomContents(const std::string& fileName) {
    return ReadRomContents(fileName, fileName);
}

TRomContents ReadRomContents(const std::string& fileName, const std::string& shownName) {
    file_io::TFile file(fileName, file_io::TFile::Access::ReadOnly);
    // The one limit of every command and the window: a file beyond it is no
    // ROM of this game, whichever part of it a command would read.
    file_io::RequireSizeWithin(shownName, file.Size(), MaxRomSize, ZEMBRIT_TEXT("Files", "a ROM"));
    std::array<std::uint8_t, InesHeaderSize> header{};
    const std::size_t headerRead = file.ReadUpTo(0, header);
    std::array<std::uint8_t, JudgedAreaSize> area{};
    const std::size_t areaRead = file.ReadUpTo(JudgedAreaStart, area);
    const std::uint64_t size = file.Size();
    // ReadUpTo returns how many bytes it got, and the spans are cut to that, so a short file is
    // judged by its real bytes and not by the zeros that fill the arrays.
    TRomContents contents = RomContentsOf(std::span(header).first(headerRead), std::span(area).first(areaRead), size);
    if (size <= MaxRomSize) {
        std::vector<std::uint8_t> image(static_cast<std::size_t>(size));
        // A read that comes back short leaves the image as RomContentsOf made it, so a partly
        // filled one is never handed on.
        if (file.ReadUpTo(0, image) == image.size()) {
            contents.image = std::move(image);
        }
    }
    file.Close();
    return contents;
}

void LoadStats(TRoster& roster, const std::string& fileName) {
    const TRomContents contents = ReadRomContents(fileName);
    // The name is copied before the roster is touched, because the copy can throw; the swap
    // afterwards cannot, so table and name change together.
    std::string name = fileName;
    roster.StatsTable = contents.Stats();
    roster.RomFileName.swap(name);
}

void SaveTeam(const TRoster& roster, int team) {
    std::array<TRecordId, MembersPerTeam> members{};
    for (int member = 0; member < MembersPerTeam; ++member) {
        members[static_cast<std::size_t>(member)] = {team, member};
    }
    SaveRecords(roster, members);
}

void SaveRecords(const TRoster& roster, std::span<const TRecordId> records) {
    file_io::TFile file(roster.RomFileName, file_io::TFile::Access::WriteOnly);
    // This must come before the first WriteAt, or a short file could be changed before it is
    // refused.
    RequireEveryRecord(file);
    for (const TRecordId& record : records) {
        file.WriteAt(RecordOffset(record.team, record.member),
                     RecordBytes(roster.StatsTable, record.team, record.member));
    }
    file.Flush();
    file.Close();
}

}  // namespace roster
