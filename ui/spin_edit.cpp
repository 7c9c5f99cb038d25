#include "ui/spin_edit.h"

#include <QCoreApplication>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QContextMenuEvent>
#include <QStyleOptionSpinBox>
#include <QStylePainter>
#include <algorithm>
#include <memory>

#include "ui/field_marks.h"
#include "ui/spin_text.h"

namespace ui {
namespace {

// Keys that edit or move within the text rather than type a character; some
// of them carry a control character or DEL as their text.
bool IsEditingKey(int key) {
    switch (key) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Insert:
    case Qt::Key_Escape: return true;
    default: return false;
    }
}

// The window's commands whose keys a text box would otherwise take: undo,
// redo, and copying and pasting a whole fighter (Ctrl+C and Ctrl+V stay the
// field's own).
bool IsWindowCommandKey(const QKeyEvent* event) {
    const QKeyCombination key = event->keyCombination();
    const auto shifted = [&](Qt::Key letter) { return key == QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, letter); };
    return event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo) ||
           key == QKeyCombination(Qt::ControlModifier, Qt::Key_Y) || shifted(Qt::Key_Z) || shifted(Qt::Key_C) ||
           shifted(Qt::Key_V);
}

}  // namespace

TSpinEdit::TSpinEdit(QWidget* parent) : QAbstractSpinBox(parent) {
    // The base class keeps no value of its own for us (we never give it a
    // value type), so it neither rewrites nor validates the text.
    lineEdit()->setText(QStringLiteral("0"));
    connect(lineEdit(), &QLineEdit::textChanged, this, &TSpinEdit::Changed);
    lineEdit()->installEventFilter(this);
    repeatTimer_.setSingleShot(false);
    connect(&repeatTimer_, &QTimer::timeout, this, &TSpinEdit::RepeatStep);
}

// Unclaimed, the undo and redo keys reach the window's shortcuts; pressed
// where none takes them (nothing to undo), they do nothing. The spin box
// hands its keys to its text box directly, and the text box may have the
// focus itself: both are kept from them.
bool TSpinEdit::event(QEvent* event) {
    const bool key = event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress;
    if (key && IsWindowCommandKey(static_cast<QKeyEvent*>(event))) {
        event->ignore();
        return true;
    }
    return QAbstractSpinBox::event(event);
}

bool TSpinEdit::eventFilter(QObject* watched, QEvent* event) {
    const bool key = event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress;
    if (watched == lineEdit() && key && IsWindowCommandKey(static_cast<QKeyEvent*>(event))) {
        event->ignore();
        return true;
    }
    return QAbstractSpinBox::eventFilter(watched, event);
}

QString TSpinEdit::Text() const {
    return lineEdit()->text();
}

int TSpinEdit::Value() const {
    return ParseSpinInteger(Text()).value_or(minimum_);
}

void TSpinEdit::SetValue(int value) {
    SetClampedValue(value);
}

void TSpinEdit::SetClampedValue(std::int64_t value) {
    std::int64_t clamped = ClampSpinValue(value, minimum_, maximum_);
    // Without limits a step past the 32-bit range stays at its edge.
    clamped = std::clamp<std::int64_t>(clamped, INT32_MIN, INT32_MAX);
    const QString text = QString::number(clamped);
    if (text != Text()) {
        lineEdit()->setText(text);
    }
}

void TSpinEdit::stepBy(int steps) {
    SetClampedValue(std::int64_t{Value()} + steps);
}

QAbstractSpinBox::StepEnabled TSpinEdit::stepEnabled() const {
    return StepUpEnabled | StepDownEnabled;
}

QValidator::State TSpinEdit::validate(QString&, int&) const {
    return QValidator::Acceptable;
}

void TSpinEdit::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
        stepBy(event->key() == Qt::Key_Up ? 1 : -1);
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        QApplication::beep();
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown) {
        event->ignore();
        return;
    }
    const bool shortcut = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (!shortcut && !IsEditingKey(event->key())) {
        const QChar separator = QLocale::system().decimalPoint().front();
        for (const QChar character : event->text()) {
            if (!IsAcceptedSpinCharacter(character, separator)) {
                QApplication::beep();
                event->accept();
                return;
            }
        }
    }
    QAbstractSpinBox::keyPressEvent(event);
}

void TSpinEdit::focusOutEvent(QFocusEvent* event) {
    const std::optional<std::int32_t> typed = ParseSpinInteger(Text());
    if (typed && ClampSpinValue(*typed, minimum_, maximum_) != *typed) {
        SetClampedValue(*typed);
    }
    StopRepeat();
    QAbstractSpinBox::focusOutEvent(event);
}

void TSpinEdit::hideEvent(QHideEvent* event) {
    StopRepeat();
    QAbstractSpinBox::hideEvent(event);
}

void TSpinEdit::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange && !isEnabled()) {
        StopRepeat();
    }
    QAbstractSpinBox::changeEvent(event);
    // Marks drawn for the desktop's colours before a change would not fit them.
    if (event->type() == QEvent::PaletteChange) {
        ShowMarks();
    }
}

void TSpinEdit::SetKeptNote(const QString& note) {
    if (note != keptNote_) {
        keptNote_ = note;
        ShowMarks();
    }
}

