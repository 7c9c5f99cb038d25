/*
 * Lists the copies kept of a ROM and puts one of them back. The two command classes only gather
 * arguments and pass the standard backups folder on; RunBackups and RunRestore do the work on
 * whatever folder they are given. The name RunBackups prints for a copy is what RunRestore takes
 * as copy, so the two belong together. Errors from the roster calls pass through WithCliWords on
 * their way out.
 */
#include "cli/backups_command.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "backups/backup_restore.h"
#include "cli/command_steps.h"
#include "cli/english_list.h"
#include "cli/report_format_option.h"
#include "cli/visible_text.h"
#include "patch/crc32.h"
#include "roster/rom_backups.h"
#include "table/table_fields.h"

namespace cli {
namespace {

// An empty list means that no team's records differ, which is said in words so the line does not
// end in nothing.
std::string TeamsText(const std::vector<int>& teams) {
    if (teams.empty()) {
        return "the same records as the file";
    }
    std::vector<std::string> names;
    for (const int team : teams) names.push_back(table::TeamName(team));
    return "records differ in " + EnglishList(names);
}

class TBackupsCommand : public TCommand {
public:
    int Run(std::ostream& out, std::ostream&) override {
        RunBackups(rom_, roster::TRomBackups::StandardFolder(), IsJson(format_), out);
        return Success;
    }

protected:
    CLI::App* Define(CLI::App& app) override {
        CLI::App* command = app.add_subcommand(
            "backups", "The copies kept of ROM before its saves, the newest first, against the file as it is now.");
        command->add_option("ROM", rom_, "The ROM file")->required();
        AddReportFormat(*command, format_);
        return command;
    }

private:
    std::string rom_;
    std::string format_;
};

class TRestoreCommand : public TCommand {
public:
    int Run(std::ostream& out, std::ostream& notes) override {
        RunRestore(rom_, copy_, roster::TRomBackups::StandardFolder(), noBackup_, out, notes);
        return Success;
    }

protected:
    CLI::App* Define(CLI::App& app) override {
        CLI::App* command = app.add_subcommand(
            "restore", "Put a copy that backups lists back in ROM's place, keeping a copy of ROM as it is first.");
        command->add_option("ROM", rom_, "The ROM file")->required();
        command->add_option("COPY", copy_, "The copy's name, as backups lists it")->required();
        command->add_flag("--no-backup", noBackup_, "Keep no copy of ROM as it is before it is replaced");
        return command;
    }

private:
    std::string rom_, copy_;
    bool noBackup_ = false;
};

}  // namespace

void RunBackups(const std::string& rom, const std::string& folder, bool json, std::ostream& out) {
    // The listing is complete before anything is printed, so a failure here leaves no half of a
    // list on out.
    const std::vector<roster::TCopyAgainstFile> copies =
        WithCliWords([&] { return roster::CopiesAgainstFile(roster::TRomBackups(folder), rom); });
    if (json) {
        // An explicit array makes an empty listing print as [], which a script can loop over; the
        // text form says in a sentence that there are no copies.
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (const roster::TCopyAgainstFile& copy : copies) {
            nlohmann::ordered_json teams = nlohmann::ordered_json::array();
            for (const int team : copy.teamsDiffering) teams.push_back(table::TeamName(team));
            list.push_back({{"copy", VisibleName(copy.copy.name)}, {"made", copy.copy.madeAt}, {"size", copy.size},
                            {"crc32", patch::FormatCrc32(copy.crc)}, {"teams_differing", teams}});
        }
        out << list.dump(2) << '\n';
        return;
    }
    if (copies.empty()) {
        out << "no copies of " << VisibleName(rom) << " are kept in " << VisibleName(folder) << '\n';
        return;
    }
    // One copy to a line, in the order CopiesAgainstFile gave them, with the same facts as the
    // JSON.
    for (const roster::TCopyAgainstFile& copy : copies) {
        out << VisibleName(copy.copy.name) << "  " << copy.copy.madeAt << "  " << copy.size << " bytes  CRC32 "
            << patch::FormatCrc32(copy.crc) << "  " << TeamsText(copy.teamsDiffering) << '\n';
    }
}

void RunRestore(const std::string& rom, const std::string& copy, const std::string& folder, bool noBackup,
                std::ostream& out, std::ostream& notes) {
    // Declared outside the try block because the note on the kept copy comes after it, once the
    // restore has succeeded.
    std::string kept;
    try {
        // The last argument asks whether to keep a copy of ROM as it is, so the flag is turned
        // round: without --no-backup it is true. Of the errors that arrive here only EBackupError
        // is reworded, as a copy that could not be made; others go on to the caller.
        kept = WithCliWords([&] { return OnRom(rom, [&] { return roster::RestoreCopy(roster::TRomBackups(folder), rom, copy, !noBackup); }); });
    } catch (const roster::EBackupError& error) {
        throw NoCopyError(error, "restore it");
    }
    // The kept copy is told on notes, which leaves out with the one line on what was restored.
    NoteKeptCopy(notes, rom, kept);
    out << "restored " << VisibleName(rom) << " from " << VisibleName(copy) << '\n';
}

std::unique_ptr<TCommand> MakeBackupsCommand() {
    return std::make_unique<TBackupsCommand>();
}

std::unique_ptr<TCommand> MakeRestoreCommand() {
    return std::make_unique<TRestoreCommand>();
}

}  // namespace cli
