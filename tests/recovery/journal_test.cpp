#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "file_io/file_path.h"
#include "recovery/held_journal.h"
#include "recovery/journal.h"
#include "tests/support/synthetic_rom.h"
#include "tests/support/temp_dir.h"

namespace {

using recovery::TJournal;

TJournal SomeJournal() {
    TJournal journal;
    journal.path = "/roms/x\xff y.nes";
    journal.entry = "roms/game.nes";
    journal.fileSize = 262160;
    journal.time = 1767600000;
    const auto stats = testing_support::InRangeStats();
    std::copy(stats.begin(), stats.end(), journal.saved.begin());
    journal.edited = journal.saved;
    journal.edited[1] = 99;                          // Wrestler
    journal.edited[3 * roster::CellsPerTeam + 7] = 5;  // Judo Fighter
    return journal;
}

std::vector<std::string> FilesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(file_io::FilePath(folder))) {
        names.push_back(file_io::PathText(entry.path().filename()));
    }
    std::sort(names.begin(), names.end());
    return names;
}

TEST(Journal, ItsTextGivesItBackWithAnyPath) {
    const TJournal journal = SomeJournal();
    const std::optional<TJournal> read = recovery::ParseJournal(recovery::JournalText(journal));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->path, journal.path);
    EXPECT_EQ(read->entry, journal.entry);
    EXPECT_EQ(read->fileSize, journal.fileSize);
    EXPECT_EQ(read->time, journal.time);
    EXPECT_EQ(read->saved, journal.saved);
    EXPECT_EQ(read->edited, journal.edited);
    EXPECT_EQ(read->UnsavedTeams(), (std::vector<int>{0, 3}));
}

// Anything but a journal exactly as written is none: cut short, its CRC or
// hex changed, a line added or taken away, too long.
TEST(Journal, ADamagedOrMadeUpTextIsNone) {
    const std::string good = recovery::JournalText(SomeJournal());
    const auto changed = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return text.replace(at, from.size(), to);
    };
    const std::string cases[] = {
        good.substr(0, good.size() - 1),
        good.substr(0, good.size() / 2),
        "",
        changed("saved ", "saved 00"),
        changed("size 262160", "size -1"),
        changed("size 262160", "size +262160"),
        changed("time ", "time x"),
        changed("time ", "time 0"),  // a leading zero: not as a journal writes it
        changed("path ", "path 2"),
        changed("path ", "path 00"),  // a NUL in the path
        changed("path 2f", "path 2F"),
        changed("crc ", "crc 0"),
        changed("Zembrit Editor recovery journal 1", "Zembrit Editor recovery journal 2"),
        good + "more\n",
        good + std::string(recovery::MostJournalText, '\n'),
    };
    for (const std::string& text : cases) {
        EXPECT_FALSE(recovery::ParseJournal(text)) << text.substr(0, 200);
    }
    // The edited records are checked by their count; the saved by the CRC too.
    std::string edited = good;
    const std::size_t at = edited.find("edited ") + 7;
    edited[at] = edited[at] == '0' ? '1' : '0';
    EXPECT_TRUE(recovery::ParseJournal(edited));
    std::string saved = good;
    const std::size_t savedAt = saved.find("saved ") + 7;
    saved[savedAt] = saved[savedAt] == '0' ? '1' : '0';
    EXPECT_FALSE(recovery::ParseJournal(saved));
}

// Recovered over a file another program changed: the user's changes win
// where the user made them, the other program's stay everywhere else.
TEST(Journal, RecoveredChangesLieOverTheFileAsItIsNow) {
    const TJournal journal = SomeJournal();
    EXPECT_TRUE(recovery::SameBase(journal, journal.fileSize, journal.saved));
    EXPECT_FALSE(recovery::SameBase(journal, journal.fileSize + 1, journal.saved));
    roster::TStatsTable now = journal.saved;
    now[1] = 40;   // also edited by the user
    now[40] = 41;  // only by the other program
    EXPECT_FALSE(recovery::SameBase(journal, journal.fileSize, now));
    const roster::TStatsTable recovered = recovery::RecoveredStats(journal, now);
    roster::TStatsTable expected = now;
    expected[1] = 99;
    expected[3 * roster::CellsPerTeam + 7] = 5;
    EXPECT_EQ(recovered, expected);
}

// A running editor's journal is nobody else's; once its editor is gone it
// is an orphan, taken by one editor at a time, and gone once discarded.
TEST(HeldJournal, OnlyAGoneEditorsJournalIsAnOrphanAndOneEditorTakesIt) {
    testing_support::TTempDir dir;
    const std::string folder = dir.File("recovery");
    const TJournal journal = SomeJournal();
    {
        std::unique_ptr<recovery::THeldJournal> running = recovery::THeldJournal::Claim(folder);
        running->Write(journal);
        EXPECT_TRUE(recovery::THeldJournal::Orphans(folder).empty());
        // Gone without clearing it, as a crash leaves it.
    }
    std::vector<recovery::THeldJournal::TOrphan> taken = recovery::THeldJournal::Orphans(folder);
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0].journal.edited, journal.edited);
    EXPECT_TRUE(recovery::THeldJournal::Orphans(folder).empty());  // another editor's now
    taken.clear();                                                 // decided later
    taken = recovery::THeldJournal::Orphans(folder);
    ASSERT_EQ(taken.size(), 1u);
    taken[0].held->Clear();
    taken.clear();
    EXPECT_TRUE(FilesIn(folder).empty());
    // A journal cleared before its editor ends leaves nothing either.
    {
        std::unique_ptr<recovery::THeldJournal> running = recovery::THeldJournal::Claim(folder);
        running->Write(journal);
        running->Clear();
    }
    EXPECT_TRUE(FilesIn(folder).empty());
}

TEST(HeldJournal, AFileThatIsNoJournalIsPassedOverAndLeft) {
    testing_support::TTempDir dir;
    const std::string folder = dir.File("recovery");
    std::filesystem::create_directories(file_io::FilePath(folder));
    testing_support::WriteBytes(file_io::PathIn(folder, "1-2-3.journal"), {'x', '\n'});
    std::filesystem::create_directories(file_io::FilePath(file_io::PathIn(folder, "4-5-6.journal")));
    EXPECT_TRUE(recovery::THeldJournal::Orphans(folder).empty());
    EXPECT_EQ(FilesIn(folder), (std::vector<std::string>{"1-2-3.journal", "4-5-6.journal"}));
}

}  // namespace
