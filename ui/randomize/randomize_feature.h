// Edit > Randomize Stats: the dialog, and its result as one step named
// with the seed; the options are remembered for next time.
#pragma once

#include <QObject>

namespace ui {

class TEditorWindow;

class TRandomizeFeature : public QObject {
    Q_OBJECT

public:
    TRandomizeFeature(TEditorWindow& window, QObject* parent);

private:
    void RandomizeStats();

    TEditorWindow& window_;
};

}  // namespace ui
