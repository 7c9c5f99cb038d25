// Create Patch as both front ends run it: made from two ROM files, checked,
// and written as a new file that never replaces either ROM.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "file_io/file_error.h"
#include "patch/bps.h"
#include "patch/ips.h"
#include "patch/patch_file.h"
#include "tests/support/error_message.h"
#include "tests/support/synthetic_rom.h"
#include "tests/support/temp_dir.h"

namespace {

using testing_support::ErrorMessageOf;
using testing_support::ReadBytes;
using testing_support::TBytes;
using testing_support::WriteBytes;

class PatchFile : public ::testing::Test {
protected:
    testing_support::TTempDir dir;
    const TBytes original = testing_support::PatternBytes(0x40010, 1);
    const std::string originalFile = dir.File("original.nes");
    const std::string editedFile = dir.File("edited.nes");

    void SetUp() override { WriteBytes(originalFile, original); }
};

TEST_F(PatchFile, EachFormatIsWrittenAndGivesTheEditedFileBack) {
    TBytes edited = original;
    edited[0x10B00] ^= 0x55;
    edited.resize(edited.size() + 5, 7);
    WriteBytes(editedFile, edited);
    for (const auto format : {patch::TPatchFormat::Ips, patch::TPatchFormat::Bps}) {
        const bool ips = format == patch::TPatchFormat::Ips;
        SCOPED_TRACE(ips ? "IPS" : "BPS");
        const std::string file = dir.File(ips ? "p.ips" : "p.bps");
        const patch::TWrittenPatch written =
            patch::WritePatchFile(format, originalFile, editedFile, "edited.nes", file, false);
        const TBytes bytes = ReadBytes(file);
        EXPECT_EQ(written.size, bytes.size());
        EXPECT_FALSE(written.identical);
        EXPECT_EQ(ips ? patch::ApplyIps(bytes, original) : patch::ApplyBps(bytes, original), edited);
    }
}

// As patchers do: a patch that changes nothing is a patch, said to be one.
TEST_F(PatchFile, IdenticalFilesMakeAPatchThatSaysSo) {
    WriteBytes(editedFile, original);
    const patch::TWrittenPatch written =
        patch::WritePatchFile(patch::TPatchFormat::Ips, originalFile, editedFile, "edited.nes", dir.File("p.ips"), false);
    EXPECT_TRUE(written.identical);
    EXPECT_TRUE(std::filesystem::exists(testing_support::PathOf(dir.File("p.ips"))));
}

// The patch never takes a ROM's place, nor another file's unasked.
TEST_F(PatchFile, NeitherRomNorAnExistingFileIsReplacedUnasked) {
    TBytes edited = original;
    edited[0] ^= 1;
    WriteBytes(editedFile, edited);
    const std::string taken = dir.File("taken.ips");
    WriteBytes(taken, {1, 2, 3});
    EXPECT_NE(ErrorMessageOf<file_io::EOutputExists>([&] {
                  patch::WritePatchFile(patch::TPatchFormat::Ips, originalFile, editedFile, "edited.nes", taken, false);
              }),
              "");
    EXPECT_EQ(ReadBytes(taken), (TBytes{1, 2, 3}));
    for (const std::string& rom : {originalFile, editedFile}) {
        const TBytes before = ReadBytes(rom);
        EXPECT_NE(ErrorMessageOf<file_io::EFileError>([&] {
                      patch::WritePatchFile(patch::TPatchFormat::Ips, originalFile, editedFile, "edited.nes", rom, true);
                  }).find("is the input"),
                  std::string::npos);
        EXPECT_EQ(ReadBytes(rom), before);
    }
}

}  // namespace
