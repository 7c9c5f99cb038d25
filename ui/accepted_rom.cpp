#include "ui/accepted_rom.h"

#include <QFileInfo>

#include "roster/rom_judgement.h"
#include "ui/questions/rom_check_question.h"
#include "ui/roster_path.h"
#include "ui/translated_message.h"

namespace ui {

std::optional<roster::TRomContents> AcceptedRom(QWidget* parent, const std::string& rosterPath,
                                                const TRomRequirement& alsoRequire) {
    const QString shownName = QFileInfo(QtPath(rosterPath)).fileName();
    // A file too short for the records is refused here, before any question.
    const roster::TJudgedRom judged = roster::JudgeRomFile(rosterPath, shownName.toStdString());
    if (alsoRequire) {
        alsoRequire(judged.contents, shownName);
    }
    if (!judged.check.LooksRight() && !AskToOpenAnyway(parent, shownName, Translated(judged.check.DoubtsText()))) {
        return std::nullopt;
    }
    return judged.contents;
}

}  // namespace ui
