// Edit > Adjust Stats: one stat or all, of a fighter, a team or every team,
// set, raised or scaled at once. The dialog shows, before the user
// confirms, how many values would change and how many would be held at a
// column's limit; it changes nothing itself.
#pragma once

#include <QDialog>
#include <memory>

#include "roster/stat_adjustment.h"

namespace Ui {
class TAdjustStatsDialog;
}

namespace ui {

class TAdjustStatsDialog : public QDialog {
    Q_OBJECT

public:
    // For the fighter member of team, named as the window names them.
    TAdjustStatsDialog(const roster::TStatsTable& stats, int team, int member, QWidget* parent);
    ~TAdjustStatsDialog() override;

    roster::TStatAdjustment Adjustment() const;
    // The stats as the adjustment leaves them.
    roster::TAdjustedStats Result() const;

private:
    void OperationChosen();
    void ShowPreview();

    std::unique_ptr<Ui::TAdjustStatsDialog> form_;
    roster::TStatsTable stats_;
    int team_;
    int member_;
};

}  // namespace ui
