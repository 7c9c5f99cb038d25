// Whether a file looks like a ROM of this game, before anyone edits it.
//
// Any iNES file can be read as a roster, so another game's ROM would have
// its code overwritten by a save. This game's records lie in its program
// data, behind an iNES header without a trainer, and its roster holds few
// or no stats outside the editor's ranges, which were made for its values;
// another program's code or data at the same offsets puts a large share
// outside them. A ROM hack may push a couple of whole columns out of range
// and still passes. A blank bank (every stat one value) does not.
#pragma once

#include <string>
#include <vector>

#include "roster/ines_header.h"
#include "roster/roster.h"

namespace roster {

// More stats than this outside their columns' ranges (a quarter of the
// 128) is no roster of this game.
inline constexpr int MostStatsOutside = 32;

struct TRomCheck {
    int statsOutside = 0;
    // Why the file does not look like this game's ROM; empty when it does.
    std::vector<std::string> doubts;

    bool LooksRight() const { return doubts.empty(); }
    // "it has no iNES header; 57 of 128 stats lie outside their columns' ranges"
    std::string Doubts() const;
};

int StatsOutsideRanges(const TStatsTable& stats);
TRomCheck CheckRom(const TInesHeader& header, const TStatsTable& stats);

}  // namespace roster
