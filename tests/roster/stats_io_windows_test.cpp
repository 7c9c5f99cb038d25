// What only Windows has: files held by other programs, UTF-16 names and '\'.
#include <gtest/gtest.h>

#include <windows.h>

#include <filesystem>

#include "file_io/file_path.h"
#include "file_io/in_out_error.h"
#include "roster/stats_io.h"
#include "file_io/windows_path.h"
#include "tests/support/error_message.h"
#include "tests/support/synthetic_rom.h"
#include "tests/support/temp_dir.h"

namespace {

using testing_support::CountingTable;
using testing_support::ErrorMessageOf;
using testing_support::ReadBytes;
using testing_support::RomWithStats;
using testing_support::TBytes;
using testing_support::TTempDir;
using testing_support::TypicalRomSize;
using testing_support::WriteBytes;

// A handle as another program holds it: open, sharing nothing.
class THeldFile {
public:
    explicit THeldFile(const std::string& path)
        : handle_(::CreateFileW(file_io::WidePath(path).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr)) {}
    ~THeldFile() {
        if (handle_ != INVALID_HANDLE_VALUE) {
            ::CloseHandle(handle_);
        }
    }
    THeldFile(const THeldFile&) = delete;
    THeldFile& operator=(const THeldFile&) = delete;
    bool Held() const { return handle_ != INVALID_HANDLE_VALUE; }

private:
    HANDLE handle_;
};

TEST(WindowsFiles, AFileHeldWithoutSharingIsIoError32AndUntouched) {
    const TTempDir dir;
    const std::string path = dir.File("held.nes");
    const TBytes rom = RomWithStats(TypicalRomSize, CountingTable(1));
    WriteBytes(path, rom);
    roster::TRoster roster;
    {
        const THeldFile held(path);
        ASSERT_TRUE(held.Held());
        EXPECT_EQ(ErrorMessageOf<file_io::EInOutError>([&] { roster::LoadStats(roster, path); }), "I/O error 32");
        EXPECT_TRUE(roster.RomFileName.empty());
        roster.RomFileName = path;
        EXPECT_EQ(ErrorMessageOf<file_io::EInOutError>([&] { roster::SaveTeam(roster, 0); }), "I/O error 32");
    }
    EXPECT_EQ(ReadBytes(path), rom);
}

TEST(WindowsFiles, NamesOutsideTheAnsiCodePageLoadAndSave) {
    const TTempDir dir;
    // Cyrillic, Japanese and an emoji (a surrogate pair in UTF-16): no one
    // ANSI code page holds them all.
    const std::string folder = dir.File("Бойцы ファイター");
    const std::string path = folder + "\\ROM 🥋.nes";
    std::filesystem::create_directory(testing_support::PathOf(folder));
    const TBytes rom = RomWithStats(TypicalRomSize, CountingTable(3));
    WriteBytes(path, rom);
    roster::TRoster roster;
    roster::LoadStats(roster, path);
    EXPECT_EQ(roster.RomFileName, path);
    EXPECT_EQ(roster.StatsTable[0], 3);
    roster.StatsTable[0] = 200;
    roster::SaveTeam(roster, 0);
    TBytes expected = rom;
    expected[roster::RecordOffset(0, 0)] = 200;
    EXPECT_EQ(ReadBytes(path), expected);
}

TEST(WindowsFiles, BackslashesForwardSlashesAndBadNames) {
    const TTempDir dir;
    const std::string path = dir.File("sub") + "\\..\\sub/rom.nes";
    std::filesystem::create_directory(dir.Path() / "sub");
    WriteBytes(path, RomWithStats(TypicalRomSize, CountingTable(5)));
    roster::TRoster roster;
    roster::LoadStats(roster, path);
    EXPECT_EQ(roster.StatsTable[0], 5);
    // The long form, which programs use for paths past 260 characters.
    const std::string longForm = "\\\\?\\" + dir.File("sub\\rom.nes");
    roster::LoadStats(roster, longForm);
    EXPECT_EQ(roster.RomFileName, longForm);
    roster::LoadStats(roster, path);

    EXPECT_EQ(ErrorMessageOf<file_io::EInOutError>([&] { roster::LoadStats(roster, "bad \xff name.nes"); }),
              "Invalid filename");
    EXPECT_EQ(ErrorMessageOf<file_io::EInOutError>([&] { roster::LoadStats(roster, ""); }), "File not found");
    EXPECT_EQ(roster.RomFileName, path);
}

TEST(WindowsFiles, TheFolderOfAPathKeepsDrivesAndRoots) {
    // New files are made in this folder and moved into place, which works
    // only within one volume.
    const std::pair<const char*, const char*> cases[] = {
        {"rom.nes", "."},
        {"C:\\rom.nes", "C:\\"},
        {"C:rom.nes", "C:"},
        {"C:\\roms\\rom.nes", "C:\\roms"},
        {"C:/roms/rom.nes", "C:/roms"},
        {"roms\\rom.nes", "roms"},
        {"\\rom.nes", "\\"},
        {"\\\\server\\share\\rom.nes", "\\\\server\\share"},
        {"\\\\?\\C:\\rom.nes", "\\\\?\\C:\\"},
        {"\\\\?\\C:\\roms\\rom.nes", "\\\\?\\C:\\roms"},
        {"\\\\?\\UNC\\server\\share\\rom.nes", "\\\\?\\UNC\\server\\share"},
    };
    for (const auto& [path, folder] : cases) {
        EXPECT_EQ(file_io::FolderOf(path), folder) << path;
    }
}

TEST(WindowsFiles, ErrorNumbersAreTheCodes) {
    EXPECT_STREQ(file_io::OpenError("x", ERROR_PATH_NOT_FOUND).what(), "Invalid filename");
    EXPECT_STREQ(file_io::OpenError("x", ERROR_TOO_MANY_OPEN_FILES).what(), "Too many open files");
    EXPECT_STREQ(file_io::OpenError("x", ERROR_SHARING_VIOLATION).what(), "I/O error 32");
    EXPECT_STREQ(file_io::WriteError(ERROR_DISK_FULL).what(), "Disk full");
    EXPECT_STREQ(file_io::WriteError(ERROR_HANDLE_DISK_FULL).what(), "Disk full");
    // Names Windows forbids or finds too long read as POSIX's do.
    EXPECT_STREQ(file_io::OpenError("x", ERROR_INVALID_NAME).what(), "Invalid filename");
    EXPECT_STREQ(file_io::OpenError("x", ERROR_FILENAME_EXCED_RANGE).what(), "Invalid filename");
    // A new file, or its name, can fill the disk too.
    EXPECT_STREQ(file_io::OpenError("x", ERROR_DISK_FULL).what(), "Disk full");
    // 100 and 101 are Windows errors too, not end of file or disk full.
    EXPECT_STREQ(file_io::OpenError("x", 100).what(), "I/O error 100");
}

}  // namespace
