/*
 * Ties a command to its parser entry; before AddTo, Name is empty and Chosen false.
 */
#include "cli/command.h"

#include <CLI/CLI.hpp>

namespace cli {

void TCommand::AddTo(CLI::App& app) {
    app_ = Define(app);
    name_ = app_->get_name();
}

bool TCommand::Chosen() const {
    return app_ != nullptr && app_->parsed();
}

}  // namespace cli
