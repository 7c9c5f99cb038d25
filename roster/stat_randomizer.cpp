/*
 * Turns a seed and options into a new stats table, the same for the same input, because the
 * numbers that fill it come from one TSeededRandom in a fixed order. RandomizeStats collects the
 * chosen stats, refuses bad options before the first draw, and lets the mode's function change a
 * copy of the records in place. Changing the order or number of draws changes what an existing
 * seed produces. The remaining functions look up names, add up teams and make seed texts.
 */
#include "roster/stat_randomizer.h"

#include <algorithm>
#include <cctype>
#include <random>
#include <vector>

#include "roster/fighter_name.h"
#include "roster/rom_layout.h"
#include "roster/seeded_random.h"
#include "text/ascii_case.h"
#include "text/utf8.h"

namespace roster {
namespace {

using text::TMessage;

[[noreturn]] void Refuse(text::TPattern pattern, std::vector<TMessage> values = {}) {
    throw ERandomizeError(TMessage(pattern, std::move(values)));
}

// The records (team * MembersPerTeam + member) in scope.
std::vector<int> RecordsInScope(const TRandomOptions& options) {
    std::vector<int> records;
    for (int record = 0; record < TeamCount * MembersPerTeam; ++record) {
        const int team = record / MembersPerTeam;
        // The member counts only when the scope is neither All nor Team. Team 2, member 1 is
        // record 9: 9 / 4 = 2 and 9 % 4 = 1.
        if (options.scope == TRandomScope::All || (team == options.team && (options.scope == TRandomScope::Team ||
                                                                              record % MembersPerTeam == options.member))) {
            records.push_back(record);
        }
    }
    return records;
}

// Ascending order matters here, as it decides which stat receives which draw.
std::vector<int> ChosenStats(const TRandomOptions& options) {
    std::vector<int> stats;
    for (int stat = 0; stat < StatsPerFighter; ++stat) {
        if (options.stats[static_cast<std::size_t>(stat)]) stats.push_back(stat);
    }
    return stats;
}

// Agrees with CellIndex: record 9, stat 3 is cell 9 * 8 + 3 = 75, the same as 2 * 32 + 1 * 8 + 3.
std::uint8_t& Cell(TStatsTable& table, int record, int stat) {
    return table[static_cast<std::size_t>(record * StatsPerFighter + stat)];
}

// The first rule broken is the one reported. Callers pass the result of ChosenStats, so the bounds
// of a stat that is not chosen are not looked at.
void CheckOptions(std::string_view seed, const TRandomOptions& options, const std::vector<int>& stats) {
    if (seed.empty()) {
        Refuse(ZEMBRIT_TEXT("Randomize", "the seed is empty; give any text, or draw a new seed"));
    }
    if (seed.size() > MostSeedBytes) {
        Refuse(ZEMBRIT_TEXT("Randomize", "the seed is longer than %1 bytes"),
               {TMessage::Number(static_cast<long long>(MostSeedBytes))});
    }
    // Without the cast, bytes from 0x80 up would be negative where char is signed, and letters
    // outside ASCII would be refused as control characters.
    if (!text::IsUtf8(seed) ||
        std::any_of(seed.begin(), seed.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; })) {
        Refuse(ZEMBRIT_TEXT("Randomize", "the seed holds control characters or is not text"));
    }
    if (stats.empty()) {
        Refuse(ZEMBRIT_TEXT("Randomize", "no stat is chosen"));
    }
    if (options.team < 0 || options.team >= TeamCount || options.member < 0 || options.member >= MembersPerTeam) {
        Refuse(ZEMBRIT_TEXT("Randomize", "no such team or fighter"));
    }
    for (const int stat : stats) {
        const TStatColumn& column = StatColumns[static_cast<std::size_t>(stat)];
        const TStatBounds& bounds = options.bounds[static_cast<std::size_t>(stat)];
        // TSeededRandom::Between needs its low end at most its high end.
        if (bounds.minimum > bounds.maximum) {
            Refuse(ZEMBRIT_TEXT("Randomize", "%1's lowest value %2 is above its highest %3"),
                   {TMessage(column.name), TMessage::Number(bounds.minimum), TMessage::Number(bounds.maximum)});
        }
        if (!column.Holds(bounds.minimum) || !column.Holds(bounds.maximum)) {
            Refuse(ZEMBRIT_TEXT("Randomize", "%1's bounds must lie within %2 to %3"),
                   {TMessage(column.name), TMessage::Number(column.minimum), TMessage::Number(column.maximum)});
        }
    }
    if (options.mode == TRandomMode::Balance && options.scope != TRandomScope::All) {
        Refuse(ZEMBRIT_TEXT("Randomize", "balancing the teams takes every fighter"));
    }
    if (options.tolerance < 0) {
        Refuse(ZEMBRIT_TEXT("Randomize", "the tolerance cannot be negative"));
    }
}

// The old values play no part; each chosen cell gets one draw, both bounds included.
void Free(TStatsTable& table, TSeededRandom& random, const std::vector<int>& records, const std::vector<int>& stats,
          const TRandomOptions& options) {
    for (const int record : records) {
        for (const int stat : stats) {
            const TStatBounds& bounds = options.bounds[static_cast<std::size_t>(stat)];
            Cell(table, record, stat) = static_cast<std::uint8_t>(random.Between(bounds.minimum, bounds.maximum));
        }
    }
}

// Fisher–Yates, from the last place down, per stat.
void Shuffle(TStatsTable& table, TSeededRandom& random, const std::vector<int>& records, const std::vector<int>& stats) {
    // Each stat is shuffled on its own, so a column keeps its set of values while a fighter's
    // stats come from different fighters. The bounds are not applied. With a single record in
    // scope nothing is drawn or changed.
    for (const int stat : stats) {
        for (std::size_t i = records.size(); i > 1; --i) {
            const std::size_t j = random.Below(static_cast<std::uint32_t>(i));
            std::swap(Cell(table, records[i - 1], stat), Cell(table, records[j], stat));
        }
    }
}

// Spreads each fighter's total over the chosen stats anew: all drop to their minimum, then the
// points left over are dealt out one by one.
void KeepTotals(TStatsTable& table, TSeededRandom& random, const std::vector<int>& records,
                const std::vector<int>& stats, const TRandomOptions& options) {
    for (const int record : records) {
        int total = 0, lowest = 0, highest = 0;
        for (const int stat : stats) {
            total += Cell(table, record, stat);
            lowest += options.bounds[static_cast<std::size_t>(stat)].minimum;
            highest += options.bounds[static_cast<std::size_t>(stat)].maximum;
        }
        // The dealing below relies on this: a total of at least lowest keeps left from ending
        // negative, and one of at most highest means some stat has room while points remain, so
        // Below never gets a bound of 0.
        if (total < lowest || total > highest) {
            Refuse(ZEMBRIT_TEXT("Randomize", "%1's total %2 cannot be kept within the bounds (%3 to %4)"),
                   {FighterName(record / MembersPerTeam, record % MembersPerTeam), TMessage::Number(total),
                    TMessage::Number(lowest), TMessage::Number(highest)});
        }
    }
    for (const int record : records) {
        int left = 0;
        for (const int stat : stats) {
            // The old value must be added before the next line overwrites it. Values 30 and 50
            // with minimums of 20 leave 10 + 30 = 40 points to deal.
            left += Cell(table, record, stat);
            Cell(table, record, stat) = static_cast<std::uint8_t>(options.bounds[static_cast<std::size_t>(stat)].minimum);
            left -= options.bounds[static_cast<std::size_t>(stat)].minimum;
        }
        // One point at a time to a stat with room, each equally likely.
        std::vector<int> open;
        for (; left > 0; --left) {
            open.clear();
            for (const int stat : stats) {
                if (Cell(table, record, stat) < options.bounds[static_cast<std::size_t>(stat)].maximum) open.push_back(stat);
            }
            ++Cell(table, record, open[random.Below(static_cast<std::uint32_t>(open.size()))]);
        }
    }
}

// Returns the largest difference between two teams' totals reached.
int Balance(TStatsTable& table, TSeededRandom& random, const std::vector<int>& stats, const TRandomOptions& options) {
    // Sums the chosen stats only, and is kept in step with the table as points move, which spares
    // adding up every pass.
    std::array<int, TeamCount> totals = ChosenTeamTotals(table, options);
    std::vector<std::pair<int, int>> movable;  // (record, stat)
    for (;;) {
        const auto highest = std::max_element(totals.begin(), totals.end());
        const auto lowest = std::min_element(totals.begin(), totals.end());
        // Totals 1510, 1500, 1490 and 1495 with tolerance 15 take five passes, until the first is
        // down to 1505. CheckOptions rules out a negative tolerance, which no gap could meet.
        if (*highest - *lowest <= options.tolerance) break;
        // A point off the highest team where one can go, else onto the lowest.
        const int high = static_cast<int>(highest - totals.begin());
        const int low = static_cast<int>(lowest - totals.begin());
        bool moved = false;
        for (const int direction : {-1, +1}) {
            const int team = direction < 0 ? high : low;
            movable.clear();
            for (int member = 0; member < MembersPerTeam; ++member) {
                const int record = team * MembersPerTeam + member;
                for (const int stat : stats) {
                    const TStatBounds& bounds = options.bounds[static_cast<std::size_t>(stat)];
                    const int value = Cell(table, record, stat);
                    // Strict comparisons, so that a step of one point still ends within the
                    // bounds.
                    if (direction < 0 ? value > bounds.minimum : value < bounds.maximum) movable.emplace_back(record, stat);
                }
            }
            if (movable.empty()) continue;
            const auto [record, stat] = movable[random.Below(static_cast<std::uint32_t>(movable.size()))];
            Cell(table, record, stat) = static_cast<std::uint8_t>(Cell(table, record, stat) + direction);
            totals[static_cast<std::size_t>(team)] += direction;
            moved = true;
            break;
        }
        if (!moved) break;  // both at their bounds: as close as it comes
    }
    return *std::max_element(totals.begin(), totals.end()) - *std::min_element(totals.begin(), totals.end());
}

}  // namespace

