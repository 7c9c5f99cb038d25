// Which ROM of an archive that holds several to open.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

namespace ui {

// One of entries (their names in the archive), or nothing when cancelled.
std::optional<QString> AskWhichRomOfArchive(QWidget* parent, const QString& archiveName,
                                            const QStringList& entries);

}  // namespace ui
