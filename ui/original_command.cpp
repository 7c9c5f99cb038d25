// Compare With Original: the unedited ROM whose records the marks, the
// reverts and the team list compare with, instead of the file as opened.
#include <QCoreApplication>
#include <QFileInfo>
#include <stdexcept>

#include "roster/rom_check.h"
#include "roster/stats_io.h"
#include "ui/main.h"
#include "ui/open_dialog.h"
#include "ui/original_roms.h"
#include "ui/roster_path.h"

namespace {

// A file is the original of another only where both have the same size: a
// game's versions and its hacks with more room differ in it.
void RequireSameSize(const roster::TRomContents& original, const QString& originalName,
                     const roster::TRomDocument& document, const QString& romName) {
    if (original.fileSize != document.FileSize()) {
        throw std::runtime_error(QCoreApplication::translate("TMainForm",
                                     "%1 cannot be the original of %2: it is %3 bytes long, and %2 is %4 bytes long")
                                     .arg(originalName, romName)
                                     .arg(original.fileSize)
                                     .arg(document.FileSize())
                                     .toStdString());
    }
}

}  // namespace

void TMainForm::OfferRememberedOriginal() {
    if (const QString remembered = RememberedOriginal(); !remembered.isEmpty()) {
        OpenOriginal->FileName = remembered;
    }
}

QString TMainForm::RememberedOriginal() const {
    return ui::TOriginalRoms().For(ui::QtPath(document_.Path()));
}

void TMainForm::CompareWithOriginalClick() {
    OfferRememberedOriginal();
    if (!OpenOriginal->Execute(this)) {
        return;
    }
    const std::string path = ui::RosterPath(QFileInfo(OpenOriginal->FileName).absoluteFilePath());
    const std::optional<roster::TRomContents> contents =
        JudgedRom(path, [this](const roster::TRomContents& original, const QString& shownName) {
            RequireSameSize(original, shownName, document_, RomDisplayName());
        });
    if (!contents) {
        return;
    }
    document_.SetOriginal(contents->Stats());
    ui::TOriginalRoms().Set(ui::QtPath(document_.Path()), ui::QtPath(path));
    ShowTeam();
}

void TMainForm::UseRememberedOriginal() {
    const QString remembered = RememberedOriginal();
    if (remembered.isEmpty()) {
        return;
    }
    // It was judged when chosen; one that is gone, changed beyond use or
    // unreadable now leaves the comparison with the file as opened.
    try {
        const roster::TRomContents contents = roster::ReadRomContents(ui::RosterPath(remembered));
        if (!roster::CheckRom(contents).headerless && contents.fileSize == document_.FileSize()) {
            document_.SetOriginal(contents.Stats());
        }
    } catch (const std::runtime_error&) {
    }
}
