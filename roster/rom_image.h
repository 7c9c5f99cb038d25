// The stat records inside a whole ROM image held in memory, for tools that
// read a file once and derive everything from those same bytes.
#pragma once

#include <cstdint>
#include <span>

#include "roster/roster.h"

namespace roster {

// The sixteen records of image; "Read beyond end of file" when it is too
// short to hold them all, as reading them from the file would be.
TStatsTable StatsOfImage(std::span<const std::uint8_t> image);

// Copies one record of table into image at its offset. The image must hold
// every record (StatsOfImage accepted it).
void PutRecord(std::span<std::uint8_t> image, const TStatsTable& table, int team, int member);

}  // namespace roster
