// Compare With Original and the reverts: the unedited ROM whose records the
// marks, the reverts and the team list compare with, instead of the file as
// opened, remembered for each ROM.
#pragma once

#include <QObject>
#include <QString>
#include <optional>
#include <string>

#include "roster/rom_check.h"

class QMenu;

namespace ui {

class TEditorWindow;
class TOpenDialog;

class TCompareFeature : public QObject {
    Q_OBJECT

public:
    TCompareFeature(TEditorWindow& window, QObject* parent);

    // The original the user picks, the one remembered for the open ROM
    // offered first; nothing when cancelled. Create Patch asks with it too.
    std::optional<QString> PickOriginal();
    // contents, read from path, as the open ROM's original; remembered for
    // it where both have one size.
    void TakeOriginal(const std::string& path, const roster::TRomContents& contents);
    // Takes the original chosen for the ROM just opened, where there is one
    // that can still be read and fits; tells the user once where not.
    void UseRememberedOriginal();
    // Revert Field, Fighter and Team for the field of cell, at the end of
    // its context menu.
    void AddRevertItems(QMenu* menu, int cell);

private:
    void CompareWithOriginal();
    void RevertCells(int firstCell, int count, const char* stepName);
    void RevertFighter(int member);
    void RevertTeam();

    TEditorWindow& window_;
    TOpenDialog* OpenOriginal;
};

}  // namespace ui
