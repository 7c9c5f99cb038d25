#include "ui/play/play_copy.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <memory>
#include <stdexcept>

#include "file_io/file_error.h"
#include "file_io/whole_file.h"
#include "ui/portable.h"
#include "ui/roster_path.h"

namespace ui {
namespace {

// Within an editor's folder, the ids of the emulators it started, one a line.
const QString EmulatorsFile = QStringLiteral("emulators");

// This editor's folder of copies, made with the first one; and the folder
// each ROM's copy went to.
struct TSession {
    std::unique_ptr<QTemporaryDir> folder;
    QHash<QString, QString> romFolders;
    int folders = 0;
};

TSession& Session() {
    static TSession session;
    return session;
}

[[noreturn]] void NoCopy(const QString& folder, const QString& why) {
    throw std::runtime_error(QCoreApplication::translate("ui::TPlayFeature", "The copy to play cannot be written to %1: %2")
                                 .arg(QDir::toNativeSeparators(folder), why)
                                 .toStdString());
}

QString SessionFolder() {
    TSession& session = Session();
    if (session.folder && session.folder->isValid()) {
        return session.folder->path();
    }
    const QString folder = PlayCopiesFolder();
    if (folder.isEmpty() || !QDir().mkpath(folder)) {
        throw std::runtime_error(QCoreApplication::translate("ui::TPlayFeature", "There is no folder for the copy to play: %1")
                                     .arg(folder.isEmpty() ? QCoreApplication::translate("ui::TPlayFeature", "no home folder is set")
                                                           : QDir::toNativeSeparators(folder))
                                     .toStdString());
    }
    // The editor's process id first: whoever clears the folder sees whose it is.
    auto made = std::make_unique<QTemporaryDir>(
        folder + QStringLiteral("/%1-XXXXXX").arg(QCoreApplication::applicationPid()));
    if (!made->isValid()) {
        NoCopy(folder, made->errorString());
    }
    made->setAutoRemove(false);  // emulators may go on playing after the editor closes
    session.folder = std::move(made);
    session.romFolders.clear();
    return session.folder->path();
}

QString NewRomFolder() {
    TSession& session = Session();
    const QString parent = SessionFolder();
    for (;;) {
        const QString folder = parent + QStringLiteral("/%1").arg(++session.folders);
        if (!QFileInfo::exists(folder) && QDir().mkdir(folder)) {
            return folder;
        }
        if (session.folders > 100000) {
            NoCopy(parent, QCoreApplication::translate("ui::TPlayFeature", "no new folder could be made"));
        }
    }
}

// The editor whose folder name begins with its process id, or 0.
qint64 OwnerOf(const QString& name) {
    static const QRegularExpression owned(QStringLiteral("^([0-9]{1,10})-[A-Za-z0-9]{6}$"));
    const QRegularExpressionMatch match = owned.match(name);
    return match.hasMatch() ? match.captured(1).toLongLong() : 0;
}

bool AnyEmulatorRunning(const QString& folder) {
    QFile file(folder + u'/' + EmulatorsFile);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    // A few hundred presses of F5 at most; more is no file of ours.
    const QList<QByteArray> lines = file.read(64 * 1024).split('\n');
    for (const QByteArray& line : lines) {
        bool isNumber = false;
        const qint64 process = line.trimmed().toLongLong(&isNumber);
        if (isNumber && process > 0 && ProcessRunning(process)) {
            return true;
        }
    }
    return false;
}

}  // namespace

QString PlayCopiesFolder() {
    if (const QString portable = PortableFolder(); !portable.isEmpty()) {
        return portable + QStringLiteral("/play");
    }
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    return cache.isEmpty() ? cache : cache + QStringLiteral("/play");
}

QString WritePlayCopy(const QString& romPath, std::span<const std::uint8_t> image) {
    TSession& session = Session();
    const QString name = QFileInfo(romPath).fileName();
    const QString known = session.romFolders.value(romPath);
    if (!known.isEmpty() && QFileInfo(known).isDir()) {
        const QString copy = known + u'/' + name;
        try {
            // Given the name whole: an emulator playing the last copy keeps what it opened.
            static_cast<void>(file_io::WriteNewFile(RosterPath(copy), image, true, {RosterPath(romPath)}));
            return copy;
        } catch (const file_io::EFileError&) {
            // Held open where the system will not replace it: a new folder.
        }
    }
    const QString folder = NewRomFolder();
    const QString copy = folder + u'/' + name;
    try {
        static_cast<void>(file_io::WriteNewFile(RosterPath(copy), image, false, {RosterPath(romPath)}));
    } catch (...) {
        QDir(folder).removeRecursively();
        throw;
    }
    session.romFolders.insert(romPath, folder);
    return copy;
}

void NotePlayingEmulator(qint64 emulatorProcess) {
    QFile file(SessionFolder() + u'/' + EmulatorsFile);
    // Without the note the folder is still the running editor's; after the
    // editor closes, it may be cleared while the emulator plays on.
    if (file.open(QIODevice::Append)) {
        file.write(QByteArray::number(emulatorProcess) + '\n');
    }
}

void DropPlayCopy(const QString& copy) {
    const QFileInfo info(copy);
    QFile::remove(copy);
    QDir folder = info.dir();
    if (folder.isEmpty()) {
        TSession& session = Session();
        for (auto rom = session.romFolders.begin(); rom != session.romFolders.end(); ++rom) {
            if (rom.value() == info.absolutePath()) {
                session.romFolders.erase(rom);
                break;
            }
        }
        folder.rmdir(folder.absolutePath());
    }
}

void ClearPlayCopies() {
    const QString folder = PlayCopiesFolder();
    if (folder.isEmpty()) {
        return;
    }
    // Only the folders editors made, and only those no one plays from.
    for (const QFileInfo& owned : QDir(folder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
        const qint64 editor = OwnerOf(owned.fileName());
        if (owned.isSymLink() || editor == 0 || editor == QCoreApplication::applicationPid() ||
            ProcessRunning(editor) || AnyEmulatorRunning(owned.absoluteFilePath())) {
            continue;
        }
        QDir(owned.absoluteFilePath()).removeRecursively();
    }
}

}  // namespace ui
