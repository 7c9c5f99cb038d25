// Changing many stats at once: one stat or all of them, of a fighter, a
// team or every team, set to a value, raised by a number, or scaled by a
// percentage. Each result is held within its column's range, so an
// adjustment never writes a value a field could not show. A value stored
// beyond its column's range (a ROM hack's) is the user's to change: adding
// and scaling leave it as it is, and only Set replaces it.
#pragma once

#include <optional>
#include <string_view>

#include "roster/roster.h"
#include "text/message.h"

namespace roster {

enum class TAdjustScope { Fighter, Team, AllTeams };
enum class TAdjustOperation { Set, Add, Scale };

struct TStatAdjustment {
    std::optional<int> stat;  // 0..7, or every stat
    TAdjustScope scope = TAdjustScope::Team;
    int team = 0;    // for Fighter and Team
    int member = 0;  // for Fighter
    TAdjustOperation operation = TAdjustOperation::Add;
    // The value to set, the number to add (negative lowers), or the
    // percentage (90 is "× 90 %"), rounded to the nearest, halves up.
    int amount = 0;
};

// The amounts an operation takes, and the one a dialog starts from: Set
// any byte, Add up to a byte's reach either way, Scale up to ten times
// (starting from "unchanged").
struct TAmountRange {
    int minimum;
    int maximum;
    int start;

    bool Holds(std::int64_t amount) const { return amount >= minimum && amount <= maximum; }
};
TAmountRange AmountRange(TAdjustOperation operation);

// An adjustment refused whole, nothing changed: its amount is no whole
// number within its operation's range. (A stat, team or member that is
// none of the table's is std::out_of_range.)
class EAdjustmentError : public text::EMessageError {
public:
    using text::EMessageError::EMessageError;
};

// The amount a dialog's text spells for operation; EAdjustmentError where
// it spells none within AmountRange(operation).
int AmountOf(std::string_view text, TAdjustOperation operation);

struct TAdjustedStats {
    TStatsTable after{};
    int changed = 0;       // cells whose value differs from before
    int heldAtLimit = 0;   // cells whose result lay beyond their column's range
    int keptBeyondRange = 0;  // cells stored beyond their column's range, left so
};

// Throws EAdjustmentError as above.
TAdjustedStats AdjustStats(const TStatsTable& before, const TStatAdjustment& adjustment);

}  // namespace roster
