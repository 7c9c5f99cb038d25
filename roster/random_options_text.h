// Randomize Stats' options as one line of text, the same in every front
// end: what zembrit's options spell, what a preset is shared as, and what
// a shared link carries beside the seed. For example
//   mode=balance;scope=all;stats=HP,Punch,Kick;bounds=HP:80-200;tolerance=10
// Every key may be left out for its default (free, all, HP to Speed, each
// column's range, 0); teams and members count from 1, as people count
// them: scope=team:2, scope=fighter:2.3.
#pragma once

#include <string>
#include <string_view>

#include "roster/stat_randomizer.h"

namespace roster {

// The options as text, the keys in the order above, defaults left out.
std::string RandomOptionsText(const TRandomOptions& options);
// The options text holds; ERandomizeError naming what is wrong with it.
TRandomOptions ParseRandomOptions(std::string_view text);

// The pieces, for front ends that take them one by one (zembrit's options).
TRandomMode ParseRandomMode(std::string_view text);        // "keep-totals"
void ParseRandomScope(std::string_view text, TRandomOptions& options);  // "all", "team:2", "fighter:2.3"
void ParseRandomStats(std::string_view text, TRandomOptions& options);  // "HP,Punch"
void ParseRandomBounds(std::string_view text, TRandomOptions& options); // "HP:80-200,Punch:20-60"
int ParseTolerance(std::string_view text);

}  // namespace roster
