// File > Restore Backup: the copies kept of the open ROM, the newest first,
// each with its time, size, CRC32 and the teams it holds otherwise than the
// file; the user compares with one or restores it.
#pragma once

#include <QDialog>
#include <memory>
#include <optional>
#include <vector>

#include "backups/backup_restore.h"

namespace Ui {
class TRestoreBackupDialog;
}

namespace ui {

class TRestoreBackupDialog : public QDialog {
    Q_OBJECT

public:
    enum class TChoice { CompareWithIt, RestoreIt };

    TRestoreBackupDialog(const QString& romName, std::vector<roster::TCopyAgainstFile> copies, QWidget* parent);
    ~TRestoreBackupDialog() override;

    // What the user chose, for which copy; nothing where the dialog was closed.
    std::optional<TChoice> Choice() const { return choice_; }
    const roster::TCopyAgainstFile& Chosen() const;

private:
    void Choose(TChoice choice);

    std::unique_ptr<Ui::TRestoreBackupDialog> form_;
    std::vector<roster::TCopyAgainstFile> copies_;
    std::optional<TChoice> choice_;
};

}  // namespace ui
