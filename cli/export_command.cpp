/*
 * Turns a ROM's records into CSV or JSON text in memory, then sends it to a stream or a file.
 * Check looks at the options alone, while RunExport does the work with the values that parsing
 * stored.
 */
#include "cli/export_command.h"

#include <CLI/CLI.hpp>

#include "cli/archive_inputs.h"
#include "cli/command_steps.h"
#include "cli/output_options.h"
#include "cli/table_format_option.h"
#include "file_io/whole_file.h"
#include "table/table_writer.h"

namespace cli {
namespace {

class TExportCommand : public TCommand {
public:
    void Check() const override {
        // The other fields keep their false defaults, so the one rule that can fire here is
        // --force without -o.
        CheckOutputOptions({.output = outFile_.has_value(), .force = force_});
    }

    int Run(std::ostream& out, std::ostream& notes) override {
        RunExport(rom_, TableFormatNamed(format_), outFile_, force_, out, notes, entry_);
        return Success;
    }

protected:
    CLI::App* Define(CLI::App& app) override {
        CLI::App* command = app.add_subcommand("export", "The sixteen records as CSV or JSON.");
        command->add_option("ROM", rom_, "The ROM file")->required();
        // check tests the word without rewriting it: CSV passes and reaches TableFormatNamed still
        // in capitals.
        command->add_option("--format", format_, "csv (the default) or json")
            ->check(CLI::IsMember(TableFormatNames(), CLI::ignore_case));
        command->add_option("-o,--output", outFile_, "Write to FILE instead of standard output")
            ->check(FileOrStandardOutput());
        command->add_flag("--force", force_, "Replace the -o file if it exists");
        AddEntryOption(*command, entry_);
        return command;
    }

private:
    std::string rom_;
    std::string entry_;
    std::string format_ = "csv";
    std::optional<std::string> outFile_;
    bool force_ = false;
};

}  // namespace

void RunExport(const std::string& rom, table::TTableFormat format, const std::optional<std::string>& outFile, bool force,
               std::ostream& out, std::ostream& notes, const std::string& entry) {
    if (outFile) {
        // Comes before the ROM is read, so an unusable output stops the command before any work.
        CheckOutput(*outFile, force, {rom});
    }
    // The text is complete before anything is written; a ROM that cannot be read leaves no half
    // table behind.
    const std::string text = table::ExportTable(LoadRoster(rom, entry).StatsTable, format);
    if (!outFile || IsStandardOutput(*outFile)) {
        out << text;
        return;
    }
    WriteNewFile(*outFile, file_io::AsBytes(text), force, {rom}, notes);
}

std::unique_ptr<TCommand> MakeExportCommand() {
    return std::make_unique<TExportCommand>();
}

}  // namespace cli
