/*
 * Keeps pairs of a ROM's path and its original in QSettings, the newest choice first and at most
 * Kept of them. Nothing is cached: each lookup or change reads the list anew, and a change writes
 * the whole list back. Read passes over incomplete entries, so these leave the store at the next
 * write.
 */
#include "ui/compare/original_roms.h"

#include <QList>
#include <QSettings>
#include <algorithm>
#include <utility>

namespace ui {
namespace {

const QString Key = QStringLiteral("OriginalRoms");
const QString RomKey = QStringLiteral("Rom");
const QString OriginalKey = QStringLiteral("Original");
const QString SizeKey = QStringLiteral("Size");
const QString CrcKey = QStringLiteral("RecordsCrc32");

using TPairs = QList<std::pair<QString, TRememberedOriginal>>;

TPairs Read() {
    QSettings settings;
    TPairs pairs;
    // The stored length is anyone's to edit: never more than were written.
    const int count = std::min(settings.beginReadArray(Key), TOriginalRoms::Kept);
    for (int i = 0; i < count; ++i) {
        settings.setArrayIndex(i);
        bool sizeRead = false, crcRead = false;
        TRememberedOriginal original{settings.value(OriginalKey).toString(),
                                     settings.value(SizeKey).toULongLong(&sizeRead),
                                     settings.value(CrcKey).toUInt(&crcRead)};
        const QString rom = settings.value(RomKey).toString();
        // One kept before sizes and checksums were can't be told from another file.
        if (!rom.isEmpty() && !original.path.isEmpty() && sizeRead && crcRead) {
            pairs.append({rom, original});
        }
    }
    settings.endArray();
    return pairs;
}

void Write(const TPairs& pairs) {
    QSettings settings;
    // The old array goes first, or a shorter list would leave the entries past its end in the
    // store.
    settings.remove(Key);
    settings.beginWriteArray(Key);
    for (int i = 0; i < std::min<int>(static_cast<int>(pairs.size()), TOriginalRoms::Kept); ++i) {
        settings.setArrayIndex(i);
        settings.setValue(RomKey, pairs[i].first);
        settings.setValue(OriginalKey, pairs[i].second.path);
        settings.setValue(SizeKey, static_cast<qulonglong>(pairs[i].second.size));
        settings.setValue(CrcKey, pairs[i].second.recordsCrc);
    }
    settings.endArray();
}

}  // namespace

std::optional<TRememberedOriginal> TOriginalRoms::For(const QString& rom) const {
    for (const auto& [chosenFor, original] : Read()) {
        // Paths are compared as exact text, so another spelling of the same file finds nothing.
        if (chosenFor == rom) {
            return original;
        }
    }
    return std::nullopt;
}

void TOriginalRoms::Set(const QString& rom, const TRememberedOriginal& original) {
    TPairs pairs = Read();
    pairs.removeIf([&](const auto& pair) { return pair.first == rom; });
    // With its old pair removed, the ROM has one entry, now at the front. If 32 others were
    // stored, the list reaches 33 and Write leaves out the last, the one chosen longest ago.
    pairs.prepend({rom, original});
    Write(pairs);
}

void TOriginalRoms::Forget(const QString& rom) {
    TPairs pairs = Read();
    // Without a match the settings are not written.
    if (pairs.removeIf([&](const auto& pair) { return pair.first == rom; }) > 0) {
        Write(pairs);
    }
}

}  // namespace ui
