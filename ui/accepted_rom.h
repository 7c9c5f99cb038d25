// A ROM the window takes (to edit, or as an original): read and judged as
// every front end judges one, and one unlike this game's only when the user
// agrees.
#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <string>

#include "roster/rom_check.h"

class QWidget;

namespace ui {

// Checks of its own a command makes of the contents (given the file's
// name); it throws to refuse them.
using TRomRequirement = std::function<void(const roster::TRomContents&, const QString& shownName)>;

// The contents of the ROM at rosterPath: a copy without its header, one too
// short for the records, or one alsoRequire throws for, is refused (thrown);
// one unlike this game's is taken only when the user agrees, else nothing.
std::optional<roster::TRomContents> AcceptedRom(QWidget* parent, const std::string& rosterPath,
                                                const TRomRequirement& alsoRequire = {});

}  // namespace ui
