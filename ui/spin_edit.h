// The numeric spin field used for every stat.
//
// Its text is the only state it keeps: Value() reads the whole text each time
// and never repairs it, and SetValue() clamps, writes the number in decimal
// and raises Changed() once, synchronously, only when that changes the text.
// Every change of the text by the user raises Changed() once as well.
//
// Step buttons follow desktop spin-button timing: a click steps once when it
// is released over its button; a held button steps 400 ms after the press and
// then every 100 ms while the pointer stays over it. A repeat ends for good
// when the field loses the focus, is hidden or disabled, or a modal window
// opens over it: nothing may step while the user is asked something.
//
// The text box keeps no undo of its own: every keystroke already changes the
// value, so Ctrl+Z and the other undo and redo keys belong to the window's
// Edit menu, focus or not, as do Ctrl+Shift+C and Ctrl+Shift+V (a whole
// fighter); Ctrl+C and Ctrl+V copy and paste the field's text.
#pragma once

#include <QAbstractSpinBox>
#include <QStyle>
#include <QTimer>
#include <cstdint>

class QMenu;

namespace ui {

class TSpinEdit : public QAbstractSpinBox {
    Q_OBJECT
    Q_PROPERTY(int MinValue READ MinValue WRITE SetMinValue)
    Q_PROPERTY(int MaxValue READ MaxValue WRITE SetMaxValue)
    Q_PROPERTY(int Value READ Value WRITE SetValue)

public:
    static constexpr int FirstRepeatDelayMs = 400;
    static constexpr int RepeatIntervalMs = 100;

    explicit TSpinEdit(QWidget* parent = nullptr);

    int MinValue() const { return minimum_; }
    int MaxValue() const { return maximum_; }
    void SetMinValue(int minimum) { minimum_ = minimum; }
    void SetMaxValue(int maximum) { maximum_ = maximum; }

    QString Text() const;
    // The integer the text spells, unclamped; the minimum when it spells none.
    int Value() const;
    void SetValue(int value);

    void stepBy(int steps) override;

    // While not empty, the field shows a number other than the one its data
    // holds, and its text takes a distinct colour.
    void SetKeptNote(const QString& note);
    QString KeptNote() const { return keptNote_; }
    // While not empty ("original 45"), the field's value differs from the
    // original game's, and its background takes a distinct colour.
    void SetOriginalNote(const QString& note);
    QString OriginalNote() const { return originalNote_; }
    // Both notes, one per line: the field's tooltip and its accessible
    // description.
    QString Notes() const;

signals:
    void Changed();
    // Raised before the field's context menu opens, for its owner to add
    // commands; the text box's own undo and redo are not in it, since the
    // window's Edit menu keeps the history.
    void ContextMenuOpening(QMenu* menu);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    StepEnabled stepEnabled() const override;
    QValidator::State validate(QString& input, int& position) const override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void SetClampedValue(std::int64_t value);
    QStyle::SubControl ButtonAt(QPoint position) const;
    void RepeatStep();
    void StopRepeat();
    void ShowMarks();

    std::int32_t minimum_ = 0;
    std::int32_t maximum_ = 100;
    QStyle::SubControl pressedButton_ = QStyle::SC_None;
    bool pointerOnPressedButton_ = false;
    QTimer repeatTimer_;
    QString keptNote_;
    QString originalNote_;
};

}  // namespace ui
