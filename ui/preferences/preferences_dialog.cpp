/*
 * Fills the preferences form from a copy of the user's choices and reads it back into a new
 * TPreferences when asked. The constructor loads the widgets, and Preferences() goes the other
 * way, so the two must treat each widget alike. Nothing is stored or applied here: the caller does
 * that after the dialog is accepted. shown_ keeps the values the dialog opened with, so that
 * Preferences() can tell an edited emulator from one merely offered.
 */
#include "ui/preferences/preferences_dialog.h"

#include <QDir>
#include <QFileDialog>

#include "ui/error_display.h"
#include "ui/guarded_connect.h"
#include "ui/translations.h"
#include "ui_preferences_dialog.h"

namespace ui {

TPreferencesDialog::TPreferencesDialog(const TPreferences& preferences, const QString& backupFolder,
                                       std::function<void()> openBackupFolder, QWidget* parent)
    : QDialog(parent), form_(std::make_unique<Ui::TPreferencesDialog>()), shown_(preferences) {
    form_->setupUi(this);
    // Each language by its own name, so a user lost in a foreign one finds theirs.
    form_->LanguageSelect->addItem(tr("System"), QString());
    form_->LanguageSelect->addItem(LanguageName(QString()), QStringLiteral("en"));
    for (const QString& language : TranslatedLanguages()) {
        form_->LanguageSelect->addItem(LanguageName(language), language);
    }
    // findData gives -1 for a language that is not in the list; max turns that into row 0, System.
    form_->LanguageSelect->setCurrentIndex(std::max(0, form_->LanguageSelect->findData(preferences.language)));
    // The theme's number is the row, and Preferences() casts the row back, so the form's rows must
    // stand in the order of TTheme.
    form_->ThemeSelect->setCurrentIndex(static_cast<int>(preferences.theme));
    form_->BackupsCheck->setChecked(preferences.backups);
    form_->BackupsKeptEdit->setValue(preferences.backupsKept);
    // The connection below reports later toggles only, so the first state is set by hand.
    form_->BackupsKeptEdit->setEnabled(preferences.backups);
    connect(form_->BackupsCheck, &QCheckBox::toggled, form_->BackupsKeptEdit, &QWidget::setEnabled);
    form_->BackupFolderText->setText(backupFolder.isEmpty() ? tr("none (no home folder is set)")
                                                            : QDir::toNativeSeparators(backupFolder));
    ConnectGuarded(form_->OpenBackupFolderButton, &QPushButton::clicked, this, std::move(openBackupFolder));
    form_->EmulatorEdit->setText(QDir::toNativeSeparators(preferences.emulator));
    form_->ArgumentsEdit->setText(preferences.emulatorArguments);
    ConnectGuarded(form_->BrowseButton, &QPushButton::clicked, this, [this] { Browse(); });
}

TPreferencesDialog::~TPreferencesDialog() = default;

TPreferences TPreferencesDialog::Preferences() const {
    TPreferences preferences;
    preferences.language = form_->LanguageSelect->currentData().toString();
    preferences.theme = static_cast<TTheme>(form_->ThemeSelect->currentIndex());
    preferences.backups = form_->BackupsCheck->isChecked();
    preferences.backupsKept = form_->BackupsKeptEdit->value();
    // The field shows native separators; they are turned back before the comparison with shown_.
    // Spaces around the path are dropped, while the arguments stay as typed.
    preferences.emulator = QDir::fromNativeSeparators(form_->EmulatorEdit->text().trimmed());
    preferences.emulatorArguments = form_->ArgumentsEdit->text();
    // An emulator found installed, left as it was offered, is no choice: the
    // next search finds whatever is installed then.
    preferences.emulatorChosen = shown_.emulatorChosen || preferences.emulator != shown_.emulator ||
                                 preferences.emulatorArguments != shown_.emulatorArguments;
    return preferences;
}

void TPreferencesDialog::FocusEmulator() {
    form_->EmulatorEdit->setFocus();
}

void TPreferencesDialog::Browse() {
    const QString program = QFileDialog::getOpenFileName(this, tr("Emulator"), form_->EmulatorEdit->text());
    // A cancelled file dialog gives an empty name, and the field then keeps its text.
    if (!program.isEmpty()) {
        form_->EmulatorEdit->setText(QDir::toNativeSeparators(program));
    }
}

}  // namespace ui
