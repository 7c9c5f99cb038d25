// Randomize Stats: new values for the chosen stats of the fighters in
// scope, from a seed text, the same bytes from the same seed, options and
// records in every front end and on every compiler (roster/seeded_random.h).
//
// Four modes:
// - free: each value uniform within its bounds;
// - shuffle: each chosen stat's values permuted among the fighters in
//   scope, which keeps the roster's distribution (bounds play no part);
// - keep totals: each fighter's total of the chosen stats kept, the total
//   dealt out at random within the bounds;
// - balance: values drawn as free ones, then moved a step at a time, within
//   the bounds, from the team with the highest total of the chosen stats to
//   the lowest, until the four totals differ by at most the tolerance or no
//   step is left; the result says how close it came. Balance takes all.
// Stats not chosen, and fighters outside scope, are never touched.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "roster/fighter_stats.h"
#include "roster/roster.h"
#include "text/message.h"

namespace roster {

// Options the randomizer refuses, before anything is changed.
class ERandomizeError : public text::EMessageError {
public:
    using text::EMessageError::EMessageError;
};

enum class TRandomMode { Free, Shuffle, KeepTotals, Balance };
enum class TRandomScope { Fighter, Team, All };

struct TStatBounds {
    int minimum = 0;
    int maximum = 0;
};

struct TRandomOptions {
    TRandomMode mode = TRandomMode::Free;
    TRandomScope scope = TRandomScope::All;
    // The team (0..3) of a Team or Fighter scope, and the member (0..3) of a Fighter's.
    int team = 0;
    int member = 0;
    // HP to Speed by default: the birth month and day are left alone.
    std::array<bool, StatsPerFighter> stats{true, true, true, true, true, true, false, false};
    // Each column's range by default; narrowed, never widened.
    std::array<TStatBounds, StatsPerFighter> bounds = DefaultBounds();
    // Balance: the largest difference allowed between two teams' totals.
    int tolerance = 0;

    static std::array<TStatBounds, StatsPerFighter> DefaultBounds();
};

// The longest seed text taken, in bytes.
inline constexpr std::size_t MostSeedBytes = 200;

struct TRandomized {
    TStatsTable stats{};
    // Balance: the largest difference between two teams' totals reached.
    std::optional<int> teamGap;
};

// The records with the chosen stats of the fighters in scope randomized
// from seed. Throws ERandomizeError for a seed that is empty, longer than
// MostSeedBytes, not UTF-8 or with control characters; no stat chosen;
// bounds outside their column or with the minimum above the maximum; a
// scope's team or member out of range; balance with another scope than
// all, or a negative tolerance; and, keeping totals, a fighter whose total
// cannot be dealt out within the bounds (named).
TRandomized RandomizeStats(const TStatsTable& records, std::string_view seed, const TRandomOptions& options);

// The modes by the names every front end and the golden table give them:
// "free", "shuffle", "keep-totals", "balance" (in any case).
std::optional<TRandomMode> RandomModeNamed(std::string_view name);
std::string_view RandomModeName(TRandomMode mode);
// A stat by its field's name ("HP", "BirthMonth"), in any case.
std::optional<int> StatNamed(std::string_view name);

// Each team's total of the stats options choose: what balance evens out,
// and what every preview shows before and after.
std::array<int, TeamCount> ChosenTeamTotals(const TStatsTable& stats, const TRandomOptions& options);

// The checks of RandomizeStats that need no records: ERandomizeError for a
// seed or options it would refuse whatever the records (all but a total
// that cannot be kept).
void CheckRandomizing(std::string_view seed, const TRandomOptions& options);

// A new seed, where the user gives none: eight letters and digits from the
// system's entropy, none that a reader could take for another, to read out
// or type again.
std::string DrawnSeed();

// A seed for output number n (1, 2, …) of several made from seed: "seed-n",
// which given as the seed makes that output again.
std::string DerivedSeed(std::string_view seed, int n);

}  // namespace roster
