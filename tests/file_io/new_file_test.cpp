// The rules every new file follows, whichever front end writes it: whole or
// not at all, never one of its inputs, an existing file only when told, never
// a folder, and a missing folder named as such.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "file_io/file_error.h"
#include "file_io/whole_file.h"
#include "tests/support/error_message.h"
#include "tests/support/synthetic_rom.h"
#include "tests/support/temp_dir.h"

namespace {

using testing_support::ErrorMessageOf;
using testing_support::ReadBytes;
using testing_support::TBytes;
using testing_support::WriteBytes;

class NewFile : public ::testing::Test {
protected:
    // Each test gets its own fixture and so its own folder, which lets the entry counts be exact.
    testing_support::TTempDir dir;
    const TBytes content = testing_support::PatternBytes(5000, 9);

    // Counts direct entries only, folders included, so a temporary file left behind by a write
    // would raise the number.
    std::size_t EntriesInFolder() const {
        return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(dir.Path()), {}));
    }
};

TEST_F(NewFile, IsWrittenWholeAndLeavesNothingElseBehind) {
    const std::string path = dir.File("out.bin");
    EXPECT_FALSE(file_io::WriteNewFile(path, content, false, {}));
    EXPECT_EQ(ReadBytes(path), content);
    EXPECT_EQ(EntriesInFolder(), 1u);
}

// Each refusal writes nothing, and leaves the file named as it was.
TEST_F(NewFile, ARefusedNameKeepsItsFile) {
    const std::string input = dir.File("rom.nes");
    const std::string taken = dir.File("taken.bin");
    WriteBytes(input, {1, 2, 3});
    WriteBytes(taken, {4, 5});
    std::filesystem::create_directory(testing_support::PathOf(dir.File("folder")));
    struct TCase {
        const char* name;
        std::string path;
        bool replace;
        std::string message;
    };
    // The input and the folder are tried with replace set, to show that permission to replace does
    // not override those two refusals. The input is passed in every case, so the first one is
    // refused for existing and not for being an input.
    const TCase cases[] = {
        {"an existing file, not to be replaced", taken, false, taken + " exists"},
        {"an input, even told to replace", input, true, input + " is the input " + input + "; give another output file"},
        {"a folder, even told to replace", dir.File("folder"), true, dir.File("folder") + ": File access denied"},
        {"a file in a folder that does not exist", dir.File("missing/out.bin"), false,
         dir.File("missing/out.bin") + ": the folder " + dir.File("missing") + " does not exist"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ErrorMessageOf<file_io::EFileError>([&] { static_cast<void>(file_io::WriteNewFile(c.path, content, c.replace, {input})); }),
                  c.message);
    }
    // The parentheses around the expected bytes are needed: the macro would otherwise split its
    // arguments at the commas inside the braces.
    EXPECT_EQ(ReadBytes(input), (TBytes{1, 2, 3}));
    EXPECT_EQ(ReadBytes(taken), (TBytes{4, 5}));
    // The ROM, the taken file and the folder: neither "missing" nor any partial output may have
    // been created.
    EXPECT_EQ(EntriesInFolder(), 3u);
}

TEST_F(NewFile, ReplacesAFileOnlyWhenTold) {
    const std::string taken = dir.File("taken.bin");
    WriteBytes(taken, {4, 5});
    // The result is false here as it is for a new name, so it does not tell whether a file was
    // replaced.
    EXPECT_FALSE(file_io::WriteNewFile(taken, content, true, {}));
    EXPECT_EQ(ReadBytes(taken), content);
    // Still one entry: the old content must not survive under another name.
    EXPECT_EQ(EntriesInFolder(), 1u);
}

}  // namespace
