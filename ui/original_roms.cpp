/*
 * Stores pairs of ROM and original as an array in the application's settings, newest first. Each
 * call reads the whole array again, so nothing is cached between calls, and Set rewrites it
 * entirely.
 */
#include "ui/original_roms.h"

#include <QList>
#include <QSettings>
#include <utility>

namespace ui {
namespace {

const QString Key = QStringLiteral("OriginalRoms");
const QString RomKey = QStringLiteral("Rom");
const QString OriginalKey = QStringLiteral("Original");

using TPairs = QList<std::pair<QString, QString>>;

TPairs Read() {
    QSettings settings;
    TPairs pairs;
    const int count = settings.beginReadArray(Key);
    for (int i = 0; i < count; ++i) {
        settings.setArrayIndex(i);
        pairs.append({settings.value(RomKey).toString(), settings.value(OriginalKey).toString()});
    }
    settings.endArray();
    return pairs;
}

}  // namespace

QString TOriginalRoms::For(const QString& rom) const {
    for (const auto& [chosenFor, original] : Read()) {
        if (chosenFor == rom) {
            return original;
        }
    }
    return QString();
}

void TOriginalRoms::Set(const QString& rom, const QString& original) {
    TPairs pairs = Read();
    // Dropping the ROM's earlier pair keeps one pair per ROM, so the new choice replaces the old
    // one.
    pairs.removeIf([&](const auto& pair) { return pair.first == rom || pair.first.isEmpty(); });
    pairs.prepend({rom, original});
    QSettings settings;
    // Clearing the old array first leaves no stale entries behind when the new one is shorter.
    settings.remove(Key);
    settings.beginWriteArray(Key);
    // The oldest choices fall off the end: of 33 pairs, the last is not written.
    for (int i = 0; i < std::min<int>(static_cast<int>(pairs.size()), Kept); ++i) {
        settings.setArrayIndex(i);
        settings.setValue(RomKey, pairs[i].first);
        settings.setValue(OriginalKey, pairs[i].second);
    }
    settings.endArray();
}

}  // namespace ui
