// A block of the roster overview's cells pasted as text, as a spreadsheet
// gives one: lines of tab-separated values, optionally under the overview's
// header line. The block lands on the selection, or from a single selected
// cell on, all or nothing: every value a number within its column's range,
// or the value the cell shows already (so a byte kept beyond its range stays
// as stored); a fighter's name only where it is that fighter's own; a Total
// ignored, since it follows from the stats.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "roster/roster.h"
#include "table/pasted_records.h"
#include "text/message.h"

namespace table {

// The overview's columns: the fighter, the eight stats, the Total.
inline constexpr int BlockFighterColumn = 0;
inline constexpr int BlockFirstStatColumn = 1;
inline constexpr int BlockTotalColumn = BlockFirstStatColumn + roster::StatsPerFighter;
inline constexpr int BlockColumnCount = BlockTotalColumn + 1;
// The fighting stats a Total sums: HP to Speed.
inline constexpr int TotalledStats = 6;

// Where the block goes, in the rows and columns the overview shows (sorted
// and filtered as it shows them); bottom above top for no selection.
struct TBlockPlace {
    // The records of the rows shown, top to bottom (0..15).
    std::vector<int> records;
    int top = 0;
    int bottom = 0;
    int left = 0;
    int right = 0;
};

// What the overview shows, in its reader's language.
struct TBlockTexts {
    // The header line's names, one per column.
    std::vector<std::string> header;
    // Each record's name in the Fighter column.
    std::vector<std::string> fighters;
    // A cell's name in messages ("Punch of Wrestler 2").
    std::function<text::TMessage(int record, int column)> cellName;
};

// The value a cell shows: its byte clamped to the column, or the Total of
// the values shown; StoredTotal sums the bytes as the file holds them.
int ShownValue(const roster::TStatsTable& stats, int record, int column);
int StoredTotal(const roster::TStatsTable& stats, int record);

// stats with the block text gives laid onto place; EPasteError ("…; nothing
// was pasted") for a block that does not fit or holds anything else.
roster::TStatsTable PastedBlock(const roster::TStatsTable& stats, const TBlockPlace& place, const TBlockTexts& texts,
                                std::string_view text);

}  // namespace table
