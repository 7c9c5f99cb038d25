/*
 * Compares the stat records of two ROMs and turns the answer into an exit status. Parsing fills
 * the command's members, Run looks up the format and hands everything to RunDiff, and the bool
 * that comes back picks Different or Success. RunDiff reads and judges both files before it writes
 * a line, so a refused file leaves no partial comparison on out.
 */
#include "cli/diff_command.h"

#include <CLI/CLI.hpp>

#include <string_view>

#include "cli/archive_inputs.h"
#include "cli/command_steps.h"
#include "table/stat_changes.h"
#include "cli/table_format_option.h"
#include "roster/rom_layout.h"
#include "roster/stat_differences.h"

namespace cli {
namespace {

class TDiffCommand : public TCommand {
public:
    int Run(std::ostream& out, std::ostream&) override {
        // Without --format this stays empty all the way to WriteStatChanges, where empty means
        // plain lines, not a default table format.
        std::optional<table::TTableFormat> table;
        if (format_) table = TableFormatNamed(*format_);
        return RunDiff(first_, second_, table, anyRom_, out) ? Different : Success;
    }
    // Status 1 already says that the ROMs differ, so a mistyped command line must not return it: a
    // script would take the typo for a difference.
    int UsageStatus() const override { return DataError; }

protected:
    CLI::App* Define(CLI::App& app) override {
        CLI::App* command = app.add_subcommand(
            "diff", "Each stat that differs between two ROMs. Only the records are compared, no other byte. Exit "
                    "status 0 when they are the same, 1 when they differ, 2 on trouble.");
        command->add_option("A", first_, "The first ROM")->required();
        command->add_option("B", second_, "The second ROM")->required();
        // Only the names: a transformer would take the numbers they map to as well.
        command
            ->add_option("--format", format_, "csv or json: a table with a header, or an array (default: one line each)")
            ->check(CLI::IsMember(TableFormatNames(), CLI::ignore_case));
        command->add_flag("--any-rom", anyRom_, "Compare even a file that does not look like a ROM of this game");
        return command;
    }

private:
    std::string first_, second_;
    std::optional<std::string> format_;
    bool anyRom_ = false;
};

}  // namespace

bool RunDiff(const std::string& a, const std::string& b, std::optional<table::TTableFormat> format, bool anyRom,
             std::ostream& out) {
    const auto judged = [anyRom](const std::string& rom) {
        const roster::TJudgedRom read = JudgedInput(rom);
        RequireThisGame(rom, read.check, anyRom, "give --any-rom to compare it anyway");
        return read.Stats();
    };
    // Judged in this order, so when both files would be refused the message names a.
    const roster::TStatsTable first = judged(a);
    const roster::TStatsTable second = judged(b);
    return table::WriteStatChanges(first, second, format, out);
}

std::unique_ptr<TCommand> MakeDiffCommand() {
    return std::make_unique<TDiffCommand>();
}

}  // namespace cli
