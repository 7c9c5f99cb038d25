// One fighter's stat record and the editor's per-column rules.
//
// The record is 8 unsigned bytes, stored in the ROM in exactly the order of
// the members below: no padding, sign or checksum. Any byte 0..255 is a valid
// table value; the column ranges only configure the editor's fields.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "text/message.h"

namespace roster {

inline constexpr int StatsPerFighter = 8;

struct TFighterStats {
    std::uint8_t HP;
    std::uint8_t Punch;
    std::uint8_t Kick;
    std::uint8_t Throw;
    std::uint8_t Defense;
    std::uint8_t Speed;
    std::uint8_t BirthMonth;
    std::uint8_t BirthDay;
};
static_assert(sizeof(TFighterStats) == StatsPerFighter, "the record is 8 packed bytes");

struct TStatColumn {
    std::string_view field;  // member name of TFighterStats
    std::string_view label;  // caption above the column in the window
    text::TPattern name;     // the stat as sentences and lists name it
    int minimum;
    int maximum;

    constexpr bool Holds(long long value) const { return value >= minimum && value <= maximum; }
};

// Indexed by stat (byte position within the record).
inline constexpr std::array<TStatColumn, StatsPerFighter> StatColumns{{
    {"HP", "HP", ZEMBRIT_TEXT("Stats", "HP"), 0, 255},
    {"Punch", "Punch", ZEMBRIT_TEXT("Stats", "Punch"), 0, 99},
    {"Kick", "Kick", ZEMBRIT_TEXT("Stats", "Kick"), 0, 99},
    {"Throw", "Throw", ZEMBRIT_TEXT("Stats", "Throw"), 0, 99},
    {"Defense", "Defense", ZEMBRIT_TEXT("Stats", "Defense"), 0, 99},
    {"Speed", "Speed", ZEMBRIT_TEXT("Stats", "Speed"), 0, 11},
    {"BirthMonth", "Mon", ZEMBRIT_TEXT("Stats", "Birth month"), 0, 255},
    {"BirthDay", "Day", ZEMBRIT_TEXT("Stats", "Birth day"), 0, 255},
}};

}  // namespace roster
