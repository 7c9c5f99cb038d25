// File > Restore Backup: the copies kept of the open ROM before its saves,
// compared with or put back in the file's place.
#pragma once

#include <QObject>

namespace ui {

class TCompareFeature;
class TEditorWindow;

class TBackupsFeature : public QObject {
    Q_OBJECT

public:
    TBackupsFeature(TEditorWindow& window, TCompareFeature& compare, QObject* parent);

private:
    void RestoreBackup();

    TEditorWindow& window_;
    TCompareFeature& compare_;
};

}  // namespace ui
