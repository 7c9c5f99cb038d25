/*
 * Opens the randomize dialog on the session's current stats and, once it is accepted, puts the
 * result into the document through the session's Modify. The dialog only computes; the record
 * change and the saving of the options both happen here.
 */
#include "ui/randomize/randomize_feature.h"

#include <QSettings>

#include "roster/random_options_text.h"
#include "roster/step_names.h"
#include "ui/editor_window.h"
#include "ui/feature_command.h"
#include "ui/randomize/randomize_dialog.h"
#include "ui/session/rom_session.h"

namespace ui {
namespace {

const QString OptionsKey = QStringLiteral("Randomize/Options");

}  // namespace

TRandomizeFeature::TRandomizeFeature(TEditorWindow& window, QObject* parent) : QObject(parent), window_(window) {
    AddCommand(window_, this,
               {"RandomizeStatsAction", ZEMBRIT_TEXT("TMainForm", "Rando&mize Stats…"), {}, {TMenu::Edit, 410},
                [this] { RandomizeStats(); }});
}

void TRandomizeFeature::RandomizeStats() {
    // The empty seed makes the dialog draw a new one each time; only the options line is
    // remembered.
    TRandomizeDialog dialog(window_.Session().Document().Stats(), window_.ShownTeam(), window_.FocusedMember(),
                            QSettings().value(OptionsKey).toString(), QString(), window_.Widget());
    dialog.setObjectName(QStringLiteral("RandomizeStats"));
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    const std::optional<roster::TRandomized> result = dialog.Result();
    if (!result) {
        return;
    }
    // Stored only after acceptance and a valid result, so cancelling leaves the remembered options
    // as they were.
    QSettings().setValue(OptionsKey, QString::fromStdString(roster::RandomOptionsText(dialog.Options())));
    // One step, named with the seed that gives it again.
    const std::string seed = dialog.Seed().toStdString();
    window_.Session().Modify(TSessionChange::Records | TSessionChange::History, [&](roster::TRomDocument& document) {
        // The step still open is closed first, so that the randomization does not join earlier
        // edits.
        document.CloseStep();
        document.Change(roster::RandomizeStepName(seed), result->stats);
    });
}

}  // namespace ui
