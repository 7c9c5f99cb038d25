#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

#include "file_io/file.h"
#include "file_io/file_error.h"
#include "file_io/in_out_error.h"
#include "roster/archived_rom.h"
#include "roster/rom_document.h"
#include "roster/step_names.h"
#include "text/message.h"
#include "roster/rom_image.h"
#include "roster/stats_io.h"
#include "tests/support/error_message.h"
#include "tests/support/synthetic_rom.h"
#include "tests/support/temp_dir.h"
#include "tests/support/zip_maker.h"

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
        document.Change(text::TMessage::Verbatim(name), after, key);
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
        // Overwriting writes the saved teams' records and the reported ones'
        // as the document has them; every other byte stays the file's.
        std::vector<int> written = c.teams;
        written.insert(written.end(), c.reported.begin(), c.reported.end());
        std::ranges::sort(written);
        written.erase(std::unique(written.begin(), written.end()), written.end());
        std::vector<std::size_t> expected;
        for (int team : written) expected.push_back(FileOffset(EditedCell(team)));
        bool overwritten = false;  // in a written team's record: the document's value went over it
        for (int team : written) {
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

// Another editor's or zembrit's save holds the file from its check to the
// end of its write: a save begun meanwhile waits for it, then finds its
// change, instead of checking the file as it was and writing over it.
TEST_F(RomDocument, ASaveWaitsForAnothersWriteAndThenFindsItsChange) {
    Edit(EditedCell(0), document.Stats()[EditedCell(0)] + 1);
    file_io::TFile other(path, file_io::TFile::Access::ReadOnly);
    other.HoldOtherWriters(std::chrono::milliseconds(0));
    TBytes changed;
    std::thread writer([&] {
        // Long enough for the save to have begun.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        changed = ChangedOutside(FileOffset(EditedCell(0) + 8));
        other.Close();
    });
    const roster::TSaveResult saved = document.Save({0}, false);
    writer.join();
    EXPECT_EQ(saved.changedOutside, std::vector<int>{0});
    EXPECT_EQ(ReadBytes(path), changed);
}

// After an overwrite the file holds what the document shows: a team between
// the saved ones that another program changed is written as shown, as the
// question promises, and nothing is left unsaved or asked about again.
TEST_F(RomDocument, AfterAnOverwriteTheFileHoldsWhatTheDocumentShows) {
    Edit(EditedCell(0), 40);
    Edit(EditedCell(2), 41);
    ChangedOutside(FileOffset(EditedCell(1) + 2));
    ASSERT_EQ(document.Save({0, 2}, false).changedOutside, std::vector<int>{1});
    ASSERT_TRUE(document.Save({0, 2}, true).Saved());
    const TBytes file = ReadBytes(path);
    EXPECT_EQ(roster::RecordsIn(file, 0), document.Stats());
    EXPECT_EQ(document.FileStats(), document.Stats());
    EXPECT_TRUE(document.UnsavedTeams().empty());
    EXPECT_TRUE(document.Save({1}, false).Saved());
}

// A change another program makes while the backup is being made is seen:
// the span is read after the copy, so nothing of it is written back over.
TEST_F(RomDocument, AChangeMadeDuringTheBackupIsAskedAbout) {
    const std::string folder = dir.File("backups");
    const std::size_t streetFighter1Hp = FileOffset(roster::CellIndex(1, 0, 0));
    TBytes changed;
    // The clock is read while the copy is made.
    document.SetBackups(roster::TRomBackups(folder, [&] {
        if (changed.empty()) changed = ChangedOutside(streetFighter1Hp);
        return std::time_t{1765767600};
    }));
    Edit(EditedCell(0), 40);
    Edit(EditedCell(2), 41);
    EXPECT_EQ(document.Save({0, 2}, false).changedOutside, std::vector<int>{1});
    EXPECT_EQ(ReadBytes(path), changed);
    EXPECT_FALSE(document.LastBackup().empty());
}

// Whether a failed write or sync reached the disk is unknown: the team stays
// unsaved (so closing asks), the message names the file and the backup, and
// the next save takes either state of the file as its own.
TEST_F(RomDocument, AFailedSaveKeepsItsTeamsUnsavedAndSaysWhereTheBackupIs) {
    const struct {
        const char* name;
        file_io::TInjectedFault::Step step;
        bool reachedTheFile;
        bool backups;
    } cases[] = {
        {"a write that fails", file_io::TInjectedFault::Step::Write, false, false},
        {"a sync that fails after the write", file_io::TInjectedFault::Step::Flush, true, false},
        {"a sync that fails, with a backup", file_io::TInjectedFault::Step::Flush, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(path, original);
        TRomDocument fresh;
        fresh.Open(path, roster::ReadRomContents(path));
        if (c.backups) fresh.SetBackups(roster::TRomBackups(dir.File("backups")));
        roster::TStatsTable after = fresh.Stats();
        after[EditedCell(2)] = 50;
        fresh.Change(text::TMessage::Verbatim("edit"), after);
        std::string message;
        {
            file_io::TInjectedFault fault(c.step, file_io::EInOutError::FromSystemError(5));
            message = ErrorMessageOf<roster::ESaveError>([&] { fresh.Save({2}, false); });
            EXPECT_TRUE(fault.Spent());
        }
        const std::string said = "Saving rom.nes failed: I/O error 5. Whether the records reached the disk is "
                                 "unknown, so their teams stay unsaved; save again. ";
        EXPECT_EQ(message, said + (c.backups ? "The file as it was before this session's first save is kept in " +
                                                   fresh.BackupOfFile()
                                             : "No copy of the file was kept in this session"));
        if (c.backups) {
            EXPECT_EQ(ReadBytes(fresh.BackupOfFile()), original);
        }
        EXPECT_EQ(ReadBytes(path)[FileOffset(EditedCell(2))], c.reachedTheFile ? 50 : original[FileOffset(EditedCell(2))]);
        EXPECT_EQ(fresh.UnsavedTeams(), std::vector<int>{2});
        // No false alarm: the bytes in the file are the document's own.
        after[EditedCell(2)] = 51;
        fresh.Change(text::TMessage::Verbatim("edit"), after);
        EXPECT_TRUE(fresh.Save({2}, false).Saved());
        EXPECT_EQ(ReadBytes(path)[FileOffset(EditedCell(2))], 51);
        EXPECT_TRUE(fresh.UnsavedTeams().empty());
    }
}

// A caller that writes a save itself, with waits between (the web page),
// may see the records edited or undone meanwhile: what counts as saved is
// what was written, so such an edit stays unsaved; and a write that failed
// leaves either state of the file the document's own.
TEST_F(RomDocument, APlannedSaveCountsWhatWasWrittenNotWhatWasEditedMeanwhile) {
    const int cell = EditedCell(1);
    Edit(cell, 11);
    ASSERT_TRUE(document.Save({1}, false).Saved());
    Edit(cell, 22);

    const roster::TPlannedSave plan = document.PlanSave({1}, false);
    ASSERT_TRUE(plan.Writes());
    EXPECT_EQ(plan.teams, std::vector<int>{1});
    EXPECT_EQ(plan.offset, roster::RecordOffset(1, 0));
    EXPECT_EQ(plan.bytes.size(), roster::RecordOffset(1, 3) + roster::StatsPerFighter - roster::RecordOffset(1, 0));
    // Undone while the bytes are on their way.
    document.Undo();
    ASSERT_EQ(document.Stats()[cell], 11);
    TBytes written = ReadBytes(path);
    std::copy(plan.bytes.begin(), plan.bytes.end(), written.begin() + static_cast<std::ptrdiff_t>(plan.offset));
    WriteBytes(path, written);
    document.TakeWritten(plan);

    EXPECT_EQ(document.FileStats()[cell], 22);
    EXPECT_EQ(document.UnsavedTeams(), std::vector<int>{1});
    // The bytes written are the document's own: no other program's change.
    EXPECT_TRUE(document.Save({1}, false).Saved());
    EXPECT_EQ(ReadBytes(path)[FileOffset(cell)], 11);
    EXPECT_TRUE(document.UnsavedTeams().empty());

    // A write that failed, having written nothing.
    Edit(cell, 33);
    const roster::TPlannedSave failed = document.PlanSave({1}, false);
    document.TakeUnknownWrite(failed);
    EXPECT_EQ(document.UnsavedTeams(), std::vector<int>{1});
    EXPECT_TRUE(document.PlanSave({1}, false).changedOutside.empty());
    // A change by another program is still one.
    ChangedOutside(FileOffset(cell + 8));
    EXPECT_EQ(document.PlanSave({1}, false).changedOutside, std::vector<int>{1});
    EXPECT_FALSE(document.PlanSave({1}, false).Writes());
    EXPECT_TRUE(document.PlanSave({1}, true).Writes());
}

// A file that is no longer the one opened is never written, overwrite or
// not: its records may lie elsewhere now.
TEST_F(RomDocument, AFileReplacedWhileOpenIsNotWritten) {
    const struct {
        const char* name;
        TBytes replacement;
        std::string message;
    } cases[] = {
        {"cut short", TBytes(original.begin(), original.begin() + roster::MinimumRomSize - 1),
         "rom.nes was not saved: it is no longer the file that was opened, being 68592 bytes long where it was " +
             std::to_string(original.size()) + ". The edits are kept; load the file again to edit it as it is now"},
        {"a copy without its header", TBytes(original.begin() + roster::InesHeaderSize, original.end()),
         "rom.nes was not saved: it is no longer the file that was opened, being " +
             std::to_string(original.size() - roster::InesHeaderSize) + " bytes long where it was " +
             std::to_string(original.size()) + ". The edits are kept; load the file again to edit it as it is now"},
        {"another header, the same size",
         [&] {
             TBytes other = original;
             other[4] ^= 1;
             return other;
         }(),
         "rom.nes was not saved: it is no longer the file that was opened, its first 16 bytes (the iNES header) "
         "having changed. The edits are kept; load the file again to edit it as it is now"},
    };
    for (const auto& c : cases) {
        for (const bool overwrite : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (overwrite ? ", overwriting" : ""));
            WriteBytes(path, original);
            document.Open(path, roster::ReadRomContents(path));
            Edit(EditedCell(0), 9);
            WriteBytes(path, c.replacement);
            EXPECT_EQ(ErrorMessageOf<roster::ERomReplaced>([&] { document.Save({0}, overwrite); }), c.message);
            EXPECT_EQ(ReadBytes(path), c.replacement);
            EXPECT_EQ(document.UnsavedTeams(), std::vector<int>{0});
        }
        EXPECT_EQ(ErrorMessageOf<roster::ERomReplaced>([&] { static_cast<void>(document.SaveAs(dir.File("as.nes"), false)); }),
                  c.message);
        EXPECT_FALSE(std::filesystem::exists(dir.File("as.nes")));
        EXPECT_EQ(document.Path(), path);
    }
}

TEST_F(RomDocument, SaveAsWritesEveryTeamToANewFileAndGoesOnWithIt) {
    EditEveryTeam();
    document.Save({1}, false);
    const TBytes saved = ReadBytes(path);
    const std::string copy = dir.File("copy.nes");
    EXPECT_TRUE(document.SaveAs(copy, false).notes.empty());
    EXPECT_EQ(ReadBytes(path), saved);
    const TBytes written = ReadBytes(copy);
    std::vector<std::size_t> expected;
    for (int team = 0; team < roster::TeamCount; ++team) expected.push_back(FileOffset(EditedCell(team)));
    EXPECT_EQ(DifferingOffsets(original, written), expected);
    EXPECT_EQ(document.Path(), copy);
    EXPECT_TRUE(document.UnsavedTeams().empty());
    // The history goes on: an undo is an unsaved change of the new file, and its save writes there.
    ASSERT_TRUE(document.CanUndo());
    document.Undo();
    EXPECT_EQ(document.UnsavedTeams(), std::vector<int>{3});
    document.Save({3}, false);
    EXPECT_EQ(DifferingOffsets(written, ReadBytes(copy)), std::vector<std::size_t>{FileOffset(EditedCell(3))});
    EXPECT_EQ(ReadBytes(path), saved);
    // An existing file is replaced only when asked.
    const std::string taken = dir.File("taken.nes");
    WriteBytes(taken, {1, 2, 3});
    EXPECT_THROW(static_cast<void>(document.SaveAs(taken, false)), file_io::EOutputExists);
    EXPECT_EQ(ReadBytes(taken), TBytes({1, 2, 3}));
    EXPECT_TRUE(document.SaveAs(taken, true).notes.empty());
    EXPECT_EQ(ReadBytes(taken), ReadBytes(copy));
}

// A ROM opened from an archive is never written into it: Save refuses with
// the way out, Reload reads the archive anew, and Save As writes the edits
// to a ROM of their own, which the document then saves into.
TEST_F(RomDocument, AnArchivesRomIsSavedOnlyAsANewFile) {
    const std::string zip = dir.File("game.zip");
    WriteBytes(zip, testing_support::MakeZip({testing_support::Entry("readme.txt", {'h', 'i'}),
                                              testing_support::Entry("game.nes", original)}));
    const TBytes archive = ReadBytes(zip);
    const roster::TJudgedArchivedRom read = roster::JudgeArchivedRom(zip, "game.zip", {});
    ASSERT_EQ(read.entry, "game.nes");
    document.OpenArchived(zip, read.entry, read.rom.contents);
    EXPECT_TRUE(document.IsArchived());
    EXPECT_EQ(document.Stats(), roster::RecordsIn(original));
    Edit(EditedCell(2), 99);
    EXPECT_EQ(ErrorMessageOf<roster::ERomInArchive>([&] { document.Save({2}, false); }),
              "game.zip (game.nes) is inside an archive, which is never written; Save As writes the edits to a ROM "
              "of their own");
    EXPECT_THROW(static_cast<void>(document.PlanSave({2}, false)), roster::ERomInArchive);
    EXPECT_EQ(document.UnsavedTeams(), std::vector<int>{2});
    EXPECT_EQ(ReadBytes(zip), archive);

    const std::string copy = dir.File("game.nes");
    EXPECT_TRUE(document.SaveAs(copy, false).notes.empty());
    EXPECT_EQ(DifferingOffsets(original, ReadBytes(copy)), std::vector<std::size_t>{FileOffset(EditedCell(2))});
    EXPECT_FALSE(document.IsArchived());
    EXPECT_TRUE(document.UnsavedTeams().empty());
    Edit(EditedCell(0), 7);
    document.Save({0}, false);
    EXPECT_EQ(DifferingOffsets(original, ReadBytes(copy)),
              (std::vector<std::size_t>{FileOffset(EditedCell(0)), FileOffset(EditedCell(2))}));
    EXPECT_EQ(ReadBytes(zip), archive);

    // Reloaded, an archive's ROM is the archive's again, still unwritable.
    document.OpenArchived(zip, read.entry, read.rom.contents);
    Edit(EditedCell(1), 5);
    document.Reload();
    EXPECT_TRUE(document.IsArchived());
    EXPECT_EQ(document.Stats(), roster::RecordsIn(original));
}

// Another program writes a team the user did not touch, and a byte outside
// the records: Save As and the copy to play report the team and write
// nothing until told; told, they take the shown records and the file's
// other bytes as they are now.
TEST_F(RomDocument, SaveAsAsksWhenAnotherProgramChangedATeam) {
    Edit(EditedCell(0), 9);
    TBytes changed = original;
    changed[FileOffset(EditedCell(1))] = 77;  // Judo Fighter 1's first stat
    changed[0x200] ^= 0xFF;
    WriteBytes(path, changed);
    EXPECT_EQ(document.EditedImage().changedOutside, std::vector<int>{1});
    const std::string copy = dir.File("copy.nes");
    EXPECT_EQ(document.SaveAs(copy, false).changedOutside, std::vector<int>{1});
    EXPECT_FALSE(std::filesystem::exists(testing_support::PathOf(copy)));
    EXPECT_EQ(document.Path(), path);
    EXPECT_TRUE(document.SaveAs(copy, false, true).Saved());
    const TBytes written = ReadBytes(copy);
    EXPECT_EQ(written[0x200], changed[0x200]);
    EXPECT_EQ(written[FileOffset(EditedCell(1))], original[FileOffset(EditedCell(1))]);  // the shown record
    EXPECT_EQ(written[FileOffset(EditedCell(0))], 9);
    EXPECT_EQ(ReadBytes(path), changed);
}

// The open file moved or deleted by another program: Save As writes the
// file as last read here, with the edits, and says so.
TEST_F(RomDocument, SaveAsRescuesTheEditsOfAFileThatIsGone) {
    Edit(EditedCell(2), 9);
    std::filesystem::rename(testing_support::PathOf(path), testing_support::PathOf(dir.File("moved.nes")));
    const std::string rescue = dir.File("rescue.nes");
    const roster::TSaveAsResult result = document.SaveAs(rescue, false);
    ASSERT_EQ(result.notes.size(), 1u);
    EXPECT_EQ(result.notes[0].English(),
              "rom.nes is no longer there (another program moved or deleted it), so every other byte comes from the "
              "file as it was when last loaded or saved here");
    EXPECT_EQ(DifferingOffsets(original, ReadBytes(rescue)), std::vector<std::size_t>{FileOffset(EditedCell(2))});
    EXPECT_EQ(document.Path(), rescue);
    EXPECT_TRUE(document.UnsavedTeams().empty());
}

// A ROM file that Save As replaces is kept first, as a save in place keeps
// the file it writes; no copy is made of a new name, and none when told.
TEST_F(RomDocument, SaveAsKeepsTheFileItReplaces) {
    const std::string folder = dir.File("backups");
    document.SetBackups(roster::TRomBackups(folder));
    Edit(EditedCell(0), 9);
    const std::string other = dir.File("other.nes");
    TBytes others = original;
    others[0x300] = 0x5A;
    WriteBytes(other, others);
    const roster::TSaveAsResult replaced = document.SaveAs(other, true);
    ASSERT_FALSE(replaced.backup.empty());
    EXPECT_EQ(ReadBytes(replaced.backup), others);
    EXPECT_EQ(document.SaveAs(dir.File("new.nes"), false).backup, "");
    WriteBytes(other, others);
    EXPECT_EQ(document.SaveAs(other, true, false, true).backup, "");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(testing_support::PathOf(folder)),
                            std::filesystem::directory_iterator()),
              1);
}

