/*
 * Builds the subcommands and words their names for a message. A command has no name until
 * TCommand::AddTo has run, so a list fresh from AllCommands must be added to a parser before it
 * goes to NamesOf.
 */
#include "cli/command_list.h"

#include "cli/apply_command.h"
#include "cli/backups_command.h"
#include "cli/diff_command.h"
#include "cli/english_list.h"
#include "cli/export_command.h"
#include "cli/import_command.h"
#include "cli/info_command.h"
#include "cli/patch_command.h"
#include "cli/randomize_command.h"
#include "cli/show_command.h"

namespace cli {

std::vector<std::unique_ptr<TCommand>> AllCommands() {
    // The caller owns the commands through this vector and must keep it as long as it uses any of
    // them.
    std::vector<std::unique_ptr<TCommand>> commands;
    commands.push_back(MakeInfoCommand());
    commands.push_back(MakeShowCommand());
    commands.push_back(MakeDiffCommand());
    commands.push_back(MakeExportCommand());
    commands.push_back(MakeImportCommand());
    commands.push_back(MakePatchCommand());
    commands.push_back(MakeApplyCommand());
    commands.push_back(MakeRandomizeCommand());
    commands.push_back(MakeBackupsCommand());
    commands.push_back(MakeRestoreCommand());
    return commands;
}

std::string NamesOf(const std::vector<std::unique_ptr<TCommand>>& commands) {
    std::vector<std::string> names;
    for (const std::unique_ptr<TCommand>& command : commands) names.push_back(command->Name());
    return EnglishList(names);
}

}  // namespace cli
