/*
 * A combo box that tells a change of entry made by the user from a repeated pick or a change made
 * by the program. Opening the list, turning the wheel or pressing a key first notes the current
 * entry; whatever the gesture then activates goes through UserActivated, which raises Selected()
 * only if the entry differs from the noted one.
 */
#include "ui/team_select_box.h"

#include <QKeyEvent>
#include <chrono>

namespace ui {

TTeamSelectBox::TTeamSelectBox(QWidget* parent)
    : QComboBox(parent), clock_([] {
          using namespace std::chrono;
          return static_cast<qint64>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
      }) {
    setEditable(false);
    // activated() comes only from the user, but also when the same entry is
    // picked again; only a change of entry counts as a selection.
    connect(this, &QComboBox::activated, this, &TTeamSelectBox::UserActivated);
}

void TTeamSelectBox::UserActivated(int index) {
    if (index == beforeGesture_) {
        return;
    }
    beforeGesture_ = index;
    emit Selected();
}

void TTeamSelectBox::showPopup() {
    beforeGesture_ = currentIndex();
    QComboBox::showPopup();
}

void TTeamSelectBox::wheelEvent(QWheelEvent* event) {
    beforeGesture_ = currentIndex();
    QComboBox::wheelEvent(event);
}

void TTeamSelectBox::keyPressEvent(QKeyEvent* event) {
    beforeGesture_ = currentIndex();
    const QString text = event->text();
    // A space is printable, so it joins the search text ("street f") and does not reach the base
    // class.
    const bool typed = !text.isEmpty() && text.front().isPrint() &&
                       !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (!typed) {
        QComboBox::keyPressEvent(event);
        return;
    }
    const qint64 now = clock_();
    // Counted from the previous key, not the first: keys at 0, 400 and 800 ms build one search
    // text, and one at 1300 ms starts anew.
    if (!lastKeyAt_ || now - *lastKeyAt_ >= TypeAheadPauseMs) {
        search_.clear();
    }
    lastKeyAt_ = now;
    search_ += text;
    for (int i = 0; i < count(); ++i) {
        if (itemText(i).startsWith(search_, Qt::CaseInsensitive)) {
            if (i != currentIndex()) {
                setCurrentIndex(i);
                // setCurrentIndex() does not raise activated(), so the selection is reported by
                // hand.
                UserActivated(i);
            }
            break;
        }
    }
    event->accept();
}

}  // namespace ui
