// Diff two ROMs' records, as zembrit diff lists them and the window marks
// the teams that differ from the original.
#include <gtest/gtest.h>

#include "roster/rom_layout.h"
#include "roster/stat_differences.h"

namespace {

TEST(StatDifferences, EachDifferingStatInCellOrderAndOnlyItsTeamDiffers) {
    roster::TStatsTable a{};
    for (std::size_t i = 0; i < a.size(); ++i) a[i] = static_cast<std::uint8_t>(i);
    roster::TStatsTable b = a;
    EXPECT_TRUE(roster::DifferingStats(a, b).empty());
    b[static_cast<std::size_t>(roster::CellIndex(3, 3, 7))] = 200;  // the last cell
    b[static_cast<std::size_t>(roster::CellIndex(1, 0, 0))] = 0;
    const std::vector<roster::TStatDifference> differences = roster::DifferingStats(a, b);
    ASSERT_EQ(differences.size(), 2u);
    EXPECT_EQ(differences[0].cell, roster::CellIndex(1, 0, 0));
    EXPECT_EQ(differences[0].a, a[static_cast<std::size_t>(roster::CellIndex(1, 0, 0))]);
    EXPECT_EQ(differences[0].b, 0);
    EXPECT_EQ(differences[1].cell, roster::CellCount - 1);
    EXPECT_EQ(differences[1].b, 200);
    for (int team = 0; team < roster::TeamCount; ++team) {
        EXPECT_EQ(roster::TeamDiffers(a, b, team), team == 1 || team == 3) << team;
    }
}

}  // namespace
