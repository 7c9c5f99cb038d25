/*
 * Calls zembrit's commands as functions on a synthetic ROM in a temporary folder, then checks the
 * files they leave, the text they print and the messages they throw. The fixture writes rom.nes
 * anew for each test and keeps its bytes in original, the base that later comparisons start from.
 * Tests of a refusal check two things: the exact message, and that the ROM and the output file are
 * as they were. Tests without the fixture cover the iNES header's sizes and the Windows console's
 * code page.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <sstream>
#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "cli/cli_error.h"
#include "cli/apply_command.h"
#include "cli/diff_command.h"
#include "cli/export_command.h"
#include "cli/import_command.h"
#include "cli/info_command.h"
#include "cli/patch_command.h"
#include "cli/show_command.h"
#include "file_io/file.h"
#include "patch/crc32.h"
#include "roster/ines_header.h"
#include "roster/rom_check.h"
#include "roster/rom_image.h"
#include "roster/rom_layout.h"
#include "cli/process_text.h"
#include "cli/randomize_command.h"
#include "roster/random_options_text.h"
#include "table/table_writer.h"
#include "tests/support/error_message.h"
#include "tests/support/full_file_system.h"
#include "tests/support/synthetic_rom.h"
#include "tests/support/temp_dir.h"
#include "tests/support/zip_maker.h"

namespace {

using testing_support::ErrorMessageOf;

using testing_support::DifferingOffsets;
using testing_support::ReadBytes;
using testing_support::RomWithStats;
using testing_support::TBytes;
using testing_support::WriteBytes;

using testing_support::TypicalRomSize;

TBytes Stats() { return testing_support::InRangeStats(); }

// Options that make RunApply write its result to file. With inOrder each patch is applied to the
// result of the one before it, not to the ROM they all start from.
cli::TApplyOptions Writing(const std::string& file, bool inOrder = false) {
    cli::TApplyOptions options;
    options.outFile = file;
    options.inOrder = inOrder;
    return options;
}

// No outFile is set, which makes RunApply print a preview instead of writing; no format stands for
// the plain text form.
cli::TApplyOptions Previewing(std::optional<table::TTableFormat> format) {
    cli::TApplyOptions options;
    options.format = format;
    return options;
}

std::string CrcText(const TBytes& bytes) { return patch::FormatCrc32(patch::Crc32(bytes)); }

// second's bytes where it differs from its base's length, first's elsewhere.
TBytes Merged(const TBytes& first, TBytes second) {
    // Lays the whole of first over the start of second, so second must be at least as long. What
    // is left of second is its extra length at the end.
    std::copy(first.begin(), first.end(), second.begin());
    // The copy has just overwritten second's own two changes, so they are put back. The preview
    // test below makes its second ROM with the same offsets and values, and the two places must
    // change together.
    second[0x200] = 1;
    second[0x201] = 2;
    return second;
}

std::string ReadText(const std::string& path) {
    const TBytes bytes = ReadBytes(path);
    return {bytes.begin(), bytes.end()};
}

void WriteText(const std::string& path, const std::string& text) {
    WriteBytes(path, TBytes(text.begin(), text.end()));
}


// GoogleTest builds a new fixture object for each test, so no test sees another's files or the
// text another left in out.
class CliCommands : public ::testing::Test {
protected:
    // Must stay declared before rom: members are initialized in the order of declaration, and
    // rom's path comes from dir.
    testing_support::TTempDir dir;
    std::string rom = dir.File("rom.nes");
    TBytes original = RomWithStats(TypicalRomSize, Stats());
    // Takes the output a test does not look at. It gathers the text of all calls within a test, so
    // a test that reads it has to mind what was printed before.
    std::ostringstream out;

    void SetUp() override { WriteBytes(rom, original); }

    std::string Export(table::TTableFormat format) {
        std::ostringstream text;
        // Without an output file the table goes to the stream. Both streams are the same one here,
        // so a stray note would show up in the table's text and fail a comparison.
        cli::RunExport(rom, format, std::nullopt, false, text, text);
        return text.str();
    }
};

TEST_F(CliCommands, ExportThenImportOfAnUnchangedTableChangesNoByte) {
    for (const auto format : {table::TTableFormat::Csv, table::TTableFormat::Json}) {
        const std::string table = dir.File(format == table::TTableFormat::Csv ? "t.csv" : "t.json");
        cli::RunExport(rom, format, table, false, out, out);
        // The braces hold the output file, whether to replace an existing one, whether to accept a
        // ROM that does not look like this game's, and the backup folder. No output file means an
        // import in place.
        cli::RunImport(rom, table, {std::nullopt, false, false, std::nullopt}, out, out);
        EXPECT_EQ(ReadBytes(rom), original);
        const std::string copy = dir.File(format == table::TTableFormat::Csv ? "copy.nes" : "copy2.nes");
        cli::RunImport(rom, table, {copy, false, false, std::nullopt}, out, out);
        // The import into a copy has to write the whole ROM, not just the records, even where the
        // table changes nothing.
        EXPECT_EQ(ReadBytes(copy), original);
    }
    const std::string csv = Export(table::TTableFormat::Csv);
    // rfind with position 0 can match at the start alone, so this asks whether the table begins
    // with the header and the first record.
    EXPECT_EQ(csv.rfind("team,member,HP,Punch,Kick,Throw,Defense,Speed,BirthMonth,BirthDay\n"
                        "Wrestler,1,1,2,3,4,5,5,7,8\n",
                        0),
              0u)
        << csv;
}

TEST_F(CliCommands, ImportingASubsetChangesOnlyThoseRecordsAndOutputLeavesTheOriginal) {
    const std::string table = dir.File("subset.csv");
    WriteText(table,
              "team,member,HP,Punch,Kick,Throw,Defense,Speed,BirthMonth,BirthDay\n"
              "Kung Fu Fighter,2,1,2,42,4,5,6,7,8\n");
    const std::string copy = dir.File("edited.nes");
    cli::RunImport(rom, table, {copy, false, false, std::nullopt}, out, out);
    EXPECT_EQ(ReadBytes(rom), original);

    // Kung Fu Fighter 2 is team 2, member 1 counted from 0. An offset is expected only where the
    // wanted value differs from the one already there, since an equal byte is no difference.
    std::vector<std::size_t> expected;
    const std::uint8_t wanted[8] = {1, 2, 42, 4, 5, 6, 7, 8};
    for (int stat = 0; stat < 8; ++stat) {
        const std::size_t at = roster::RecordOffset(2, 1) + static_cast<std::size_t>(stat);
        if (original[at] != wanted[stat]) expected.push_back(at);
    }
    // The full list of differing offsets is compared, so a byte changed anywhere else in the file
    // fails the test too.
    EXPECT_EQ(DifferingOffsets(original, ReadBytes(copy)), expected);

    // The same table imported in place must give the same bytes as the import into a copy,
    // although the two write their files differently.
    cli::RunImport(rom, table, {std::nullopt, false, false, std::nullopt}, out, out);
    EXPECT_EQ(ReadBytes(rom), ReadBytes(copy));
}

TEST_F(CliCommands, JsonImportTakesTheSameRecords) {
    const std::string table = dir.File("one.json");
    WriteText(table, R"([{"team": "Judo Fighter", "member": 4, "HP": 200, "Punch": 1, "Kick": 2,
                          "Throw": 3, "Defense": 4, "Speed": 11, "BirthMonth": 12, "BirthDay": 31}])");
    cli::RunImport(rom, table, {std::nullopt, false, false, std::nullopt}, out, out);
    const TBytes saved = ReadBytes(rom);
    // Judo Fighter 4 is team 3, member 3 counted from 0. HP is the record's first byte and
    // BirthDay its eighth, so the two checks cover both ends of the record.
    EXPECT_EQ(saved[roster::RecordOffset(3, 3)], 200);
    EXPECT_EQ(saved[roster::RecordOffset(3, 3) + 7], 31);
}

TEST_F(CliCommands, OneBadCellAnywhereWritesNothingAndSaysWhere) {
    const std::string good = Export(table::TTableFormat::Csv);
    // Each case replaces one cell (line is 1-based, the header being line 1).
    const struct {
        const char* name;
        int line, column;
        const char* value;
        const char* message;
    } cases[] = {
        {"HP above 255", 2, 3, "256", "line 2, column 3: HP must be 0 to 255, not 256"},
        {"Speed above 11", 9, 8, "12", "line 9, column 8: Speed must be 0 to 11, not 12"},
        {"negative kick", 17, 5, "-1", "line 17, column 5: Kick must be 0 to 99, not -1"},
        {"not a number", 5, 10, "ten", "line 5, column 10: BirthDay must be a whole number, not \"ten\""},
        {"a fraction", 5, 4, "4.5", "line 5, column 4: Punch must be a whole number, not \"4.5\""},
        {"unknown team", 12, 1, "Boxer", "line 12, column 1: no team is named \"Boxer\""},
        {"member 5", 3, 2, "5", "line 3, column 2: member must be 1 to 4, not 5"},
        {"a duplicate record", 3, 2, "1", "line 3: Wrestler member 1 is already given at line 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts again from the good table, so exactly one cell is wrong and one fault
        // is expected.
        std::istringstream lines(good);
        std::string line, text;
        for (int number = 1; std::getline(lines, line); ++number) {
            if (number == c.line) {
                std::vector<std::string> cells;
                std::stringstream split(line);
                // A plain split at commas is enough because the exported rows hold no quoted
                // fields.
                for (std::string cell; std::getline(split, cell, ',');) cells.push_back(cell);
                cells[static_cast<std::size_t>(c.column - 1)] = c.value;
                line.clear();
                for (std::size_t i = 0; i < cells.size(); ++i) line += (i ? "," : "") + cells[i];
            }
            text += line + "\n";
        }
        const std::string table = dir.File("bad.csv");
        WriteText(table, text);
        const std::string copy = dir.File("never.nes");

        // The fault must be found before anything is written, so the import in place and the one
        // into a new file fail with the same message.
        EXPECT_EQ(ErrorMessageOf<std::exception>([&] { cli::RunImport(rom, table, {std::nullopt, false, false, std::nullopt}, out, out); }), table + ": " + c.message);
        EXPECT_EQ(ErrorMessageOf<std::exception>([&] { cli::RunImport(rom, table, {copy, false, false, std::nullopt}, out, out); }), table + ": " + c.message);
        EXPECT_EQ(ReadBytes(rom), original);
        // Not even an empty or partial output file may be left by the refused import.
        EXPECT_FALSE(std::filesystem::exists(copy));
    }
}

// One Wrestler member 1 record whose HP is hp as written; every other value
// is what the ROM holds (HP 1 there too).
std::string JsonWithHp(const std::string& hp) {
    // hp goes in as raw text, not as a number, so a case can try what no integer could carry:
    // 1e400, an array, or 4.50 with its last zero.
    return R"([{"team":"Wrestler","member":1,"HP":)" + hp +
           R"(,"Punch":2,"Kick":3,"Throw":4,"Defense":5,"Speed":5,"BirthMonth":7,"BirthDay":8}])";
}

TEST_F(CliCommands, JsonFaultsNameTheirPathAndShowValuesAsWritten) {
    // 200,000 levels would exhaust the stack of a parser that calls itself for each one. The
    // import has to refuse them by the 16-level limit and still name the path where they begin.
    const std::string deep = std::string(200000, '[') + std::string(200000, ']');
    const struct {
        const char* name;
        std::string json;
        // Syntax faults give a line and column, others a path. In the broken text 10 characters
        // come before the end, hence column 11; in the overflow case 36 come before 1e400, hence
        // column 37. The number 18446744073709551615 is the largest unsigned 64-bit value and
        // 99999999999999999999 lies beyond it, yet both must be shown digit for digit. Names and
        // keys are cut after 32 characters, and control characters are spelled out.
        std::string fault;
    } cases[] = {
        {"out of range", R"([{"team":"Wrestler","member":1,"HP":1,"Punch":100,"Kick":3,"Throw":4,"Defense":5,"Speed":5,"BirthMonth":7,"BirthDay":8}])",
         "$[0].Punch: Punch must be 0 to 99, not 100"},
        {"missing field", R"([{"team":"Wrestler","member":1,"HP":1,"Punch":2,"Kick":3,"Throw":4,"Defense":5,"Speed":5,"BirthMonth":7}])",
         "$[0].BirthDay: missing"},
        {"string number", R"([{"team":"Wrestler","member":"1","HP":1,"Punch":2,"Kick":3,"Throw":4,"Defense":5,"Speed":5,"BirthMonth":7,"BirthDay":8}])",
         "$[0].member: member must be a whole number, not \"1\""},
        {"a key given twice", R"([{"team":"Wrestler","member":1,"HP":1,"HP":1,"Punch":2,"Kick":3,"Throw":4,"Defense":5,"Speed":5,"BirthMonth":7,"BirthDay":8}])",
         "$[0].HP: given twice"},
        {"not an array", R"({"team":"Wrestler"})", "$: expected an array of records"},
        {"broken json", R"([{"team": )",
         "line 1, column 11: syntax error while parsing value - unexpected end of input; expected '[', '{', or a literal"},
        {"number overflow", JsonWithHp("1e400"), "line 1, column 37: number overflow parsing '1e400'"},
        {"largest unsigned", JsonWithHp("18446744073709551615"), "$[0].HP: HP must be 0 to 255, not 18446744073709551615"},
        {"beyond 64 bits", JsonWithHp("99999999999999999999"), "$[0].HP: HP must be 0 to 255, not 99999999999999999999"},
        {"a fraction as written", JsonWithHp("4.50"), "$[0].HP: HP must be a whole number, not 4.50"},
        {"an array value", JsonWithHp("[1]"), "$[0].HP: HP must be a whole number, not an array"},
        {"deep nesting", JsonWithHp(deep), "$[0].HP: nested deeper than 16 levels"},
        {"a long name in short", R"([{"team":")" + std::string(1000, 'x') + R"(","member":1,"HP":1,"Punch":2,"Kick":3,"Throw":4,"Defense":5,"Speed":5,"BirthMonth":7,"BirthDay":8}])",
         "$[0].team: no team is named \"" + std::string(32, 'x') + "...\""},
        {"control characters spelled out", JsonWithHp("\"a\\u0007b\""), "$[0].HP: HP must be a whole number, not \"a\\x07b\""},
        {"an escape sequence in a key kept from the terminal",
         R"([{"team":"Wrestler","member":1,"\u001b[2J":)" + deep + "}]", "$[0].\\x1B[2J: nested deeper than 16 levels"},
        {"a long key in short", R"([{"team":"Wrestler","member":1,")" + std::string(100000, 'k') + R"(":)" + deep + "}]",
         "$[0]." + std::string(32, 'k') + "...: nested deeper than 16 levels"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string table = dir.File("bad.json");
        WriteText(table, c.json);
        EXPECT_EQ(ErrorMessageOf<std::exception>([&] { cli::RunImport(rom, table, {std::nullopt, false, false, std::nullopt}, out, out); }),
                  table + ": " + c.fault);
        EXPECT_EQ(ReadBytes(rom), original);
    }
}

// Tables as spreadsheets save them import as they look there.
TEST_F(CliCommands, CsvFromSpreadsheetsIsReadAsCsvDefinesIt) {
    const std::string header = "team,member,HP,Punch,Kick,Throw,Defense,Speed,BirthMonth,BirthDay\n";
    const std::string row = "Wrestler,1,1,2,3,4,5,5,7,8\n";  // HP 1 -> 9 below
    const std::string changed = "Wrestler,1,9,2,3,4,5,5,7,8\n";
    // Replaces every comma in the text, which works because none of the fields used here holds
    // one.
    const auto separated = [](std::string text, char separator) {
        std::replace(text.begin(), text.end(), ',', separator);
        return text;
    };
    const struct {
        const char* name;
        std::string csv;
        std::string fault;  // empty: the import succeeds and sets HP 9
    } cases[] = {
        {"rows of separators alone are empty rows", header + ",,,,,,,,,\n" + changed + " , ,,,,,,,,\r\n", ""},
        {"column names in any case", "Team,MEMBER,hp,punch,Kick,Throw,Defense,Speed,birthmonth,BirthDay\n" + changed, ""},
        {"semicolons between fields", separated(header + changed, ';'), ""},
        {"tabs between fields", separated(header + changed, '\t'), ""},
        {"a quoted field spanning lines, and the lines after it counted",
         header + "\"Wrest\nler\",1,1,2,3,4,5,5,7,8\n" + "Wrestler,2,300,2,3,4,5,5,7,8\n",
         "2 faults:\n  line 2, column 1: no team is named \"Wrest\\x0Aler\"\n"
         "  line 4, column 3: HP must be 0 to 255, not 300"},
        {"a no-break space shown", header + "Wrestler,1,1,5\u00a0,3,4,5,5,7,8\n",
         "line 2, column 4: Punch must be a whole number, not \"5<U+00A0>\""},
        {"a zero-width space and full-width digit shown", header + "Wrestler,1,\u200b1,\uff12,3,4,5,5,7,8\n",
         "2 faults:\n  line 2, column 3: HP must be a whole number, not \"<U+200B>1\"\n"
         "  line 2, column 4: Punch must be a whole number, not \"<U+FF12>\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A case that succeeds leaves HP 9 in the ROM, so the original goes back before the next
        // one.
        WriteBytes(rom, original);
        const std::string table = dir.File("sheet.csv");
        WriteText(table, c.csv);
        const std::string message =
            ErrorMessageOf<std::exception>([&] { cli::RunImport(rom, table, {std::nullopt, false, false, std::nullopt}, out, out); });
        if (c.fault.empty()) {
            EXPECT_EQ(message, "");
            // Only the HP of Wrestler 1 may differ: every other cell of the row repeats what the
            // ROM holds.
            EXPECT_EQ(DifferingOffsets(original, ReadBytes(rom)), std::vector<std::size_t>{roster::RecordOffset(0, 0)});
        } else {
            EXPECT_EQ(message, table + ": " + c.fault);
            EXPECT_EQ(ReadBytes(rom), original);
        }
    }
}

TEST_F(CliCommands, EveryFaultIsReportedUpToAReadableNumber) {
    const std::string header = "team,member,HP,Punch,Kick,Throw,Defense,Speed,BirthMonth,BirthDay\n";
    const std::string table = dir.File("faults.csv");
    // Three rows give four faults, since the last one is wrong in both Speed and BirthDay. The
    // check must go on after the first fault, within a row as well as from row to row.
    WriteText(table, header +
                         "Wrestler,1,256,2,3,4,5,5,7,8\n"
                         "Boxer,2,1,2,3,4,5,5,7,8\n"
                         "Judo Fighter,3,1,2,3,4,5,12,7,x\n");
    EXPECT_EQ(ErrorMessageOf<std::exception>([&] { cli::RunImport(rom, table, {std::nullopt, false, false, std::nullopt}, out, out); }),
              table + ": 4 faults:\n"
                      "  line 2, column 3: HP must be 0 to 255, not 256\n"
                      "  line 3, column 1: no team is named \"Boxer\"\n"
                      "  line 4, column 8: Speed must be 0 to 11, not 12\n"
                      "  line 4, column 10: BirthDay must be a whole number, not \"x\"");

    std::string many = header;
    for (int i = 0; i < 25; ++i) many += "Wrestler,1,1,2,3,4,5,5,7\n";
    WriteText(table, many);
    const std::string message =
        ErrorMessageOf<std::exception>([&] { cli::RunImport(rom, table, {std::nullopt, false, false, std::nullopt}, out, out); });
    EXPECT_EQ(message.substr(0, message.find('\n')), table + ": 25 faults:");
    EXPECT_NE(message.find("\n  line 21: expected 10 values, found 9\n  ... and 5 more"), std::string::npos) << message;
    EXPECT_EQ(message.find("line 22"), std::string::npos);
    EXPECT_EQ(ReadBytes(rom), original);
}

TEST_F(CliCommands, UnchangedValuesOutsideTheEditorsRangeImportBack) {
    TBytes stats = Stats();
    // Speed goes up to 11 and Punch to 99, so the ROM now holds two values that an edit could not
    // enter.
    stats[roster::CellIndex(0, 0, 5)] = 200;  // Speed
    stats[roster::CellIndex(2, 3, 1)] = 150;  // Punch
    const TBytes odd = RomWithStats(TypicalRomSize, stats);
    WriteBytes(rom, odd);
    for (const auto format : {table::TTableFormat::Csv, table::TTableFormat::Json}) {
        SCOPED_TRACE(format == table::TTableFormat::Csv ? "csv" : "json");
        const std::string table = dir.File(format == table::TTableFormat::Csv ? "t.csv" : "t.json");
        cli::RunExport(rom, format, table, false, out, out);
        cli::RunImport(rom, table, {std::nullopt, false, false, std::nullopt}, out, out);
        // The export writes 200 and 150 as they are, and the import takes them back because they
        // equal what the ROM holds at those cells.
        EXPECT_EQ(ReadBytes(rom), odd);
        const std::string copy = dir.File(format == table::TTableFormat::Csv ? "copy.nes" : "copy2.nes");
        cli::RunImport(rom, table, {copy, false, false, std::nullopt}, out, out);
        EXPECT_EQ(ReadBytes(copy), odd);
    }
    const std::string table = dir.File("changed.csv");
    // This row differs from the ROM in Speed alone, 201 for 200. A changed value has to meet the
    // column's range even where the old one did not.
    WriteText(table, "team,member,HP,Punch,Kick,Throw,Defense,Speed,BirthMonth,BirthDay\n"
                     "Wrestler,1,1,2,3,4,5,201,7,8\n");
    EXPECT_EQ(ErrorMessageOf<std::exception>([&] { cli::RunImport(rom, table, {std::nullopt, false, false, std::nullopt}, out, out); }),
              table + ": line 2, column 8: Speed must be 0 to 11, not 201");
    EXPECT_EQ(ReadBytes(rom), odd);
}

TEST_F(CliCommands, AnExistingOutputIsReplacedOnlyWithForceAndKeepsItsPermissions) {
    const std::string table = dir.File("t.csv");
    cli::RunExport(rom, table::TTableFormat::Csv, table, false, out, out);
    const std::string existing = dir.File("existing.nes");
    WriteText(existing, "keep me");
    // 0640 is not what a new file usually gets, so finding it again after the import shows that
    // the mode was carried over and not set by default.
    std::filesystem::permissions(existing, std::filesystem::perms(0640));
#ifndef _WIN32
    // Root replaces another user's file: that user must still own it after.
    constexpr uid_t Nobody = 65534;
    constexpr gid_t NoGroup = 65534;
    // Only root may give a file to another user, so the ownership part depends on who runs the
    // test.
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::chown(existing.c_str(), Nobody, NoGroup), 0);
    }
#endif
    EXPECT_EQ(ErrorMessageOf<std::exception>([&] { cli::RunImport(rom, table, {existing, false, false, std::nullopt}, out, out); }),
              existing + " exists; give --force to replace it");
    EXPECT_EQ(ReadText(existing), "keep me");
    cli::RunImport(rom, table, {existing, true, false, std::nullopt}, out, out);
    // The table was exported from this same ROM, so the replaced file has to hold the original's
    // bytes.
    EXPECT_EQ(ReadBytes(existing), original);
#ifndef _WIN32  // Windows files have no permission bits to pass on
    EXPECT_EQ(std::filesystem::status(existing).permissions(), std::filesystem::perms(0640));
    // std::filesystem reports permissions but no owner, so the user and group come from the
    // system's own call.
    struct stat replaced {};
    ASSERT_EQ(::stat(existing.c_str(), &replaced), 0);
    if (root) {
        EXPECT_EQ(replaced.st_uid, Nobody);
        EXPECT_EQ(replaced.st_gid, NoGroup);
    } else {
        // Without root the file belonged to the current user from the start and must still do so.
        EXPECT_EQ(replaced.st_uid, ::geteuid());
    }
#endif
}

// Whether the data finds no room or the file itself cannot be made.
TEST_F(CliCommands, ANewFileThatDoesNotFitLeavesNothingBehind) {
    using TExhausted = testing_support::TFullFileSystem::Exhausted;
    const std::string table = dir.File("t.csv");
    cli::RunExport(rom, table::TTableFormat::Csv, table, false, out, out);
    for (const TExhausted exhausted : {TExhausted::Blocks, TExhausted::Inodes}) {
        SCOPED_TRACE(exhausted == TExhausted::Blocks ? "no room for data" : "no file can be made");
        // The small disk lives for one round of the loop, so each kind of shortage gets a new one.
        const testing_support::TFullFileSystem disk(dir.File("full"), exhausted);
        // Setting up such a disk may not be possible on the machine at hand. The skip ends the
        // whole test with the reason given.
        if (!disk.Ready()) {
            GTEST_SKIP() << disk.Reason();
        }
        const auto entries = [&] {
            std::vector<std::string> names;
            for (const auto& entry : std::filesystem::directory_iterator(dir.File("full"))) {
                names.push_back(entry.path().filename().string());
            }
            // A directory iterator returns names in no set order, so they are sorted to make two
            // listings comparable.
            std::sort(names.begin(), names.end());
            return names;
        };
        // Listed after the disk has been filled, as filling it may leave files of its own.
        // Comparing whole listings catches a leftover temporary file as well as a partial
        // copy.nes.
        const std::vector<std::string> before = entries();
        const std::string copy = dir.File("full/copy.nes");
        EXPECT_EQ(ErrorMessageOf<std::exception>([&] { cli::RunImport(rom, table, {copy, false, false, std::nullopt}, out, out); }),
                  copy + ": Disk full");
        EXPECT_EQ(entries(), before);
    }
}

TEST_F(CliCommands, NewFilesTakeWindowsLongPathForm) {
#ifndef _WIN32
    GTEST_SKIP() << "the \\\\?\\ form is Windows'";
#else
    // That form takes '\\' alone: no part of a new file's path may be built with '/'.
    std::string folder = "\\\\?\\" + dir.File("");
    std::replace(folder.begin(), folder.end(), '/', '\\');
    const std::string table = folder + "long.csv";
    const std::string copy = folder + "long.nes";
    cli::RunExport(rom, table::TTableFormat::Csv, table, false, out, out);
    cli::RunImport(rom, table, {copy, false, false, std::nullopt}, out, out);
    // The third call replaces the file the second one made, so the path is also tried where an
    // existing file is exchanged.
    cli::RunImport(rom, table, {copy, true, false, std::nullopt}, out, out);
    // Read back through the ordinary path, which shows that the files landed in the intended
    // folder under the intended names.
    EXPECT_EQ(ReadBytes(dir.File("long.nes")), original);
    EXPECT_EQ(ReadText(dir.File("long.csv")), Export(table::TTableFormat::Csv));
#endif
}

TEST_F(CliCommands, PatchThenApplyReproducesTheEditedRom) {
    const std::string edited = dir.File("edited.nes");
    TBytes changed = original;
    // One change lies in a record, the Throw of team 1, member 2 counted from 0, and one in the
    // header. A patch has to carry any byte, not just stats.
    changed[roster::RecordOffset(1, 2) + 3] = 77;
    changed[4] = 9;  // the header too
    WriteBytes(edited, changed);
    for (const auto format : {patch::TPatchFormat::Ips, patch::TPatchFormat::Bps}) {
        const std::string patch = dir.File(format == patch::TPatchFormat::Ips ? "p.ips" : "p.bps");
        const std::string result = dir.File(format == patch::TPatchFormat::Ips ? "r1.nes" : "r2.nes");
        std::ostringstream warnings;
        // The warnings have a stream of their own, which must stay empty: these two ROMs differ,
        // so there is nothing to warn about.
        cli::RunPatch(rom, edited, format, patch, false, out, warnings);
        cli::RunApply({patch}, rom, Writing(result), out, out);
        EXPECT_EQ(ReadBytes(result), changed);
        EXPECT_EQ(ReadBytes(rom), original);
        EXPECT_EQ(warnings.str(), "");
    }
}

// As widely used patchers do: the patch is written, with a warning.
TEST_F(CliCommands, APatchBetweenIdenticalFilesIsWrittenWithAWarning) {
    const std::string copy = dir.File("copy.nes");
    WriteBytes(copy, original);
    for (const auto format : {patch::TPatchFormat::Ips, patch::TPatchFormat::Bps}) {
        const std::string patch = dir.File(format == patch::TPatchFormat::Ips ? "p.ips" : "p.bps");
        const std::string result = dir.File(format == patch::TPatchFormat::Ips ? "r1.nes" : "r2.nes");
        std::ostringstream warnings;
        cli::RunPatch(rom, copy, format, patch, false, out, warnings);
        // The command warns and still writes the patch, so the patch file must exist and apply
        // below.
        EXPECT_EQ(warnings.str(), "zembrit: warning: " + rom + " and " + copy + " are identical; the patch changes nothing\n");
        cli::RunApply({patch}, rom, Writing(result), out, out);
        EXPECT_EQ(ReadBytes(result), original);
    }
}

TEST_F(CliCommands, ApplyPreviewsEachPatchInEachFormAndWritesNothing) {
    // Punch is the second value of a record and Speed the sixth, hence + 1 and + 5.
    const std::size_t punch = roster::RecordOffset(0, 1) + 1;
    const std::size_t speed = roster::RecordOffset(3, 3) + 5;
    TBytes first = original;
    first[punch] = 40;
    // Speed ends at 11, so 14 must be marked: by a star in the text, by a note in the CSV and by
    // beyond_range in the JSON.
    first[speed] = 14;
    TBytes second = original;
    second[0x200] = 1;
    second[0x201] = 2;
    // The second ROM changes two bytes outside the records and grows by 16 zeros. That gives the
    // preview its lines for other bytes and for the size, 262160 + 16 = 262176.
    second.resize(original.size() + 16, 0);
    const std::string a = dir.File("a.ips"), b = dir.File("b.bps"), result = dir.File("out.nes");
    WriteBytes(dir.File("first.nes"), first);
    WriteBytes(dir.File("second.nes"), second);
    cli::RunPatch(rom, dir.File("first.nes"), patch::TPatchFormat::Ips, a, false, out, out);
    cli::RunPatch(rom, dir.File("second.nes"), patch::TPatchFormat::Bps, b, false, out, out);
    const std::string crc = CrcText(original);
    const auto preview = [&](std::optional<table::TTableFormat> format) {
        std::ostringstream text;
        // A preview without conflicts returns true. Notes go to the fixture's stream, so the text
        // returned is the preview alone.
        EXPECT_TRUE(cli::RunApply({a, b}, rom, Previewing(format), text, out));
        return text.str();
    };
    const int from = original[punch];
    // IPS stores nothing about its source file, while BPS stores the source's size and CRC32, so
    // only the second patch can be matched to the ROM. Both are previewed against the ROM itself,
    // and the result's CRC32 is that of the two merged.
    EXPECT_EQ(preview(std::nullopt),
              a + "\n"
              "  " + a + " is an IPS patch, which states nothing of the ROM it was made for\n"
              "  Wrestler 2 Punch: " + std::to_string(from) + " -> 40\n"
              "  Judo Fighter 4 Speed: " + std::to_string(original[speed]) + " -> 14*\n"
              "  no other byte changes\n"
              "\n" + b + "\n"
              "  " + b + " was made for " + rom + " (262160 bytes, CRC32 " + crc + ")\n"
              "  no stat changes\n"
              "  2 other bytes change: 0x00200-0x00201\n"
              "  The file grows from 262160 to 262176 bytes\n"
              "\n"
              "Result: 262176 bytes, CRC32 " + CrcText(Merged(first, second)) +
              ". The result looks like a ROM of this game\n"
              "* beyond the editor's range for its column\n");
    // The CSV gives offsets in decimal where the text gives them in hexadecimal: 512 with length 2
    // is the range 0x00200-0x00201. A cell that does not apply to a kind of row stays empty, and
    // the final row, for the result, has no patch name.
    EXPECT_EQ(preview(table::TTableFormat::Csv),
              "patch,kind,team,member,stat,offset,length,from,to,note\n" +
              a + ",base,,,,,,,,not stated\n" +
              a + ",stat,Wrestler,2,Punch," + std::to_string(punch) + ",1," + std::to_string(from) + ",40,\n" +
              a + ",stat,Judo Fighter,4,Speed," + std::to_string(speed) + ",1," + std::to_string(original[speed]) +
              ",14,beyond range\n" +
              b + ",base,,,,,," + crc + "," + crc + ",matches\n" +
              b + ",bytes,,,,512,2,,,\n" +
              b + ",size,,,,,,262160,262176,\n"
              ",result,,,,,,,262176,The result looks like a ROM of this game\n");
    // Parsed, not compared as text, so the spacing and the order of the keys are free to change.
    const nlohmann::json json = nlohmann::json::parse(preview(table::TTableFormat::Json));
    EXPECT_EQ(json["patches"][0]["stats"][1]["beyond_range"], true);
    EXPECT_EQ(json["patches"][1]["base"]["status"], "matches");
    EXPECT_EQ(json["patches"][1]["other_bytes"]["ranges"][0]["offset"], 512);
    EXPECT_EQ(json["result"]["size"], 262176);
    EXPECT_TRUE(json["conflicts"].empty());
    // None of the three previews may have created the result, which is written for the first time
    // by the next call.
    EXPECT_FALSE(std::filesystem::exists(result));

    cli::RunApply({a, b}, rom, Writing(result), out, out);
    // The written file must equal the bytes whose size and CRC32 the preview announced.
    EXPECT_EQ(ReadBytes(result), Merged(first, second));
    EXPECT_EQ(ReadBytes(rom), original);
}

#ifndef _WIN32
// A name that is no UTF-8 (any bytes make a POSIX name) reaches the CSV
// preview cleaned, as it reaches the text and JSON previews.
TEST_F(CliCommands, ThePreviewShowsAPatchNameOfRawBytesCleanedInEveryForm) {
    TBytes edited = original;
    edited[roster::RecordOffset(0, 0)] = 40;
    WriteBytes(dir.File("edited.nes"), edited);
    // The byte 0xff occurs nowhere in valid UTF-8, so the name cannot be taken for text as it
    // stands.
    const std::string patch = dir.File("bad \xff name.ips");
    cli::RunPatch(rom, dir.File("edited.nes"), patch::TPatchFormat::Ips, patch, false, out, out);
    for (const auto format : {std::optional<table::TTableFormat>(), std::optional(table::TTableFormat::Csv),
                              std::optional(table::TTableFormat::Json)}) {
        std::ostringstream text;
        EXPECT_TRUE(cli::RunApply({patch}, rom, Previewing(format), text, out));
        // The raw byte has to be gone from the output while the readable part of the name remains,
        // so the user can still tell which patch is meant.
        EXPECT_EQ(text.str().find('\xff'), std::string::npos) << text.str();
        EXPECT_NE(text.str().find("bad "), std::string::npos) << text.str();
    }
}
#endif

TEST_F(CliCommands, ConflictingPatchesWriteNothingAndSayWhy) {
    const std::size_t punch = roster::RecordOffset(0, 1) + 1;
    TBytes first = original, second = original;
    // Both patches change the same byte, to 40 and to 45, so neither value can be chosen without
    // losing the other.
    first[punch] = 40;
    second[punch] = 45;
    const std::string a = dir.File("a.ips"), b = dir.File("b.bps"), result = dir.File("out.nes");
    WriteBytes(dir.File("first.nes"), first);
    WriteBytes(dir.File("second.nes"), second);
    cli::RunPatch(rom, dir.File("first.nes"), patch::TPatchFormat::Ips, a, false, out, out);
    cli::RunPatch(rom, dir.File("second.nes"), patch::TPatchFormat::Bps, b, false, out, out);
    std::ostringstream notes;
    // A conflict is not thrown: RunApply returns false and explains itself on the notes stream,
    // one line for the conflict and one for the ways out.
    EXPECT_FALSE(cli::RunApply({a, b}, rom, Writing(result), out, notes));
    EXPECT_EQ(notes.str(), "zembrit: " + a + " and " + b + " both change Wrestler 2 Punch: 40 and 45\n"
                           "zembrit: nothing was written (leave one of the conflicting patches out, or give "
                           "--in-order where each patch was made for the result of the one before; in order, a later "
                           "patch's bytes replace an earlier one's without a word)\n");
    EXPECT_FALSE(std::filesystem::exists(result));
    // In order, b.bps meets a.ips's result, which is not the file it was made for.
    std::ostringstream inOrder;
    // With inOrder the overlap is no conflict, but b.bps was made for the original ROM and now
    // meets the result of a.ips. The sizes agree at 262160 bytes, so it is the CRC32 that tells
    // the two apart.
    EXPECT_FALSE(cli::RunApply({a, b}, rom, Writing(result, true), out, inOrder));
    EXPECT_EQ(inOrder.str().rfind("zembrit: " + b + " was made for another ROM: it expects 262160 bytes with CRC32 " +
                                      CrcText(original) + ", and the result of " + a + " has 262160 bytes with CRC32 " +
                                      CrcText(first),
                                  0),
              0u)
        << inOrder.str();
    EXPECT_FALSE(std::filesystem::exists(result));
}

TEST_F(CliCommands, ReadErrorsCarryTheFileNameAndTheRosterText) {
    const std::string missing = dir.File("missing.nes");
    EXPECT_EQ(ErrorMessageOf<std::exception>([&] { cli::RunShow(missing, out); }), missing + ": File not found");
    const std::string shortRom = dir.File("short.nes");
    // One byte less than the records need: 68592 bytes against 68593. A check that is off by one
    // would let this file through.
    WriteBytes(shortRom, TBytes(roster::MinimumRomSize - 1));
    EXPECT_EQ(ErrorMessageOf<std::exception>([&] { cli::RunExport(shortRom, table::TTableFormat::Csv, std::nullopt, false, out, out); }),
              shortRom + ": Read beyond end of file. The records need 68593 bytes; the file has 68592");
}

// What the window asks about, import refuses unless told to go ahead, in
// place or into a new file; either way nothing is written when it refuses.
// An import in place whose sync fails says what may have been written and
// where the copy of the ROM as it was is; one whose copy cannot be made
// writes nothing and names the way round.
TEST_F(CliCommands, AnImportInPlaceThatFailsSaysWhatMayHaveBeenWrittenAndWhere) {
    const std::string table = dir.File("one.csv");
    WriteText(table, "team,member,HP,Punch,Kick,Throw,Defense,Speed,BirthMonth,BirthDay\n"
                     "Wrestler,1,1,2,3,4,5,6,7,8\n");
    const std::string blocked = dir.File("blocked");
    // An ordinary file stands where the backup folder is wanted, so the folder cannot be made and
    // the import has to stop before it touches the ROM.
    WriteBytes(blocked, {1});
    const std::string refused = ErrorMessageOf<std::exception>(
        [&] { cli::RunImport(rom, table, {std::nullopt, false, false, blocked}, out, out); });
    EXPECT_TRUE(refused.ends_with("; give --no-backup to write it without one")) << refused;
    EXPECT_EQ(ReadBytes(rom), original);

    const std::string backups = dir.File("backups");
    std::ostringstream notes;
    std::string failed;
    {
        // Makes the flush to disk fail with system error 5, the number that comes back in the
        // message. The fault lasts until the end of this block, so the reads that follow are not
        // meant to meet it.
        file_io::TInjectedFault fault(file_io::TInjectedFault::Step::Flush, file_io::EInOutError::FromSystemError(5));
        failed = ErrorMessageOf<std::exception>(
            [&] { cli::RunImport(rom, table, {std::nullopt, false, false, backups}, out, notes); });
    }
    const std::string start = "Saving " + std::filesystem::path(rom).filename().string() +
                              " failed: I/O error 5. Whether the records reached the disk is unknown, so their teams "
                              "stay unsaved; save again. The file as it was before this session's first save is kept in ";
    // This has to be an ASSERT: the next line takes what follows start as the backup's path, which
    // makes sense only if the message begins that way.
    ASSERT_TRUE(failed.starts_with(start)) << failed;
    // The copy must hold the ROM from before the import, since after a failed flush it is the one
    // version whose content is known.
    EXPECT_EQ(ReadBytes(failed.substr(start.size())), original);
}

TEST_F(CliCommands, ImportRefusesAFileThatDoesNotLookLikeThisGamesRom) {
    TBytes foreign = testing_support::PatternBytes(TypicalRomSize, 9);
    // A genuine header on top of patterned bytes gets the file past the header check, so the
    // refusal has to come from the stats themselves.
    std::copy_n(original.begin(), roster::InesHeaderSize, foreign.begin());
    WriteBytes(rom, foreign);
    const std::string table = dir.File("t.csv");
    WriteText(table, "team,member,HP,Punch,Kick,Throw,Defense,Speed,BirthMonth,BirthDay\nWrestler,1,7,1,1,1,1,1,1,1\n");
    const std::string copy = dir.File("copy.nes");
    // Counted from the same bytes with the roster's own function, so the pattern may change
    // without a number to correct here. The 128 in the message is 16 records of 8 stats.
    const std::string outside = std::to_string(roster::StatsOutsideRanges(roster::RomContentsOfImage(foreign).Stats()));
    const std::string refusal = rom + " does not look like a ROM of this game: " + outside +
                                " of 128 stats lie outside their columns' ranges; nothing was written (give --any-rom "
                                "to import into it anyway)";
    EXPECT_EQ(ErrorMessageOf<std::exception>([&] { cli::RunImport(rom, table, {std::nullopt, false, false, std::nullopt}, out, out); }), refusal);
    EXPECT_EQ(ErrorMessageOf<std::exception>([&] { cli::RunImport(rom, table, {copy, false, false, std::nullopt}, out, out); }), refusal);
    EXPECT_EQ(ReadBytes(rom), foreign);
    EXPECT_FALSE(std::filesystem::exists(testing_support::PathOf(copy)));

    // The third value in the braces now accepts any ROM. The copy is made first, while rom.nes
    // still holds the untouched foreign bytes, so both imports start from the same content.
    cli::RunImport(rom, table, {copy, false, true, std::nullopt}, out, out);
    cli::RunImport(rom, table, {std::nullopt, false, true, std::nullopt}, out, out);
    TBytes imported = foreign;
    // The eight values of the table's row, HP 7 and then seven ones, laid over the first record.
    // All other bytes of the foreign file must stay.
    std::copy_n("\x07\x01\x01\x01\x01\x01\x01\x01", 8, imported.begin() + roster::RecordOffset(0, 0));
    EXPECT_EQ(ReadBytes(rom), imported);
    EXPECT_EQ(ReadBytes(copy), imported);
}

// Its records lie 16 bytes earlier: reading or writing at the iNES places
// would show and change the wrong bytes, so no command does, whatever it is told.
TEST_F(CliCommands, ACopyWithoutItsHeaderIsNeverReadOrWrittenAtTheInesPlaces) {
    // Drops the 16 header bytes, which moves every record 16 bytes toward the start of the file.
    const TBytes headerless(original.begin() + roster::InesHeaderSize, original.end());
    WriteBytes(rom, headerless);
    const std::string table = dir.File("t.csv");
    WriteText(table, "team,member,HP,Punch,Kick,Throw,Defense,Speed,BirthMonth,BirthDay\nWrestler,1,7,1,1,1,1,1,1,1\n");
    const std::string refusal = rom + " is this game's ROM without its 16-byte iNES header, so its records lie 16 "
                                      "bytes earlier than in an iNES file. Only iNES files are opened, so that no byte "
                                      "is read or written at the wrong place; add the header to edit it";
    EXPECT_EQ(ErrorMessageOf<std::exception>([&] { cli::RunShow(rom, out); }), refusal);
    EXPECT_EQ(ErrorMessageOf<std::exception>([&] { cli::RunExport(rom, table::TTableFormat::Csv, std::nullopt, false, out, out); }),
              refusal);
    // Accepting any ROM covers doubtful contents, not shifted places, so the refusal must be the
    // same with and without it.
    for (const bool anyRom : {false, true}) {
        EXPECT_EQ(ErrorMessageOf<std::exception>([&] { cli::RunImport(rom, table, {std::nullopt, false, anyRom, std::nullopt}, out, out); }),
                  refusal);
        EXPECT_EQ(ErrorMessageOf<std::exception>([&] { cli::RunImport(rom, table, {dir.File("c.nes"), false, anyRom, std::nullopt}, out, out); }),
                  refusal);
    }
    EXPECT_EQ(ReadBytes(rom), headerless);
    // Checked before RunInfo below, which prints to the same stream: none of the refused commands
    // may have shown any value.
    EXPECT_EQ(out.str(), "");

    // Info is the one command here that still answers, because it describes the file and does not
    // refuse it. It names the state and leaves out the line for the data's CRC32.
    cli::RunInfo(rom, out);
    EXPECT_NE(out.str().find("This game:    this game's ROM without its 16-byte iNES header, so its records lie 16 "
                             "bytes earlier than in an iNES file\n"),
              std::string::npos)
        << out.str();
    EXPECT_EQ(out.str().find("CRC32 data:"), std::string::npos) << out.str();
}

// Only the records are compared, in the order of the table: team, member, stat.
TEST_F(CliCommands, DiffListsEachStatThatDiffersInEachForm) {
    const std::string other = dir.File("other.nes");
    TBytes changed = original;
    changed[roster::RecordOffset(3, 1) + 7] = 31;  // Judo Fighter 2 BirthDay
    changed[roster::RecordOffset(0, 0)] = 250;     // Wrestler 1 HP
    changed[4] = 99;                               // the header: not compared
    // A record's stats take bytes 0 to 7, so byte 8 is the first one after them; the exclusive or
    // is sure to change it.
    changed[roster::RecordOffset(0, 0) + 8] ^= 1;  // between records: not compared
    WriteBytes(other, changed);
    const int hp = original[roster::RecordOffset(0, 0)];
    const int day = original[roster::RecordOffset(3, 1) + 7];
    const std::string h = std::to_string(hp), d = std::to_string(day);
    const struct {
        const char* name;
        std::optional<table::TTableFormat> format;
        // Expected for two differing ROMs; same is for a ROM compared with itself. Then the lines
        // form prints nothing, the CSV keeps its header and the JSON is an empty array, so a
        // program reading either still gets a valid table.
        std::string differing;
        std::string same;
    } cases[] = {
        {"lines", std::nullopt, "Wrestler 1 HP: " + h + " -> 250\nJudo Fighter 2 BirthDay: " + d + " -> 31\n", ""},
        {"CSV", table::TTableFormat::Csv,
         "team,member,stat,a,b\nWrestler,1,HP," + h + ",250\nJudo Fighter,2,BirthDay," + d + ",31\n",
         "team,member,stat,a,b\n"},
        {"JSON", table::TTableFormat::Json,
         "[\n  {\"team\": \"Wrestler\", \"member\": 1, \"stat\": \"HP\", \"a\": " + h +
             ", \"b\": 250},\n  {\"team\": \"Judo Fighter\", \"member\": 2, \"stat\": \"BirthDay\", \"a\": " + d +
             ", \"b\": 31}\n]\n",
         "[]\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::ostringstream differing, same;
        // The return value says whether any stat differs, apart from what is printed.
        EXPECT_TRUE(cli::RunDiff(rom, other, c.format, false, differing));
        EXPECT_EQ(differing.str(), c.differing);
        EXPECT_FALSE(cli::RunDiff(rom, rom, c.format, false, same));
        EXPECT_EQ(same.str(), c.same);
    }
    const std::string bare = dir.File("bare.nes");
    WriteBytes(bare, TBytes(original.begin() + roster::InesHeaderSize, original.end()));
    EXPECT_NE(ErrorMessageOf<std::exception>([&] { cli::RunDiff(rom, bare, std::nullopt, false, out); })
                  .find("bare.nes is this game's ROM without its 16-byte iNES header"),
              std::string::npos);
    // Another game's file is judged as import judges it: refused, unless asked for.
    const std::string noise = dir.File("noise.nes");
    TBytes random = original;
    // The bytes come from a fixed formula, so each run compares the same noise. The header is
    // overwritten along with everything else.
    for (std::size_t i = 0; i < random.size(); ++i) random[i] = static_cast<std::uint8_t>(i * 2654435761u >> 13);
    WriteBytes(noise, random);
    EXPECT_NE(ErrorMessageOf<std::exception>([&] { cli::RunDiff(rom, noise, std::nullopt, false, out); })
                  .find("noise.nes does not look like a ROM of this game: "),
              std::string::npos);
    // The fourth argument accepts a file that does not look like this game's ROM, and the
    // comparison then runs as usual.
    std::ostringstream compared;
    EXPECT_TRUE(cli::RunDiff(rom, noise, std::nullopt, true, compared));
    EXPECT_FALSE(compared.str().empty());
}

TEST_F(CliCommands, ShowMarksValuesOutsideTheEditorsRange) {
    TBytes stats = Stats();
    // Index 5 is the first record's sixth stat, and 20 lies above Speed's highest value of 11.
    stats[5] = 20;  // Wrestler member 1 Speed
    WriteBytes(rom, RomWithStats(TypicalRomSize, stats));
    cli::RunShow(rom, out);
    // The stored 20 is shown with a star, not the 11 the editor would show. The spaces before it
    // belong to the column's right alignment, so a change of width breaks this check.
    EXPECT_NE(out.str().find("      20*"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("* outside the editor's range for its column; the editor shows its maximum, and keeps the "
                             "stored value unless that field is edited\n"),
              std::string::npos);
}

TEST(InesHeader, InfoShowsASizeBeyond64BitsAsSuch) {
    testing_support::TTempDir dir;
    TBytes rom = RomWithStats(TypicalRomSize, Stats());
    rom[0] = 'N', rom[1] = 'E', rom[2] = 'S', rom[3] = 0x1A;
    // In the NES 2.0 form used here, the upper six bits are an exponent and the lower two a
    // multiplier: 62 and 2 mean 2^62 * (2 * 2 + 1), or 5 * 2^62. As 2^64 is 4 * 2^62, the size
    // does not fit in 64 bits.
    rom[4] = 62 << 2 | 2;
    // Marks the header as NES 2.0; a plain iNES header has no exponent form.
    rom[7] = 0x08;
    // Four set bits in the low half of byte 9 select the exponent form for the PRG size, so byte 4
    // is not read as a count of banks.
    rom[9] = 0x0F;
    WriteBytes(dir.File("rom.nes"), rom);
    std::ostringstream out;
    cli::RunInfo(dir.File("rom.nes"), out);
    EXPECT_NE(out.str().find("PRG ROM:      more than 2^64 bytes (not a real size)\n"), std::string::npos) << out.str();
}

// The console belongs to the shell as much as to zembrit.
TEST(ProcessText, TheConsoleGetsItsCodePageBack) {
#ifndef _WIN32
    GTEST_SKIP() << "only Windows consoles have an output code page";
#else
    const UINT before = ::GetConsoleOutputCP();
    // A result of 0 means that the process has no console, so one is created. The page is then set
    // to 437, which differs from UTF-8, so that a page left unrestored can be noticed.
    if ((before == 0 && !::AllocConsole()) || !::SetConsoleOutputCP(437)) {
        GTEST_SKIP() << "no console whose code page can be set";
    }
    {
        char name[] = "zembrit";
        char* argv[] = {name, nullptr};
        // The change lasts as long as this object: its constructor sets UTF-8 and its destructor,
        // at the end of the block, puts 437 back.
        const cli::TProcessText text(1, argv);
        EXPECT_EQ(::GetConsoleOutputCP(), static_cast<UINT>(CP_UTF8));
    }
    EXPECT_EQ(::GetConsoleOutputCP(), 437u);
    // The console may be shared with the shell that started the tests, so its own page is
    // restored, unless there was no console before.
    if (before != 0) ::SetConsoleOutputCP(before);
#endif
}

}  // namespace

namespace {

// A ROM and a patch as they are passed around, in a ZIP archive or
// gzipped: the commands that only read take them as they take the files,
// import refuses to write into one, and an archive that names no single ROM
// says what it holds.
// randomize writes the core's roster for the seed and nothing else; with
// --count each file is its derived seed's roster, as --seed SEED-n makes it
// alone; and what it refuses, it refuses before anything is written.
TEST_F(CliCommands, RandomizeWritesTheSeedsRosterAndEachCountedFileItsOwn) {
    // Builds the wanted ROM from the original and the core's own randomizer, so the test checks
    // that the command writes that roster and changes no other byte. It holds only while the
    // command also starts from the original's records.
    const auto expected = [&](const std::string& seed, const roster::TRandomOptions& options) {
        TBytes bytes = original;
        const roster::TStatsTable stats = roster::RandomizeStats(roster::RecordsIn(original), seed, options).stats;
        for (int team = 0; team < roster::TeamCount; ++team) {
            for (int member = 0; member < roster::MembersPerTeam; ++member) roster::PutRecord(bytes, stats, team, member);
        }
        return bytes;
    };
    cli::TRandomizeRun run;
    run.seed = "4417";
    run.options = roster::ParseRandomOptions("mode=balance;tolerance=10");
    run.outFile = dir.File("balanced.nes");
    std::ostringstream report;
    cli::RunRandomize(rom, run, report, out);
    EXPECT_EQ(ReadBytes(dir.File("balanced.nes")), expected("4417", run.options));
    // The report opens with the seed and the options, the two things needed to make the same
    // roster again.
    EXPECT_TRUE(report.str().starts_with("seed: 4417\noptions: mode=balance;tolerance=10\n")) << report.str();
    EXPECT_NE(report.str().find("the teams' totals lie within "), std::string::npos);
    EXPECT_EQ(ReadBytes(rom), original);

    std::filesystem::create_directories(dir.File("many"));
    cli::TRandomizeRun many;
    // A slash cannot stand in a file name, so the files are called rom-s_1-1.nes and so on. The
    // seed itself keeps its slash: the first file's roster is the one for s/1-1.
    many.seed = "s/1";
    many.count = 3;
    many.outFile = dir.File("many");
    cli::RunRandomize(rom, many, out, out);
    for (int n = 1; n <= 3; ++n) {
        EXPECT_EQ(ReadBytes(dir.File("many/rom-s_1-" + std::to_string(n) + ".nes")), expected("s/1-" + std::to_string(n), many.options))
            << n;
    }

    // No outFile, so the ROM itself is rewritten. The runs before wrote elsewhere, so it still
    // holds the original, which the expected bytes are based on.
    cli::TRandomizeRun inPlace;
    inPlace.seed = "in place";
    inPlace.backupFolder = dir.File("backups");
    cli::RunRandomize(rom, inPlace, out, out);
    EXPECT_EQ(ReadBytes(rom), expected("in place", inPlace.options));
    // One save in place leaves exactly one file in the backup folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.File("backups")), {}), 1);

    // Refused whole: nothing written, the ROM as it was.
    const TBytes now = ReadBytes(rom);
    cli::TRandomizeRun impossible;
    impossible.seed = "x";
    // A lowest value of 200 above a highest of 80 can be read as options but not met by any
    // roster, so it is RunRandomize that has to refuse it.
    impossible.options = roster::ParseRandomOptions("bounds=HP:200-80");
    impossible.outFile = dir.File("never.nes");
    EXPECT_EQ(ErrorMessageOf<std::exception>([&] { cli::RunRandomize(rom, impossible, out, out); }),
              "HP's lowest value 200 is above its highest 80");
    EXPECT_FALSE(std::filesystem::exists(dir.File("never.nes")));
    // The same seed and folder as the counted run above lead to names that are already taken.
    cli::TRandomizeRun taken;
    taken.count = 2;
    taken.outFile = dir.File("many");
    taken.seed = "s/1";
    EXPECT_THROW(cli::RunRandomize(rom, taken, out, out), std::exception);  // rom-s_1-1.nes exists
    EXPECT_EQ(ReadBytes(rom), now);
}

TEST_F(CliCommands, ArchivesAreReadAsTheFilesTheyHold) {
    using testing_support::Entry;
    using testing_support::MakeZip;
    TBytes edited = original;
    edited[roster::RecordOffset(2, 1)] = 99;
    WriteBytes(dir.File("edited.nes"), edited);
    std::ostringstream made;
    cli::RunPatch(rom, dir.File("edited.nes"), patch::TPatchFormat::Ips, dir.File("fix.ips"), false, made, made);
    const std::string zip = dir.File("game.zip");
    // The readme beside the ROM must be passed over, so that the archive still counts as holding a
    // single ROM.
    WriteBytes(zip, MakeZip({Entry("docs/readme.txt", {'h', 'i'}), Entry("Game (USA).nes", original)}));
    WriteBytes(dir.File("game.nes.gz"), testing_support::Gzipped(original));
    WriteBytes(dir.File("fix.zip"), MakeZip({Entry("fix.ips", ReadBytes(dir.File("fix.ips")))}));
    WriteBytes(dir.File("two.zip"), MakeZip({Entry("a.nes", original), Entry("b.nes", edited)}));

    // Exports through the path given, so an archive's table can be compared with the one from the
    // plain file.
    const auto shown = [&](const std::string& path) {
        std::ostringstream text;
        cli::RunExport(path, table::TTableFormat::Csv, std::nullopt, false, text, text);
        return text.str();
    };
    EXPECT_EQ(shown(zip), Export(table::TTableFormat::Csv));
    EXPECT_EQ(shown(dir.File("game.nes.gz")), Export(table::TTableFormat::Csv));

    cli::TApplyOptions options;
    options.outFile = dir.File("patched.nes");
    // Here both the patch and the ROM come out of ZIP archives, and the result is written as a
    // plain file.
    ASSERT_TRUE(cli::RunApply({dir.File("fix.zip")}, zip, options, out, out));
    EXPECT_EQ(ReadBytes(dir.File("patched.nes")), edited);

    std::ostringstream info;
    cli::RunInfo(zip, info);
    // The first line names the archive and then the file inside it, so the reader can see which
    // ROM is described.
    EXPECT_EQ(info.str().substr(0, info.str().find('\n')), "File:         " + zip + " (Game (USA).nes)");

    // With two ROMs inside there is no single one to take, so the message lists both and names the
    // option that chooses.
    EXPECT_EQ(ErrorMessageOf<std::exception>([&] { shown(dir.File("two.zip")); }),
              dir.File("two.zip") + " holds several ROMs (a.nes, b.nes); name one with --entry");
    // --entry takes one of several, and names only what the archive holds.
    std::ostringstream second;
    // The last argument is the entry's name. The output must be the edited ROM's table; the first
    // ROM in the archive would give another HP for Kung Fu Fighter 2.
    cli::RunExport(dir.File("two.zip"), table::TTableFormat::Csv, std::nullopt, false, second, second, "b.nes");
    EXPECT_EQ(second.str(), table::ExportTable(roster::RecordsIn(edited), table::TTableFormat::Csv));
    options.entry = "b.nes";
    options.outFile = dir.File("patched-b.nes");
    ASSERT_TRUE(cli::RunApply({dir.File("fix.zip")}, dir.File("two.zip"), options, out, out));
    EXPECT_EQ(ReadBytes(dir.File("patched-b.nes")), edited);
    EXPECT_EQ(ErrorMessageOf<std::exception>([&] {
                  cli::RunExport(dir.File("two.zip"), table::TTableFormat::Csv, std::nullopt, false, out, out, "c.nes");
              }),
              dir.File("two.zip") + ": the ZIP archive holds no file named c.nes; nothing was read from it");
    // An entry name given for a plain file is refused, not ignored, since the user plainly
    // expected an archive.
    EXPECT_EQ(ErrorMessageOf<std::exception>([&] {
                  cli::RunExport(rom, table::TTableFormat::Csv, std::nullopt, false, out, out, "a.nes");
              }),
              "--entry names a file inside a ZIP archive, and " + rom + " is none");
    WriteText(dir.File("table.csv"), Export(table::TTableFormat::Csv));
    EXPECT_EQ(ErrorMessageOf<std::exception>([&] {
                  // Refused even though the output would be a separate file: import does not take
                  // its ROM from an archive at all.
                  cli::RunImport(zip, dir.File("table.csv"), {dir.File("out.nes"), false, false, std::nullopt}, out, out);
              }),
              zip + " is an archive, and nothing is written into one; unpack the ROM and import into it");
    // A hostile archive is refused whole, naming the archive.
    WriteBytes(dir.File("locked.zip"), MakeZip({Entry("game.nes", original, true, 0x0001)}));
    EXPECT_EQ(ErrorMessageOf<std::exception>([&] { shown(dir.File("locked.zip")); }),
              dir.File("locked.zip") + ": the ZIP archive is encrypted; unpack it with the password first; nothing was read from it");
}

}  // namespace
