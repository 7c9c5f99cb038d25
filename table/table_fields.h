// The fields of a table's record, and how a table's text is shown in messages.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "roster/roster.h"
#include "text/message.h"

namespace table {

inline constexpr int FieldCount = 2 + roster::StatsPerFighter;
inline constexpr int TeamField = 0;
inline constexpr int MemberField = 1;
inline constexpr int FirstStatField = 2;

// "team", "member", then the stats' field names ("HP" ... "BirthDay").
std::string FieldName(int field);
std::string TeamName(int team);
// The team's name as a message shows it: the window's translation, the
// table's own English for zembrit.
text::TMessage TeamNameText(int team);
// A stat's field name ("BirthMonth") as a message shows it.
text::TMessage StatNameText(int stat);
// "Wrestler 2 Punch": the fighter and the stat of a cell of the stats table.
text::TMessage CellNameText(int cell);
// Team names match whatever their letters' case.
std::optional<int> TeamIndex(const std::string& name);
std::string Lower(std::string text);

// Text from the table as a message may show it: ASCII control characters and
// bytes that are no UTF-8 as \xNN, characters that look like nothing or like
// others as <U+00A0>, and no more than limit characters.
std::string Visible(std::string_view text, std::size_t limit = 32);
// Visible, in double quotes.
std::string Quoted(std::string_view text);

// "Speed must be 0 to 11, not 12": written is the value as the text gave it.
text::TMessage OutsideColumn(const roster::TStatColumn& column, std::string_view written);

// A number as the table wrote it. whole: an optional sign and digits only;
// value: set when it also fits in a long long.
struct TNumber {
    std::string written;
    bool whole = false;
    std::optional<long long> value;
};

TNumber NumberOfText(const std::string& text);

}  // namespace table
