// The ROMs opened last, newest first, kept in the application's settings
// (QSettings: the platform's usual place) so that they survive a restart. A
// settings store that cannot be read reads as an empty list.
#pragma once

#include <QString>
#include <QStringList>

namespace ui {

class TRecentRoms {
public:
    static constexpr int Kept = 8;

    QStringList Paths() const;
    // To the front, once; the oldest beyond Kept drop off.
    void Add(const QString& path);
    void Remove(const QString& path);
    void Clear();

private:
    void Store(const QStringList& paths);
};

}  // namespace ui
