// Compare With Original: the unedited ROM whose records the marks, the
// reverts and the team list compare with, instead of the file as opened.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <stdexcept>

#include "patch/crc32.h"
#include "roster/rom_check.h"
#include "roster/stats_io.h"
#include "ui/main.h"
#include "ui/message_box.h"
#include "ui/open_dialog.h"
#include "ui/compare/original_roms.h"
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

namespace {

std::uint32_t RecordsCrc(const roster::TRomContents& contents) {
    return patch::Crc32(*contents.recordSpan);
}

}  // namespace

void TMainForm::OfferRememberedOriginal() {
    if (const QString remembered = RememberedOriginal(); !remembered.isEmpty()) {
        OpenOriginal->FileName = remembered;
    }
}

QString TMainForm::RememberedOriginal() const {
    const std::optional<ui::TRememberedOriginal> remembered = ui::TOriginalRoms().For(ui::QtPath(document_.Path()));
    return remembered ? remembered->path : QString();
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
    TakeOriginal(path, *contents);
}

void TMainForm::TakeOriginal(const std::string& path, const roster::TRomContents& contents) {
    session_->Modify(ui::TSessionChange::Original, [&](roster::TRomDocument& document) { document.SetOriginal(contents.Stats()); });
    // Only a file of the same size is taken again when the ROM is next opened.
    if (contents.fileSize == document_.FileSize()) {
        ui::TOriginalRoms().Set(ui::QtPath(document_.Path()), {ui::QtPath(path), contents.fileSize, RecordsCrc(contents)});
    }
}

void TMainForm::UseRememberedOriginal() {
    const QString rom = ui::QtPath(document_.Path());
    const std::optional<ui::TRememberedOriginal> remembered = ui::TOriginalRoms().For(rom);
    if (!remembered) {
        return;
    }
    // It was judged when chosen; it is used only while it is still that
    // file, or a copy of it: of the same size, with the same records.
    bool same = false;
    try {
        const roster::TRomContents contents = roster::ReadRomContents(ui::RosterPath(remembered->path));
        same = contents.recordSpan && !roster::CheckRom(contents).headerless &&
               contents.fileSize == remembered->size && contents.fileSize == document_.FileSize() &&
               RecordsCrc(contents) == remembered->recordsCrc;
        if (same) {
            session_->Modify(ui::TSessionChange::Original, [&](roster::TRomDocument& document) { document.SetOriginal(contents.Stats()); });
        }
    } catch (const std::runtime_error&) {
    }
    if (!same) {
        // Said once: the choice is forgotten with it.
        ui::TOriginalRoms().Forget(rom);
        ui::ShowInformation(this, tr("%1, the original chosen for %2, has changed or cannot be read since it was "
                                     "chosen, so %2 is compared with the file as it was opened. Choose the original "
                                     "again with Compare With Original.")
                                      .arg(QDir::toNativeSeparators(remembered->path), RomDisplayName()));
    }
}