TEST_F(RomDocument, AFileThatCannotBeOpenedIsNamed) {
    Edit(EditedCell(0), 9);
    std::filesystem::remove(testing_support::PathOf(path));
    EXPECT_EQ(ErrorMessageOf<roster::ESaveError>([&] { document.Save({0}, false); }),
              "rom.nes was not saved: File not found");
    EXPECT_EQ(document.UnsavedTeams(), std::vector<int>{0});
}

// Typing, a save, and typing on in the same field: two steps, the save
// between them.
TEST_F(RomDocument, ASaveClosesTheStepBeingTyped) {
    const std::uint8_t first = document.Stats()[0];
    Edit(0, 50, "HP of Wrestler 1", "cell 0");
    ASSERT_TRUE(document.Save({0}, false).Saved());
    Edit(0, 70, "HP of Wrestler 1", "cell 0");
    EXPECT_EQ(document.UnsavedTeams(), std::vector<int>{0});
    ASSERT_TRUE(document.CanUndo());
    document.Undo();
    EXPECT_EQ(document.Stats()[0], 50);
    EXPECT_TRUE(document.UnsavedTeams().empty());
    document.Undo();
    EXPECT_EQ(document.Stats()[0], first);
    // Typed back to the saved value: the step stays, the team is saved.
    document.Redo();
    Edit(0, 96, "HP of Wrestler 1", "cell 0");
    ASSERT_TRUE(document.Save({0}, false).Saved());
    Edit(0, 50, "HP of Wrestler 1", "cell 0");
    EXPECT_TRUE(document.CanUndo());
    EXPECT_EQ(document.UndoName().English(), "HP of Wrestler 1");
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
    EXPECT_EQ(document.UndoName().English(), "Kick of Kung Fu Fighter 1");

    EXPECT_EQ(document.Undo(), std::optional<int>{70});
    EXPECT_EQ(document.UnsavedTeams(), std::vector<int>{0});
    EXPECT_EQ(document.Undo(), std::optional<int>{0});
    EXPECT_EQ(document.Stats()[0], 123);
    EXPECT_EQ(document.Undo(), std::optional<int>{0});
    EXPECT_EQ(document.Stats()[0], first);
    EXPECT_TRUE(document.UnsavedTeams().empty());  // back to what the file holds
    EXPECT_FALSE(document.CanUndo());
    EXPECT_EQ(document.Undo(), std::nullopt);

    EXPECT_EQ(document.RedoName().English(), "HP of Wrestler 1");
    document.Redo();
    EXPECT_EQ(document.Stats()[0], 123);
    ASSERT_TRUE(document.Save({0}, false).Saved());
    EXPECT_TRUE(document.UnsavedTeams().empty());
    document.Undo();  // after a save the file differs again
    EXPECT_EQ(document.UnsavedTeams(), std::vector<int>{0});

    Edit(8, 7, "HP of Wrestler 2");  // a new change drops what Redo could bring back
    EXPECT_FALSE(document.CanRedo());
    EXPECT_EQ(document.RedoName().English(), "");
}

