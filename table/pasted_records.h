// Fighters' records as text on the clipboard: one record a line, eight
// numbers (HP to BirthDay) separated by tabs, commas, semicolons or spaces,
// as a spreadsheet row, this editor's Copy Fighter or zembrit export's CSV
// gives them. A header line and the team and member columns of an export
// are recognised and skipped (the member must be one), and so are a
// byte-order mark and a separator closing a line. A value is taken as
// Import Table takes it: within its column's range, or equal to the value
// the record holds now. Whatever else the text holds is refused whole.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "roster/fighter_stats.h"
#include "roster/roster.h"
#include "text/message.h"

namespace table {

using TRecordValues = std::array<std::uint8_t, roster::StatsPerFighter>;

// Why pasted text is refused; what() names the stat and its range where one
// is at fault.
class EPasteError : public text::EMessageError {
public:
    using text::EMessageError::EMessageError;
};

// The longest text a paste reads, of records or of the overview's block:
// far more than sixteen records in any form. A longer one is refused before
// it is read.
inline constexpr std::size_t MostPastedText = 64 * 1024;

// One line of eight tab-separated numbers, as a spreadsheet pastes a row.
std::string RecordLine(std::span<const std::uint8_t, roster::StatsPerFighter> values);

// Exactly current.size() records from text, in place of current.
std::vector<TRecordValues> ParsePastedRecords(std::string_view text, std::span<const TRecordValues> current);

// Copy Fighter and Copy Team: count records of stats from team's member on
// as text, one line of RecordLine each; a single record without a line break.
std::string CopiedRecords(const roster::TStatsTable& stats, int team, int member, int count);

// Paste Fighter and Paste Team: stats with count records from team's member
// on replaced by those text gives, as ParsePastedRecords reads them.
roster::TStatsTable PastedRecords(const roster::TStatsTable& stats, int team, int member, int count, std::string_view text);

}  // namespace table
