// Edit > Randomize Stats: the seed (shown, editable, with New Seed and
// Copy), the mode, the scope, the stats and their bounds, and the options
// as one line of text that can be copied and pasted back; the preview gives
// each change before → after and the teams' totals, and says why nothing
// can be done where the options are impossible. The dialog changes nothing
// itself.
#pragma once

#include <QDialog>
#include <QString>
#include <array>
#include <memory>
#include <optional>

#include "roster/stat_randomizer.h"

class QCheckBox;
class QSpinBox;

namespace Ui {
class TRandomizeDialog;
}

namespace ui {

class TRandomizeDialog : public QDialog {
    Q_OBJECT

public:
    // For the fighter member of team; options as remembered (their line), seed as shown first.
    TRandomizeDialog(const roster::TStatsTable& stats, int team, int member, const QString& optionsLine,
                     const QString& seed, QWidget* parent);
    ~TRandomizeDialog() override;

    QString Seed() const;
    roster::TRandomOptions Options() const;
    // The records randomized, or nothing where the options are refused.
    std::optional<roster::TRandomized> Result() const;

private:
    void ShowOptions(const roster::TRandomOptions& options);
    void OptionsChanged();
    void OptionsLineEdited();
    void ShowPreview();
    void ShowPresets(const QString& chosen = {});
    void PresetChosen();
    void SavePreset();
    void DeletePreset();

    std::unique_ptr<Ui::TRandomizeDialog> form_;
    roster::TStatsTable stats_;
    int team_;
    int member_;
    std::array<QCheckBox*, roster::StatsPerFighter> chosen_{};
    std::array<QSpinBox*, roster::StatsPerFighter> lowest_{};
    std::array<QSpinBox*, roster::StatsPerFighter> highest_{};
    bool showing_ = false;
    bool listing_ = false;
};

}  // namespace ui