// The field rule every front end takes: clamped, never wrapped, and all
// typing into one field one step until the field is left.
TEST_F(RomDocument, TypingIntoAFieldStoresTheValueClampedAsOneStep) {
    const int hp = EditedCell(2) - 1;
    const int speed = hp + 5;
    EXPECT_TRUE(document.TypeIntoField(hp, 3));
    EXPECT_TRUE(document.TypeIntoField(hp, 300));
    EXPECT_EQ(document.Stats()[hp], 255);
    EXPECT_TRUE(document.TypeIntoField(speed, -4));
    EXPECT_EQ(document.Stats()[speed], 0);
    document.CloseStep();
    EXPECT_TRUE(document.TypeIntoField(speed, 20));
    EXPECT_EQ(document.Stats()[speed], 11);
    EXPECT_FALSE(document.TypeIntoField(speed, 99));
    document.Undo();
    document.Undo();
    EXPECT_EQ(document.Stats()[speed], original[FileOffset(speed)]);
    // Named after the field, as every front end names it.
    EXPECT_EQ(document.UndoName().English(), "HP of Kung Fu Fighter 1");
    EXPECT_THROW(document.TypeIntoField(roster::CellCount, 1), std::out_of_range);
}

// Every front end gives its commands' steps the core's names, and the core
// names a typed field's; a name of no step is the caller's fault.
TEST(StepNames, EveryStepIsNamedOnceByTheCore) {
    EXPECT_EQ(roster::StepNamed("Paste Team").English(), "Paste Team");
    EXPECT_STREQ(roster::StepNamed("Share as Link").Pattern().context, "Steps");
    EXPECT_THROW(roster::StepNamed("Paste team"), std::invalid_argument);
    EXPECT_EQ(roster::FieldStepName(roster::CellIndex(3, 2, 5)).English(), "Speed of Judo Fighter 3");
}

