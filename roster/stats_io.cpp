#include "roster/stats_io.h"

#include <algorithm>

#include "roster/in_out_error.h"
#include "roster/rom_file.h"

namespace roster {
namespace {

// A file too short for every record is no ROM of this game, or no longer the
// one that was read: nothing is read from it for a save, nor written into it
// (a write past the end would grow it).
void RequireEveryRecord(const TRomFile& file) {
    if (file.Size() < MinimumRomSize) {
        throw EInOutError(ErrReadBeyondEnd);
    }
}

}  // namespace

void LoadStats(TRoster& roster, const std::string& fileName) {
    TStatsTable scratch{};
    TRomFile file(fileName, TRomFile::Access::ReadOnly);
    for (int team = 0; team < TeamCount; ++team) {
        for (int member = 0; member < MembersPerTeam; ++member) {
            file.ReadAt(RecordOffset(team, member), RecordBytes(scratch, team, member));
        }
    }
    file.Close();
    std::string name = fileName;
    roster.StatsTable = scratch;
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
    TRomFile file(roster.RomFileName, TRomFile::Access::WriteOnly);
    RequireEveryRecord(file);
    for (const TRecordId& record : records) {
        file.WriteAt(RecordOffset(record.team, record.member),
                     RecordBytes(roster.StatsTable, record.team, record.member));
    }
    file.Flush();
    file.Close();
}

std::array<std::uint8_t, CellsPerTeam> ReadTeam(const std::string& fileName, int team) {
    TStatsTable scratch{};
    TRomFile file(fileName, TRomFile::Access::ReadOnly);
    RequireEveryRecord(file);
    for (int member = 0; member < MembersPerTeam; ++member) {
        file.ReadAt(RecordOffset(team, member), RecordBytes(scratch, team, member));
    }
    file.Close();
    std::array<std::uint8_t, CellsPerTeam> records{};
    std::ranges::copy(TeamBytes(scratch, team), records.begin());
    return records;
}

}  // namespace roster
