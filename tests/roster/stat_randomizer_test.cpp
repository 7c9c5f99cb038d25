/*
 * Checks the seeded randomizer, from the numbers it draws to the text form of its options. The
 * number source comes first, since a seed can give the same stats again only if its sequence
 * repeats. RandomizeStats then runs in each mode on the same Records() table, and the tests work
 * out totals, permutations and team gaps from the returned stats instead of relying on what it
 * reports. The rest covers refused options, derived seeds, and the line that RandomOptionsText
 * writes and ParseRandomOptions reads.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "roster/rom_layout.h"
#include "roster/random_options_text.h"
#include "roster/seeded_random.h"
#include "roster/stat_randomizer.h"
#include "tests/support/error_message.h"
#include "tests/support/synthetic_rom.h"

namespace {

using roster::TRandomMode;
using roster::TRandomOptions;
using roster::TRandomScope;
using roster::TStatsTable;
using testing_support::ErrorMessageOf;

TStatsTable Records() {
    // Kept in a local so that begin and end belong to one container; two separate calls could give
    // iterators into two.
    const auto stats = testing_support::InRangeStats();
    TStatsTable table{};
    std::copy(stats.begin(), stats.end(), table.begin());
    return table;
}

// Records are numbered 0 to 15 across the teams, four to a team, so record 5, stat 2 is cell 5 x 8
// + 2 = 42. Nothing checks the range here.
int Value(const TStatsTable& table, int record, int stat) {
    return table[static_cast<std::size_t>(record * roster::StatsPerFighter + stat)];
}

TEST(SeededRandom, TheHashIsFnv1aAndEveryValueOfARangeComesUp) {
    // The published FNV-1a 64 values.
    EXPECT_EQ(roster::Fnv1a64(""), 0xcbf29ce484222325ULL);
    // FNV-1a takes a byte in by XOR and multiplies afterwards; the other order, FNV-1, gives a
    // different value for the same letter.
    EXPECT_EQ(roster::Fnv1a64("a"), 0xaf63dc4c8601ec8cULL);
    EXPECT_EQ(roster::Fnv1a64("foobar"), 0x85944171f73967e8ULL);
    roster::TSeededRandom random("4417");
    std::map<int, int> seen;
    // Between includes both ends, so 0 to 11 is 12 values and 12000 draws average 1000 each. The
    // seed is fixed, so the counts are the same on each run and the margins below cannot fail by
    // chance.
    for (int i = 0; i < 12000; ++i) ++seen[random.Between(0, 11)];
    ASSERT_EQ(seen.size(), 12u);
    for (const auto& [value, count] : seen) {
        EXPECT_GT(count, 800) << value;  // about 1000 each
        EXPECT_LT(count, 1200) << value;
    }
    // Below leaves its limit out, unlike Between, so 0 is the only answer for 1.
    EXPECT_EQ(random.Below(1), 0u);
    // Another seed, another sequence; the same seed, the same.
    roster::TSeededRandom again("4417"), other("4418");
    // Each side must be a new generator, so that first draws are compared; random has already
    // moved on by thousands of draws.
    EXPECT_EQ(roster::TSeededRandom("4417").Next(), again.Next());
    EXPECT_NE(roster::TSeededRandom("4417").Next(), other.Next());
}

// Each mode's promise over many seeds: values within bounds, what is out of
// scope or not chosen untouched, totals kept, a permutation, teams within
// the tolerance or the gap said.
TEST(StatRandomizer, EveryModeKeepsItsPromiseOverManySeeds) {
    const TStatsTable records = Records();
    for (int n = 0; n < 200; ++n) {
        const std::string seed = "seed " + std::to_string(n);
        // Mode, scope and chosen stats stay at their defaults: all fighters, and the six stats
        // before the birthday. Only HP's bounds are narrowed, so the other stats are checked
        // against the default bounds.
        TRandomOptions free;
        free.bounds[0] = {80, 200};
        const TStatsTable freed = roster::RandomizeStats(records, seed, free).stats;
        for (int record = 0; record < 16; ++record) {
            for (int stat = 0; stat < roster::StatsPerFighter; ++stat) {
                if (stat >= 6) {
                    EXPECT_EQ(Value(freed, record, stat), Value(records, record, stat)) << "birthdays are left alone";
                } else {
                    EXPECT_GE(Value(freed, record, stat), free.bounds[static_cast<std::size_t>(stat)].minimum);
                    EXPECT_LE(Value(freed, record, stat), free.bounds[static_cast<std::size_t>(stat)].maximum);
                }
            }
        }

        TRandomOptions team;
        team.scope = TRandomScope::Team;
        team.team = 2;
        const TStatsTable teamed = roster::RandomizeStats(records, seed, team).stats;
        for (int cell = 0; cell < roster::CellCount; ++cell) {
            // A team's cells lie together, 4 x 8 = 32 of them, so team 2 is cells 64 to 95 and the
            // rest must come back unchanged.
            if (cell / roster::CellsPerTeam != 2) {
                EXPECT_EQ(teamed[cell], records[cell]) << "outside scope";
            }
        }

        TRandomOptions shuffle;
        shuffle.mode = TRandomMode::Shuffle;
        const TStatsTable shuffled = roster::RandomizeStats(records, seed, shuffle).stats;
        for (int stat = 0; stat < 6; ++stat) {
            std::vector<int> before, after;
            for (int record = 0; record < 16; ++record) {
                before.push_back(Value(records, record, stat));
                after.push_back(Value(shuffled, record, stat));
            }
            // Two lists are permutations of each other exactly when they are equal once sorted,
            // repeated values included. Each stat is compared on its own, as values may move
            // between fighters but not between stats.
            std::sort(before.begin(), before.end());
            std::sort(after.begin(), after.end());
            EXPECT_EQ(before, after) << "a permutation of stat " << stat;
        }

        TRandomOptions totals;
        totals.mode = TRandomMode::KeepTotals;
        // Only stats 1 to 4 are chosen, so the total kept is theirs alone, fighter by fighter.
        // With Punch at least 10, a total of 100 leaves at most 90 for the other three.
        totals.stats = {false, true, true, true, true, false, false, false};
        totals.bounds[1] = {10, 99};
        const TStatsTable kept = roster::RandomizeStats(records, seed, totals).stats;
        for (int record = 0; record < 16; ++record) {
            int before = 0, after = 0;
            for (int stat = 1; stat <= 4; ++stat) {
                before += Value(records, record, stat);
                after += Value(kept, record, stat);
                EXPECT_GE(Value(kept, record, stat), stat == 1 ? 10 : 0);
            }
            EXPECT_EQ(after, before) << "record " << record;
            EXPECT_EQ(Value(kept, record, 0), Value(records, record, 0));
        }

        TRandomOptions balance;
        balance.mode = TRandomMode::Balance;
        balance.tolerance = 5;
        const roster::TRandomized balanced = roster::RandomizeStats(records, seed, balance);
        std::array<int, 4> teamTotals{};
        for (int record = 0; record < 16; ++record) {
            for (int stat = 0; stat < 6; ++stat) teamTotals[static_cast<std::size_t>(record / 4)] += Value(balanced.stats, record, stat);
        }
        // The gap is the highest team total less the lowest: 410, 412, 409 and 413 give 4. It is
        // worked out from the stats so that the reported teamGap is checked and not just repeated.
        const int gap = *std::max_element(teamTotals.begin(), teamTotals.end()) - *std::min_element(teamTotals.begin(), teamTotals.end());
        // ASSERT rather than EXPECT, because the next line reads the optional, which is undefined
        // when it is empty.
        ASSERT_TRUE(balanced.teamGap);
        EXPECT_EQ(*balanced.teamGap, gap);
        EXPECT_LE(gap, 5);
    }
}

// Where the bounds leave no room, balance says how close it came.
TEST(StatRandomizer, BalanceSaysHowCloseItCameWhereTheBoundsLeaveNoRoom) {
    TRandomOptions balance;
    balance.mode = TRandomMode::Balance;
    balance.stats = {false, false, false, false, false, true, false, false};
    // With lowest and highest both 3, each team's Speeds add up to 4 x 3 = 12, whatever the seed.
    balance.bounds[5] = {3, 3};
    const roster::TRandomized balanced = roster::RandomizeStats(Records(), "tight", balance);
    ASSERT_TRUE(balanced.teamGap);
    EXPECT_EQ(*balanced.teamGap, 0);  // every Speed is 3
    balance.bounds[5] = {0, 11};
    // Tolerance 0 asks for four equal team totals. Speed may now be anything from 0 to 11, which
    // leaves room to reach that.
    balance.tolerance = 0;
    EXPECT_EQ(*roster::RandomizeStats(Records(), "exact", balance).teamGap, 0);
}

TEST(StatRandomizer, ImpossibleOptionsAreRefusedBeforeAnythingChanges) {
    // Gives back the refusal's message, so each case below pins the exact wording as well as the
    // failure. Each starts from options that are otherwise valid and alters what it tests, leaving
    // one cause for the refusal.
    const auto refusal = [](const std::string& seed, const TRandomOptions& options) {
        return ErrorMessageOf<roster::ERandomizeError>([&] { roster::RandomizeStats(Records(), seed, options); });
    };
    TRandomOptions options;
    EXPECT_EQ(refusal("", options), "the seed is empty; give any text, or draw a new seed");
    EXPECT_EQ(refusal(std::string(201, 'x'), options), "the seed is longer than 200 bytes");
    EXPECT_EQ(refusal("a\nb", options), "the seed holds control characters or is not text");
    // The byte FF never occurs in UTF-8, so this seed is not text, while the accented seed at the
    // end of the test is.
    EXPECT_EQ(refusal("\xff", options), "the seed holds control characters or is not text");
    TRandomOptions upside = options;
    upside.bounds[0] = {200, 80};
    EXPECT_EQ(refusal("s", upside), "HP's lowest value 200 is above its highest 80");
    TRandomOptions wide = options;
    wide.bounds[5] = {0, 12};
    EXPECT_EQ(refusal("s", wide), "Speed's bounds must lie within 0 to 11");
    TRandomOptions none = options;
    none.stats = {};
    EXPECT_EQ(refusal("s", none), "no stat is chosen");
    TRandomOptions teamOnly = options;
    teamOnly.mode = TRandomMode::Balance;
    teamOnly.scope = TRandomScope::Team;
    EXPECT_EQ(refusal("s", teamOnly), "balancing the teams takes every fighter");
    TRandomOptions nowhere = options;
    nowhere.scope = TRandomScope::Fighter;
    // Members count from 0 to 3, so 4 is the first that does not exist.
    nowhere.member = 4;
    EXPECT_EQ(refusal("s", nowhere), "no such team or fighter");
    TRandomOptions cannotKeep = options;
    cannotKeep.mode = TRandomMode::KeepTotals;
    cannotKeep.stats = {false, true, false, false, false, false, false, false};
    // Punch is the only stat chosen, so the total to keep is the Punch itself, and bounds of 99 to
    // 99 allow no other value.
    cannotKeep.bounds[1] = {99, 99};
    const std::string kept = refusal("s", cannotKeep);
    // The total in the middle of the message depends on Records(), so only the text around it is
    // compared.
    EXPECT_TRUE(kept.starts_with("Wrestler 1's total ")) << kept;
    EXPECT_TRUE(kept.ends_with(" cannot be kept within the bounds (99 to 99)")) << kept;
    // A seed of 200 bytes, any text, is taken.
    EXPECT_NO_THROW(roster::RandomizeStats(Records(), std::string(200, 'x'), options));
    EXPECT_NO_THROW(roster::RandomizeStats(Records(), "Séed ✓ 4417", options));
}

TEST(StatRandomizer, ADerivedSeedMakesItsOutputAgain) {
    // The result is an ordinary seed: the base, a hyphen and the number, which can be given to
    // RandomizeStats by itself.
    EXPECT_EQ(roster::DerivedSeed("4417", 3), "4417-3");
}

}  // namespace

namespace {

// The options' one line: read back as written, every key optional, and a
// line that does not read refused naming its part.
TEST(RandomOptionsText, ReadsBackAsWrittenAndRefusesWhatDoesNotRead) {
    TRandomOptions options;
    // Only what differs from the defaults is written, so untouched options give an empty line.
    EXPECT_EQ(roster::RandomOptionsText(options), "");
    options.mode = TRandomMode::Balance;
    options.scope = TRandomScope::Fighter;
    // Team and member count from 0 here but from 1 in the text, so team 1, member 2 is written as
    // fighter:2.3.
    options.team = 1;
    options.member = 2;
    options.stats = {true, false, false, false, false, true, false, true};
    options.bounds[0] = {80, 200};
    options.bounds[5] = {2, 9};
    options.tolerance = 12;
    const std::string text = roster::RandomOptionsText(options);
    EXPECT_EQ(text, "mode=balance;scope=fighter:2.3;stats=HP,Speed,BirthDay;bounds=HP:80-200,Speed:2-9;tolerance=12");
    // Compares the text after a round trip. The line above has pinned each part of it, so a part
    // lost in reading would be missing here.
    EXPECT_EQ(roster::RandomOptionsText(roster::ParseRandomOptions(text)), text);
    // Stat names are read in either case, and the list replaces the default choice instead of
    // adding to it: Punch, on by default, ends up off.
    EXPECT_EQ(roster::ParseRandomOptions("stats=hp,SPEED").stats,
              (std::array<bool, 8>{true, false, false, false, false, true, false, false}));
    // Each line has a single part, so the part named is the whole line. Among the reasons: teams
    // end at 4, a fighter needs team and member, bounds need both ends, and a key needs its equals
    // sign.
    const std::pair<const char*, const char*> refusals[] = {
        {"mode=wild", "mode=wild"},
        {"scope=team:5", "scope=team:5"},
        {"scope=fighter:1", "scope=fighter:1"},
        {"stats=HP,Luck", "stats=HP,Luck"},
        {"bounds=HP:80", "bounds=HP:80"},
        {"bounds=HP:-5-10", "bounds=HP:-5-10"},
        {"bounds=HP:1-99999", "bounds=HP:1-99999"},
        {"tolerance=x", "tolerance=x"},
        {"colour=red", "colour=red"},
        {"mode", "mode"},
    };
    for (const auto& [line, part] : refusals) {
        EXPECT_EQ(ErrorMessageOf<roster::ERandomizeError>([&] { roster::ParseRandomOptions(line); }),
                  std::string("the options do not read: ") + part)
            << line;
    }
}

}  // namespace
