// File > ROM Information, for the open ROM's file as it is now.
#pragma once

#include <QObject>

namespace ui {

class TEditorWindow;

class TRomInfoFeature : public QObject {
    Q_OBJECT

public:
    TRomInfoFeature(TEditorWindow& window, QObject* parent);

private:
    void ShowRomInfo();

    TEditorWindow& window_;
};

}  // namespace ui
