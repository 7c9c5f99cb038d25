/*
 * Prints a ROM's stats as one fixed-width block per team and marks values outside their column's
 * range. The command only passes its ROM and entry on to RunShow, which loads the roster and
 * prints it row by row.
 */
#include "cli/show_command.h"

#include <CLI/CLI.hpp>

#include <iomanip>
#include <sstream>

#include "cli/archive_inputs.h"
#include "cli/command_steps.h"
#include "roster/rom_layout.h"

namespace cli {
namespace {

class TShowCommand : public TCommand {
public:
    int Run(std::ostream& out, std::ostream&) override {
        RunShow(rom_, out, entry_);
        return Success;
    }

protected:
    CLI::App* Define(CLI::App& app) override {
        CLI::App* command = app.add_subcommand("show", "The sixteen records as a table, by team.");
        command->add_option("ROM", rom_, "The ROM file")->required();
        AddEntryOption(*command, entry_);
        return command;
    }

private:
    std::string rom_;
    std::string entry_;
};

}  // namespace

void RunShow(const std::string& rom, std::ostream& out, const std::string& entry) {
    const roster::TRoster loaded = LoadRoster(rom, entry);
    bool anyOutside = false;
    for (int team = 0; team < roster::TeamCount; ++team) {
        out << (team ? "\n" : "") << roster::TeamNames[static_cast<std::size_t>(team)].source << '\n';
        out << "  member";
        for (const roster::TStatColumn& column : roster::StatColumns) {
            // Nine wide, to match the eight of a value and the one of its mark below.
            out << std::right << std::setw(9) << column.label;
        }
        out << '\n';
        for (int member = 0; member < roster::MembersPerTeam; ++member) {
            // Built apart so that its end can be trimmed before printing.
            std::ostringstream row;
            row << "  " << std::left << std::setw(6) << member + 1;
            for (int stat = 0; stat < roster::StatsPerFighter; ++stat) {
                const std::uint8_t value = loaded.StatsTable[static_cast<std::size_t>(roster::CellIndex(team, member, stat))];
                const bool outside = !roster::StatColumns[static_cast<std::size_t>(stat)].Holds(value);
                anyOutside = anyOutside || outside;
                // The cast is needed because a std::uint8_t would print as a character.
                row << std::right << std::setw(8) << static_cast<int>(value) << (outside ? '*' : ' ');
            }
            std::string text = row.str();
            // An unmarked last column leaves a blank at the end. The member's number is always
            // found, so the search cannot fail.
            text.erase(text.find_last_not_of(' ') + 1);
            out << text << '\n';
        }
    }
    // One note serves all teams, and only if a star was printed.
    if (anyOutside) {
        out << "\n* outside the editor's range for its column; the editor shows its maximum, and keeps the stored "
               "value unless that field is edited\n";
    }
}

std::unique_ptr<TCommand> MakeShowCommand() {
    return std::make_unique<TShowCommand>();
}

}  // namespace cli
