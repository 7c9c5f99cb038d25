/*
 * Turns a path into ROM contents the window may use, asking the user where the file alone does not
 * decide. Archives go through WithChosenEntry, which repeats a read until it names a single ROM,
 * while plain files are judged directly. Both ways then meet the caller's requirement and the
 * question about doubts. An empty result means that the user declined; refusals and read errors
 * leave as exceptions.
 */
#include "ui/accepted_rom.h"

#include <QFileInfo>

#include "roster/archived_rom.h"
#include "roster/rom_judgement.h"
#include "ui/questions/archive_entry_question.h"
#include "ui/questions/rom_check_question.h"
#include "ui/roster_path.h"
#include "ui/translated_message.h"

namespace ui {
namespace {

// read(entry) of an archive named shownName: where it holds several ROMs
// and entry names none, again with the one the user chooses; nothing when
// the user chooses none.
template <typename TRead>
auto WithChosenEntry(QWidget* parent, const QString& shownName, std::string entry, TRead read)
    -> std::optional<decltype(read(entry))> {
    // The first pass uses the entry given. Only ESeveralRoms leads to the question; any other
    // exception passes to the caller.
    for (;;) {
        try {
            return read(entry);
        } catch (const roster::ESeveralRoms& several) {
            QStringList entries;
            for (const std::string& name : several.Entries()) entries << QString::fromStdString(name);
            const std::optional<QString> chosen = AskWhichRomOfArchive(parent, shownName, entries);
            if (!chosen) {
                return std::nullopt;
            }
            entry = chosen->toStdString();
        }
    }
}

}  // namespace

std::optional<std::vector<std::uint8_t>> RomImageChosen(QWidget* parent, const std::string& rosterPath,
                                                        const QString& shownName) {
    return WithChosenEntry(parent, shownName, {}, [&](const std::string& entry) {
        return roster::RomImageAt(rosterPath, shownName.toStdString(), entry);
    });
}

std::optional<TAcceptedRom> AcceptedRom(QWidget* parent, const std::string& rosterPath, const TRomRequirement& alsoRequire,
                                        const std::string& entry) {
    const QString fileName = QFileInfo(QtPath(rosterPath)).fileName();
    QString shownName = fileName;
    roster::TJudgedRom judged;
    TAcceptedRom accepted;
    if (roster::IsArchiveFile(rosterPath)) {
        std::optional<roster::TJudgedArchivedRom> read =
            WithChosenEntry(parent, fileName, entry, [&](const std::string& taken) {
                return roster::JudgeArchivedRom(rosterPath, fileName.toStdString(), taken);
            });
        if (!read) {
            return std::nullopt;
        }
        judged = std::move(read->rom);
        accepted.archived = true;
        accepted.entry = std::move(read->entry);
        // Built from accepted.entry, as read->entry has been moved from by now.
        shownName = QString::fromStdString(roster::ArchivedRomName(fileName.toStdString(), accepted.entry));
    } else {
        // A file too short for the records is refused here, before any question.
        judged = roster::JudgeRomFile(rosterPath, fileName.toStdString());
    }
    // Comes before the question, so that nobody is asked about a ROM the command then refuses. An
    // empty function must be skipped, as calling it would throw.
    if (alsoRequire) {
        alsoRequire(judged.contents, shownName);
    }
    if (!judged.check.LooksRight() && !AskToOpenAnyway(parent, shownName, Translated(judged.check.DoubtsText()))) {
        return std::nullopt;
    }
    // Moved only here, after the requirement and the check have used judged.
    accepted.contents = std::move(judged.contents);
    return accepted;
}

}  // namespace ui
