// zembrit show ROM: the sixteen records as a table, by team.
#pragma once

#include <memory>
#include <ostream>
#include <string>

#include "cli/command.h"

namespace cli {

void RunShow(const std::string& rom, std::ostream& out, const std::string& entry = {});
std::unique_ptr<TCommand> MakeShowCommand();

}  // namespace cli
