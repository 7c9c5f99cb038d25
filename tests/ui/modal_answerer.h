// Answers the modal windows the editor opens, as a user would: the open
// dialog with the next queued path (or a cancel), message boxes with OK and
// questions with the next queued button, recording their texts, and the
// editor's own dialogs as the test says.
#pragma once

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QItemSelectionModel>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QQueue>
#include <QStringList>
#include <QTimer>
#include <functional>

class TModalAnswerer : public QObject {
public:
    static inline const QString Cancel = QStringLiteral("<cancel>");

    TModalAnswerer() {
        timer_.setInterval(10);
        connect(&timer_, &QTimer::timeout, this, &TModalAnswerer::Answer);
        timer_.start();
    }

    void QueueOpenAnswer(const QString& pathOrCancel) { openAnswers_.enqueue(pathOrCancel); }
    // The button to press in the next box that asks a question (one with more
    // than one button); with none queued, Cancel.
    void QueueQuestionAnswer(QMessageBox::StandardButton button) { questionAnswers_.enqueue(button); }

    // The texts of the message boxes closed so far, emptied by the call.
    QStringList TakeMessages() {
        QStringList messages = messages_;
        messages_.clear();
        return messages;
    }

    QString LastOpenDialogPrefill() const { return prefill_; }
    QString LastOpenDialogFolder() const { return folder_; }

    // What to do with the next modal dialog of the editor's own (neither a
    // message box nor a file dialog): set its controls and close it.
    void QueueDialogAnswer(std::function<void(QDialog*)> answer) { dialogAnswers_.enqueue(std::move(answer)); }

private:
    void Answer() {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            messages_ << box->text();
            if (box->buttons().size() > 1) {
                const QMessageBox::StandardButton answer =
                    questionAnswers_.isEmpty() ? QMessageBox::Cancel : questionAnswers_.dequeue();
                box->button(answer)->click();
            } else {
                box->accept();
            }
        } else if (auto* own = qobject_cast<QDialog*>(modal); own != nullptr && qobject_cast<QFileDialog*>(own) == nullptr) {
            if (!dialogAnswers_.isEmpty() && own != answeredOwn_) {
                answeredOwn_ = own;
                dialogAnswers_.dequeue()(own);
            }
        } else if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            if (openAnswers_.isEmpty() || dialog == answered_) {
                return;  // nothing to say, or its answer's acceptance is on its way
            }
            answered_ = dialog;
            const QString answer = openAnswers_.dequeue();
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            prefill_ = dialog->selectedFiles().value(0);
            folder_ = dialog->directory().absolutePath();
            if (answer == Cancel || name == nullptr) {
                dialog->reject();
            } else {
                // Typing into a focused name box drops the pre-selected file;
                // the headless platform gives the box no focus, so drop it here.
                if (auto* list = dialog->findChild<QAbstractItemView*>(QStringLiteral("listView"))) {
                    list->selectionModel()->clearSelection();
                }
                name->setText(answer);
                // Queued: a save dialog's "replace it?" box opens inside
                // accept, and this timer cannot fire again until it returns.
                QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
            }
        }
    }

    QTimer timer_;
    QPointer<QFileDialog> answered_;
    QPointer<QDialog> answeredOwn_;
    QQueue<std::function<void(QDialog*)>> dialogAnswers_;
    QQueue<QString> openAnswers_;
    QQueue<QMessageBox::StandardButton> questionAnswers_;
    QStringList messages_;
    QString prefill_;
    QString folder_;
};