// Each column's full range, the widest bounds CheckOptions accepts.
std::array<TStatBounds, StatsPerFighter> TRandomOptions::DefaultBounds() {
    std::array<TStatBounds, StatsPerFighter> bounds{};
    for (std::size_t stat = 0; stat < bounds.size(); ++stat) {
        bounds[stat] = {StatColumns[stat].minimum, StatColumns[stat].maximum};
    }
    return bounds;
}

TRandomized RandomizeStats(const TStatsTable& records, std::string_view seed, const TRandomOptions& options) {
    const std::vector<int> stats = ChosenStats(options);
    CheckOptions(seed, options, stats);
    const std::vector<int> scope = RecordsInScope(options);
    TSeededRandom random(seed);
    TRandomized result;
    result.stats = records;
    switch (options.mode) {
    case TRandomMode::Free: Free(result.stats, random, scope, stats, options); break;
    case TRandomMode::Shuffle: Shuffle(result.stats, random, scope, stats); break;
    case TRandomMode::KeepTotals: KeepTotals(result.stats, random, scope, stats, options); break;
    case TRandomMode::Balance:
        // Free must run first: it brings every chosen cell within its bounds, from which Balance
        // moves single points. Both use the same generator, so Balance draws on from where Free
        // stopped.
        Free(result.stats, random, scope, stats, options);
        result.teamGap = Balance(result.stats, random, stats, options);
        break;
    }
    return result;
}

