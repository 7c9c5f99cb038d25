// The question asked before unsaved edits would be lost: one box naming the
// unsaved teams, with Save (the default, so Enter saves), Discard and Cancel
// (Escape).
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace gui {

enum class TUnsavedAnswer { Save, Discard, Cancel };

// "Save changes to Street Fighter and Judo Fighter before closing?"
QString UnsavedQuestion(const QStringList& teams, const QString& before);

TUnsavedAnswer AskAboutUnsaved(QWidget* parent, const QStringList& teams, const QString& before);

}  // namespace gui
