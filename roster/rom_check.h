// Whether a file looks like a ROM of this game, before anyone edits it.
//
// Any iNES file can be read as a roster, so another game's ROM would have
// its code overwritten by a save. This game's records lie in its program
// data, behind an iNES header without a trainer. Its roster holds few or
// no stats outside the editor's ranges, which were made for its values,
// while high-entropy code or data at the same offsets puts a large share
// outside them; a ROM hack may push two whole columns out of range and
// still passes. Its fighters have HP and birthdays of the calendar, which
// mostly-zero data and small numbers (tables, padding, a blank bank) lack.
#pragma once

#include <string>
#include <vector>

#include "roster/ines_header.h"
#include "roster/roster.h"

namespace roster {

// More stats than this outside their columns' ranges (a quarter of the
// 128) is no roster of this game.
inline constexpr int MostStatsOutside = 32;
// Fewer fighters than this with HP above 0, a birth month 1 to 12 and a
// birth day 1 to 31 is no roster of this game.
inline constexpr int FewestLivingFighters = 12;

struct TRomCheck {
    int statsOutside = 0;
    int livingFighters = 0;
    // Why the file does not look like this game's ROM; empty when it does.
    std::vector<std::string> doubts;

    bool LooksRight() const { return doubts.empty(); }
    // "it has no iNES header; 57 of 128 stats lie outside their columns' ranges"
    std::string Doubts() const;
};

int StatsOutsideRanges(const TStatsTable& stats);
// Fighters with HP above 0 and a birth date of the calendar.
int LivingFighters(const TStatsTable& stats);
TRomCheck CheckRom(const TInesHeader& header, const TStatsTable& stats);

}  // namespace roster
