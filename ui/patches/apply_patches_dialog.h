// File > Apply Patches: what each chosen patch does to the open ROM's file,
// before anything is written. Per patch, the stats it changes (from, to,
// values beyond a column's range marked), the other bytes it changes, any
// change of size and whether it was made for this file; below, the
// conflicts and how the result looks to Load Rom. In order, the patches can
// be moved; Apply is there only when nothing stands in the way. The dialog
// writes nothing itself.
#pragma once

#include <QDialog>
#include <memory>
#include <vector>

#include "patch_stack/patch_stack.h"

class QPushButton;

namespace Ui {
class TApplyPatchesDialog;
}

namespace ui {

class TApplyPatchesDialog : public QDialog {
    Q_OBJECT

public:
    // base: the bytes of the file baseName; patches as read, in the order
    // chosen. Throws patch::EPatchError for a patch that is broken.
    TApplyPatchesDialog(patch_stack::TBytes base, const QString& baseName,
                        std::vector<patch_stack::TPatchInput> patches, QWidget* parent);
    ~TApplyPatchesDialog() override;

    // The patches as now ordered and chosen, stacked; no result where
    // stacking them failed.
    const patch_stack::TStackOutcome& Outcome() const { return outcome_; }
    // In the order they apply.
    const std::vector<patch_stack::TPatchInput>& Patches() const { return patches_; }
    QPushButton* ApplyButton;

private:
    void Restack();
    void ShowPatch();
    void Move(int by);
    QString BaseName(std::size_t patch) const;

    std::unique_ptr<Ui::TApplyPatchesDialog> form_;
    patch_stack::TBytes base_;
    QString baseName_;
    std::vector<patch_stack::TPatchInput> patches_;
    patch_stack::TStackOutcome outcome_;
};

}  // namespace ui
