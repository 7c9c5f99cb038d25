#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "file_io/file.h"
#include "file_io/in_out_error.h"
#include "roster/rom_document.h"
#include "roster/stats_io.h"
#include "tests/support/error_message.h"
#include "tests/support/synthetic_rom.h"
#include "tests/support/temp_dir.h"

namespace {

using roster::TRomDocument;
using testing_support::DifferingOffsets;
using testing_support::ErrorMessageOf;
using testing_support::ReadBytes;
using testing_support::TBytes;
using testing_support::WriteBytes;


std::size_t FileOffset(int cell) {
    return roster::RecordOffset(cell / roster::CellsPerTeam, cell % roster::CellsPerTeam / roster::StatsPerFighter) +
           static_cast<std::size_t>(cell % roster::StatsPerFighter);
}

// Cell 1 of each team (its first member's Punch), one higher.
constexpr int EditedCell(int team) { return team * roster::CellsPerTeam + 1; }

class RomDocument : public ::testing::Test {
protected:
    testing_support::TTempDir dir;
    std::string path = dir.File("rom.nes");
    // The bytes between records follow the file's pattern, so a save that
    // touched them would show.
    TBytes original = testing_support::RomWithStats(testing_support::TypicalRomSize, testing_support::InRangeStats());
    TRomDocument document;

    void SetUp() override {
        WriteBytes(path, original);
        document.Open(path, roster::ReadRomContents(path));
    }

