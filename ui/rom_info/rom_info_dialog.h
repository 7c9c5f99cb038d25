// File > ROM Information: the open ROM's file by its checksums and digests
// (CRC32, MD5, SHA-1, SHA-256), whole and without its 16-byte iNES header,
// as lists of known dumps give them; Copy puts them on the clipboard.
#pragma once

#include <QDialog>
#include <QString>
#include <memory>

#include "hashes/rom_hashes.h"

namespace Ui {
class TRomInfoDialog;
}

namespace ui {

// The text the dialog shows and Copy gives, for the file shownName of size bytes.
QString RomInfoText(const QString& shownName, std::uint64_t size, const hashes::TRomHashes& hashes);

class TRomInfoDialog : public QDialog {
    Q_OBJECT

public:
    TRomInfoDialog(const QString& text, QWidget* parent);
    ~TRomInfoDialog() override;

private:
    std::unique_ptr<Ui::TRomInfoDialog> form_;
};

}  // namespace ui
