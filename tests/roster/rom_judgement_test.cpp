// Opening a ROM file as every front end opens one: read once, judged, and
// refused with the file's name where it cannot be edited.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "file_io/file_error.h"
#include "roster/rom_judgement.h"
#include "roster/ines_header.h"
#include "roster/rom_layout.h"
#include "tests/support/error_message.h"
#include "tests/support/synthetic_rom.h"
#include "tests/support/temp_dir.h"

namespace {

using testing_support::TBytes;

class RomJudgement : public ::testing::Test {
protected:
    testing_support::TTempDir dir;
    const TBytes rom = testing_support::RomWithStats(testing_support::TypicalRomSize, testing_support::InRangeStats());
};

TEST_F(RomJudgement, AGoodRomGivesItsRecordsAndLooksRight) {
    testing_support::WriteBytes(dir.File("rom.nes"), rom);
    const roster::TJudgedRom judged = roster::JudgeRomFile(dir.File("rom.nes"), "rom.nes");
    EXPECT_TRUE(judged.check.LooksRight());
    EXPECT_EQ(judged.contents.fileSize, rom.size());
    const roster::TStatsTable stats = judged.Stats();
    EXPECT_TRUE(std::equal(stats.begin(), stats.end(), testing_support::InRangeStats().begin()));
}

// Each refusal names the file as the front end shows it, not its path.
TEST_F(RomJudgement, ARomThatCannotBeEditedIsRefusedByItsShownName) {
    struct TCase {
        const char* name;
        std::function<void(const std::string& path)> make;
        std::string message;
    };
    TBytes headerless(rom.begin() + roster::InesHeaderSize, rom.end());
    const std::vector<TCase> cases = {
        {"missing", [](const std::string&) {}, "shown.nes: File not found"},
        {"too short", [&](const std::string& path) { testing_support::WriteBytes(path, TBytes(rom.begin(), rom.begin() + 1000)); },
         "shown.nes: Read beyond end of file. The records need " + std::to_string(roster::MinimumRomSize) +
             " bytes; the file has 1000"},
        {"without its header", [&](const std::string& path) { testing_support::WriteBytes(path, headerless); },
         "shown.nes is this game's ROM without its 16-byte iNES header, so its records lie 16 bytes earlier than in "
         "an iNES file. Only iNES files are opened, so that no byte is read or written at the wrong place; add the "
         "header to edit it"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.File(std::string(c.name) + ".nes");
        c.make(path);
        EXPECT_EQ(testing_support::ErrorMessageOf<text::EMessageError>([&] { roster::JudgeRomFile(path, "shown.nes"); }),
                  c.message);
    }
}

// A file of another game opens with its doubts, for the front end to ask
// about or refuse.
TEST_F(RomJudgement, AnotherGamesRomIsJudgedNotRefused) {
    const TBytes other = testing_support::RomWithStats(testing_support::TypicalRomSize, TBytes(roster::CellCount, 0));
    testing_support::WriteBytes(dir.File("other.nes"), other);
    const roster::TJudgedRom judged = roster::JudgeRomFile(dir.File("other.nes"), "other.nes");
    EXPECT_FALSE(judged.check.LooksRight());
    EXPECT_FALSE(judged.check.DoubtsText().English().empty());
}

}  // namespace
