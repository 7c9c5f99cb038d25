/*
 * Writes the rows of a table into a ROM's records, either in place or as another file. RunImport
 * runs its refusals from cheap to costly: the output, an archive as target, the ROM's looks, then
 * the table itself. Only when all have passed does WriteEditedRom get the merged stats, and that
 * order is what keeps an import all or nothing.
 */
#include "cli/import_command.h"

#include <CLI/CLI.hpp>


#include "cli/archive_inputs.h"
#include "cli/command_steps.h"
#include "cli/edited_rom_write.h"
#include "cli/output_options.h"
#include "cli/visible_text.h"
#include "roster/rom_backups.h"
#include "roster/rom_document.h"
#include "roster/step_names.h"
#include "table/table_import.h"

namespace cli {
namespace {

class TImportCommand : public TCommand {
public:
    void Check() const override {
        // Neither destination is a default. Without this test a bare import would reach
        // WriteEditedRom with no outFile, which there means writing into the ROM itself.
        if (!outFile_ && !inPlace_) {
            throw CLI::ValidationError("import needs -o OUT or --in-place");
        }
        CheckOutputOptions({.output = outFile_.has_value(), .force = force_, .noBackup = noBackup_,
                            .canWriteInPlace = true, .inPlace = inPlace_});
    }

    int Run(std::ostream& out, std::ostream& notes) override {
        // In place, of ROM; with -o and --force, of a file replaced.
        std::optional<std::string> backups;
        if (!noBackup_) {
            backups = roster::TRomBackups::StandardFolder();
        }
        // The braces fill TImportOptions by position. force_ and anyRom_ are both bool, so
        // swapping them, or reordering the struct's fields, would still compile and quietly trade
        // their meanings.
        RunImport(rom_, table_, {outFile_, force_, anyRom_, backups}, out, notes);
        return Success;
    }

protected:
    CLI::App* Define(CLI::App& app) override {
        CLI::App* command = app.add_subcommand("import", "Write the records of a CSV or JSON table; all or nothing.");
        command->add_option("ROM", rom_, "The ROM file")->required();
        command->add_option("TABLE", table_, "The table, as export writes it (any subset of rows)")->required();
        CLI::Option* out = command->add_option("-o,--output", outFile_, "Write the result to a new file (- is standard output)")
            ->check(FileOrStandardOutput());
        CLI::Option* inPlace = command->add_flag("--in-place", inPlace_, "Write into ROM itself");
        command->add_flag("--force", force_, "Replace the -o file if it exists");
        command->add_flag("--no-backup", noBackup_,
                          "With --in-place, keep no copy of ROM as it was; with -o and --force, none of the file "
                          "replaced (by default one goes to the backups folder, said on standard error)");
        command->add_flag("--any-rom", anyRom_,
                          "Import even into a ROM that does not look like this game's (a ROM without its iNES "
                          "header is refused all the same)");
        // Refuses both options together at parsing. With Check refusing neither, an empty outFile_
        // is proof of --in-place, and Run need not pass inPlace_ on.
        out->excludes(inPlace);
        return command;
    }

private:
    std::string rom_, table_;
    std::optional<std::string> outFile_;
    bool inPlace_ = false, force_ = false, noBackup_ = false, anyRom_ = false;
};

}  // namespace

void RunImport(const std::string& rom, const std::string& tableFile, const TImportOptions& options, std::ostream& out,
               std::ostream& notes) {
    const std::optional<std::string>& outFile = options.outFile;
    const bool force = options.force;
    if (outFile) {
        CheckOutput(*outFile, force, {rom, tableFile});
    }
    // The ROM a table goes into is written, in place or as a new file from
    // the file's own bytes: never an archive.
    if (IsArchive(rom)) {
        throw ECliError(VisibleName(rom) + " is an archive, and nothing is written into one; unpack the ROM and import into it");
    }
    const roster::TJudgedRom judged = JudgedRom(rom);
    const roster::TRomContents& contents = judged.contents;
    // anyRom lifts only the doubt about which game this is; a ROM without its header is refused
    // even then.
    RequireThisGame(rom, judged.check, options.anyRom, "nothing was written (give --any-rom to import into it anyway)");
    // A table may hold fewer rows than the ROM has records, so the ROM's present stats go in
    // beside it. An unusable table has to throw here, while nothing has been written yet.
    const table::TImportedTable imported = table::ImportTableFile(tableFile, tableFile, judged.Stats(), judged.Stats());
    // Written to standard output, the ROM is all it holds: the report goes with the notes.
    const bool toOutput = outFile && IsStandardOutput(*outFile);
    // The counts are printed after this call returns, so a write that throws is not reported as an
    // import. They can differ: 16 rows of which 2 hold new values give "16 records imported, 2 of
    // them changed".
    WriteEditedRom(rom, contents, imported.stats, roster::StepNamed("Import Table"), {outFile, force, options.backupFolder},
                   out, notes);
    (toOutput ? notes : out) << imported.rows << " records imported, " << imported.changed.size()
                             << " of them changed\n";
}

std::unique_ptr<TCommand> MakeImportCommand() {
    return std::make_unique<TImportCommand>();
}

}  // namespace cli
