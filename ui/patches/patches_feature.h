// File > Create Patch and Apply Patches: patches made from the open ROM as
// saved and shown, and stacked onto it into a new file, by the same code as zembrit
// patch and apply.
#pragma once

#include <QObject>

#include "ui/questions/unsaved_question.h"

namespace ui {

class TCompareFeature;
class TEditorWindow;
class TOpenDialog;
class TSaveDialog;

class TPatchesFeature : public QObject {
    Q_OBJECT

public:
    TPatchesFeature(TEditorWindow& window, TCompareFeature& compare, QObject* parent);

private:
    // A patch from an original ROM the user picks to the ROM as saved.
    void CreatePatch();
    // Applies patches the user picks to the ROM's file, as zembrit apply
    // does, after showing what each does; writes the result to a new file
    // and opens it with the file as its original, so each change is marked.
    void ApplyPatches();
    // Both work on the file: unsaved edits are saved first, after asking.
    // False when they stay unsaved.
    bool SaveEditsFirst(TUnsavedMoment moment);

    TEditorWindow& window_;
    TCompareFeature& compare_;
    TSaveDialog* SavePatch;
    TOpenDialog* OpenPatches;
    TSaveDialog* SavePatched;
};

}  // namespace ui
