// The question about changes a closed editor had not saved.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

class QWidget;

namespace ui {

enum class TRecoveryAnswer { Recover, Discard, DecideLater };

struct TRecoveryOffer {
    QString fileName;
    QStringList teams;
    QDateTime time;
    // Set where the file changed since the journal was written.
    bool fileChanged = false;
    // Set, to the reason, where the file can no longer be opened: then
    // there is nothing to recover into, only Discard and Decide Later.
    QString notOpened;
};

QString RecoveryQuestion(const TRecoveryOffer& offer);
// Decide Later, the escape, keeps the journal for the next start or the
// next opening of the file.
TRecoveryAnswer AskToRecover(QWidget* parent, const TRecoveryOffer& offer);

}  // namespace ui
