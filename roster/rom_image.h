// The stat records inside bytes of a ROM held in memory: a whole image, or a
// stretch of one, for code that reads a file once and derives everything
// from those same bytes.
#pragma once

#include <cstdint>
#include <span>

#include "roster/roster.h"

namespace roster {

// The sixteen records of a file whose bytes from bytesStart on are bytes,
// which must reach the end of the last record.
TStatsTable RecordsIn(std::span<const std::uint8_t> bytes, std::uint32_t bytesStart = 0);

// Copies one record of table into bytes (the file from bytesStart on) at
// its place, which they must hold.
void PutRecord(std::span<std::uint8_t> bytes, const TStatsTable& table, int team, int member,
               std::uint32_t bytesStart = 0);

}  // namespace roster