void TSpinEdit::SetOriginalNote(const QString& note) {
    if (note != originalNote_) {
        originalNote_ = note;
        ShowMarks();
    }
}

QString TSpinEdit::Notes() const {
    if (keptNote_.isEmpty() || originalNote_.isEmpty()) {
        return keptNote_ + originalNote_;
    }
    return keptNote_ + u'\n' + originalNote_;
}

void TSpinEdit::ShowMarks() {
    // The text box takes its colours from the field's palette, which follows
    // the window's; only the marked roles are its own.
    QPalette colours = palette();
    if (!keptNote_.isEmpty()) {
        colours.setColor(QPalette::Text, KeptTextColour(colours));
    }
    if (!originalNote_.isEmpty()) {
        colours.setColor(QPalette::Base, ChangedBaseColour(colours));
    }
    lineEdit()->setPalette(colours);
    setAccessibleDescription(Notes());
}

void TSpinEdit::contextMenuEvent(QContextMenuEvent* event) {
    const std::unique_ptr<QMenu> menu(lineEdit()->createStandardContextMenu());
    // Qt names these actions only from 6.5 on; before, they are known by
    // their text (in Qt's own translation), the key following a tab.
    // Qt's texts, in Qt's translation: ours would be none.
    static constexpr const char* qtContext = "QLineEdit";
    const QStringList ownHistory{QCoreApplication::translate(qtContext, "&Undo"),
                                 QCoreApplication::translate(qtContext, "&Redo")};
    for (QAction* action : menu->actions()) {
        if (action->objectName() == QLatin1String("edit-undo") || action->objectName() == QLatin1String("edit-redo") ||
            ownHistory.contains(action->text().section(u'\t', 0, 0))) {
            menu->removeAction(action);
        }
    }
    // A separator left first by the removal would show as a stray line.
    while (!menu->actions().isEmpty() && menu->actions().front()->isSeparator()) {
        menu->removeAction(menu->actions().front());
    }
    emit ContextMenuOpening(menu.get());
    menu->exec(event->globalPos());
    event->accept();
}

QStyle::SubControl TSpinEdit::ButtonAt(QPoint position) const {
    QStyleOptionSpinBox option;
    initStyleOption(&option);
    const QStyle::SubControl hit =
        style()->hitTestComplexControl(QStyle::CC_SpinBox, &option, position, this);
    return (hit == QStyle::SC_SpinBoxUp || hit == QStyle::SC_SpinBoxDown) ? hit : QStyle::SC_None;
}

void TSpinEdit::mousePressEvent(QMouseEvent* event) {
    const QStyle::SubControl button = ButtonAt(event->position().toPoint());
    if (event->button() != Qt::LeftButton || button == QStyle::SC_None) {
        event->ignore();
        return;
    }
    setFocus(Qt::MouseFocusReason);
    pressedButton_ = button;
    pointerOnPressedButton_ = true;
    repeatTimer_.start(FirstRepeatDelayMs);
    event->accept();
    update();
}

void TSpinEdit::mouseMoveEvent(QMouseEvent* event) {
    if (pressedButton_ == QStyle::SC_None) {
        QAbstractSpinBox::mouseMoveEvent(event);
        return;
    }
    const bool on = ButtonAt(event->position().toPoint()) == pressedButton_;
    if (on != pointerOnPressedButton_) {
        pointerOnPressedButton_ = on;
        update();
    }
}

void TSpinEdit::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || pressedButton_ == QStyle::SC_None) {
        event->ignore();
        return;
    }
    const QStyle::SubControl button = pressedButton_;
    pressedButton_ = QStyle::SC_None;
    repeatTimer_.stop();
    update();
    if (ButtonAt(event->position().toPoint()) == button) {
        stepBy(button == QStyle::SC_SpinBoxUp ? 1 : -1);
    }
}

void TSpinEdit::RepeatStep() {
    // Some platforms take no focus from the field when a modal window opens.
    const QWidget* modal = QApplication::activeModalWidget();
    if (modal != nullptr && !modal->isAncestorOf(this)) {
        StopRepeat();
        return;
    }
    repeatTimer_.setInterval(RepeatIntervalMs);
    if (pointerOnPressedButton_ && isEnabled()) {
        stepBy(pressedButton_ == QStyle::SC_SpinBoxUp ? 1 : -1);
    }
}

void TSpinEdit::StopRepeat() {
    repeatTimer_.stop();
    if (pressedButton_ != QStyle::SC_None) {
        pressedButton_ = QStyle::SC_None;
        update();
    }
}

void TSpinEdit::wheelEvent(QWheelEvent* event) {
    // A stat changes only by typing, the arrow keys or the step buttons.
    event->ignore();
}

void TSpinEdit::paintEvent(QPaintEvent*) {
    QStyleOptionSpinBox option;
    initStyleOption(&option);
    if (pressedButton_ != QStyle::SC_None && pointerOnPressedButton_) {
        option.activeSubControls = pressedButton_;
        option.state |= QStyle::State_Sunken;
    }
    QStylePainter painter(this);
    painter.drawComplexControl(QStyle::CC_SpinBox, option);
}

}  // namespace ui
