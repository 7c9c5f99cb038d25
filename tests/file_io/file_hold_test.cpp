/*
 * Opens one file through several TFile objects to show that a hold excludes other holds but not
 * plain reads and writes, and that closing the holder frees it. All the objects live in one
 * process, so the hold has to belong to the open file rather than to the process.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "file_io/file.h"
#include "file_io/in_out_error.h"
#include "tests/support/synthetic_rom.h"
#include "tests/support/temp_dir.h"

namespace {

using file_io::TFile;
using std::chrono::milliseconds;

// A hold keeps every other holder of the file off, whichever way each
// opened it, until it is closed; it keeps no one from reading or writing.
TEST(FileHold, AnotherHolderWaitsUntilTheHoldEndsAndNoReaderOrWriterDoes) {
    const testing_support::TTempDir dir;
    const std::string path = dir.File("rom.nes");
    testing_support::WriteBytes(path, testing_support::TBytes(64, 7));

    TFile first(path, TFile::Access::ReadOnly);
    first.HoldOtherWriters(milliseconds(0));
    // Opening must succeed while the hold stands; only the request for a second hold may fail,
    // here after waiting up to 50 ms.
    for (const TFile::Access access : {TFile::Access::ReadOnly, TFile::Access::WriteOnly}) {
        TFile second(path, access);
        try {
            second.HoldOtherWriters(milliseconds(50));
            ADD_FAILURE() << "a second hold was given while the first stood";
        } catch (const file_io::EInOutError& error) {
            EXPECT_EQ(error.ErrorCode(), file_io::ErrFileLocked);
            EXPECT_EQ(error.Message().English(),
                      "Another Zembrit Editor or zembrit is saving this file; try again in a moment");
        }
    }
    {
        TFile writer(path, TFile::Access::WriteOnly);
        const std::uint8_t byte = 9;
        writer.WriteAt(10, std::span(&byte, 1));
        writer.Close();
        TFile reader(path, TFile::Access::ReadOnly);
        // The file was filled with 7 and this starts at 0, so a 9 can only come from the write
        // above.
        std::uint8_t read = 0;
        reader.ReadAt(10, std::span(&read, 1));
        EXPECT_EQ(read, 9);
    }

    first.Close();
    TFile next(path, TFile::Access::WriteOnly);
    // With no time to wait, this throws and fails the test unless closing released the hold at
    // once.
    next.HoldOtherWriters(milliseconds(0));
}

}  // namespace
