// The question asked before unsaved edits would be lost: one box naming the
// unsaved teams, with Save (the default, so Enter saves), Discard and Cancel
// (Escape); and the one asked before the file is read anew.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

class QWidget;

namespace ui {

enum class TUnsavedAnswer { Save, Discard, Cancel };

// What the unsaved edits stand in the way of; each has a sentence of its own.
enum class TUnsavedMoment { Closing, Loading, CreatingPatch, ApplyingPatches };

// The teams' names in the window's language, in the order given (0 is "Wrestler").
QStringList TeamNames(const std::vector<int>& teams);

// "Street Fighter and Judo Fighter", "Wrestler, Street Fighter and Judo Fighter".
QString TeamList(const QStringList& teams);

// "Save changes to Street Fighter and Judo Fighter before closing?"
QString UnsavedQuestion(const QStringList& teams, TUnsavedMoment moment);

TUnsavedAnswer AskAboutUnsaved(QWidget* parent, const QStringList& teams, TUnsavedMoment moment);

// Before a command that needs the edits in the file (a patch is made from
// the file): Save (the default) or Cancel. True for Save.
bool AskToSaveFirst(QWidget* parent, const QStringList& teams, TUnsavedMoment moment);

// Before the file is read anew: Discard goes on, Cancel (the default and
// Escape) keeps the edits. There is no Save: the user reloads because the
// file changed, so saving there would be the overwrite just declined.
bool AskToDiscardForReload(QWidget* parent, const QStringList& teams);

}  // namespace ui
