// Import Table as both front ends run it: a table file read, checked whole
// against the ROM's records, and laid over the records shown.
#include <gtest/gtest.h>

#include <string>

#include "file_io/file_error.h"
#include "roster/rom_layout.h"
#include "table/table_error.h"
#include "table/table_import.h"
#include "table/table_writer.h"
#include "tests/support/error_message.h"
#include "tests/support/synthetic_rom.h"
#include "tests/support/temp_dir.h"

namespace {

roster::TStatsTable Stats() {
    const testing_support::TBytes bytes = testing_support::InRangeStats();
    roster::TStatsTable stats{};
    std::copy(bytes.begin(), bytes.end(), stats.begin());
    return stats;
}

constexpr std::size_t Speed = 5;

class TableImport : public ::testing::Test {
protected:
    testing_support::TTempDir dir;

    std::string TableFile(const std::string& text) {
        const std::string path = dir.File("t.csv");
        testing_support::WriteBytes(path, testing_support::TBytes(text.begin(), text.end()));
        return path;
    }
};

// The rows go over the records shown (the window's unsaved edits
// included), and only the records whose bytes differ count as changed.
TEST_F(TableImport, RowsGoOverTheRecordsShown) {
    const roster::TStatsTable file = Stats();
    roster::TStatsTable shown = file;
    shown[8] = 1;  // Wrestler 2's HP, edited and unsaved
    roster::TStatsTable wanted = file;
    wanted[0] = 99;  // Wrestler 1's HP
    const std::string path = TableFile(table::ExportTable(wanted, table::TTableFormat::Csv));
    const table::TImportedTable imported = table::ImportTableFile(path, "t.csv", file, shown);
    EXPECT_EQ(imported.rows, std::size_t{16});
    ASSERT_EQ(imported.changed.size(), std::size_t{2});  // Wrestler 1, and Wrestler 2 back to the file's
    EXPECT_EQ(imported.stats, wanted);
}

// A value the file keeps beyond its column's range may come back as it
// is; another beyond the range is a fault, and nothing is imported.
TEST_F(TableImport, AValueBeyondItsRangeIsTakenOnlyAsTheFileKeepsIt) {
    roster::TStatsTable file = Stats();
    file[Speed] = 14;
    const table::TImportedTable kept =
        table::ImportTableFile(TableFile(table::ExportTable(file, table::TTableFormat::Json)), "t.json", file, file);
    EXPECT_TRUE(kept.changed.empty());
    roster::TStatsTable other = file;
    other[Speed] = 13;
    const std::string message = testing_support::ErrorMessageOf<table::ETableError>([&] {
        table::ImportTableFile(TableFile(table::ExportTable(other, table::TTableFormat::Csv)), "shown.csv", file, file);
    });
    EXPECT_EQ(message.rfind("shown.csv: ", 0), 0u) << message;
    EXPECT_NE(message.find("13"), std::string::npos) << message;
}

TEST_F(TableImport, AFileThatCannotBeReadIsNamed) {
    const std::string missing = dir.File("missing.csv");
    EXPECT_EQ(testing_support::ErrorMessageOf<file_io::EFileError>(
                  [&] { table::ImportTableFile(missing, "missing.csv", Stats(), Stats()); }),
              missing + ": File not found");
}

}  // namespace