TEST_F(RomDocument, TypingBackToTheFirstValueLeavesNoStep) {
    const std::uint8_t first = document.Stats()[3];
    Edit(3, 9, "Throw of Wrestler 1", "cell 3");
    Edit(3, first, "Throw of Wrestler 1", "cell 3");
    EXPECT_FALSE(document.CanUndo());
    EXPECT_FALSE(document.Change(text::TMessage::Verbatim("nothing"), document.Stats()));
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
    TBytes changed = ChangedOutside(FileOffset(40));
    changed.resize(changed.size() + 8192);  // grown, as a hack with more room is
    WriteBytes(path, changed);
    document.Reload();
    EXPECT_TRUE(document.UnsavedTeams().empty());
    EXPECT_FALSE(document.CanUndo());
    EXPECT_EQ(document.Stats()[40], changed[FileOffset(40)]);
    EXPECT_EQ(document.Stats()[0], original[FileOffset(0)]);
    EXPECT_EQ(document.FileSize(), changed.size());
    Edit(EditedCell(0), 9);
    EXPECT_TRUE(document.Save({0}, false).Saved());  // the file as reloaded is the one opened
}

}  // namespace

namespace {

class RomBackups : public RomDocument {
protected:
    std::string folder = dir.File("backups");
    std::time_t now = 1765767600;  // 2025-12-15, whatever the zone
    int kept = roster::TRomBackups::Kept;
    roster::TRomBackups Backups() {
        roster::TRomBackups backups(folder, [this] { return now; });
        if (kept != roster::TRomBackups::Kept) backups.SetKeptCopies(kept);
        return backups;
    }

