// A ROM the window takes (to edit, or as an original): read and judged as
// every front end judges one, and one unlike this game's only when the user
// agrees. A ZIP archive or a gzip file gives the ROM it holds, the user
// choosing where it holds several (roster/archived_rom.h).
#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "roster/rom_check.h"

class QWidget;

namespace ui {

// Checks of its own a command makes of the contents (given the file's
// name); it throws to refuse them.
using TRomRequirement = std::function<void(const roster::TRomContents&, const QString& shownName)>;

struct TAcceptedRom {
    roster::TRomContents contents;
    // Whether the file is an archive, and the ROM's name in it (empty for a
    // gzip file's content).
    bool archived = false;
    std::string entry;
};

// The ROM at rosterPath (entry: the one to take from an archive; empty,
// the only one or the user's choice): a copy without its header, one too
// short for the records, or one alsoRequire throws for, is refused
// (thrown); one unlike this game's is taken only when the user agrees,
// else nothing, as when the user chooses no ROM of an archive.
std::optional<TAcceptedRom> AcceptedRom(QWidget* parent, const std::string& rosterPath,
                                        const TRomRequirement& alsoRequire = {}, const std::string& entry = {});

// The image of the ROM at rosterPath, named shownName, for a command that
// reads it whole (the original of a patch): the file, or the ROM of an
// archive, the user choosing where it holds several; nothing when the
// user chooses none.
std::optional<std::vector<std::uint8_t>> RomImageChosen(QWidget* parent, const std::string& rosterPath,
                                                        const QString& shownName);

}  // namespace ui
