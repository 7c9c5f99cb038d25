/*
 * Keeps the named option lines as one map under a single settings key; saving and removing read
 * the whole map, alter it and write it back.
 */
#include "ui/randomize/randomize_presets.h"

#include <QSettings>
#include <QVariantMap>

namespace ui {
namespace {

const QString PresetsKey = QStringLiteral("Randomize/Presets");

}  // namespace

QMap<QString, QString> TRandomizePresets::All() const {
    QMap<QString, QString> presets;
    const QVariantMap stored = QSettings().value(PresetsKey).toMap();
    for (auto preset = stored.cbegin(); preset != stored.cend(); ++preset) {
        // Settings may have been edited by hand, so entries with a blank name or a value that is
        // not text are left out.
        if (!preset.key().trimmed().isEmpty() && preset.value().canConvert<QString>()) {
            presets.insert(preset.key(), preset.value().toString());
        }
    }
    return presets;
}

void TRandomizePresets::Save(const QString& name, const QString& line) {
    QVariantMap stored = QSettings().value(PresetsKey).toMap();
    // insert replaces the line of a name already there.
    stored.insert(name, line);
    QSettings().setValue(PresetsKey, stored);
}

void TRandomizePresets::Remove(const QString& name) {
    QVariantMap stored = QSettings().value(PresetsKey).toMap();
    stored.remove(name);
    QSettings().setValue(PresetsKey, stored);
}

}  // namespace ui
