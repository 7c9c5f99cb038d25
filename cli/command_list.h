// Every subcommand of zembrit, in the order its help lists them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "cli/command.h"

namespace cli {

std::vector<std::unique_ptr<TCommand>> AllCommands();

// "info, show, ... and apply": the commands' names, for a message.
std::string NamesOf(const std::vector<std::unique_ptr<TCommand>>& commands);

}  // namespace cli
