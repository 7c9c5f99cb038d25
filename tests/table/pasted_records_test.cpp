/*
 * Checks how clipboard text becomes fighter records: which layouts are taken, which are refused,
 * and with what words. The parser gets the text and the records being pasted over. Those records
 * do two jobs: their number says how many lines are expected, and their values decide whether an
 * out-of-range number may stay. Refusals arrive as EPasteError, whose message is compared whole.
 */
#include <gtest/gtest.h>

#include "table/pasted_records.h"

namespace {

using table::TRecordValues;

// In column order: HP, Punch, Kick, Throw, Defense, Speed, BirthMonth, BirthDay.
constexpr TRecordValues Fighter{96, 30, 25, 20, 35, 1, 1, 1};

// What the records pasted over hold now: nothing beyond a range.
std::vector<TRecordValues> Current(int records) {
    return std::vector<TRecordValues>(static_cast<std::size_t>(records), TRecordValues{});
}

TEST(PastedRecords, RowsAsSpreadsheetsEditorsAndExportsGiveThem) {
    // Headers and empty lines do not count as records, and an export row's team and member are
    // dropped. A run of blanks separates like one, and a separator closing the row adds no ninth
    // cell. The byte-order mark is a literal of its own because a hex escape takes in all hex
    // digits after it, and the 9 of 96 is one.
    const struct {
        const char* name;
        const char* text;
    } cases[] = {
        {"a spreadsheet row", "96\t30\t25\t20\t35\t1\t1\t1\r\n"},
        {"this editor's Copy Fighter", "96\t30\t25\t20\t35\t1\t1\t1"},
        {"commas", "96,30,25,20,35,1,1,1\n"},
        {"semicolons, as European spreadsheets write CSV", "96;30;25;20;35;1;1;1"},
        {"spaces, as typed", "  96 30  25 20 35 1 1 1 "},
        {"zembrit export's CSV line with its header", "team,member,HP,Punch,Kick,Throw,Defense,Speed,BirthMonth,BirthDay\n"
                                                     "Wrestler,1,96,30,25,20,35,1,1,1\n"},
        {"a header of column labels and empty lines", "\nHP\tPunch\tKick\tThrow\tDefense\tSpeed\tMon\tDay\n\n96\t30\t25\t20\t35\t1\t1\t1\n\n"},
        {"quoted cells", "\"96\",\"30\",\"25\",\"20\",\"35\",\"1\",\"1\",\"1\""},
        {"a byte-order mark first", "\xEF\xBB\xBF" "96,30,25,20,35,1,1,1\n"},
        {"a row closed by its tab", "96\t30\t25\t20\t35\t1\t1\t1\t\r\n"},
        {"a row closed by its comma", "96,30,25,20,35,1,1,1,\n"},
    };
    for (const auto& c : cases) {
        // Names the row in a failure, since the expected value is the same for all of them.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(table::ParsePastedRecords(c.text, Current(1)), std::vector<TRecordValues>{Fighter});
    }
}

TEST(PastedRecords, ATeamIsFourLines) {
    std::string text;
    std::vector<TRecordValues> team;
    for (std::uint8_t member = 0; member < 4; ++member) {
        TRecordValues fighter = Fighter;
        // HP runs from 100 to 103, so lines read in the wrong order would show.
        fighter[0] = static_cast<std::uint8_t>(100 + member);
        team.push_back(fighter);
        // RecordLine writes the text, so this also checks that a copied line can be pasted back.
        text += table::RecordLine(fighter) + "\n";
    }
    EXPECT_EQ(table::ParsePastedRecords(text, Current(4)), team);
}

// All or nothing, and the message says what is wrong.
TEST(PastedRecords, AnythingElseIsRefusedWithItsReason) {
    // The blanks push the first row past 65536 characters though its eight numbers are good.
    // Numbers too large or negative are quoted as typed, so the message must not show a wrapped
    // value. In the last two rows the numbers are in range, which leaves the member as the only
    // fault.
    const struct {
        const char* name;
        std::string text;
        int records;
        const char* message;
    } cases[] = {
        // Refused before it is read, however it would read.
        {"a fighter among 64 KiB of blanks", "1 2 3 4 5 6 7 8" + std::string(64 * 1024, ' '), 1,
         "the clipboard holds over 64 KiB of text, far more than four records"},
        {"nothing", "", 1, "the clipboard holds 0 lines, not 1 line of 8 numbers"},
        {"two fighters for one", "1 2 3 4 5 6 7 8\n1 2 3 4 5 6 7 8", 1, "the clipboard holds 2 lines, not 1 line of 8 numbers"},
        {"a fighter for a team", "1 2 3 4 5 6 7 8", 4, "the clipboard holds 1 line, not 4 lines of 8 numbers"},
        {"seven numbers", "1,2,3,4,5,6,7", 1, "a fighter is 8 numbers, HP to BirthDay, not 7: \"1\"..."},
        {"Speed beyond its range", "1 2 3 4 5 12 7 8", 1, "Speed must be 0 to 11, not 12"},
        {"HP beyond a byte", "256 2 3 4 5 6 7 8", 1, "HP must be 0 to 255, not 256"},
        {"a negative Kick", "1 2 -3 4 5 6 7 8", 1, "Kick must be 0 to 99, not -3"},
        {"words", "1 2 3 four 5 6 7 8", 1, "Throw must be a whole number, not \"four\""},
        {"a number too large for any type", "1 2 3 4 99999999999999999999 6 7 8", 1,
         "Defense must be 0 to 99, not 99999999999999999999"},
        {"an export row whose member is none", "Street Fighter,xyz,1,2,3,4,5,6,7,8", 1,
         "member must be 1 to 4, not \"xyz\""},
        {"an export row of member 5", "Street Fighter,5,1,2,3,4,5,6,7,8", 1, "member must be 1 to 4, not \"5\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            // The records pasted over are all zeros, so none of these values can pass as one
            // already held.
            table::ParsePastedRecords(c.text, Current(c.records));
            ADD_FAILURE() << "accepted";
        } catch (const table::EPasteError& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

// Copy Fighter puts a ROM hack's stored 150 on the clipboard; pasting it back
// over the same value is taken, as Import Table takes it, and over another
// value it is refused.
TEST(PastedRecords, AValueBeyondItsRangeIsTakenWhereTheRecordHoldsItAlready) {
    TRecordValues hack = Fighter;
    // Index 1 is Punch, whose range ends at 99.
    hack[1] = 150;
    const std::string line = table::RecordLine(hack);
    // The record pasted over holds the same 150 in the same column, so the line is taken
    // unchanged.
    EXPECT_EQ(table::ParsePastedRecords(line, std::vector<TRecordValues>{hack}), std::vector<TRecordValues>{hack});
    try {
        // Here the record holds 30 for Punch, so the same line is refused under the usual range.
        table::ParsePastedRecords(line, std::vector<TRecordValues>{Fighter});
        ADD_FAILURE() << "accepted";
    } catch (const table::EPasteError& error) {
        EXPECT_STREQ(error.what(), "Punch must be 0 to 99, not 150");
    }
}

}  // namespace
