#include "roster/rom_image.h"

#include <algorithm>
#include <stdexcept>

#include "file_io/in_out_error.h"

namespace roster {

TStatsTable StatsOfImage(std::span<const std::uint8_t> image) {
    if (image.size() < MinimumRomSize) {
        throw file_io::EInOutError(file_io::ErrReadBeyondEnd);
    }
    TStatsTable table{};
    for (int team = 0; team < TeamCount; ++team) {
        for (int member = 0; member < MembersPerTeam; ++member) {
            const auto record = image.subspan(RecordOffset(team, member), StatsPerFighter);
            std::copy(record.begin(), record.end(), RecordBytes(table, team, member).begin());
        }
    }
    return table;
}

void PutRecord(std::span<std::uint8_t> image, const TStatsTable& table, int team, int member) {
    if (image.size() < MinimumRomSize) {
        throw std::logic_error("PutRecord: the image cannot hold every record");
    }
    const auto record = RecordBytes(table, team, member);
    std::copy(record.begin(), record.end(), image.begin() + RecordOffset(team, member));
}

}  // namespace roster
