// A team's total, as the roster overview shows it under the table: the sum
// of its members' Totals (HP to Speed), each value as its cell shows it.
#pragma once

#include "roster/roster.h"

namespace table {

int TeamTotal(const roster::TStatsTable& stats, int team);

}  // namespace table
