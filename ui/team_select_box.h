// The drop-down list of teams: fixed entries, no free text.
//
// Selected() is raised each time the user changes the selection (picking in
// the open list, arrow/Home/End/page keys or the wheel on the closed list,
// type-ahead) and never when the program sets the index.
//
// Type-ahead collects typed characters into a search text that starts afresh
// after a pause of 500 ms, and selects the first entry beginning with it.
#pragma once

#include <QComboBox>
#include <functional>
#include <optional>

namespace ui {

class TTeamSelectBox : public QComboBox {
    Q_OBJECT

public:
    static constexpr int TypeAheadPauseMs = 500;

    explicit TTeamSelectBox(QWidget* parent = nullptr);

    void showPopup() override;

    // Milliseconds on a steady clock; tests give one they move themselves.
    using TClock = std::function<qint64()>;
    void SetClock(TClock clock) { clock_ = std::move(clock); }

signals:
    void Selected();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void UserActivated(int index);

    // The entry at the start of the user's current gesture.
    int beforeGesture_ = 0;
    QString search_;
    std::optional<qint64> lastKeyAt_;
    TClock clock_;
};

}  // namespace ui
