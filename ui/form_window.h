// The main form as its features see it (TEditorWindow): kept apart from
// TMainForm so that the form keeps only its components and handlers and the
// features never include it.
#pragma once

#include <QAction>
#include <QList>
#include <array>
#include <functional>
#include <map>
#include <vector>

#include "ui/editor_window.h"

class TMainForm;

namespace ui {

class TFormWindow final : public TEditorWindow {
public:
    explicit TFormWindow(TMainForm& form) : form_(form) {}

    QWidget* Widget() override;
    TRomSession& Session() override;
    int ShownTeam() const override;
    int FocusedMember() const override;
    void ShowTeam(int team) override;
    void ShowFighter(int team, int member) override;
    void PlaceCommand(QAction* action, const TMenuPlace& place, bool everyWindow) override;
    QList<QAction*> CommandsOfEveryWindow() const override;
    TOpenDialog& RomDialog() override;
    QString ImageFolder() const override;
    QString RomDisplayName() const override;
    bool SaveTeams(const std::vector<int>& teams) override;
    void ReloadRom() override;
    void OpenRomFile(const QString& path) override;
    void FollowPalette() override;
    void AfterFirstPaint(std::function<void()> task) override;
    // The form has been drawn: the tasks waiting for it run.
    void FirstPainted();

private:
    TMainForm& form_;
    // Each menu's commands by their order.
    std::array<std::map<int, QAction*>, 4> placed_;
    QList<QAction*> everyWindow_;
    bool painted_ = false;
    std::vector<std::function<void()>> afterPaint_;
};

}  // namespace ui
