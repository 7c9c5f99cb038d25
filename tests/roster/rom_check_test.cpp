/*
 * Builds synthetic rosters and headers and checks what roster::CheckRom makes of them. A roster is
 * a flat table of 8 bytes per fighter; Roster fills one from a function, and the other helpers
 * edit, fill or copy such tables. CheckCases pairs them with the exact doubts expected, and two
 * seeded random tests probe both sides of the judgement beyond those cases. The later tests start
 * from a complete image instead, to cover a missing header, a damaged magic and a file cut short.
 */
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "file_io/in_out_error.h"
#include "roster/rom_check.h"
#include "tests/support/synthetic_rom.h"

namespace {

using roster::TStatsTable;
using testing_support::TBytes;

using TRecordMaker = std::function<std::array<int, 8>(int fighter)>;

// Calls record once per fighter, in ascending order, and stores its eight values side by side in
// column order. Values are narrowed to a byte, so a maker must stay within 0 to 255 or its numbers
// wrap.
TStatsTable Roster(const TRecordMaker& record) {
    TStatsTable stats{};
    for (int n = 0; n < roster::RecordCount; ++n) {
        const std::array<int, 8> values = record(n);
        for (int stat = 0; stat < 8; ++stat) {
            // The table is flat: stat 3 of fighter 2 lands at 2 * 8 + 3 = 19.
            stats[static_cast<std::size_t>(n * 8 + stat)] = static_cast<std::uint8_t>(values[static_cast<std::size_t>(stat)]);
        }
    }
    return stats;
}

// Every stat in its column, with a birthday as month and day counted from
// 1; the demo ROM's roster.
TStatsTable GameLikeStats() {
    return Roster([](int n) {
        // The remainder is taken before the addition, so each column stays between its base and a
        // fixed top: HP is at most 96 + 149 = 245, which still fits a byte. Fighter 5 gets 131,
        // 35, 30, 30, 35, 4, 12, 12. No value is 0, so the roster adds nothing to a count of
        // zeros.
        return std::array<int, 8>{96 + n * 37 % 150, 30 + n * 13 % 60, 25 + n * 29 % 70, 20 + n * 17 % 75,
                                  35 + n * 11 % 55,  1 + n * 5 % 11,   1 + n * 7 % 12,   1 + n * 19 % 28};
    });
}

// Rewrites the two birth bytes of every fighter in the demo roster and leaves the other six stats
// as they are. Both functions receive the calendar month and day, so either result may depend on
// both.
TStatsTable WithBirthdays(const std::function<int(int month, int day)>& month,
                          const std::function<int(int month, int day)>& day) {
    TStatsTable stats = GameLikeStats();
    for (int n = 0; n < roster::RecordCount; ++n) {
        std::uint8_t* record = &stats[static_cast<std::size_t>(n * 8)];
        // Both values are read before either is written; otherwise day would be handed the month
        // already converted.
        const int calendarMonth = record[6];
        const int calendarDay = record[7];
        record[6] = static_cast<std::uint8_t>(month(calendarMonth, calendarDay));
        record[7] = static_cast<std::uint8_t>(day(calendarMonth, calendarDay));
    }
    return stats;
}

// Packs two decimal digits into the two halves of a byte: 28 becomes 2 * 16 + 8 = 40, which is
// 0x28. Valid for 0 to 99.
int Bcd(int value) { return value / 10 * 16 + value % 10; }

// Takes the table by value, so the caller's copy stays unchanged and one base roster can serve
// many cases. The edit gets a pointer to the fighter's own eight bytes and must index it with 0 to
// 7.
TStatsTable Edited(TStatsTable stats, const std::function<void(int fighter, std::uint8_t* record)>& edit) {
    for (int n = 0; n < roster::RecordCount; ++n) {
        edit(n, &stats[static_cast<std::size_t>(n * 8)]);
    }
    return stats;
}

TStatsTable Filled(std::uint8_t value) {
    TStatsTable stats;
    stats.fill(value);
    return stats;
}

TStatsTable FromBytes(const TBytes& bytes) {
    TStatsTable stats{};
    // The copy has no bounds check: bytes must not be longer than the table. A shorter input
    // leaves the rest 0.
    std::copy(bytes.begin(), bytes.end(), stats.begin());
    return stats;
}

// A header that raises no doubt of its own, so whatever a case reports comes from its stats or
// from the one field it changes.
roster::TInesHeader GameHeader() {
    roster::TInesHeader header;
    header.hasMagic = true;
    header.prgBytes = 128 * 1024;
    header.chrBytes = 128 * 1024;
    header.mapper = 1;
    return header;
}

// One row of the table: the input, and the complete text Doubts() must return for it, with several
// doubts joined by a semicolon in a fixed order.
struct TCheckCase {
    const char* name;
    roster::TInesHeader header;
    TStatsTable stats;
    std::string doubts;  // empty: looks like this game's ROM
};

// What a roster may hold, what another program's bytes at the same places
// may be, and what the judgement makes of each.
std::vector<TCheckCase> CheckCases() {
    // Left as constructed: the cases using it rely on hasMagic being false by default.
    roster::TInesHeader noHeader;
    roster::TInesHeader trainer = GameHeader();
    trainer.hasTrainer = true;
    roster::TInesHeader smallGame = GameHeader();
    // With the 16-byte header, 32 KB of program data ends at file offset 32784, short of the
    // records.
    smallGame.prgBytes = 32 * 1024;
    const TStatsTable game = GameLikeStats();
    return {
        {"birthdays of the calendar (the demo ROM's roster)", GameHeader(), game, ""},
        {"birthdays in BCD", GameHeader(), WithBirthdays([](int m, int) { return Bcd(m); }, [](int, int d) { return Bcd(d); }), ""},
        {"birthdays counted from 0", GameHeader(), WithBirthdays([](int m, int) { return m - 1; }, [](int, int d) { return d - 1; }), ""},
        {"birth bytes of every value", GameHeader(), WithBirthdays([](int m, int) { return m * 21 % 256; }, [](int m, int d) { return (d * 77 + m) % 256; }), ""},
        {"fighters without HP", GameHeader(), Edited(game, [](int n, std::uint8_t* r) { if (n < 8) r[0] = 0; }), ""},
        {"a hack with a few values out of range", GameHeader(),
         Edited(game, [](int n, std::uint8_t* r) { if (n % 4 == 0) r[1] = 150; }), ""},
        {"a hack with two whole columns out of range (32 stats)", GameHeader(),
         Edited(game, [](int, std::uint8_t* r) { r[1] = 150; r[5] = 20; }), ""},
        {"one stat more than that", GameHeader(),
         Edited(game, [](int n, std::uint8_t* r) { r[1] = 150; r[5] = 20; if (n == 0) r[2] = 100; }),
         "33 of 128 stats lie outside their columns' ranges"},
        {"a zero-filled bank", GameHeader(), Filled(0x00), "all 128 stats are 0"},
        {"a 0xFF-filled bank", GameHeader(), Filled(0xFF), "80 of 128 stats lie outside their columns' ranges"},
        {"padding: mostly zeros with a few small numbers", GameHeader(),
         Edited(Filled(0), [](int n, std::uint8_t* r) { r[n % 8] = static_cast<std::uint8_t>(n); }),
         "113 of 128 stats are 0"},
        {"mostly 0xFF, all but 17 of them where the ranges allow it", GameHeader(),
         Edited(Filled(5), [](int n, std::uint8_t* r) { r[0] = r[1] = r[6] = r[7] = 0xFF; if (n == 0) r[2] = 0xFF; }),
         "65 of 128 stats are 255"},
        // Small numbers lie inside every column: nothing tells them from a
        // roster without assuming more of the game's values than the ranges.
        {"a counter 0 to 127", GameHeader(), FromBytes(testing_support::CountingTable(0)), ""},
        {"a lookup table 0 to 15, repeated", GameHeader(),
         Edited(Filled(0), [](int n, std::uint8_t* r) { for (int s = 0; s < 8; ++s) r[s] = static_cast<std::uint8_t>((n * 8 + s) % 16); }), ""},
        {"a counter 128 to 255", GameHeader(), FromBytes(testing_support::CountingTable(128)),
         "80 of 128 stats lie outside their columns' ranges"},
        {"no iNES header", noHeader, game, "it has no iNES header"},
        {"a trainer", trainer, game, "it has a trainer, which moves its program data off the records' places"},
        {"program data too short to hold the records", smallGame, game,
         "its program data ends before the records' places"},
        {"two doubts at once", noHeader, Filled(0xFF),
         "it has no iNES header; 80 of 128 stats lie outside their columns' ranges"},
    };
}

TEST(RomCheck, JudgesEachKindOfFile) {
    for (const TCheckCase& c : CheckCases()) {
        SCOPED_TRACE(c.name);
        const roster::TRomCheck check = roster::CheckRom(c.header, c.stats);
        // The expected text decides the verdict too: a check looks right exactly when it has no
        // doubts.
        EXPECT_EQ(check.LooksRight(), c.doubts.empty());
        EXPECT_EQ(check.Doubts(), c.doubts);
        // This overload gets just a header and one table, so even a case with no header must not
        // be reported as a headerless copy.
        EXPECT_FALSE(check.headerless);
    }
}

// Another program's bytes at the records' places: high-entropy code and data.
TEST(RomCheck, RandomBytesNeverPass) {
    // The seed is fixed and the standard defines this generator's sequence, so a failing draw
    // number can be reproduced.
    std::mt19937 generator(20261214);
    for (int draw = 0; draw < 2000; ++draw) {
        TStatsTable stats;
        for (std::uint8_t& byte : stats) byte = static_cast<std::uint8_t>(generator());
        const roster::TRomCheck check = roster::CheckRom(GameHeader(), stats);
        ASSERT_FALSE(check.LooksRight()) << "draw " << draw;
        // Stricter than the line before: the count of stats out of range must be enough for
        // refusal by itself, without help from another doubt.
        ASSERT_GT(check.statsOutside, roster::MostStatsOutside) << "draw " << draw;
    }
}

// Whatever the game keeps within the columns' ranges, a roster passes: the
// judgement assumes nothing else of its values.
TEST(RomCheck, EveryRosterInsideTheRangesPasses) {
    std::mt19937 generator(20261215);
    for (int draw = 0; draw < 2000; ++draw) {
        TStatsTable stats;
        for (std::size_t cell = 0; cell < stats.size(); ++cell) {
            // The column repeats every eight cells, so cell 19 takes the maximum of column 3.
            const int maximum = roster::StatColumns[cell % 8].maximum;
            // Both ends are included, so a column's maximum itself must count as inside. The draw
            // is made as int because the standard does not allow this distribution a byte type.
            stats[cell] = static_cast<std::uint8_t>(std::uniform_int_distribution<int>(0, maximum)(generator));
        }
        const roster::TRomCheck check = roster::CheckRom(GameHeader(), stats);
        ASSERT_TRUE(check.LooksRight()) << "draw " << draw << ": " << check.Doubts();
    }
}

// This game's image as an iNES file, and as a copy without the header.
TBytes GameImage() {
    const TStatsTable stats = GameLikeStats();
    return testing_support::RomWithStats(testing_support::TypicalRomSize, TBytes(stats.begin(), stats.end()));
}

// Drops the first 16 bytes, which moves everything after them 16 bytes earlier. The image must be
// at least that long.
TBytes WithoutHeader(const TBytes& image) {
    return TBytes(image.begin() + roster::InesHeaderSize, image.end());
}

TEST(RomCheck, ACopyWithoutItsHeaderIsRecognisedAndNeverReadAtTheInesPlaces) {
    const TBytes image = GameImage();
    TBytes noMagic = image;
    // Changing one byte keeps the length and the records' places, so this case differs from a
    // headerless copy in where its roster lies.
    noMagic[0] = 'X';
    TBytes shortest = WithoutHeader(image);
    // The least length that still holds the whole roster once the header is gone: the records end
    // 16 bytes earlier, so 16 bytes fewer are enough.
    shortest.resize(roster::MinimumRomSize - roster::InesHeaderSize);
    const std::string headerless = "this game's ROM without its 16-byte iNES header, so its records lie 16 bytes "
                                   "earlier than in an iNES file";
    const struct {
        const char* name;
        TBytes file;
        bool headerless;
        std::string doubts;
    } cases[] = {
        {"an iNES file", image, false, ""},
        {"the same without the header", WithoutHeader(image), true, headerless},
        {"the shortest copy without the header, too short for the iNES places", shortest, true, headerless},
        // Its roster 16 bytes earlier is one record off and the bytes
        // before it, which are the file's pattern, not a roster.
        {"an iNES file whose magic is damaged", noMagic, false, "it has no iNES header"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // This overload gets the contents of a whole image, not a table already cut out, which
        // lets it find a roster at the headerless places as well.
        const roster::TRomCheck check = roster::CheckRom(roster::RomContentsOfImage(c.file));
        EXPECT_EQ(check.headerless, c.headerless);
        EXPECT_EQ(check.LooksRight(), c.doubts.empty());
        EXPECT_EQ(check.Doubts(), c.doubts);
    }
}

TEST(RomCheck, AFileTooShortForTheRecordsIsReadBeyondItsEnd) {
    TBytes image = GameImage();
    // One byte less than the smallest file that holds all records; the failure must be an error,
    // not a judgement on a partial table.
    image.resize(roster::MinimumRomSize - 1);
    EXPECT_THROW(roster::CheckRom(roster::RomContentsOfImage(image)), file_io::EInOutError);
    // Now even the 16-byte header is incomplete, and the same type of error is expected.
    image.resize(10);
    EXPECT_THROW(roster::CheckRom(roster::RomContentsOfImage(image)), file_io::EInOutError);
}

TEST(RomCheck, TheRefusalOfAHeaderlessCopySaysWhereItsRecordsAre) {
    // what() returns a C string, so the characters are compared here and not the pointers.
    EXPECT_STREQ(roster::EHeaderlessRom("copy.nes").what(),
                 "copy.nes is this game's ROM without its 16-byte iNES header, so its records lie 16 bytes earlier "
                 "than in an iNES file. Only iNES files are opened, so that no byte is read or written at the "
                 "wrong place; add the header to edit it");
}

}  // namespace
