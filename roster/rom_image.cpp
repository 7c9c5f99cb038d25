/*
 * Copies records between a stats table and ROM bytes held in memory, in either direction. Both
 * functions turn a record's file offset into an index by subtracting bytesStart, after one shared
 * check of the stretch.
 */
#include "roster/rom_image.h"

#include <algorithm>
#include <stdexcept>

namespace roster {
namespace {

// A stretch starting at 0x10AF9 needs at least 248 bytes, a whole file 68593. Passing this keeps
// the unsigned offset - bytesStart from wrapping below zero.
void RequireEveryRecord(std::size_t size, std::uint32_t bytesStart) {
    if (bytesStart > FirstRecordOffset || bytesStart + size < MinimumRomSize) {
        throw std::logic_error("the bytes do not hold every record");
    }
}

}  // namespace

TStatsTable RecordsIn(std::span<const std::uint8_t> bytes, std::uint32_t bytesStart) {
    RequireEveryRecord(bytes.size(), bytesStart);
    TStatsTable table{};
    for (int team = 0; team < TeamCount; ++team) {
        for (int member = 0; member < MembersPerTeam; ++member) {
            const auto record = bytes.subspan(RecordOffset(team, member) - bytesStart, StatsPerFighter);
            std::copy(record.begin(), record.end(), RecordBytes(table, team, member).begin());
        }
    }
    return table;
}

void PutRecord(std::span<std::uint8_t> bytes, const TStatsTable& table, int team, int member,
               std::uint32_t bytesStart) {
    RequireEveryRecord(bytes.size(), bytesStart);
    const auto record = RecordBytes(table, team, member);
    std::copy(record.begin(), record.end(), bytes.begin() + (RecordOffset(team, member) - bytesStart));
}

}  // namespace roster
