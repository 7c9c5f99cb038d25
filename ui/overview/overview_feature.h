// View > Roster Overview: the sixteen fighters in a window of their own,
// made the first time and kept, following the session as it changes; its
// edits are steps of the document's history, and the window's Undo, Redo,
// Save and Play keys work there too.
#pragma once

#include <QObject>
#include <QString>

#include "roster/roster.h"
#include "text/message.h"

namespace ui {

class TEditorWindow;
class TRosterOverview;

class TOverviewFeature : public QObject {
    Q_OBJECT

public:
    TOverviewFeature(TEditorWindow& window, QObject* parent);

private:
    void ShowOverview();
    // after as one step named name.
    void ChangeStats(const text::TMessage& name, const roster::TStatsTable& after);

    TEditorWindow& window_;
    TRosterOverview* overview_ = nullptr;
};

}  // namespace ui
