/*
 * Lays out a ROM's size and digests as plain text and shows it in a dialog sized to fit. The
 * constructor displays, measures and copies the one string it is given, so the clipboard gets what
 * the dialog was opened with.
 */
#include "ui/rom_info/rom_info_dialog.h"

#include <QClipboard>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLocale>
#include <QPushButton>

#include <algorithm>

#include "ui/rom_info/ui_rom_info_dialog.h"

namespace ui {

QString RomInfoText(const QString& shownName, std::uint64_t size, const hashes::TRomHashes& hashes) {
    QString text = TRomInfoDialog::tr("%1: %2 bytes").arg(shownName, QLocale().toString(static_cast<qulonglong>(size))) +
                   QStringLiteral("\n\n") + TRomInfoDialog::tr("The whole file") + u'\n' +
                   QString::fromStdString(hashes::DigestLines(hashes.file));
    // Where data is empty this section is left out, and the text ends with the whole file's
    // digests.
    if (hashes.data) {
        text += u'\n' + TRomInfoDialog::tr("Without the 16-byte iNES header, as lists of known dumps give them") +
                u'\n' + QString::fromStdString(hashes::DigestLines(*hashes.data));
    }
    return text;
}

TRomInfoDialog::TRomInfoDialog(const QString& text, QWidget* parent)
    : QDialog(parent), form_(std::make_unique<Ui::TRomInfoDialog>()) {
    form_->setupUi(this);
    // Set before the metrics below are taken, since the size is worked out from this font.
    form_->HashesText->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    form_->HashesText->setPlainText(text);
    // Wide enough for a SHA-256 and high enough for every line, without scrolling.
    const QFontMetrics metrics(form_->HashesText->font());
    int widest = 0;
    for (const QString& line : text.split(u'\n')) {
        widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    // Line breaks number one less than lines: 10 breaks make 11 lines, and + 2 reserves 12, one to
    // spare. The four average characters are spare width.
    form_->HashesText->setMinimumSize(widest + 4 * metrics.averageCharWidth(),
                                      (static_cast<int>(text.count(u'\n')) + 2) * metrics.lineSpacing());
    QPushButton* copy = form_->Buttons->addButton(tr("&Copy"), QDialogButtonBox::ActionRole);
    copy->setObjectName(QStringLiteral("CopyButton"));
    // Captures a copy of text, because the reference parameter may be gone when the button is
    // clicked.
    connect(copy, &QPushButton::clicked, this, [text] { QGuiApplication::clipboard()->setText(text); });
    connect(form_->Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

// Defaulted here, where the included form header completes the type that unique_ptr must delete;
// the class's own header only declares it.
TRomInfoDialog::~TRomInfoDialog() = default;

}  // namespace ui