    // A session's first save of rom, team 0's first Punch set to value;
    // the copy it kept.
    std::string SaveInNewSession(const std::string& rom, int value) {
        TRomDocument session;
        session.SetBackups(Backups());
        session.Open(rom, roster::ReadRomContents(rom));
        roster::TStatsTable after = session.Stats();
        after[EditedCell(0)] = static_cast<std::uint8_t>(value);
        session.Change(text::TMessage::Verbatim("edit"), after);
        EXPECT_TRUE(session.Save({0}, false).Saved());
        return session.LastBackup();
    }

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
    next.Change(text::TMessage::Verbatim("edit"), after);
    ASSERT_TRUE(next.Save({0}, false).Saved());
    EXPECT_EQ(ReadBytes(next.LastBackup()), saved);
    EXPECT_EQ(Names().size(), 2u);
}

// Thirty saves within one second, each a session's first, then five in
// the next: the twenty newest stay, in the order they were made (a number
// freed by pruning is never taken again), and each reported copy exists.
TEST_F(RomBackups, TheNewestTwentyAreKeptInTheOrderTheyWereMade) {
    std::vector<std::string> made;
    for (int save = 1; save <= 35; ++save) {
        made.push_back(SaveInNewSession(path, save));
        ASSERT_TRUE(std::filesystem::is_regular_file(testing_support::PathOf(made.back()))) << made.back();
        if (save == 30) now += 1;  // and a second goes by
    }
    std::vector<std::string> expected;
    for (std::size_t i = made.size() - roster::TRomBackups::Kept; i < made.size(); ++i) {
        expected.push_back(std::filesystem::path(testing_support::PathOf(made[i])).filename().string());
        // Each copy holds the file as the save before it left it.
        EXPECT_EQ(ReadBytes(made[i])[FileOffset(EditedCell(0))], i == 0 ? original[FileOffset(EditedCell(0))] : i);
    }
    std::ranges::sort(expected);
    EXPECT_EQ(Names(), expected);
}

// The count is the folder's, for every program that backs up there: a
// document that was never told it keeps what was set; a count that cannot
// be read prunes nothing, whatever the file holds.
TEST_F(RomBackups, TheCountIsTheFoldersOwn) {
    kept = 3;
    static_cast<void>(Backups());
    EXPECT_EQ(roster::TRomBackups(folder).KeptCopies(), 3);
    for (int save = 1; save <= 5; ++save) {
        TRomDocument session;
        session.SetBackups(roster::TRomBackups(folder, [this] { return now; }));
        session.Open(path, roster::ReadRomContents(path));
        roster::TStatsTable after = session.Stats();
        after[EditedCell(0)] = static_cast<std::uint8_t>(save);
        session.Change(text::TMessage::Verbatim("edit"), after);
        ASSERT_TRUE(session.Save({0}, false).Saved());
    }
    EXPECT_EQ(Names().size(), 3u + 1u);  // and the count's own file

    kept = roster::TRomBackups::Kept;  // the sessions below set no count

    const struct {
        const char* name;
        std::string contents;
    } unreadable[] = {
        {"empty", ""},          {"zero", "0\n"},           {"beyond the most", "1000\n"},
        {"negative", "-5\n"},   {"words", "twenty\n"},     {"a huge number", "99999999999999999999"},
        {"bytes", "\xff\x00\xfe"}, {"a number and more", "3 copies\n"},
    };
    for (const auto& c : unreadable) {
        SCOPED_TRACE(c.name);
        WriteBytes(folder + "/copies-kept.txt", TBytes(c.contents.begin(), c.contents.end()));
        EXPECT_EQ(roster::TRomBackups(folder).KeptCopies(), std::nullopt);
        const std::size_t before = Names().size();
        SaveInNewSession(path, 40);
        EXPECT_EQ(Names().size(), before + 1);
    }
    std::filesystem::remove(testing_support::PathOf(folder + "/copies-kept.txt"));
    EXPECT_EQ(roster::TRomBackups(folder).KeptCopies(), roster::TRomBackups::Kept);
}

TEST_F(RomBackups, AsManyCopiesAsSetAreKept) {
    for (const int set : {3, 1}) {
        kept = set;
        for (int save = 1; save <= 5; ++save) {
            const std::string made = SaveInNewSession(path, save + 10 * set);
            EXPECT_TRUE(std::filesystem::is_regular_file(testing_support::PathOf(made)));
        }
        EXPECT_EQ(Names().size(), static_cast<std::size_t>(set) + 1);  // and the count's own file
    }
}

// game.nes in two folders: the copies of one never push out the other's.
TEST_F(RomBackups, RomsOfOneNameInTwoFoldersKeepTheirOwnCopies) {
    std::filesystem::create_directories(testing_support::PathOf(dir.File("x")));
    std::filesystem::create_directories(testing_support::PathOf(dir.File("y")));
    const std::string x = dir.File("x/game.nes"), y = dir.File("y/game.nes");
    WriteBytes(x, original);
    WriteBytes(y, original);
    const std::string xCopy = SaveInNewSession(x, 1);
    for (int save = 0; save < 25; ++save) SaveInNewSession(y, save);
    EXPECT_TRUE(std::filesystem::exists(testing_support::PathOf(xCopy)));
    EXPECT_EQ(Names().size(), roster::TRomBackups::Kept + 1u);
    EXPECT_NE(roster::TRomBackups::NamePrefix(x), roster::TRomBackups::NamePrefix(y));
    EXPECT_TRUE(roster::TRomBackups::NamePrefix(x).starts_with("game-"));
}

// Pruning deletes only the regular files this program named: never a link,
// a folder, or a file of the user's.
TEST_F(RomBackups, OnlyOldCopiesThisProgramMadeArePruned) {
    std::filesystem::create_directories(testing_support::PathOf(folder));
    const std::string prefix = roster::TRomBackups::NamePrefix(path);
    std::vector<std::string> old;
    for (int day = 1; day <= 25; ++day) {
        old.push_back(prefix + "202501" + (day < 10 ? "0" : "") + std::to_string(day) + "T120000Z.nes");
        WriteBytes(dir.File("backups/" + old.back()), {1});
    }
    // Older than every copy, named like one.
    const std::string folderLikeACopy = prefix + "20240101T000000Z.nes";
    const std::string linkLikeACopy = prefix + "20240102T000000Z.nes";
    std::filesystem::create_directory(testing_support::PathOf(dir.File("backups/" + folderLikeACopy)));
    const std::string usersFile = dir.File("mine.nes");
    WriteBytes(usersFile, {3});
#ifndef _WIN32
    std::filesystem::create_symlink(testing_support::PathOf(usersFile),
                                    testing_support::PathOf(dir.File("backups/" + linkLikeACopy)));
#endif
    const std::vector<std::string> others{"rom-20250101-120000.nes", prefix + "notes.txt", prefix + "2025.nes",
                                          prefix + "20250101T120000Z-x.nes"};
    for (const std::string& other : others) WriteBytes(dir.File("backups/" + other), {2});
    document.SetBackups(Backups());
    Edit(EditedCell(0), 9);
    ASSERT_TRUE(document.Save({0}, false).Saved());

    std::vector<std::string> expected(old.begin() + 6, old.end());  // 26 copies: the oldest 6 go
    expected.push_back(std::filesystem::path(testing_support::PathOf(document.LastBackup())).filename().string());
    expected.insert(expected.end(), others.begin(), others.end());
    expected.push_back(folderLikeACopy);
#ifndef _WIN32
    expected.push_back(linkLikeACopy);
#endif
    std::ranges::sort(expected);
    EXPECT_EQ(Names(), expected);
    EXPECT_EQ(ReadBytes(usersFile), TBytes{3});
}

// Names tell the time in UTC, so the autumn clock change cannot reorder them.
TEST_F(RomBackups, NamesTellTheTimeInUtc) {
#ifndef _WIN32
    const char* zone = std::getenv("TZ");
    const std::string before = zone ? zone : "";
    setenv("TZ", "America/New_York", 1);
    tzset();
#endif
    document.SetBackups(Backups());
    Edit(EditedCell(0), 9);
    ASSERT_TRUE(document.Save({0}, false).Saved());
#ifndef _WIN32
    if (zone) setenv("TZ", before.c_str(), 1); else unsetenv("TZ");
    tzset();
#endif
    EXPECT_EQ(std::filesystem::path(testing_support::PathOf(document.LastBackup())).filename().string(),
              roster::TRomBackups::NamePrefix(path) + "20251215T030000Z.nes");
}

// No copy, no save: the message says why.
TEST_F(RomBackups, WithoutItsBackupNothingIsWritten) {
    WriteBytes(folder, {0});  // a file where the folder would be
    document.SetBackups(Backups());
    Edit(EditedCell(0), 9);
    const std::string message = ErrorMessageOf<roster::EBackupError>([&] { document.Save({0}, false); });
    EXPECT_TRUE(message.starts_with("rom.nes has not been saved yet: its backup could not be written to " + folder + " ("))
        << message;
    EXPECT_EQ(ReadBytes(path), original);
    EXPECT_EQ(document.UnsavedTeams(), std::vector<int>{0});
}

}  // namespace