    void Edit(int cell, int value, const std::string& name = "edit", const std::string& key = {}) {
        roster::TStatsTable after = document.Stats();
        after[static_cast<std::size_t>(cell)] = static_cast<std::uint8_t>(value);
        document.Change(name, after, key);
    }
    void EditEveryTeam() {
        for (int team = 0; team < roster::TeamCount; ++team) {
            Edit(EditedCell(team), document.Stats()[EditedCell(team)] + 1);
        }
    }
    // The file as it was with this change made by another program.
    TBytes ChangedOutside(std::size_t offset) {
        TBytes changed = ReadBytes(path);
        changed[offset] ^= 0x40;
        WriteBytes(path, changed);
        return changed;
    }
};

TEST_F(RomDocument, ASaveWritesTheSavedTeamsEditsAndNoOtherByte) {
    const struct {
        const char* name;
        std::vector<int> teams;
    } cases[] = {
        {"the first team", {0}},
        {"the last team", {3}},
        {"the first and the last, the two between written back as read", {0, 3}},
        {"two in the middle", {1, 2}},
        {"all", {0, 1, 2, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(path, original);
        document.Open(path, roster::ReadRomContents(path));
        EditEveryTeam();

        ASSERT_TRUE(document.Save(c.teams, false).Saved());

        std::vector<std::size_t> expected;
        std::vector<int> unsaved;
        for (int team = 0; team < roster::TeamCount; ++team) {
            const bool saved = std::ranges::find(c.teams, team) != c.teams.end();
            if (saved) {
                expected.push_back(FileOffset(EditedCell(team)));
            } else {
                unsaved.push_back(team);
            }
        }
        EXPECT_EQ(DifferingOffsets(original, ReadBytes(path)), expected);
        EXPECT_EQ(document.UnsavedTeams(), unsaved);
    }
}

TEST_F(RomDocument, AnotherProgramsChangeInTheSpanIsReportedAndNothingWrittenUnlessOverwritten) {
    const struct {
        const char* name;
        std::size_t offset;  // the byte another program changes
        std::vector<int> teams;
        std::vector<int> reported;
    } cases[] = {
        {"a record of the saved team", FileOffset(EditedCell(1) + 8), {1}, {1}},
        {"a byte between two of its records", roster::RecordOffset(1, 0) + 8, {1}, {1}},
        {"a team between the saved ones", FileOffset(EditedCell(1)), {0, 2}, {1}},
        {"a team outside the span written", FileOffset(EditedCell(3)), {0, 1}, {}},
        {"the file's header", 4, {0}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(path, original);
        document.Open(path, roster::ReadRomContents(path));
        EditEveryTeam();
        const TBytes changed = ChangedOutside(c.offset);

        const roster::TSaveResult asked = document.Save(c.teams, false);
        EXPECT_EQ(asked.changedOutside, c.reported);
        if (!c.reported.empty()) {
            EXPECT_EQ(ReadBytes(path), changed);
            // Told to overwrite: the saved teams' records are ours, every other
            // byte the file's, the other program's change included.
            ASSERT_TRUE(document.Save(c.teams, true).Saved());
        }
        std::vector<std::size_t> expected;
        for (int team : c.teams) expected.push_back(FileOffset(EditedCell(team)));
        bool overwritten = false;  // in a saved team's record: the document's value went over it
        for (int team : c.teams) {
            for (int member = 0; member < roster::MembersPerTeam; ++member) {
                overwritten = overwritten || (c.offset >= roster::RecordOffset(team, member) &&
                                              c.offset < roster::RecordOffset(team, member) + roster::StatsPerFighter);
            }
        }
        if (!overwritten) {
            expected.push_back(c.offset);
            std::ranges::sort(expected);
        }
        EXPECT_EQ(DifferingOffsets(original, ReadBytes(path)), expected);
    }
}

// A team between saved ones, changed by another program, is written back as
// the file held it; its next save still asks.
TEST_F(RomDocument, AnOutsideChangeLeftInPlaceIsAskedAboutAgain) {
    EditEveryTeam();
    ChangedOutside(FileOffset(EditedCell(1) + 2));
    EXPECT_EQ(document.Save({0, 2}, true).changedOutside, std::vector<int>{});
    EXPECT_EQ(document.Save({1}, false).changedOutside, std::vector<int>{1});
}

TEST_F(RomDocument, AFailedSaveLeavesTheDocumentWithWhatTheFileHolds) {
    const struct {
        const char* name;
        file_io::TInjectedFault::Step step;
        bool reachedTheFile;
    } cases[] = {
        {"a write that fails", file_io::TInjectedFault::Step::Write, false},
        {"a sync that fails after the write", file_io::TInjectedFault::Step::Flush, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(path, original);
        document.Open(path, roster::ReadRomContents(path));
        Edit(EditedCell(2), 50);
        {
            file_io::TInjectedFault fault(c.step, file_io::EInOutError::FromSystemError(5));
            EXPECT_EQ(ErrorMessageOf<file_io::EInOutError>([&] { document.Save({2}, false); }), "I/O error 5");
            EXPECT_TRUE(fault.Spent());
        }
        EXPECT_EQ(ReadBytes(path)[FileOffset(EditedCell(2))], c.reachedTheFile ? 50 : original[FileOffset(EditedCell(2))]);
        EXPECT_EQ(document.UnsavedTeams(), c.reachedTheFile ? std::vector<int>{} : std::vector<int>{2});
        // No false alarm: the bytes in the file are the document's own.
        Edit(EditedCell(2), 51);
        EXPECT_TRUE(document.Save({2}, false).Saved());
        EXPECT_EQ(ReadBytes(path)[FileOffset(EditedCell(2))], 51);
    }
}

TEST_F(RomDocument, AFileThatCannotBeWrittenKeepsItsTeamUnsaved) {
    Edit(EditedCell(0), 9);
    testing_support::WriteBytes(path, TBytes(original.begin(), original.begin() + roster::MinimumRomSize - 1));
    EXPECT_EQ(ErrorMessageOf<file_io::EInOutError>([&] { document.Save({0}, false); }), "Read beyond end of file");
    EXPECT_EQ(ReadBytes(path).size(), roster::MinimumRomSize - 1);
    EXPECT_EQ(document.UnsavedTeams(), std::vector<int>{0});
}

TEST_F(RomDocument, UndoAndRedoFollowTheStepsAndTheUnsavedMarkFollowsTheValues) {
    const std::uint8_t first = document.Stats()[0];
    // Typing "1", "12", "123" into one field is one step.
    Edit(0, 1, "HP of Wrestler 1", "cell 0");
    Edit(0, 12, "HP of Wrestler 1", "cell 0");
    Edit(0, 123, "HP of Wrestler 1", "cell 0");
    document.CloseStep();
    Edit(0, 124, "HP of Wrestler 1", "cell 0");  // the field left and entered again: a step of its own
    Edit(70, 5, "Kick of Kung Fu Fighter 1");
    EXPECT_EQ(document.UndoName(), "Kick of Kung Fu Fighter 1");

    EXPECT_EQ(document.Undo(), std::optional<int>{70});
    EXPECT_EQ(document.UnsavedTeams(), std::vector<int>{0});
    EXPECT_EQ(document.Undo(), std::optional<int>{0});
    EXPECT_EQ(document.Stats()[0], 123);
    EXPECT_EQ(document.Undo(), std::optional<int>{0});
    EXPECT_EQ(document.Stats()[0], first);
    EXPECT_TRUE(document.UnsavedTeams().empty());  // back to what the file holds
    EXPECT_FALSE(document.CanUndo());
    EXPECT_EQ(document.Undo(), std::nullopt);

    EXPECT_EQ(document.RedoName(), "HP of Wrestler 1");
    document.Redo();
    EXPECT_EQ(document.Stats()[0], 123);
    ASSERT_TRUE(document.Save({0}, false).Saved());
    EXPECT_TRUE(document.UnsavedTeams().empty());
    document.Undo();  // after a save the file differs again
    EXPECT_EQ(document.UnsavedTeams(), std::vector<int>{0});

    Edit(8, 7, "HP of Wrestler 2");  // a new change drops what Redo could bring back
    EXPECT_FALSE(document.CanRedo());
    EXPECT_EQ(document.RedoName(), "");
}

TEST_F(RomDocument, TypingBackToTheFirstValueLeavesNoStep) {
    const std::uint8_t first = document.Stats()[3];
    Edit(3, 9, "Throw of Wrestler 1", "cell 3");
    Edit(3, first, "Throw of Wrestler 1", "cell 3");
    EXPECT_FALSE(document.CanUndo());
    EXPECT_FALSE(document.Change("nothing", document.Stats()));
    EXPECT_FALSE(document.CanUndo());
}

// What Revert goes back to: the file as first opened, whatever was saved
// or reloaded since; another file has its own.
TEST_F(RomDocument, TheOriginalIsTheFileAsFirstOpened) {
    const roster::TStatsTable opened = document.Stats();
    Edit(0, 1);
    ASSERT_TRUE(document.Save({0}, false).Saved());
    document.Reload();
    document.Open(path, roster::ReadRomContents(path));
    EXPECT_EQ(document.Original(), opened);
    EXPECT_EQ(document.Stats()[0], 1);
    const std::string other = dir.File("other.nes");
    WriteBytes(other, ReadBytes(path));
    document.Open(other, roster::ReadRomContents(other));
    EXPECT_EQ(document.Original(), document.Stats());
}

TEST_F(RomDocument, ReloadTakesTheFileAndStartsANewHistory) {
    Edit(0, 1);
    const TBytes changed = ChangedOutside(FileOffset(40));
    document.Reload();
    EXPECT_TRUE(document.UnsavedTeams().empty());
    EXPECT_FALSE(document.CanUndo());
    EXPECT_EQ(document.Stats()[40], changed[FileOffset(40)]);
    EXPECT_EQ(document.Stats()[0], original[FileOffset(0)]);
}

}  // namespace

namespace {

class RomBackups : public RomDocument {
protected:
    std::string folder = dir.File("backups");
    std::time_t now = 1765767600;  // 2025-12-15, whatever the zone
    roster::TRomBackups Backups() { return roster::TRomBackups(folder, [this] { return now; }); }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(testing_support::PathOf(folder))) {
            names.push_back(entry.path().filename().string());
        }
        std::ranges::sort(names);
        return names;
    }
};

// The file as it was before the first write of a session, once a session.
TEST_F(RomBackups, TheFileAsItWasIsKeptBeforeTheFirstWriteOnly) {
    document.SetBackups(Backups());
    Edit(EditedCell(0), 9);
    ASSERT_TRUE(document.Save({0}, false).Saved());
    const std::string first = document.LastBackup();
    EXPECT_EQ(ReadBytes(first), original);
    Edit(EditedCell(0), 10);
    ASSERT_TRUE(document.Save({0}, false).Saved());
    EXPECT_EQ(document.LastBackup(), "");
    EXPECT_EQ(Names().size(), 1u);

    // Another session: the file as the first one left it.
    const TBytes saved = ReadBytes(path);
    TRomDocument next;
    next.SetBackups(Backups());
    next.Open(path, roster::ReadRomContents(path));
    now += 60;
    roster::TStatsTable after = next.Stats();
    after[1] = 11;
    next.Change("edit", after);
    ASSERT_TRUE(next.Save({0}, false).Saved());
    EXPECT_EQ(ReadBytes(next.LastBackup()), saved);
    EXPECT_EQ(Names().size(), 2u);
}

TEST_F(RomBackups, TheNewestTwentyOfEachRomNameAreKept) {
    std::filesystem::create_directories(testing_support::PathOf(folder));
    std::vector<std::string> old;
    for (int day = 1; day <= 25; ++day) {
        old.push_back("rom-202501" + std::string(day < 10 ? "0" : "") + std::to_string(day) + "-120000.nes");
        WriteBytes(dir.File("backups/" + old.back()), {1});
    }
    for (const char* other : {"other-20250101-120000.nes", "rom-notes.txt", "rom-2025.nes"}) {
        WriteBytes(dir.File(std::string("backups/") + other), {2});
    }
    document.SetBackups(Backups());
    Edit(EditedCell(0), 9);
    ASSERT_TRUE(document.Save({0}, false).Saved());

    std::vector<std::string> expected(old.begin() + 6, old.end());  // 26 of rom.nes: the oldest 6 go
    expected.push_back(std::filesystem::path(testing_support::PathOf(document.LastBackup())).filename().string());
    expected.insert(expected.end(), {"other-20250101-120000.nes", "rom-2025.nes", "rom-notes.txt"});
    std::ranges::sort(expected);
    EXPECT_EQ(Names(), expected);
}

// No copy, no save: the message says why.
TEST_F(RomBackups, WithoutItsBackupNothingIsWritten) {
    WriteBytes(folder, {0});  // a file where the folder would be
    document.SetBackups(Backups());
    Edit(EditedCell(0), 9);
    const std::string message = ErrorMessageOf<roster::EBackupError>([&] { document.Save({0}, false); });
    EXPECT_TRUE(message.starts_with("rom.nes was not saved: its backup could not be written to " + folder + " ("))
        << message;
    EXPECT_EQ(ReadBytes(path), original);
    EXPECT_EQ(document.UnsavedTeams(), std::vector<int>{0});
}

}  // namespace
