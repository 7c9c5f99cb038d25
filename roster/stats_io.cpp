#include "roster/stats_io.h"

#include "roster/rom_file.h"

namespace roster {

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
    for (const TRecordId& record : records) {
        file.WriteAt(RecordOffset(record.team, record.member),
                     RecordBytes(roster.StatsTable, record.team, record.member));
    }
    file.Flush();
    file.Close();
}

}  // namespace roster
