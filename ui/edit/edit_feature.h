// Edit > Undo and Redo, Copy and Paste of a fighter or a team as lines of
// eight numbers, and Adjust Stats: the commands that change the records
// shown, each one step of the history.
#pragma once

#include <QObject>
#include <QString>

class QAction;
class QMenu;

namespace ui {

class TEditorWindow;

class TEditFeature : public QObject {
    Q_OBJECT

public:
    TEditFeature(TEditorWindow& window, QObject* parent);

    // Undo and Redo at the top of a field's own menu.
    void AddHistoryItems(QMenu* menu) const;

private:
    // Take the last change back, or bring it back, showing its team.
    void Undo();
    void Redo();
    // The fighter whose field has the focus (the first without one), or the
    // team shown, to and from the clipboard; a paste is all or nothing.
    void CopyFighter();
    void CopyTeam();
    // The clipboard's records in place of count records from firstCell, as
    // the step of roster/step_names.h named stepName.
    void PasteRecords(int firstCell, int count, const char* stepName);
    // Set, add or scale many stats at once, asked in a dialog.
    void AdjustStats();
    // "Undo HP of Wrestler 1": the step each would take.
    void NameSteps();

    TEditorWindow& window_;
    QAction* undo_ = nullptr;
    QAction* redo_ = nullptr;
};

}  // namespace ui
