/*
 * Runs AdjustStats over a roster of known values and checks the returned table together with its
 * counts. Roster() gives the same table each time, so expected numbers follow from 10, or 5 for
 * Speed. The last test sends text through AmountOf, which must refuse a bad amount before
 * AdjustStats sees it, then calls AdjustStats directly to test its own range check.
 */
#include <gtest/gtest.h>

#include "roster/stat_adjustment.h"

namespace {

using roster::AdjustStats;
using roster::CellIndex;
using roster::TAdjustOperation;
using roster::TAdjustScope;
using roster::TStatAdjustment;
using roster::TStatsTable;

constexpr int Punch = 1;
constexpr int Speed = 5;

// Every stat 10, but Speed 5 (its range is 0..11).
TStatsTable Roster() {
    TStatsTable table{};
    for (int cell = 0; cell < roster::CellCount; ++cell) {
        // The remainder gives the stat: with 8 stats to a fighter, cell 13 is 13 % 8 = 5, the
        // second fighter's Speed.
        table[static_cast<std::size_t>(cell)] = cell % roster::StatsPerFighter == Speed ? 5 : 10;
    }
    return table;
}

// The adjustment's values run stat (nullopt for every stat), scope, team, fighter, operation,
// amount; team or fighter is 0 where the scope does not use it.
struct TCase {
    const char* name;
    TStatAdjustment adjustment;
    int changed;
    // Counted on top of changed, not instead of it: Speed +10 goes from 5 to 15, is held at 11 and
    // adds to both.
    int heldAtLimit;
    int probeCell;  // one cell in scope
    int probeAfter;
};

TEST(StatAdjustment, ChangesTheCellsInScopeAndCountsThoseHeldAtALimit) {
    // Set 200 on a team changes 4 x 8 = 32 cells, and the five stats from Punch to Speed are held,
    // 4 x 5 = 20. A cell set to the value it already has is no change, so set 10 counts only the 4
    // Speeds.
    const TCase cases[] = {
        {"speed +1, all teams", {Speed, TAdjustScope::AllTeams, 0, 0, TAdjustOperation::Add, 1}, 16, 0, CellIndex(3, 3, Speed), 6},
        {"speed +10 is held at 11", {Speed, TAdjustScope::AllTeams, 0, 0, TAdjustOperation::Add, 10}, 16, 16, CellIndex(0, 0, Speed), 11},
        {"punch -20 is held at 0", {Punch, TAdjustScope::Team, 2, 0, TAdjustOperation::Add, -20}, 4, 4, CellIndex(2, 1, Punch), 0},
        {"HP x 90 % (10 -> 9)", {0, TAdjustScope::AllTeams, 0, 0, TAdjustOperation::Scale, 90}, 16, 0, CellIndex(1, 2, 0), 9},
        {"x 105 % rounds 10.5 up", {0, TAdjustScope::Fighter, 1, 2, TAdjustOperation::Scale, 105}, 1, 0, CellIndex(1, 2, 0), 11},
        {"x 104 % rounds 10.4 down", {0, TAdjustScope::Fighter, 1, 2, TAdjustOperation::Scale, 104}, 0, 0, CellIndex(1, 2, 0), 10},
        {"x 1000 % of punch is held at 99", {Punch, TAdjustScope::Fighter, 0, 0, TAdjustOperation::Scale, 1000}, 1, 1, CellIndex(0, 0, Punch), 99},
        {"every stat of a fighter set to 7", {std::nullopt, TAdjustScope::Fighter, 3, 1, TAdjustOperation::Set, 7}, 8, 0, CellIndex(3, 1, 6), 7},
        {"set to 10 changes only speed", {std::nullopt, TAdjustScope::Team, 0, 0, TAdjustOperation::Set, 10}, 4, 0, CellIndex(0, 3, Speed), 10},
        {"set 200 holds all but HP and birth", {std::nullopt, TAdjustScope::Team, 0, 0, TAdjustOperation::Set, 200}, 32, 20, CellIndex(0, 0, Punch), 99},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        const TStatsTable before = Roster();
        const auto result = AdjustStats(before, c.adjustment);
        EXPECT_EQ(result.changed, c.changed);
        EXPECT_EQ(result.heldAtLimit, c.heldAtLimit);
        EXPECT_EQ(result.after[static_cast<std::size_t>(c.probeCell)], c.probeAfter);
        int differing = 0;
        // Goes over the whole table, not just the scope, so a stray write elsewhere raises this
        // count above the reported one.
        for (std::size_t cell = 0; cell < before.size(); ++cell) {
            differing += before[cell] != result.after[cell];
        }
        EXPECT_EQ(differing, c.changed) << "a cell outside the scope changed";
    }
}

// A ROM hack's Punch of 150 is nobody's to lower but the user's: adding and
// scaling count it as kept, and only Set replaces it.
TEST(StatAdjustment, AByteBeyondItsRangeStaysUnlessSet) {
    // The team's Punches start as 150, 10, 10, 10. Adding 5 turns the three 10s into 15 and keeps
    // the 150; scaling by 50 % makes them 5. Set 40 replaces all four, so none is kept.
    const struct {
        const char* name;
        TAdjustOperation operation;
        int amount;
        int after, changed, held, kept;
    } cases[] = {
        {"add 0", TAdjustOperation::Add, 0, 150, 0, 0, 1},
        {"add 5", TAdjustOperation::Add, 5, 150, 3, 0, 1},
        {"scale 50 %", TAdjustOperation::Scale, 50, 150, 3, 0, 1},
        {"set 40", TAdjustOperation::Set, 40, 40, 4, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TStatsTable before = Roster();
        before[CellIndex(0, 0, Punch)] = 150;
        const auto result = AdjustStats(before, {Punch, TAdjustScope::Team, 0, 0, c.operation, c.amount});
        EXPECT_EQ(result.after[CellIndex(0, 0, Punch)], c.after);
        EXPECT_EQ(result.changed, c.changed);
        EXPECT_EQ(result.heldAtLimit, c.held);
        EXPECT_EQ(result.keptBeyondRange, c.kept);
    }
}

// An amount beyond its operation's range is refused whole, never wrapped
// or held: Add 3000000000 once set every stat to 0 on its way in.
TEST(StatAdjustment, AnAmountOutsideItsRangeIsRefusedWhole) {
    // Set takes 0 to 255, Add -255 to 255, Scale up to 1000. 3000000000 does not fit a 32-bit int,
    // so it tests the reading of the text as well as the range.
    const struct {
        const char* text;
        TAdjustOperation operation;
        bool accepted;
    } cases[] = {
        {"255", TAdjustOperation::Set, true},
        {"256", TAdjustOperation::Set, false},
        {"-1", TAdjustOperation::Set, false},
        {"-255", TAdjustOperation::Add, true},
        {"3000000000", TAdjustOperation::Add, false},
        {"-3000000000", TAdjustOperation::Add, false},
        {"1000", TAdjustOperation::Scale, true},
        {"1001", TAdjustOperation::Scale, false},
        {"", TAdjustOperation::Add, false},
        {"1e3", TAdjustOperation::Scale, false},
        {"12.5", TAdjustOperation::Add, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        if (c.accepted) {
            const int amount = roster::AmountOf(c.text, c.operation);
            EXPECT_NO_THROW(AdjustStats(Roster(), {Punch, TAdjustScope::AllTeams, 0, 0, c.operation, amount}));
        } else {
            EXPECT_THROW(roster::AmountOf(c.text, c.operation), roster::EAdjustmentError);
        }
    }
    // The amount is already an int here and skips AmountOf, so AdjustStats must refuse it itself.
    // ADD_FAILURE is reached only if nothing was thrown.
    try {
        AdjustStats(Roster(), {std::nullopt, TAdjustScope::AllTeams, 0, 0, TAdjustOperation::Add, 256});
        ADD_FAILURE() << "an amount of 256 was taken";
    } catch (const roster::EAdjustmentError& error) {
        EXPECT_STREQ(error.what(), "The amount must be a whole number from -255 to 255");
    }
}

}  // namespace
