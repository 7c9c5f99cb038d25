/*
 * Adds up the shown total of each member of a team, whose records follow one another by index.
 */
#include "table/team_totals.h"

#include "table/pasted_block.h"

namespace table {

int TeamTotal(const roster::TStatsTable& stats, int team) {
    int total = 0;
    for (int member = 0; member < roster::MembersPerTeam; ++member) {
        total += ShownValue(stats, team * roster::MembersPerTeam + member, BlockTotalColumn);
    }
    return total;
}

}  // namespace table
