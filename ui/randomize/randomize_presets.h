// Randomize Stats' named presets: each a name and the options' one line of
// text, kept in the settings. Settings may hold anything: whatever is not
// a name with a line reads as no preset.
#pragma once

#include <QMap>
#include <QString>

namespace ui {

class TRandomizePresets {
public:
    // By name, in name order.
    QMap<QString, QString> All() const;
    void Save(const QString& name, const QString& line);
    void Remove(const QString& name);
};

}  // namespace ui
