#include "stats_io.h"

#include "rom_file.h"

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
    TRomFile file(roster.RomFileName, TRomFile::Access::WriteOnly);
    for (int member = 0; member < MembersPerTeam; ++member) {
        file.WriteAt(RecordOffset(team, member), RecordBytes(roster.StatsTable, team, member));
    }
    file.Flush();
    file.Close();
}

}  // namespace roster
