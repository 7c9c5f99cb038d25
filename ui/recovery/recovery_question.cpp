/*
 * Words the question about changes left by an editor that closed before saving, and asks it in a
 * message box. An empty notOpened steers both halves: the text asks whether to recover and the box
 * has a Recover button; otherwise only Discard and Decide Later remain. AskToRecover just returns
 * the answer, and acting on it is left to the caller.
 */
#include "ui/recovery/recovery_question.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLocale>
#include <QMessageBox>

#include "ui/error_display.h"
#include "ui/message_box.h"
#include "ui/questions/unsaved_question.h"
#include "ui/translations.h"

namespace ui {
namespace {

// "14:03" today, with its date on another day.
QString WhenText(const QDateTime& time) {
    // The window's language, not the system's, which may be C's.
    const QLocale locale(LanguageInUse().isEmpty() ? QStringLiteral("en") : LanguageInUse());
    // Converted before the comparison because currentDate is the local day: a change made at 23:50
    // and asked about at 00:10 is shown with its date.
    const QDateTime local = time.toLocalTime();
    return local.date() == QDate::currentDate()
               ? locale.toString(local.time(), QLocale::ShortFormat)
               : locale.toString(local, QLocale::ShortFormat);
}

}  // namespace

QString RecoveryQuestion(const TRecoveryOffer& offer) {
    // One arg call fills all three places together, so a file name that itself contains "%2" is
    // not mistaken for a place.
    const QString closed =
        QCoreApplication::translate(
            "Recovery", "Zembrit Editor closed before the changes to %1 were saved (%2; at %3).")
            .arg(offer.fileName, TeamList(offer.teams), WhenText(offer.time));
    // Returns before fileChanged is looked at, as a file that cannot be opened was not compared.
    if (!offer.notOpened.isEmpty()) {
        return JoinSentences(
            closed,
            QCoreApplication::translate(
                "Recovery",
                "The file cannot be opened now: %1. Its changes stay kept until you decide.")
                .arg(offer.notOpened));
    }
    QString question =
        JoinSentences(closed, QCoreApplication::translate("Recovery", "Recover them?"));
    if (offer.fileChanged) {
        question += QStringLiteral("\n\n") +
                    QCoreApplication::translate("Recovery",
                                                "Another program has changed the file since. "
                                                "Recovered, your changes lie over it as it is "
                                                "now, and its other changes stay.");
    }
    return question;
}

TRecoveryAnswer AskToRecover(QWidget* parent, const TRecoveryOffer& offer) {
    const bool canRecover = offer.notOpened.isEmpty();
    QMessageBox box(QMessageBox::Question, QString(), RecoveryQuestion(offer),
                    (canRecover ? QMessageBox::Yes : QMessageBox::NoButton) | QMessageBox::Discard |
                        QMessageBox::Cancel,
                    parent);
    PrepareMessageBox(box);
    // Without the Yes button, button(QMessageBox::Yes) is null, so its caption and default are set
    // only under the condition that added it.
    if (canRecover) {
        box.button(QMessageBox::Yes)->setText(QCoreApplication::translate("Recovery", "Recover"));
        box.setDefaultButton(QMessageBox::Yes);
    }
    box.button(QMessageBox::Cancel)
        ->setText(QCoreApplication::translate("Recovery", "Decide Later"));
    // Escape or closing the box counts as Cancel, which the default case below turns into
    // DecideLater, so dismissing the question discards nothing.
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
        case QMessageBox::Yes: return TRecoveryAnswer::Recover;
        case QMessageBox::Discard: return TRecoveryAnswer::Discard;
        default: return TRecoveryAnswer::DecideLater;
    }
}

}  // namespace ui
