/*
 * Applies one adjustment to a copy of the table, after the amount and the indices have passed
 * their checks. AdjustStats takes each cell InScope lets through, computes the wanted value in
 * 64-bit integers, clamps it to the column's range and counts what happened. AmountRange holds the
 * limits both for typed text (AmountOf) and for an amount passed directly, and OutsideRange words
 * the refusal for both.
 */
#include "roster/stat_adjustment.h"

#include <algorithm>
#include <stdexcept>

#include "roster/field_text.h"

namespace roster {
namespace {

std::int64_t Adjusted(std::int64_t value, TAdjustOperation operation, std::int64_t amount) {
    switch (operation) {
    case TAdjustOperation::Set: return amount;
    case TAdjustOperation::Add: return value + amount;
    case TAdjustOperation::Scale: {
        // Rounded to the nearest, halves away from zero; a negative
        // percentage makes a negative product, held at the minimum anyway.
        const std::int64_t hundredths = value * amount;
        // Division truncates toward zero, so the 50 goes onto the magnitude: 85 at 90 % is 7650,
        // then 7700 / 100 = 77.
        return hundredths >= 0 ? (hundredths + 50) / 100 : -((-hundredths + 50) / 100);
    }
    }
    return value;
}

bool InScope(int cell, const TStatAdjustment& adjustment) {
    const int team = cell / CellsPerTeam;
    const int member = cell % CellsPerTeam / StatsPerFighter;
    const int stat = cell % StatsPerFighter;
    // An empty stat lets every column pass.
    if (adjustment.stat && *adjustment.stat != stat) {
        return false;
    }
    switch (adjustment.scope) {
    case TAdjustScope::AllTeams: return true;
    case TAdjustScope::Team: return team == adjustment.team;
    case TAdjustScope::Fighter: return team == adjustment.team && member == adjustment.member;
    }
    return false;
}

EAdjustmentError OutsideRange(TAdjustOperation operation) {
    const TAmountRange range = AmountRange(operation);
    return EAdjustmentError({ZEMBRIT_TEXT("Adjust", "The amount must be a whole number from %1 to %2"),
                             {text::TMessage::Number(range.minimum), text::TMessage::Number(range.maximum)}});
}

}  // namespace

TAmountRange AmountRange(TAdjustOperation operation) {
    switch (operation) {
    case TAdjustOperation::Set: return {0, 255, 0};
    case TAdjustOperation::Add: return {-255, 255, 1};
    case TAdjustOperation::Scale: return {0, 1000, 100};
    }
    throw std::invalid_argument("no such adjustment");
}

int AmountOf(std::string_view text, TAdjustOperation operation) {
    const std::optional<std::int32_t> amount = ParseFieldInteger(text);
    if (!amount || !AmountRange(operation).Holds(*amount)) {
        throw OutsideRange(operation);
    }
    return *amount;
}

TAdjustedStats AdjustStats(const TStatsTable& before, const TStatAdjustment& adjustment) {
    if (!AmountRange(adjustment.operation).Holds(adjustment.amount)) {
        throw OutsideRange(adjustment.operation);
    }
    // Team and member are checked whatever the scope, so even an AllTeams adjustment must carry
    // both in range; their defaults of 0 do.
    if ((adjustment.stat && (*adjustment.stat < 0 || *adjustment.stat >= StatsPerFighter)) || adjustment.team < 0 ||
        adjustment.team >= TeamCount || adjustment.member < 0 || adjustment.member >= MembersPerTeam) {
        throw std::out_of_range("Range check error");
    }
    TAdjustedStats result{before};
    for (int cell = 0; cell < CellCount; ++cell) {
        if (!InScope(cell, adjustment)) {
            continue;
        }
        const TStatColumn& column = StatColumns[static_cast<std::size_t>(cell % StatsPerFighter)];
        auto& value = result.after[static_cast<std::size_t>(cell)];
        // Without this skip the clamp below would pull such a value to the limit even when 0 is
        // added.
        if (adjustment.operation != TAdjustOperation::Set && !column.Holds(value)) {
            ++result.keptBeyondRange;
            continue;
        }
        const std::int64_t wanted = Adjusted(value, adjustment.operation, adjustment.amount);
        const std::int64_t held = std::clamp<std::int64_t>(wanted, column.minimum, column.maximum);
        // Counted apart from changed: a cell already at its maximum and raised by 5 adds to
        // heldAtLimit but not to changed.
        if (held != wanted) {
            ++result.heldAtLimit;
        }
        if (held != value) {
            ++result.changed;
            value = static_cast<std::uint8_t>(held);
        }
    }
    return result;
}

}  // namespace roster