namespace {

// Read in both directions, by RandomModeNamed and RandomModeName, so a name and its mode cannot
// drift apart. A new mode needs an entry here, or its name comes back empty.
constexpr std::array<std::pair<TRandomMode, std::string_view>, 4> ModeNames{{
    {TRandomMode::Free, "free"},
    {TRandomMode::Shuffle, "shuffle"},
    {TRandomMode::KeepTotals, "keep-totals"},
    {TRandomMode::Balance, "balance"},
}};

}  // namespace

std::optional<TRandomMode> RandomModeNamed(std::string_view name) {
    for (const auto& [mode, modeName] : ModeNames) {
        if (text::SameIgnoringCase(name, modeName)) return mode;
    }
    return std::nullopt;
}

std::string_view RandomModeName(TRandomMode mode) {
    for (const auto& [named, name] : ModeNames) {
        if (named == mode) return name;
    }
    return {};
}

// Matches the whole of a column's field name, ignoring case; a prefix is not enough. The casts are
// needed because std::tolower is undefined for negative values other than EOF.
std::optional<int> StatNamed(std::string_view name) {
    for (int stat = 0; stat < StatsPerFighter; ++stat) {
        const std::string_view field = StatColumns[static_cast<std::size_t>(stat)].field;
        if (name.size() == field.size() && std::equal(name.begin(), name.end(), field.begin(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
            })) {
            return stat;
        }
    }
    return std::nullopt;
}

// Stats that are not chosen count for nothing, so totals compare only under the same
// options.stats.
std::array<int, TeamCount> ChosenTeamTotals(const TStatsTable& stats, const TRandomOptions& options) {
    std::array<int, TeamCount> totals{};
    for (int cell = 0; cell < CellCount; ++cell) {
        if (options.stats[static_cast<std::size_t>(StatOfCell(cell))]) {
            totals[static_cast<std::size_t>(TeamOfCell(cell))] += stats[static_cast<std::size_t>(cell)];
        }
    }
    return totals;
}

// Runs the same checks as RandomizeStats without drawing, throwing ERandomizeError for the first
// rule broken.
void CheckRandomizing(std::string_view seed, const TRandomOptions& options) {
    CheckOptions(seed, options, ChosenStats(options));
}

// Unlike the draws from a seed, this cannot be repeated, so the text must be kept to get the same
// table again. The 31 characters leave out i, l, o, 0 and 1, which are easily misread.
std::string DrawnSeed() {
    static constexpr std::string_view Letters = "abcdefghjkmnpqrstuvwxyz23456789";
    std::random_device entropy;
    std::string seed;
    for (int i = 0; i < 8; ++i) seed += Letters[entropy() % Letters.size()];
    return seed;
}

// Seed "abc" with 3 gives "abc-3", which hashes to a sequence of its own yet can be rebuilt from
// the seed and n. The suffix counts toward MostSeedBytes when the result is used as a seed.
std::string DerivedSeed(std::string_view seed, int n) {
    return std::string(seed) + "-" + std::to_string(n);
}

}  // namespace roster
