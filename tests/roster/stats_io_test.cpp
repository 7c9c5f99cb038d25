/*
 * Exercises loading fighter records from a ROM file and saving one team back, against real files
 * in a temporary folder. LoadStats fills the table and remembers the path in RomFileName; SaveTeam
 * writes to that remembered path, so a test can aim a save elsewhere by setting the name. Failures
 * surface as EInOutError and are compared by message text. The table of failures also checks what
 * must stay as it was: the roster, the file's bytes and the number of open descriptors. The last
 * tests cover the umask helper and the error texts.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#ifdef _WIN32
#include <windows.h>
#else
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "file_io/posix_io.h"
#endif

#include "file_io/in_out_error.h"
#include "roster/stats_io.h"
#include "tests/support/error_message.h"
#include "tests/support/full_file_system.h"
#include "tests/support/synthetic_rom.h"
#include "tests/support/temp_dir.h"
#include "tests/support/unprivileged.h"

namespace {

using testing_support::CountingTable;
using testing_support::ErrorMessageOf;

using testing_support::DifferingOffsets;
using testing_support::PatternBytes;
using testing_support::ReadBytes;
using testing_support::RomWithStats;
using testing_support::TBytes;
using testing_support::TTempDir;
using testing_support::TypicalRomSize;
using testing_support::WriteBytes;


// The copy is bounded by the source, not by the table, so bytes must hold no more than CellCount
// values. With fewer, the remaining cells stay zero.
roster::TStatsTable AsTable(const TBytes& bytes) {
    roster::TStatsTable table{};
    std::copy(bytes.begin(), bytes.end(), table.begin());
    return table;
}

std::size_t OpenDescriptorCount() {
#ifdef _WIN32
    DWORD count = 0;
    ::GetProcessHandleCount(::GetCurrentProcess(), &count);
    return count;
#else
    // Listing the folder takes a descriptor of its own, which is counted too. Each call adds the
    // same one, so two counts can be compared, but a single count is not exact.
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        ++count;
    }
    return count;
#endif
}


class StatsIo : public ::testing::Test {
protected:
    TTempDir dir;

    // A roster that already holds another file's records, to show a failed
    // load keeps them.
    roster::TRoster LoadedRoster() {
        const std::string previous = dir.File("previous.nes");
        WriteBytes(previous, RomWithStats(TypicalRomSize, CountingTable(200)));
        roster::TRoster roster;
        roster::LoadStats(roster, previous);
        return roster;
    }
};

TEST_F(StatsIo, LoadReadsEveryRecordAndWritesNothing) {
    const std::string path = dir.File("rom.nes");
    const TBytes rom = RomWithStats(TypicalRomSize, CountingTable(7));
    WriteBytes(path, rom);

    roster::TRoster roster;
    roster::LoadStats(roster, path);

    EXPECT_EQ(roster.StatsTable, AsTable(CountingTable(7)));
    EXPECT_EQ(roster.RomFileName, path);
    EXPECT_EQ(ReadBytes(path), rom);
}

TEST_F(StatsIo, ShortestFileLoadsAndOneByteLessKeepsThePreviousRoster) {
    const std::string exact = dir.File("exact.nes");
    WriteBytes(exact, RomWithStats(roster::MinimumRomSize, CountingTable(1)));
    roster::TRoster fits;
    roster::LoadStats(fits, exact);
    EXPECT_EQ(fits.StatsTable, AsTable(CountingTable(1)));

    const std::string shorter = dir.File("short.nes");
    WriteBytes(shorter, RomWithStats(roster::MinimumRomSize - 1, CountingTable(1)));
    // Starts from a roster with other records, so a load that filled the table or changed the name
    // before noticing the short file would show.
    roster::TRoster roster = LoadedRoster();
    const roster::TRoster before = roster;
    EXPECT_EQ(ErrorMessageOf<file_io::EInOutError>([&] { roster::LoadStats(roster, shorter); }), "Read beyond end of file");
    EXPECT_EQ(roster.StatsTable, before.StatsTable);
    EXPECT_EQ(roster.RomFileName, before.RomFileName);
}

TEST_F(StatsIo, SavingATeamChangesOnlyItsRecordsAndKeepsTheLength) {
    for (int team = 0; team < roster::TeamCount; ++team) {
        SCOPED_TRACE("team " + std::to_string(team));
        const std::string path = dir.File("rom" + std::to_string(team) + ".nes");
        // Stats that differ from every file byte, so each written byte shows.
        const TBytes original = PatternBytes(TypicalRomSize, 3);
        WriteBytes(path, original);
        roster::TRoster roster;
        roster::LoadStats(roster, path);
        // Complementing flips all eight bits, so no cell can keep its old value: 0x0A becomes
        // 0xF5. The cast drops the upper bits that integer promotion adds.
        for (std::uint8_t& cell : roster.StatsTable) {
            cell = static_cast<std::uint8_t>(~cell);
        }

        roster::SaveTeam(roster, team);

        const TBytes saved = ReadBytes(path);
        ASSERT_EQ(saved.size(), original.size());
        std::vector<std::size_t> expected;
        for (int member = 0; member < roster::MembersPerTeam; ++member) {
            for (int stat = 0; stat < roster::StatsPerFighter; ++stat) {
                // Team 1 gives 0x10B39 to 0x10B40, then 0x10B49 to 0x10B50 and so on: 32 offsets
                // in rising order. The 8 bytes between records are left out, so a write into such
                // a gap fails the comparison.
                expected.push_back(roster::RecordOffset(team, member) + static_cast<std::size_t>(stat));
            }
        }
        EXPECT_EQ(DifferingOffsets(original, saved), expected);
        roster::TRoster reread;
        roster::LoadStats(reread, path);
        for (int cell = 0; cell < roster::CellCount; ++cell) {
            // Cell 40 is of team 40 / 32 = 1. The other teams were complemented in memory only, so
            // complementing their cells once more gives what the file must still hold.
            const bool ofTeam = cell / roster::CellsPerTeam == team;
            EXPECT_EQ(reread.StatsTable[cell],
                      ofTeam ? roster.StatsTable[cell] : static_cast<std::uint8_t>(~roster.StatsTable[cell]))
                << "cell " << cell;
        }
    }
}

struct TFailureCase {
    const char* name;
    // Called inside the loop, so a case sets up its file only when its turn comes. The cases share
    // one folder, so their file names must not clash with each other or with the previous.nes of
    // LoadedRoster.
    std::function<std::string(const TTempDir&)> makePath;
    std::string loadMessage;
    std::string saveMessage;
};

TEST_F(StatsIo, FailuresReportTheirMessageKeepTheRosterAndLeakNoDescriptor) {
    const TFailureCase cases[] = {
        {"missing file", [](const TTempDir& d) { return d.File("missing.nes"); },
         "File not found", "File not found"},
        {"missing folder", [](const TTempDir& d) { return d.File("nowhere/rom.nes"); },
         "Invalid filename", "Invalid filename"},
        {"path through a file",
         [](const TTempDir& d) {
             WriteBytes(d.File("plain"), PatternBytes(10));
             return d.File("plain/rom.nes");
         },
         "Invalid filename", "Invalid filename"},
        {"folder chosen as the file",
         [](const TTempDir& d) {
             std::filesystem::create_directory(d.Path() / "folder.nes");
             return d.File("folder.nes");
         },
         "File access denied", "File access denied"},
#ifdef _WIN32
        // Devices are refused by name, before any open.
        {"reserved device name", [](const TTempDir&) { return std::string("NUL"); },
         "File access denied", "File access denied"},
        {"serial port", [](const TTempDir&) { return std::string("COM1"); },
         "File access denied", "File access denied"},
        {"device namespace", [](const TTempDir&) { return std::string("\\\\.\\PhysicalDrive0"); },
         "File access denied", "File access denied"},
        {"device through the object root",
         [](const TTempDir&) { return std::string("\\\\?\\GLOBALROOT\\Device\\Harddisk0\\Partition0"); },
         "File access denied", "File access denied"},
#else
        {"named pipe, which must not block",
         [](const TTempDir& d) {
             ::mkfifo(d.File("pipe.nes").c_str(), 0600);
             // Nobody holds the other end of this pipe, so a plain blocking open would wait for
             // ever and hang the test instead of failing it.
             return d.File("pipe.nes");
         },
         "File access denied", "File access denied"},
        {"character device", [](const TTempDir&) { return std::string("/dev/zero"); },
         "File access denied", "File access denied"},
#endif
        {"empty file",
         [](const TTempDir& d) {
             WriteBytes(d.File("empty.nes"), {});
             return d.File("empty.nes");
         },
         "Read beyond end of file", "Read beyond end of file"},
        {"one byte short of the last record",
         [](const TTempDir& d) {
             WriteBytes(d.File("short.nes"), RomWithStats(roster::MinimumRomSize - 1, CountingTable(4)));
             return d.File("short.nes");
         },
         "Read beyond end of file", "Read beyond end of file"},
    };
    for (const TFailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = c.makePath(dir);
        roster::TRoster roster = LoadedRoster();
        const roster::TRoster before = roster;
        // Taken after the roster is loaded and before the failing calls, so a descriptor left open
        // by either the load or the save raises the later count.
        const std::size_t descriptors = OpenDescriptorCount();

        EXPECT_EQ(ErrorMessageOf<file_io::EInOutError>([&] { roster::LoadStats(roster, path); }), c.loadMessage);
        EXPECT_EQ(roster.StatsTable, before.StatsTable);
        EXPECT_EQ(roster.RomFileName, before.RomFileName);

        // Only a regular file is read back: reading the pipe could block, and /dev/zero has no
        // end.
        const bool existed = std::filesystem::is_regular_file(path);
        const TBytes content = existed ? ReadBytes(path) : TBytes{};
        roster::TRoster target = roster;
        // The failed load kept the old name, so without this line the save would go to
        // previous.nes.
        target.RomFileName = path;
        EXPECT_EQ(ErrorMessageOf<file_io::EInOutError>([&] { roster::SaveTeam(target, 0); }), c.saveMessage);
        EXPECT_EQ(std::filesystem::is_regular_file(path), existed) << "a failed save must not create a file";
        if (existed) {
            EXPECT_EQ(ReadBytes(path), content) << "a failed save must not write a byte";
        }
        EXPECT_EQ(OpenDescriptorCount(), descriptors);
    }
}

TEST_F(StatsIo, ReadOnlyFileLoadsButRefusesToSave) {
    const std::string path = dir.File("locked.nes");
    const TBytes rom = RomWithStats(TypicalRomSize, CountingTable(9));
    WriteBytes(path, rom);
    // An ordinary user needs search permission on the folder to reach the file at all. With 0755
    // there and 0444 on the file, the load can succeed and only the write is refused.
    std::filesystem::permissions(dir.Path(), std::filesystem::perms(0755));
    std::filesystem::permissions(path, std::filesystem::perms(0444));
#ifdef _WIN32
    // Wine run as root maps the read-only attribute to permission bits, which
    // root may ignore; Windows itself always refuses.
    const HANDLE probe = ::CreateFileW(std::filesystem::path(path).c_str(), GENERIC_WRITE, 0, nullptr,
                                       OPEN_EXISTING, 0, nullptr);
    if (probe != INVALID_HANDLE_VALUE) {
        ::CloseHandle(probe);
        GTEST_SKIP() << "this system lets a read-only file be written (Wine run as root); "
                        "zembrit_read_only_rom checks it as an ordinary user";
    }
#endif

    // Root bypasses permission bits on POSIX systems, so the save would go through if it ran as
    // root. The outcome comes back as one string that tells a wrong load from a wrong save
    // message.
    const std::string outcome = testing_support::RunUnprivileged([&] {
        roster::TRoster roster;
        roster::LoadStats(roster, path);
        if (roster.StatsTable != AsTable(CountingTable(9))) {
            return std::string("loaded wrong bytes");
        }
        return "loaded; save: " + ErrorMessageOf<file_io::EInOutError>([&] { roster::SaveTeam(roster, 1); });
    });

    EXPECT_EQ(outcome, "loaded; save: File access denied");
    EXPECT_EQ(ReadBytes(path), rom);
}

TEST_F(StatsIo, AFullDiskReportsDiskFull) {
    const testing_support::TFullFileSystem disk(dir.File("full"));
    if (!disk.Ready()) {
        GTEST_SKIP() << disk.Reason();
    }
    roster::TRoster roster;
    // Set by hand, without a load: SaveTeam needs only the name and the table, which a new roster
    // has zeroed.
    roster.RomFileName = disk.HollowFile();
    EXPECT_EQ(ErrorMessageOf<file_io::EInOutError>([&] { roster::SaveTeam(roster, 2); }), "Disk full");
}

TEST_F(StatsIo, NoDescriptorLeftReportsTooManyOpenFiles) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer runtime itself needs free descriptors to check the throw";
#elif defined(_WIN32)
    GTEST_SKIP() << "a limit on open files is set with POSIX's setrlimit";
#else
    const std::string path = dir.File("rom.nes");
    WriteBytes(path, RomWithStats(TypicalRomSize, CountingTable(0)));
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
    // The limit bounds descriptor numbers: at the lowest free one, no open succeeds.
    const int lowestFree = ::dup(0);
    ASSERT_GE(lowestFree, 0);
    ::close(lowestFree);
    rlimit tight = saved;
    // If 0 to 4 are open, lowestFree is 5, and a limit of 5 allows the numbers 0 to 4 only. The
    // hard limit stays as it was, so the soft one can be raised again without privileges.
    tight.rlim_cur = static_cast<rlim_t>(lowestFree);

    roster::TRoster roster;
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &tight), 0);
    // The message is kept and compared after the limit is restored. A failed assertion before that
    // would leave the test with the limit still lowered for the tests that follow.
    const std::string message = ErrorMessageOf<file_io::EInOutError>([&] { roster::LoadStats(roster, path); });
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &saved), 0);

    EXPECT_EQ(message, "Too many open files");
    EXPECT_TRUE(roster.RomFileName.empty());
#endif
}

#ifndef _WIN32
// New files get 0666 less this mask; reading it must leave it as it was.
TEST(PosixIo, TheUmaskIsReadWithoutChangingIt) {
    // The mask belongs to the whole process, and umask returns the old one as it sets a new one.
    // The last call therefore does two jobs: it restores the original mask and shows that
    // ProcessUmask left 027 in place. Under 027 a new file gets 0640.
    const mode_t before = ::umask(027);
    EXPECT_EQ(file_io::ProcessUmask(), mode_t{027});
    EXPECT_EQ(::umask(before), mode_t{027});
}
#endif

TEST(InOutError, OtherCodesCarryTheSystemNumber) {
    // EIO shares its number with "File access denied" and must not borrow its text.
    EXPECT_STREQ(file_io::EInOutError::FromSystemError(5).what(), "I/O error 5");
    EXPECT_STREQ(file_io::EInOutError(file_io::ErrAccessDenied).what(), "File access denied");
    // A code without a text of its own falls back to its number; 32 is also what Windows reports
    // for a sharing violation.
    EXPECT_STREQ(file_io::EInOutError(32).what(), "I/O error 32");
}

}  // namespace
